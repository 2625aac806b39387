// pPoint.cpp — stored points.
#include "store/pPoint.h"

#include "store/ddStream.h"

QString pPoint::serializeDUMP() { return QString::number(x) + " " + QString::number(y); }

// 17 significant digits are enough for any double to read back equal, unlike the six-digit default
// used by the dump.
QString pPoint::serializeFIELDS() { return QString::number(x, 'g', 17) + " " + QString::number(y, 'g', 17); }

bool pPoint::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const double px = stream->readDouble();
    const double py = stream->readDouble();
    // Both coordinates are read before becomes changes the point, so a cut block leaves it
    // unchanged.
    if (!stream->ok()) return false;
    becomes(px, py);
    return true;
}

bool pPoint::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    stream.writeDouble(x);
    stream.writeDouble(y);
    return true;
}
