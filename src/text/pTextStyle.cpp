// pTextStyle.cpp — the stored character style.
#include "text/pTextStyle.h"
#include "text/textStore.h"

bool pTextStyle::serializeREAD(ddDepot &depot, qint32, ddStreamReader *stream) {
    return stream && textUtils::readTextStyle(depot, *stream, *this, 101);
}

bool pTextStyle::serializeWRITE(ddDepot &depot, ddStreamWriter &stream) {
    return textUtils::writeTextStyle(depot, stream, *this, 101);
}
