// zipReading.h — the entries of a ZIP archive read back in their order, for the tests: name,
// method, and bytes inflated and checked against their checksum.
#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <vector>
#include <zlib.h>

struct zipEntry {
    QString name;
    int method = -1; // 0 stored, 8 deflated
    QByteArray data;
    bool crcHolds = false;
};

// The local entries from the start of the archive; stops at the first that is not whole.
inline std::vector<zipEntry> zipEntries(const QByteArray &zip) {
    std::vector<zipEntry> entries;
    qsizetype at = 0;
    const auto u16 = [&zip](qsizetype i) { return qFromLittleEndian<quint16>(zip.constData() + i); };
    const auto u32 = [&zip](qsizetype i) { return qFromLittleEndian<quint32>(zip.constData() + i); };
    while (at + 30 <= zip.size() && u32(at) == 0x04034b50) {
        zipEntry e;
        e.method = u16(at + 8);
        const quint32 crc = u32(at + 14), packed = u32(at + 18), size = u32(at + 22);
        const int nameLength = u16(at + 26), extra = u16(at + 28);
        if (at + 30 + nameLength + extra + qsizetype(packed) > zip.size()) break;
        e.name = QString::fromUtf8(zip.mid(at + 30, nameLength));
        const QByteArray body = zip.mid(at + 30 + nameLength + extra, packed);
        if (e.method == 0) {
            e.data = body;
        } else if (e.method == 8) {
            QByteArray out(qsizetype(size), Qt::Uninitialized);
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(body.constData()));
            z.avail_in = uInt(body.size());
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int status = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            if (status == Z_STREAM_END) e.data = out;
        }
        e.crcHolds = quint32(crc32(0, reinterpret_cast<const Bytef *>(e.data.constData()), uInt(e.data.size()))) == crc &&
                     quint32(e.data.size()) == size;
        entries.push_back(std::move(e));
        at += 30 + nameLength + extra + qsizetype(packed);
    }
    return entries;
}

inline QByteArray zipFile(const std::vector<zipEntry> &entries, const QString &name) {
    for (const zipEntry &e : entries)
        if (e.name == name) return e.data;
    return {};
}
