// BinaryFile.cpp — store files opened for reading or for writing.
#include "store/BinaryFile.h"

#include "base/trace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {
bool frenchAlerts = false;
bool alertsShown = true;
qint64 failAfterBytes = -1;

// Lets tests make a save fail part-way, as a full disk does (with the system's reason).
class FailingDevice : public QIODevice {
public:
    FailingDevice(QIODevice &target, qint64 budget) : target(target), budget(budget) {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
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

void BinaryFile::setFrenchAlerts(bool french) { frenchAlerts = french; }
void BinaryFile::setAlertsShown(bool shown) { alertsShown = shown; }

bool BinaryFile::alertsAreShown() { return alertsShown; }
void BinaryFile::failWritesAfter(qint64 bytes) { failAfterBytes = bytes; }

void BinaryFile::alertWriteError(const QString &path, const QString &detail) {
    if (alertsShown) trace::msgWriteError(path, frenchAlerts, detail);
}

BinaryFile::BinaryFile() = default;

BinaryFile::~BinaryFile() { abandon(); }

bool BinaryFile::isEOF() const { return openedAs != ForReading || in.atEnd(); }

bool BinaryFile::openRead(const QString &path) {
    abandon();
    reads = 0;
    filePath = path;
    // A pipe, a device or a folder is never a story: opening one would wait for a writer that never
    // comes, or read without end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        errorText = QStringLiteral("not a regular file");
        trace::put("BinaryFile.openRead refused: " + path + " (" + errorText + ")");
        if (alertsShown) trace::msgReadError(path, frenchAlerts, errorText, int(QFileDevice::OpenError));
        openedAs = Closed;
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorText = file.errorString();
        trace::put("BinaryFile.openRead failed: " + path + " (" + errorText + ")");
        if (alertsShown) trace::msgReadError(file, frenchAlerts);
        openedAs = Closed;
        return false;
    }
    in = ddStreamReader::fromDevice(file);
    if (file.error() != QFileDevice::NoError || !in.ok()) {
        errorText = file.errorString();
        trace::put("BinaryFile.openRead: read failed: " + path + " (" + errorText + ")");
        if (alertsShown) trace::msgReadError(file, frenchAlerts);
        in = ddStreamReader();
        openedAs = Closed;
        return false;
    }
    openedAs = ForReading;
    return true;
}

void BinaryFile::openBytes(const QByteArray &bytes) {
    abandon();
    reads = 0;
    filePath.clear();
    in = ddStreamReader(bytes);
    openedAs = ForReading;
}

bool BinaryFile::openWrite(const QString &path) {
    abandon();
    writes = 0;
    filePath = path;
    if (fileType.isEmpty()) fileType = QStringLiteral("application/ddFile");
    saveFile = std::make_unique<QSaveFile>(path);
    if (!saveFile->open(QIODevice::WriteOnly)) {
        errorText = saveFile->errorString();
        trace::put("BinaryFile.openWrite failed: " + path + " (" + errorText + ")");
        if (alertsShown) trace::msgWriteError(*saveFile, frenchAlerts);
        saveFile.reset();
        return false;
    }
    QIODevice *device = saveFile.get();
    if (failAfterBytes >= 0) {
        sink = std::make_unique<FailingDevice>(*saveFile, failAfterBytes);
        device = sink.get();
    }
    out = std::make_unique<ddStreamWriter>(device);
    openedAs = ForWriting;
    return true;
}

QString BinaryFile::writeFailure() const {
    if (sink && trace::isDiskFull(sink->errorString())) return sink->errorString(); // the tests' full disk
    if (saveFile && saveFile->error() != QFileDevice::NoError) return saveFile->errorString();
    return QStringLiteral("write failed");
}

void BinaryFile::failWrite(const QString &why) {
    errorText = why;
    trace::put("BinaryFile.close: save failed, old file kept: " + filePath + " (" + why + ")");
    if (alertsShown)
        trace::msgWriteError(filePath, frenchAlerts, trace::isDiskFull(why) ? why : QString(), int(saveFile->error()));
    saveFile->cancelWriting();
}

bool BinaryFile::close() {
    bool done = true;
    if (openedAs == ForWriting && saveFile) {
        if (!out->flush() || !out->ok()) {
            failWrite(writeFailure());
            done = false;
        } else if (!saveFile->commit()) { // flushes, syncs and renames over the old file
            failWrite(saveFile->errorString());
            done = false;
        }
    }
    out.reset();
    sink.reset();
    saveFile.reset();
    in = ddStreamReader();
    openedAs = Closed;
    return done;
}

void BinaryFile::abandon() {
    if (saveFile) saveFile->cancelWriting();
    out.reset();
    sink.reset();
    saveFile.reset();
    in = ddStreamReader();
    openedAs = Closed;
}

QByteArray BinaryFile::readToken(int countWidth) {
    if (openedAs != ForReading) return {};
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
    if (width == 1) return in.readByte();
    if (width == 2) return in.readShort();
    return in.readLong();
}

void BinaryFile::writeNumber(qint32 value, int width) {
    if (openedAs != ForWriting) return;
    ++writes;
    if (width == 1)
        out->writeByte(quint8(value));
    else if (width == 2)
        out->writeShort(qint16(value));
    else
        out->writeLong(value);
}
