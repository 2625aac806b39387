// schoolSettings.cpp — the system-wide school file, read afresh on every question (it is small, and
// asked a handful of times a run).
#include "base/schoolSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace schoolSettings {
namespace {

// The value of key in the first folder whose file sets it to one of allowed (compared without
// regard to letter case); answered as spelt in allowed. Empty when none does.
QString valueOf(const QString &key, const QStringList &allowed) {
    for (const QString &folder : systemFolders()) {
        const QString path = QDir(folder).filePath(QStringLiteral("pim-zuzevuv/school.conf"));
        if (!QFileInfo(path).isFile()) continue;
        QSettings file(path, QSettings::IniFormat);
        const QString value = file.value(QStringLiteral("school/") + key).toString().trimmed();
        for (const QString &choice : allowed)
            if (value.compare(choice, Qt::CaseInsensitive) == 0) return choice;
    }
    return {};
}

} // namespace

QStringList systemFolders() {
    QStringList folders;
    for (const QString &folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) folders << folder;
    if (folders.isEmpty()) folders << QStringLiteral("/etc/xdg");
    return folders;
}

QString language() {
    return valueOf(QStringLiteral("language"), {QStringLiteral("en"), QStringLiteral("fr")});
}

QString spellingVariant(int language) {
    if (language == 0)
        return valueOf(QStringLiteral("spelling-en"),
                       {QStringLiteral("en_US"), QStringLiteral("en_GB"), QStringLiteral("en_CA")});
    if (language == 1)
        return valueOf(QStringLiteral("spelling-fr"), {QStringLiteral("fr_FR"), QStringLiteral("fr_CA")});
    return {};
}

std::optional<QPageSize::PageSizeId> paper() {
    const QString name = valueOf(QStringLiteral("paper"),
                                 {QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("Legal")});
    if (name == QLatin1String("A4")) return QPageSize::A4;
    if (name == QLatin1String("Letter")) return QPageSize::Letter;
    if (name == QLatin1String("Legal")) return QPageSize::Legal;
    return std::nullopt;
}

bool updateCheckAllowed() {
    return valueOf(QStringLiteral("update-check"), {QStringLiteral("false"), QStringLiteral("true")}) !=
           QLatin1String("false");
}

} // namespace schoolSettings
