// ddCrc32.cpp — table-driven CRC-32.
#include "store/ddCrc32.h"

#include <array>

namespace ddCrc32 {

namespace {
constexpr std::array<quint32, 256> makeTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<quint32, 256> table = makeTable();
} // namespace

quint32 of(QByteArrayView bytes, quint32 previous) {
    quint32 c = ~previous;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace ddCrc32
