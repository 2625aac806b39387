// ddRawBlock.cpp — blocks kept as they were read.
#include "store/ddRawBlock.h"

#include "store/ddStream.h"

QString ddRawBlock::serializeDUMP() {
    return QStringLiteral("raw(%1) %2").arg(code).arg(QString::fromLatin1(bytes.toHex()));
}

// n is the block length. A read past the block's limit fails the stream, so a short block answers
// false.
bool ddRawBlock::serializeREAD(ddDepot &, qint32 n, ddStreamReader *stream) {
    if (!stream) return false;
    bytes = stream->readBytes(n);
    return stream->ok();
}

bool ddRawBlock::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    stream.writeBytes(bytes);
    return true;
}
