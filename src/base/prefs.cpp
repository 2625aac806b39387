// prefs.cpp — fixed interface settings and the program's support folders.
#include "base/prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "base/appIdentity.h"
#include "base/trace.h"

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

QString &documentsOverride() {
    static QString folder;
    return folder;
}

QString &rememberedFolder() { // during this run; the file keeps it between runs
    static QString folder;
    return folder;
}

const char *const lastFolderFile = "lastFolder.txt";

QString userConfigFolder() {
    if (!userConfigOverride().isEmpty()) return userConfigOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
} // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty()) return programFolderOverride();
    // The build tree keeps the support files beside the program; an installed program finds them
    // in its data folder, first relative to itself (a package moved elsewhere), then where it was
    // installed.
    const QString beside = QCoreApplication::applicationDirPath();
    const auto holdsSupportFiles = [](const QString &folder) {
        return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("appLib.vPref")));
    };
    if (holdsSupportFiles(beside)) return beside;
#ifdef PIM_RELATIVE_DATA_FOLDER
    const QString relative = QDir::cleanPath(QDir(beside).filePath(QStringLiteral(PIM_RELATIVE_DATA_FOLDER)));
    if (holdsSupportFiles(relative)) return relative;
#endif
#ifdef PIM_INSTALLED_DATA_FOLDER
    if (holdsSupportFiles(QStringLiteral(PIM_INSTALLED_DATA_FOLDER))) return QStringLiteral(PIM_INSTALLED_DATA_FOLDER);
#endif
    return beside;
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

namespace {
// The folder kept by an earlier run; empty when there is none or the file holds no whole path (a
// relative one would name a folder of wherever the program happens to start).
QString keptFolder() {
    const QString prefsFolder = myPreferencesFolder();
    if (prefsFolder.isEmpty()) return {};
    QFile file(QDir(prefsFolder).filePath(lastFolderFile));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString folder = QString::fromUtf8(file.readAll()).trimmed();
    return QDir::isAbsolutePath(folder) ? folder : QString();
}
} // namespace

QString dialogFolder() {
    const QString last = rememberedFolder().isEmpty() ? keptFolder() : rememberedFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = documentsOverride().isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                  : documentsOverride();
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberDialogFolder(const QString &chosenFile) {
    if (chosenFile.isEmpty()) return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (folder == rememberedFolder()) return;
    rememberedFolder() = folder;
    const QString prefsFolder = myPreferencesFolder();
    if (prefsFolder.isEmpty()) return; // kept for this run only
    QSaveFile file(QDir(prefsFolder).filePath(lastFolderFile));
    // A folder that cannot be kept is a small loss: the next run starts in the documents folder.
    if (!file.open(QIODevice::WriteOnly) || file.write(folder.toUtf8()) < 0 || !file.commit())
        trace::put("rememberDialogFolder: not kept: " + file.fileName());
}

void setDocumentsFolder(const QString &folder) {
    documentsOverride() = folder;
    rememberedFolder().clear();
}

} // namespace prefs
