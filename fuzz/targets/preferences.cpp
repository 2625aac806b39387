// preferences.cpp — the folder kept for the Open and Save As dialogs ("lastFolder.txt"). Whatever
// the file holds, the dialogs start in a folder that exists, named by its full path.
#include "scratchPreferences.h"

#include <QFileInfo>

namespace fuzzTargets {

QString preferences(const uint8_t *data, size_t size) {
    const QString folder = scratchPreferences();
    if (folder.isEmpty()) return {};
    prefs::setDocumentsFolder(QDir(scratchFolder()).filePath(QStringLiteral("documents"))); // forgets the run's
    if (!writeFile(QDir(folder).filePath(QStringLiteral("lastFolder.txt")), bytesOf(data, size))) return {};
    const QString start = prefs::dialogFolder();
    if (!QFileInfo(start).isDir() || QFileInfo(start).isRelative())
        return QStringLiteral("the dialogs start in \"%1\"").arg(start);
    return {};
}

} // namespace fuzzTargets
