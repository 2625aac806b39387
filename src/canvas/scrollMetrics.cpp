// scrollMetrics.cpp — scroller thumb arithmetic.
#include "canvas/scrollMetrics.h"

#include <algorithm>
#include <cmath>

void scrollMetrics::worldChanged(double ws, double wd, double vs, double vd) {
    wStart = ws;
    wDim = wd;
    vStart = vs;
    vDim = vd;
    recalc();
}

void scrollMetrics::scrollerChanged(qint32 s) {
    sDim = s;
    recalc();
}

void scrollMetrics::recalc() {
    // An empty world has no scale, so the previous thumb values are kept as they are.
    if (wDim == 0) return;
    const double start = std::min(wStart, vStart);
    double total = wDim;
    if (vStart < wStart) total += wStart - vStart;
    const double end = start + total;
    // The range covers both world and view: world 0..100 with view 90..130 gives start 0 and total
    // 130.
    if (end < vStart + vDim) total += vStart + vDim - end;
    if (total <= 0) return;
    factor = sDim / total;
    tDim = qint32(std::lround(vDim * factor));
    // A thumb shorter than minThumb is lengthened, but never beyond the track itself.
    if (tDim < minThumb) tDim = std::min(minThumb, sDim);
    const qint32 travel = sDim - tDim;
    rangeStart = start;
    travelRatio = travel > 0 ? (total - vDim) / travel : 0;
    tStart = travelRatio > 0 ? qint32(std::lround((vStart - start) / travelRatio)) : 0;
}

double scrollMetrics::moveThumbBy(qint32 delta) {
    const qint32 moved = std::clamp(tStart + delta, 0, std::max(0, sDim - tDim));
    // A thumb that cannot move leaves the view where it is; otherwise recalc rounds tStart back
    // from the new start.
    if (moved != tStart && travelRatio > 0) {
        vStart = rangeStart + moved * travelRatio;
        recalc();
    }
    return vStart;
}
