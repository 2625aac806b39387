// pColor.cpp — stored colours.
#include "store/pColor.h"

#include "store/ddStream.h"

#include <algorithm>
#include <cmath>

namespace {
// NaN becomes 0 and other values are clamped into 0...1, so a damaged double still gives a usable
// component.
double unit(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
} // namespace

void pColor::hsv(double &h, double &s, double &v) const {
    // While c is still the colour built from the read values, those exact doubles are answered,
    // because converting back through QColor could round them differently.
    if (readAs.isValid() && readAs == c) {
        h = readH;
        s = readS;
        v = readV;
        return;
    }
    float fh = 0, fs = 0, fv = 0;
    c.toHsv().getHsvF(&fh, &fs, &fv);
    h = std::max(0.0f, fh); // greys have no hue: stored as 0
    s = fs;
    v = fv;
}

QString pColor::serializeDUMP() {
    double h, s, v;
    hsv(h, s, v);
    return "HSL:" + QString::number(h) + " ; " + QString::number(s) + " ; " + QString::number(v);
}

QString pColor::serializeFIELDS() {
    double h, s, v;
    hsv(h, s, v);
    return "HSL:" + QString::number(h, 'g', 17) + " ; " + QString::number(s, 'g', 17) + " ; " +
           QString::number(v, 'g', 17) + " rgb=" + c.name();
}

bool pColor::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    const double h = stream->readDouble();
    const double s = stream->readDouble();
    const double v = stream->readDouble();
    if (!stream->ok()) return false;
    // A hue of 1.0 is a full turn, the same colour as 0, so it is kept as 0.
    const double hue = unit(h) >= 1.0 ? 0.0 : unit(h);
    c = QColor::fromHsvF(float(hue), float(unit(s)), float(unit(v))).toRgb();
    readH = hue;
    readS = unit(s);
    readV = unit(v);
    // readAs records the colour that was made, so hsv can tell whether c has changed since the
    // read.
    readAs = c;
    return true;
}

bool pColor::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    double h, s, v;
    hsv(h, s, v);
    stream.writeDouble(h);
    stream.writeDouble(s);
    stream.writeDouble(v);
    return true;
}
