// zipWriter.cpp — a ZIP archive made in memory.
#include "ebook/zipWriter.h"

#include <QtEndian>
#include <zlib.h>

namespace {
void put16(QByteArray &b, quint16 v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

void put32(QByteArray &b, quint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

// Raw deflate (no zlib header nor trailer), as ZIP wants it; empty when zlib fails.
QByteArray deflated(const QByteArray &data) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    QByteArray packed(int(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(packed.data());
    z.avail_out = uInt(packed.size());
    const int status = deflate(&z, Z_FINISH);
    const auto made = qsizetype(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) return {};
    packed.truncate(made);
    return packed;
}

quint32 crcOf(const QByteArray &data) {
    return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data.constData()),
                         uInt(data.size())));
}
} // namespace

zipWriter::zipWriter(const QDateTime &when) {
    const QDateTime local = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
    const QDate d = local.date();
    const QTime t = local.time();
    const int year = std::clamp(d.year(), 1980, 2107);
    dosDate = quint16(((year - 1980) << 9) | (d.month() << 5) | d.day());
    dosTime = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

void zipWriter::addStored(const QString &name, const QByteArray &data) { add(name, data, data, 0); }

void zipWriter::addDeflated(const QString &name, const QByteArray &data) {
    const QByteArray packed = deflated(data);
    if (packed.isEmpty() || packed.size() >= data.size())
        add(name, data, data, 0);
    else
        add(name, data, packed, 8);
}

void zipWriter::add(const QString &name, const QByteArray &data, const QByteArray &packed, quint16 method) {
    if (finished) return;
    entry e;
    e.name = name.toUtf8();
    e.crc = crcOf(data);
    e.size = quint32(data.size());
    e.packedSize = quint32(packed.size());
    e.offset = quint32(out.size());
    e.method = method;
    put32(out, 0x04034b50);
    putCommon(e);
    out += e.name;
    out += packed;
    entries.push_back(std::move(e));
}

// What the entry's local header and its line in the central directory share: from the version
// needed to the length of the extra field (none).
void zipWriter::putCommon(const entry &e) {
    put16(out, 20);     // version needed: 2.0
    put16(out, 0x0800); // names in UTF-8
    put16(out, e.method);
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, e.crc);
    put32(out, e.packedSize);
    put32(out, e.size);
    put16(out, quint16(e.name.size()));
    put16(out, 0); // no extra field
}

QByteArray zipWriter::finish() {
    if (finished) return out;
    finished = true;
    const auto directoryStart = quint32(out.size());
    for (const entry &e : entries) {
        put32(out, 0x02014b50);
        put16(out, 0x0314); // made by: Unix, 2.0
        putCommon(e);
        put16(out, 0); // no comment
        put16(out, 0); // disk
        put16(out, 0); // internal attributes
        put32(out, quint32(0100644) << 16); // a plain file, readable by all
        put32(out, e.offset);
        out += e.name;
    }
    const auto directorySize = quint32(out.size()) - directoryStart;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, directorySize);
    put32(out, directoryStart);
    put16(out, 0); // no comment
    return out;
}
