// beziers.cpp — curve resolution and rotation.
#include "geometry/beziers.h"

#include "geometry/bPoint.h"

#include <cmath>

namespace beziers {

qint32 BEZIER_RESOLUTION() {
    // Zero means unset, so the first read stores 100. Any non-zero value set earlier is kept.
    if (bezierResolutionParDefaut == 0) bezierResolutionParDefaut = 100;
    return bezierResolutionParDefaut;
}

void rotate(bPoint &out, double x, double y, double angle) {
    if (angle == 0) {
        out.becomes(x, y);
        return;
    }
    // Works in polar form: the angle is added to the point's own angle, and its distance from the
    // origin is kept.
    const double r = std::sqrt(x * x + y * y);
    const double theta = std::atan2(y, x) + angle;
    out.becomes(r * std::cos(theta), r * std::sin(theta));
}

} // namespace beziers
