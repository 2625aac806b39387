// pPlainString.cpp — stored texts.
#include "store/pPlainString.h"

#include "store/ddStream.h"
#include "store/fileUtilsStreams.h"

bool pPlainString::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const QString t = fileUtils::readUTF8(*stream);
    // On a failed read the old text is kept and false is answered, rather than an empty text
    // replacing it.
    if (!stream->ok()) return false;
    text = t;
    return true;
}

bool pPlainString::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    fileUtils::writeUTF8(stream, text);
    return true;
}
