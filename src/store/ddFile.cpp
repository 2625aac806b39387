// ddFile.cpp — a store and its file.
#include "store/ddFile.h"

#include "base/trace.h"
#include "store/ddStoreFormat.h"

#include <QElapsedTimer>
#include <QFileDevice>
#include <QFileInfo>

// A null store is replaced by a new empty ddDepot, so depot is never null after construction.
ddFile::ddFile(ddDepotPtr store) : depot(store ? std::move(store) : std::make_shared<ddDepot>()) {}

// The path is stored even when no file exists there, and the answer only tells whether one does,
// so a new file can be linked now and written later. If both the argument and the current
// extension are empty, the extension falls back to ".dd".
bool ddFile::linkDirect(const QString &path, const QString &type, const QString &ext) {
    folderFile = path;
    if (!type.isEmpty()) fileType = type;
    if (!ext.isEmpty()) fileExt = ext;
    if (fileExt.isEmpty()) fileExt = QStringLiteral(".dd");
    return !path.isEmpty() && QFileInfo::exists(path);
}

ddReadReport ddFile::read() {
    ddReadReport report;
    const QFileInfo info(folderFile);
    // A directory at the path also counts as not found. The store is emptied here as well, so a
    // failed read never leaves the earlier contents under the new path.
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
    // The report keeps its default NotReadable status and takes the opener's reason and error
    // code.
    if (!binfile.openRead(folderFile)) {
        depot->directEmptyAll();
        report.detail = binfile.lastError();
        report.errorCode = binfile.lastErrorCode();
        return report;
    }
    // From here the store's own read sets the status, and the file is closed whatever that read
    // found.
    report = depot->fileReadBin(binfile);
    binfile.close();
    trace::put(QStringLiteral("[R] file read() in %1 sec.").arg(clock.elapsed() / 1000.0));
    if (!report.isRead()) trace::put("    " + folderFile + ": " + report.describe());
    return report;
}

ddWriteReport ddFile::write() {
    if (folderFile.isEmpty()) return {ddWriteStatus::NotLinked};
    QElapsedTimer clock;
    clock.start();
    binfile.fileType = fileType;
    if (!binfile.openWrite(folderFile)) {
        trace::put("[a] binFile.openWrite(folderFile) FAILED");
        trace::put("    " + folderFile);
        return {ddWriteStatus::NotOpenable, binfile.lastError(), binfile.lastErrorCode()};
    }
    // A failed pass closes the file without commit, which keeps the old file. The failure text
    // decides between DiskFull and WriteFailed, and WriteError is given as the code.
    if (depot->fileWriteBin(binfile) == 0) {
        trace::put("[a] fileWrite() FAILED, the old file is kept");
        trace::put("    " + folderFile);
        const QString why = binfile.writeFailure();
        binfile.close();
        return {ddWriteReport::isDiskFullReason(why) ? ddWriteStatus::DiskFull : ddWriteStatus::WriteFailed,
                why, int(QFileDevice::WriteError)};
    }
    // Only commit turns the new bytes into the file. If it fails, its own report is returned and
    // the timing trace is skipped.
    const ddWriteReport report = binfile.commit();
    if (!report.isWritten()) return report;
    trace::put(QStringLiteral("[a] fileWrite() in %1 sec.").arg(clock.elapsed() / 1000.0));
    trace::put("    " + QFileInfo(folderFile).absoluteFilePath());
    return report;
}

void ddFile::cleanUp() { trace::put("<cleanUp> mmm.... oldfile = NIL!!!"); }
