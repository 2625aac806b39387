// recoveryNote.cpp — the note kept beside an autosave copy (its story's title, the pupil's own file
// and whether the copy was kept). Whatever it holds, the copy is offered with a one-line title that
// is never empty, and the pupil's file is one line too.
#include "fuzzTargets.h"

#include "app/recovery.h"

#include <QDir>

namespace fuzzTargets {

QString recoveryNote(const uint8_t *data, size_t size) {
    const QString folder = QDir(scratchFolder()).filePath(QStringLiteral("Recovery"));
    recovery::setFolder(folder);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!writeFile(QDir(folder).filePath(QStringLiteral("copy.pim")), QByteArray("not read here")) ||
        !writeFile(QDir(folder).filePath(QStringLiteral("copy.txt")), bytesOf(data, size)))
        return {};
    const auto copies = recovery::leftBehind();
    if (copies.size() != 1) return QStringLiteral("%1 copies offered for one").arg(copies.size());
    const auto &copy = copies.front();
    const auto oneLine = [](const QString &text) { return !text.contains(u'\n') && !text.contains(u'\r'); };
    if (copy.title.trimmed().isEmpty() || !oneLine(copy.title))
        return QStringLiteral("the title \"%1\"").arg(copy.title.left(40));
    if (!oneLine(copy.original)) return QStringLiteral("the pupil's file \"%1\"").arg(copy.original.left(40));
    return {};
}

} // namespace fuzzTargets
