// beziers.h — the curve resolution shared by every shape and the rotation about the world origin.
#pragma once
#include <QtGlobal>

class bPoint;

namespace beziers {

// Steps per curved segment; 0 until first read through BEZIER_RESOLUTION.
inline qint32 bezierResolutionParDefaut = 0;
// The default number of steps (100 unless set otherwise).
qint32 BEZIER_RESOLUTION();
// out := (x, y) rotated by angle radians about the origin; a zero angle copies exactly.
void rotate(bPoint &out, double x, double y, double angle);

} // namespace beziers
