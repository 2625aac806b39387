// pParagStyle.cpp — the stored paragraph style.
#include "text/pParagStyle.h"
#include "text/textStore.h"

bool pParagStyle::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    // A null stream fails; the style is always read as version 101, the version serializeWRITE
    // writes.
    return stream && textUtils::readParagStyle(*stream, *this, 101);
}

bool pParagStyle::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    return textUtils::writeParagStyle(stream, *this, 101);
}
