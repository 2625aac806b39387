// schoolSettings.cpp — the school's defaults file ("pim-zuzevuv/school.conf"). Whatever it holds,
// every answer is one of the values the program knows, or none.
#include "fuzzTargets.h"

#include "base/schoolSettings.h"

#include <QDir>

namespace fuzzTargets {

// Writes the input as the school's defaults file, then asks each schoolSettings getter in turn and
// returns a message naming the first answer outside its known set. An empty string means every
// answer passed, or the file could not be written.
QString schoolSettings(const uint8_t *data, size_t size) {
    const QString xdg = QDir(scratchFolder()).filePath(QStringLiteral("xdg"));
    QDir().mkpath(xdg + QStringLiteral("/pim-zuzevuv"));
    // Points the XDG system configuration search path at the scratch folder, so the school.conf
    // written below sits under one of the directories searched.
    qputenv("XDG_CONFIG_DIRS", xdg.toUtf8());
    if (!writeFile(xdg + QStringLiteral("/pim-zuzevuv/school.conf"), bytesOf(data, size))) return {};
    // An empty value counts as an answer (no setting given). For example "de" fails the language
    // check and "" passes it.
    const auto oneOf = [](const QString &value, const QStringList &known) {
        return value.isEmpty() || known.contains(value);
    };
    if (!oneOf(schoolSettings::language(), {QStringLiteral("en"), QStringLiteral("fr")}))
        return QStringLiteral("the language \"%1\"").arg(schoolSettings::language());
    if (!oneOf(schoolSettings::spellingVariant(0), {"en_US", "en_GB", "en_CA"}))
        return QStringLiteral("the English spelling \"%1\"").arg(schoolSettings::spellingVariant(0));
    if (!oneOf(schoolSettings::spellingVariant(1), {"fr_FR", "fr_CA"}))
        return QStringLiteral("the French spelling \"%1\"").arg(schoolSettings::spellingVariant(1));
    // No paper at all passes; a paper that is given must be A4, Letter or Legal, and any other is
    // reported by its enum number.
    if (const auto paper = schoolSettings::paper();
        paper && *paper != QPageSize::A4 && *paper != QPageSize::Letter && *paper != QPageSize::Legal)
        return QStringLiteral("the paper %1").arg(int(*paper));
    (void)schoolSettings::updateCheckAllowed();
    return {};
}

} // namespace fuzzTargets
