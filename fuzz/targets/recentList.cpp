// recentList.cpp — the recent documents ("recents.txt"). Every entry read is a full path on one
// line, without the separator, and no file is listed twice.
#include "fuzzTargets.h"

#include "app/recentList.h"
#include "docframe/zun.h"

#include <QDir>
#include <QFileInfo>

namespace fuzzTargets {

QString recentList(const uint8_t *data, size_t size) {
    const QString folder = QDir(scratchFolder()).filePath(QStringLiteral("recents"));
    QDir().mkpath(folder);
    globApp::setRecentsFolderProvider([folder] { return folder; });
    globApp::resetRecentList();
    if (writeScratch(QStringLiteral("recents/recents.txt"), bytesOf(data, size)).isEmpty()) return {};
    globApp::docRecentInit();
    const QStringList &list = globApp::recentList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &path = list.at(i);
        if (path.isEmpty() || QFileInfo(path).isRelative() || path.contains(u'|') || path.contains(u'\n'))
            return QStringLiteral("the entry \"%1\"").arg(path.left(60));
        for (qsizetype j = 0; j < i; ++j)
            if (zun::samePath(list.at(j), path)) return QStringLiteral("\"%1\" listed twice").arg(path.left(60));
    }
    (void)globApp::recentMenuEntries();
    return {};
}

} // namespace fuzzTargets
