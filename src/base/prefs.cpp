// prefs.cpp — fixed interface settings and the program's support folders.
#include "base/prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/appIdentity.h"

namespace prefs {
namespace {
QString &programFolderOverride() {
    static QString folder;
    return folder;
}

QString &userConfigOverride() {
    static QString folder;
    return folder;
}

QString userConfigFolder() {
    if (!userConfigOverride().isEmpty()) return userConfigOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
} // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString &folder) { programFolderOverride() = folder; }

QString myPreferencesFolder() {
    const QString root = userConfigFolder();
    if (root.isEmpty()) return {};
    const QString folder = QDir(root).filePath(globWksp::theApplicationName + " prefs");
    if (QFileInfo(folder).isDir()) return folder;
    // A file of that name, or a configuration folder we may not write in, gives no folder.
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder)) return {};
    return QFileInfo(folder).isDir() ? folder : QString();
}

void setUserConfigFolder(const QString &folder) { userConfigOverride() = folder; }

QString desktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

} // namespace prefs
