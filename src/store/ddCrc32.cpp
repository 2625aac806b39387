// ddCrc32.cpp — table-driven CRC-32, eight bytes at a time.
#include "store/ddCrc32.h"

#include <QtEndian>
#include <array>

namespace ddCrc32 {

namespace {
// Eight tables, so that eight bytes are taken at each step: tables[k][n] is the checksum of byte n
// followed by k zero bytes.
using Table = std::array<quint32, 256>;
constexpr std::array<Table, 8> makeTables() {
    std::array<Table, 8> tables{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tables[0][n] = c;
    }
    for (int k = 1; k < 8; ++k)
        for (quint32 n = 0; n < 256; ++n)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    return tables;
}
constexpr std::array<Table, 8> tables = makeTables();
} // namespace

quint32 of(QByteArrayView bytes, quint32 previous) {
    quint32 c = ~previous;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    qsizetype n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) {
        const quint32 low = c ^ qFromLittleEndian<quint32>(p);
        const quint32 high = qFromLittleEndian<quint32>(p + 4);
        c = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
            tables[4][low >> 24] ^ tables[3][high & 0xFF] ^ tables[2][(high >> 8) & 0xFF] ^
            tables[1][(high >> 16) & 0xFF] ^ tables[0][high >> 24];
    }
    for (; n > 0; ++p, --n)
        c = tables[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace ddCrc32
