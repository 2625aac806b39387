// pTextLocator.cpp — stored text positions.
#include "store/pTextLocator.h"

#include "store/ddStream.h"

// The dump form of the locator; doubles print at QString::number's default six significant digits,
// so unlike the fields form it may not show exact values.
QString pTextLocator::toStr() const {
    return "[ch=" + QString::number(ch) + " pgi=" + QString::number(pgiNo) +
           " line=" + QString::number(wrapLine) + " x=" + QString::number(x) + " y=" + QString::number(y) +
           " h=" + QString::number(h) + (inactive ? " inactive]" : "]");
}

QString pTextLocator::serializeFIELDS() {
    // Seventeen significant digits print any double exactly enough to read back to the same value.
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    return "ch=" + QString::number(ch) + " pgiNo=" + QString::number(pgiNo) +
           " wrapLine=" + QString::number(wrapLine) + " h=" + num(h) + " x=" + num(x) + " y=" + num(y) +
           " inactive=" + (inactive ? "true" : "false");
}

bool pTextLocator::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    // All seven values go into locals and are assigned only after stream->ok(), so a short or
    // damaged block leaves the locator as it was; the order must match serializeWRITE.
    const qint32 rch = stream->readLong();
    const qint32 rpgi = stream->readLong();
    const qint32 rline = stream->readLong();
    const double rh = stream->readDouble();
    const double rx = stream->readDouble();
    const double ry = stream->readDouble();
    const bool rinactive = stream->readBool();
    if (!stream->ok()) return false;
    ch = rch;
    pgiNo = rpgi;
    wrapLine = rline;
    h = rh;
    x = rx;
    y = ry;
    inactive = rinactive;
    // Every successful read sets this, so the text engine recomputes the place from the loaded
    // numbers.
    pleaseRefresh = 1;
    return true;
}

bool pTextLocator::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    // Same order as serializeREAD: three longs, three doubles, one bool.
    stream.writeLong(ch);
    stream.writeLong(pgiNo);
    stream.writeLong(wrapLine);
    stream.writeDouble(h);
    stream.writeDouble(x);
    stream.writeDouble(y);
    stream.writeBool(inactive);
    return true;
}
