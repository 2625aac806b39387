// BinaryFile.cpp — store files opened for reading or for writing.
#include "store/BinaryFile.h"

#include "base/trace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {
// -1 means writes go straight to the save file; any other value applies to every later openWrite
// until changed.
qint64 failAfterBytes = -1;

// Lets tests make a save fail part-way, as a full disk does (with the system's reason).
class FailingDevice : public QIODevice {
public:
    FailingDevice(QIODevice &target, qint64 budget) : target(target), budget(budget) {
        // Opened at construction so that write() on this device is accepted; budget counts the
        // bytes that may still reach the target.
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // With budget 10 and 16 bytes asked, 10 go to the target, budget drops to 0, the shortfall
    // sets the no-space reason and 10 is answered; the next write then fails with -1.
    qint64 writeData(const char *data, qint64 len) override {
        if (budget <= 0) {
            setErrorString(qt_error_string(ENOSPC));
            return -1;
        }
        const qint64 n = qMin(len, budget);
        const qint64 written = target.write(data, n);
        if (written > 0) budget -= written;
        if (written < len) setErrorString(qt_error_string(ENOSPC)); // the rest did not fit
        return written;
    }

private:
    QIODevice &target;
    qint64 budget;
};
} // namespace

void BinaryFile::failWritesAfter(qint64 bytes) { failAfterBytes = bytes; }

BinaryFile::BinaryFile() = default;

BinaryFile::~BinaryFile() { close(); }

// Also true whenever the file is not open for reading.
bool BinaryFile::isEOF() const { return openedAs != ForReading || in.atEnd(); }

bool BinaryFile::openRead(const QString &path) {
    // Closing first drops any uncommitted write, leaving its old file alone.
    close();
    reads = 0;
    filePath = path;
    // A pipe, a device or a folder is never a story: opening one would wait for a writer that never
    // comes, or read without end.
    const QFileInfo info(path);
    // A path that does not exist falls through to QFile, which fails with the system's own reason.
    if (info.exists() && !info.isFile()) {
        errorText = QStringLiteral("not a regular file");
        errorCode = 0; // refused here, not by the system
        trace::put("BinaryFile.openRead refused: " + path + " (" + errorText + ")");
        openedAs = Closed;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorText = file.errorString();
        errorCode = int(file.error());
        trace::put("BinaryFile.openRead failed: " + path + " (" + errorText + ")");
        openedAs = Closed;
        return false;
    }
    in = ddStreamReader::fromDevice(file);
    // The whole file has been read into the reader by now; on failure the reader is emptied so no
    // half stream stays readable.
    if (file.error() != QFileDevice::NoError || !in.ok()) {
        errorText = file.errorString();
        errorCode = int(file.error() != QFileDevice::NoError ? file.error() : QFileDevice::ReadError);
        trace::put("BinaryFile.openRead: read failed: " + path + " (" + errorText + ")");
        in = ddStreamReader();
        openedAs = Closed;
        return false;
    }
    openedAs = ForReading;
    return true;
}

void BinaryFile::openBytes(const QByteArray &bytes) {
    // Always succeeds; with no file, path() answers empty.
    close();
    reads = 0;
    filePath.clear();
    in = ddStreamReader(bytes);
    openedAs = ForReading;
}

bool BinaryFile::openWrite(const QString &path) {
    close();
    writes = 0;
    filePath = path;
    // The default applies only when the caller set no type, and the type is kept across opens.
    if (fileType.isEmpty()) fileType = QStringLiteral("application/ddFile");
    saveFile = std::make_unique<QSaveFile>(path);
    if (!saveFile->open(QIODevice::WriteOnly)) {
        errorText = saveFile->errorString();
        errorCode = int(saveFile->error());
        trace::put("BinaryFile.openWrite failed: " + path + " (" + errorText + ")");
        saveFile.reset();
        return false;
    }
    QIODevice *device = saveFile.get();
    // With a test budget set, the failing device sits between the writer and the save file.
    if (failAfterBytes >= 0) {
        sink = std::make_unique<FailingDevice>(*saveFile, failAfterBytes);
        device = sink.get();
    }
    out = std::make_unique<ddStreamWriter>(device);
    openedAs = ForWriting;
    return true;
}

QString BinaryFile::writeFailure() const {
    // The test device's disk-full reason comes first, then the save file's error, then a generic
    // text.
    if (sink && ddWriteReport::isDiskFullReason(sink->errorString()))
        return sink->errorString(); // the tests' full disk
    if (saveFile && saveFile->error() != QFileDevice::NoError) return saveFile->errorString();
    return QStringLiteral("write failed");
}

ddWriteReport BinaryFile::failWrite(ddWriteStatus status, const QString &why) {
    errorText = why;
    // A disk-full reason turns any status into DiskFull; close then cancels the save file, so the
    // old file stays as it was.
    errorCode = int(saveFile->error() != QFileDevice::NoError ? saveFile->error() : QFileDevice::WriteError);
    if (ddWriteReport::isDiskFullReason(why)) status = ddWriteStatus::DiskFull;
    trace::put("BinaryFile.commit: save failed, old file kept: " + filePath + " (" + why + ")");
    ddWriteReport report(status, why, errorCode);
    report.writes = writes;
    close();
    return report;
}

ddWriteReport BinaryFile::commit() {
    if (openedAs != ForWriting || !saveFile) return {ddWriteStatus::NotLinked};
    // Buffered bytes must reach the save file before commit, or commit would rename an incomplete
    // file over the old one.
    if (!out->flush() || !out->ok()) return failWrite(ddWriteStatus::WriteFailed, writeFailure());
    if (!saveFile->commit()) // flushes, syncs and renames over the old file
        return failWrite(ddWriteStatus::CommitFailed, saveFile->errorString());
    ddWriteReport report(ddWriteStatus::Written);
    report.writes = writes;
    // Dropped before close so close does not cancel writing on a file that is already committed.
    saveFile.reset(); // committed: nothing left to drop
    close();
    return report;
}

void BinaryFile::close() {
    // The writer goes before the device it writes to and the sink before the save file it wraps,
    // so nothing is destroyed while another part still points at it.
    if (saveFile) saveFile->cancelWriting();
    out.reset();
    sink.reset();
    saveFile.reset();
    in = ddStreamReader();
    openedAs = Closed;
}

QByteArray BinaryFile::readToken(int countWidth) {
    if (openedAs != ForReading) return {};
    // Counts every call made while reading, whatever the token read.
    ++reads;
    return in.readToken(countWidth);
}

bool BinaryFile::writeToken(const QByteArray &bytes, int countWidth) {
    if (openedAs != ForWriting) return false;
    ++writes;
    return out->writeToken(bytes, countWidth);
}

qint32 BinaryFile::readNumber(int width) {
    if (openedAs != ForReading) return 0;
    ++reads;
    // Widths 1 and 2 read a byte or a short; any other width reads a long. Answers 0 when not open
    // for reading.
    if (width == 1) return in.readByte();
    if (width == 2) return in.readShort();
    return in.readLong();
}

void BinaryFile::writeNumber(qint32 value, int width) {
    if (openedAs != ForWriting) return;
    ++writes;
    // Values are narrowed to the width: with width 1, 300 is written as 44.
    if (width == 1)
        out->writeByte(quint8(value));
    else if (width == 2)
        out->writeShort(qint16(value));
    else
        out->writeLong(value);
}
