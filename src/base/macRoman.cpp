// macRoman.cpp — the Mac OS Roman table (upper half; the lower half is ASCII).
#include "base/macRoman.h"

#include <QHash>

namespace macRoman {
namespace {

// Unicode code points for bytes 0x80 to 0xFF, indexed by the byte minus 0x80, so byte 0x8E reads
// entry 14.
constexpr char16_t upperHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // A8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // B0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // D0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// The reverse of upperHalf, mapping each code point to its byte. It is built once on first use;
// C++ runs a function-local static initialiser once even when several threads call.
const QHash<char16_t, char> &byCharacter() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 128; ++i)
            t.insert(upperHalf[i], char(0x80 + i));
        return t;
    }();
    return table;
}

} // namespace

QString decode(const QByteArray &bytes) {
    // One QChar per byte, so the decoded length equals the byte count and every byte decodes to
    // some character; decoding never produces '?'.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        out[i] = byte < 0x80 ? QChar(byte) : QChar(upperHalf[byte - 0x80]);
    }
    return text;
}

QByteArray encode(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // ASCII characters pass through as their own byte values.
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        // For a surrogate pair the low half is skipped and the lookup uses the high half, which
        // the table never holds, so the pair writes one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        const auto found = byCharacter().constFind(c);
        bytes.append(found == byCharacter().constEnd() ? '?' : found.value());
    }
    return bytes;
}

// Checks each UTF-16 unit on its own; no surrogate half is in the table, so any character outside
// the Basic Multilingual Plane gives false, matching the '?' that encode writes for it.
bool canEncode(const QString &text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80 && !byCharacter().contains(c.unicode())) return false;
    return true;
}

} // namespace macRoman
