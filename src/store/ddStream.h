// ddStream.h — the big-endian reader and writer that the store file and every value block use.
// The reader never trusts a count: every read is bounded by the bytes that remain (or by the end of
// the block being read), and the first read past them fails the reader for good, so a damaged file
// can neither crash it nor make it allocate more than the file holds.
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

class QIODevice;

class ddStreamReader {
public:
    ddStreamReader() = default;
    explicit ddStreamReader(QByteArray data);
    // Reads everything the device has left. A device that cannot be read gives a failed reader.
    static ddStreamReader fromDevice(QIODevice &device);

    qint64 pos() const { return position; }
    qint64 size() const { return bytes.size(); }
    const QByteArray &data() const { return bytes; }
    // Bytes left before the end of the data, or before the end of the current block.
    qint64 remaining() const { return limit - position; }
    bool atEnd() const { return position >= limit; }
    bool ok() const { return good; }
    void fail() { good = false; }
    // Offset of the first read that failed (-1 while the reader is good).
    qint64 failedAt() const { return failOffset; }

    quint8 readByte();
    qint16 readShort();
    qint32 readLong() {
        if (!take(4)) return 0;
        const qint32 v = qFromBigEndian<qint32>(bytes.constData() + position);
        position += 4;
        return v;
    }
    double readDouble();
    bool readBool(); // one byte: 0 false, anything else true
    // Exactly n bytes, or empty and failed when n is negative or more than remain.
    QByteArray readBytes(qint64 n);
    // The same bytes seen in place, without a copy: valid while the reader and its data live.
    QByteArrayView viewBytes(qint64 n);
    // A count (1, 2 or 4 bytes as countWidth says; any other width means 4) then that many bytes.
    QByteArray readToken(int countWidth);
    // A long count of elements of elementSize bytes each; fails (answers 0) when the count is
    // negative or the elements could not fit in what remains.
    qint32 readCount(qint64 elementSize);
    // Moves within the data (or the current block); fails when outside it.
    bool seek(qint64 newPos);

    // Confines reads to the next length bytes; answers the previous limit for endBlock, or -1 (and
    // fails) when length is negative or more than remain.
    qint64 beginBlock(qint64 length);
    // Restores the previous limit and moves to blockEnd (the block's end), whatever the block's reader
    // used. Answers whether every read inside the block stayed within it; the reader is good again.
    bool endBlock(qint64 savedLimit, qint64 blockEnd);

private:
    // True when n bytes remain; otherwise fails.
    bool take(qint64 n) {
        if (good && n >= 0 && n <= remaining()) return true;
        failTake();
        return false;
    }
    void failTake();
    QByteArray bytes;
    qint64 position = 0;
    qint64 limit = 0;
    bool good = true;
    qint64 failOffset = -1;
};

// Appends to a byte array, optionally emptying it into a device at row boundaries (flush) so that a
// large store is not held twice in memory. Positions count from the start of everything written.
class ddStreamWriter {
public:
    ddStreamWriter() = default;
    explicit ddStreamWriter(QIODevice *sink) : device(sink) {}

    qint64 pos() const { return flushed + buffer.size(); }
    bool ok() const { return good; }
    void fail() { good = false; }

    void writeByte(quint8 v);
    void writeShort(qint16 v);
    void writeLong(qint32 v);
    void writeDouble(double v);
    void writeBool(bool v);
    void writeBytes(QByteArrayView b);
    // A count in countWidth bytes (1, 2, else 4) then the bytes; fails when the count does not fit.
    bool writeToken(QByteArrayView b, int countWidth);
    // Overwrites a long already written (block lengths); fails when it was already flushed.
    bool patchLong(qint64 at, qint32 v);

    // Writes what is buffered to the device (when there is one); a short write fails the writer.
    bool flush();
    // Flushes only when the buffer has grown past the given size.
    bool flushIfLarger(qint64 size = 1 << 20);
    // Without a device: everything written.
    const QByteArray &data() const { return buffer; }
    QByteArray takeData();
    // The CRC-32 of everything written so far (flushed or not).
    quint32 checksum() const;

private:
    QIODevice *device = nullptr;
    QByteArray buffer;
    qint64 flushed = 0;
    quint32 flushedChecksum = 0; // of the bytes that left the buffer
    bool good = true;
};
