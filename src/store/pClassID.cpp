// pClassID.cpp — four-character class codes.
#include "store/pClassID.h"

#include "store/ddStream.h"

pClassID::pClassID(const QString &text) {
    for (const QChar c : text.left(4))
        code.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
}

bool pClassID::operator==(const pClassID &other) const {
    // The comparison goes through the Latin-1 text of both codes, so "ABCD" equals "abcd".
    return k4().compare(other.k4(), Qt::CaseInsensitive) == 0;
}

// Block: exactly four bytes, 0 for a missing character.
bool pClassID::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const QByteArray bytes = stream->readBytes(4);
    if (!stream->ok()) return false;
    code = bytes;
    return true;
}

bool pClassID::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    QByteArray bytes = code.left(4);
    // A code shorter than four bytes is padded with zero bytes: "AB" writes A, B, 0, 0.
    bytes.append(QByteArray(4 - bytes.size(), '\0'));
    stream.writeBytes(bytes);
    return true;
}
