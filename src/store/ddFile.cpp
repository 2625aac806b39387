// ddFile.cpp — a store and its file.
#include "store/ddFile.h"

#include "base/DialogService.h"
#include "base/FileTypes.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "store/ddStoreFormat.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

ddFile::ddFile(ddDepotPtr store) : depot(store ? std::move(store) : std::make_shared<ddDepot>()) {}

bool ddFile::linkDirect(const QString &path, const QString &type, const QString &ext) {
    folderFile = path;
    if (!type.isEmpty()) fileType = type;
    if (!ext.isEmpty()) fileExt = ext;
    if (fileExt.isEmpty()) fileExt = QStringLiteral(".dd");
    return !path.isEmpty() && QFileInfo::exists(path);
}

// The dialogs name the file's type in the interface language, never by its internal name.
static QString filterFor(const QString &type, const QString &ext) {
    return FileTypes::label(type) + QStringLiteral(" (*%1)").arg(ext);
}

bool ddFile::openAs() {
    const QString path = dialogs::service().openFile(globWksp::MU("bOpen"), prefs::dialogFolder(),
                                                     filterFor(fileType, fileExt));
    if (path.isEmpty()) return false;
    prefs::rememberDialogFolder(path);
    linkDirect(path);
    return true;
}

bool ddFile::saveAs(const QString &defaultName) {
    const QString path =
        dialogs::service().saveFile(globWksp::MU("bSave"), QDir(prefs::dialogFolder()).filePath(defaultName),
                                    filterFor(fileType, fileExt));
    if (path.isEmpty()) return false;
    prefs::rememberDialogFolder(path);
    linkDirect(path);
    return true;
}

ddReadReport ddFile::read() {
    ddReadReport report;
    const QFileInfo info(folderFile);
    if (folderFile.isEmpty() || !info.exists() || info.isDir()) {
        // Whether a missing file is a fault is the caller's to say (no preferences yet is not).
        depot->directEmptyAll();
        report.status = ddReadStatus::NotFound;
        report.detail = folderFile;
        return report;
    }
    QElapsedTimer clock;
    clock.start();
    binfile.fileType = fileType;
    if (!binfile.openRead(folderFile)) {
        depot->directEmptyAll();
        report.detail = binfile.lastError();
        return report;
    }
    report = depot->fileReadBin(binfile);
    static_cast<void>(binfile.close()); // a read has nothing to commit
    trace::put(QStringLiteral("[R] file read() in %1 sec.").arg(clock.elapsed() / 1000.0));
    if (!report.isRead()) trace::put("    " + folderFile + ": " + report.describe());
    return report;
}

int ddFile::write() {
    if (folderFile.isEmpty()) return 0;
    QElapsedTimer clock;
    clock.start();
    binfile.fileType = fileType;
    if (!binfile.openWrite(folderFile)) {
        trace::put("[a] binFile.openWrite(folderFile) FAILED");
        trace::put("    " + folderFile);
        return 0;
    }
    const int written = depot->fileWriteBin(binfile);
    if (written == 0) {
        trace::put("[a] fileWrite() FAILED, the old file is kept");
        trace::put("    " + folderFile);
        const QString why = binfile.writeFailure();
        binfile.abandon();
        BinaryFile::alertWriteError(folderFile, trace::isDiskFull(why) ? why : QStringLiteral("ddFile"));
        return 0;
    }
    if (!binfile.close()) return 0;
    trace::put(QStringLiteral("[a] fileWrite() in %1 sec.").arg(clock.elapsed() / 1000.0));
    trace::put("    " + QFileInfo(folderFile).absoluteFilePath());
    return written;
}

void ddFile::cleanUp() { trace::put("<cleanUp> mmm.... oldfile = NIL!!!"); }
