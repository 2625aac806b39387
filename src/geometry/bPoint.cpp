// bPoint.cpp — point arithmetic and its trace text.
#include "geometry/bPoint.h"

#include <cmath>
#include <limits>

namespace {
// The range checks come before the cast, because converting an out-of-range double to an integer
// is undefined. Examples: 3e9 gives 2147483647 and -2.7 gives -2.
qint32 truncated(double v) {
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(v);
}
} // namespace

void bPoint::becomes(const bPoint &other) {
    x = other.x;
    y = other.y;
}

void bPoint::becomes(double px, double py) {
    x = px;
    y = py;
}

qint32 bPoint::xi() const { return truncated(x); }
qint32 bPoint::yi() const { return truncated(y); }

// Fifteen significant digits in 'g' form: 0.1 gives "0.1" and 1e20 gives "1e+20".
QString bPoint::numberText(double v) { return QString::number(v, 'g', 15); }

QString bPoint::toStr() const { return "[" + numberText(x) + "," + numberText(y) + "] "; }

void bPoint::isAdditionOf(const bPoint &a, const bPoint &b) {
    x = a.x + b.x;
    y = a.y + b.y;
}

void bPoint::isSubstractionOf(const bPoint &a, const bPoint &b) {
    x = a.x - b.x;
    y = a.y - b.y;
}

int bPoint::operator_compare(const bPoint *other) const {
    if (!other) return -1;
    return (x == other->x && y == other->y) ? 0 : -1;
}

// As in coord, 0 selects x and any other index selects y.
void bPoint::setCoord(int i, double v) {
    if (i == 0)
        x = v;
    else
        y = v;
}
