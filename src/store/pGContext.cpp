// pGContext.cpp — stored graphics contexts.
#include "store/pGContext.h"

#include "store/ddStream.h"

#include <cmath>
#include <limits>

namespace {
qint32 toOffset(double v) {
    // NaN becomes 0, values past the qint32 range become its limits, and others round half away
    // from zero: 2.5 gives 3 and -2.5 gives -3.
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(std::lround(v));
}
} // namespace

QString pGContext::serializeFIELDS() {
    // rot and z print with 17 significant digits, enough for any double to read back equal; the
    // offsets use the shorter default.
    return "rot=" + QString::number(rot, 'g', 17) + " sx=" + QString::number(sx) +
           " sy=" + QString::number(sy) + " z=" + QString::number(z, 'g', 17);
}

bool pGContext::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const double r = stream->readDouble();
    const double x = stream->readDouble();
    const double y = stream->readDouble();
    const double zoom = stream->readDouble();
    if (!stream->ok()) return false;
    // All four values are read before any field changes, so a cut block leaves the context as it
    // was.
    rot = r;
    sx = toOffset(x);
    sy = toOffset(y);
    z = zoom;
    return true;
}

bool pGContext::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    stream.writeDouble(rot);
    stream.writeDouble(sx);
    stream.writeDouble(sy);
    stream.writeDouble(z);
    return true;
}
