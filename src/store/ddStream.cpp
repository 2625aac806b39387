// ddStream.cpp — big-endian bounded reader and buffered writer.
#include "store/ddStream.h"

#include "store/ddCrc32.h"

#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <new>

// The limit starts at the full size, so remaining() spans all the data until beginBlock narrows
// it.
ddStreamReader::ddStreamReader(QByteArray data) : bytes(std::move(data)), limit(bytes.size()) {}

ddStreamReader ddStreamReader::fromDevice(QIODevice &device) {
    if (!device.isReadable()) {
        ddStreamReader failed;
        failed.fail();
        return failed;
    }
    // A file too large for memory is a failed read, never an abort.
    try {
        // readAll takes what the device has left from its current position; the whole file is then
        // held once in memory, and viewBytes answers views into this copy.
        return ddStreamReader(device.readAll());
    } catch (const std::bad_alloc &) {
        ddStreamReader failed;
        failed.fail();
        return failed;
    }
}

// Keeps the position where the first failed read began; later failures leave it alone, so
// failedAt() names the earliest damage.
void ddStreamReader::failTake() {
    if (!good) return; // the first failure is the one told
    good = false;
    failOffset = position;
}

quint8 ddStreamReader::readByte() {
    if (!take(1)) return 0;
    return quint8(bytes.constData()[position++]);
}

qint16 ddStreamReader::readShort() {
    if (!take(2)) return 0;
    const qint16 v = qFromBigEndian<qint16>(bytes.constData() + position);
    position += 2;
    return v;
}

// The eight bytes are the double's bit pattern read as a big-endian integer; memcpy turns the bits
// into a double without casting pointers.
double ddStreamReader::readDouble() {
    if (!take(8)) return 0;
    const quint64 bits = qFromBigEndian<quint64>(bytes.constData() + position);
    position += 8;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool ddStreamReader::readBool() { return readByte() != 0; }

QByteArray ddStreamReader::readBytes(qint64 n) {
    if (!take(n)) return {};
    // take has already checked n against the limit, which never passes the data's size, so mid
    // never clips.
    QByteArray out = bytes.mid(position, n);
    position += n;
    return out;
}

QByteArrayView ddStreamReader::viewBytes(qint64 n) {
    if (!take(n)) return {};
    const QByteArrayView out(bytes.constData() + position, n);
    position += n;
    return out;
}

// A two-byte count is read unsigned, so FF FF means 65535 and not -1. A four-byte count stays
// signed, and readBytes refuses a negative one.
QByteArray ddStreamReader::readToken(int countWidth) {
    qint64 n;
    if (countWidth == 1)
        n = readByte();
    else if (countWidth == 2)
        n = quint16(readShort());
    else
        n = readLong();
    // A count that ran past the end stops here, before readBytes is handed the 0 the failed read
    // answered.
    if (!good) return {};
    return readBytes(n);
}

// Dividing the remaining bytes avoids overflowing n * elementSize. With 10 bytes left and elements
// of 4, 10 / 4 = 2, so a count of 2 passes and 3 fails. The failure offset is the count's own
// start, not the position after it.
qint32 ddStreamReader::readCount(qint64 elementSize) {
    const qint64 at = position;
    const qint32 n = readLong();
    if (!good) return 0;
    if (n < 0 || (elementSize > 0 && qint64(n) > remaining() / elementSize)) {
        good = false;
        failOffset = at;
        return 0;
    }
    return n;
}

// A newPos equal to the limit is allowed and leaves the reader at its end.
bool ddStreamReader::seek(qint64 newPos) {
    if (!good) return false;
    if (newPos < 0 || newPos > limit) {
        good = false;
        failOffset = position;
        return false;
    }
    position = newPos;
    return true;
}

// The position is not moved: the block's reader starts at its first byte. The answer -1 cannot be
// mistaken for a saved limit, since limits are never negative.
qint64 ddStreamReader::beginBlock(qint64 length) {
    if (!take(length)) return -1;
    const qint64 saved = limit;
    limit = position + length;
    return saved;
}

// Clearing good and failOffset lets the outer read go on after a block whose reader overran it;
// only the answer tells of that. qBound keeps blockEnd within the restored limit.
bool ddStreamReader::endBlock(qint64 savedLimit, qint64 blockEnd) {
    const bool blockGood = good;
    good = true;
    failOffset = -1;
    limit = savedLimit;
    position = qBound<qint64>(0, blockEnd, limit);
    return blockGood;
}

void ddStreamWriter::writeByte(quint8 v) { buffer.append(char(v)); }

void ddStreamWriter::writeShort(qint16 v) {
    char b[2];
    qToBigEndian(v, b);
    buffer.append(b, 2);
}

void ddStreamWriter::writeLong(qint32 v) {
    char b[4];
    qToBigEndian(v, b);
    buffer.append(b, 4);
}

void ddStreamWriter::writeDouble(double v) {
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    char b[8];
    qToBigEndian(bits, b);
    buffer.append(b, 8);
}

void ddStreamWriter::writeBool(bool v) { writeByte(v ? 1 : 0); }

void ddStreamWriter::writeBytes(QByteArrayView b) { buffer.append(b); }

// When the count does not fit, the writer fails and nothing is appended, so no half token is left
// in the output. For example, 256 bytes with countWidth 1 fails.
bool ddStreamWriter::writeToken(QByteArrayView b, int countWidth) {
    const qint64 n = b.size();
    if (countWidth == 1) {
        if (n > 0xFF) return fail(), false;
        writeByte(quint8(n));
    } else if (countWidth == 2) {
        if (n > 0xFFFF) return fail(), false;
        writeShort(qint16(quint16(n)));
    } else {
        if (n > 0x7FFFFFFF) return fail(), false;
        writeLong(qint32(n));
    }
    writeBytes(b);
    return true;
}

// "at" is an absolute position, as pos() answered when the long was written. With 1000 bytes
// flushed and at = 1004, local is 4, and the buffer must hold at least 8 bytes.
bool ddStreamWriter::patchLong(qint64 at, qint32 v) {
    const qint64 local = at - flushed;
    if (local < 0 || local + 4 > buffer.size()) return fail(), false;
    qToBigEndian(v, buffer.data() + local);
    return true;
}

// Without a device the buffer is kept, so data() and takeData() still hold everything written.
bool ddStreamWriter::flush() {
    if (!device || buffer.isEmpty()) return good;
    // A short write is tried again for the rest: a full disk answers the second one with its reason.
    for (qint64 done = 0; good && done < buffer.size();) {
        const qint64 written = device->write(buffer.constData() + done, buffer.size() - done);
        if (written <= 0) good = false;
        else done += written;
    }
    // The buffer's bytes join the running CRC and the flushed count before the buffer is emptied,
    // so pos() and checksum() keep counting from the very first byte.
    flushedChecksum = ddCrc32::of(buffer, flushedChecksum);
    flushed += buffer.size();
    buffer.clear();
    return good;
}

// The default threshold is 1 MiB, and the buffer must be strictly larger than it before a flush.
bool ddStreamWriter::flushIfLarger(qint64 size) { return buffer.size() > size ? flush() : good; }

// The bytes taken count as flushed, so pos() keeps counting and patchLong can no longer reach
// them.
QByteArray ddStreamWriter::takeData() {
    QByteArray out = std::move(buffer);
    // clear() makes sure the buffer is empty after the move.
    buffer.clear();
    flushedChecksum = ddCrc32::of(out, flushedChecksum);
    flushed += out.size();
    return out;
}

// Chains the CRC of the buffered bytes onto the one kept for flushed bytes, without changing
// either.
quint32 ddStreamWriter::checksum() const { return ddCrc32::of(buffer, flushedChecksum); }
