// layoutPanelPlan.cpp — the page layout panel's parts placed across its band.
#include "booklet/layoutPanelPlan.h"

#include <algorithm>

namespace layoutPanelPlan {

// The step pictures sit at the edges first. The room left between them decides, in order, how much
// of the gaps is kept, how big the current step's picture is, and where the row starts.
plan place(const input &in) {
    plan p;
    const double cw = in.canvasWidth;
    const QSizeF &prev = in.previousStep, &next = in.nextStep;
    if (!prev.isEmpty()) p.previousStep = QRectF(2, in.top - 1, prev.width() + 4, prev.height() - 12);
    if (!next.isEmpty()) {
        const double px = cw - in.scrollerWidth - next.width() + 4;
        p.nextStep = QRectF(px - 2, in.top - 1, next.width() + 4, next.height() - 12);
    }
    const QSizeF &step = in.currentStep;
    // The current step's picture is scaled to the band height, keeping its proportions: an 80 x 40
    // picture in a 60-high band becomes 120 wide.
    double hereW = step.height() > 0 ? step.width() * in.height / step.height() : 0, hereH = in.height;

    double own = 0, gaps = 0;
    for (const control &c : in.row) {
        own += c.width;
        gaps += c.gapAfter;
    }
    const double left = (p.previousStep.isEmpty() ? 0 : p.previousStep.right()) + in.breathing;
    const double right = (p.nextStep.isEmpty() ? cw - in.scrollerWidth : p.nextStep.left()) - in.breathing;
    // The room is measured with the gaps already at half, their smallest. Room 90 against a
    // 120-wide picture gives scale 0.75, so 90 x 45; below 0.6 the picture is dropped.
    if (const double room = right - left - own - gaps / 2 - 4; hereW > 0 && room < hereW) {
        const double scale = room / hereW;
        hereW = scale >= 0.6 ? hereW * scale : 0;
        hereH = scale >= 0.6 ? hereH * scale : 0;
    }
    const double rowRoom = right - left - (hereW > 0 ? hereW + 4 : 0);
    // Room 300, controls 250 and gaps 100 give (300 - 250) / 100 = 0.5; more room than needed
    // still gives 1.
    p.squeeze = gaps > 0 ? std::clamp((rowRoom - own) / gaps, 0.5, 1.0) : 1.0;
    const double total = own + gaps * p.squeeze;
    double x = cw / 2.0 - total / 2;
    x = std::min(x, right - total);
    // Applied last, so when both limits cannot hold, the row stays clear of the current step's
    // picture and may run past the right limit.
    x = std::max(x, left + (hereW > 0 ? hereW + 4 : 0));
    // Bottom-aligned in the band, 4 to the left of the row's first control.
    if (hereW > 0) p.currentStep = QRectF(x - hereW - 4, in.top + in.height - hereH, hereW, hereH);
    for (const control &c : in.row) {
        p.left.push_back(x);
        x += c.width + c.gapAfter * p.squeeze;
    }
    // Right edge 8 short of the scroll bar; its top is placed so its baseline falls 6 above the
    // band's bottom.
    p.totals = QRectF(cw - in.scrollerWidth - 8 - in.totals.width(), in.top + in.height - 6 - in.totalsAscent,
                      in.totals.width(), in.totals.height());
    return p;
}

} // namespace layoutPanelPlan
