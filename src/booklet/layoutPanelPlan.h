// layoutPanelPlan.h — where the page layout's panel puts its parts across the band under the pages:
// the previous and the next step's pictures at the edges, the current step's picture, the screen's
// controls in a row, and the totals. A computation from sizes to boxes, with no canvas and no
// drawing, so that every window width can be tried on it.
#pragma once
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace layoutPanelPlan {

struct control {
    double width = 0;    // what it covers: its frame or icon, and its caption
    double gapAfter = 0; // the room before the next one, when there is room
};

struct input {
    double canvasWidth = 0;
    double top = 0, height = 0;    // the band's top and height
    double scrollerWidth = 16;     // the vertical scroll bar at the right edge
    double breathing = 8;          // at least this much between two parts
    QSizeF previousStep, nextStep; // the step pictures at the edges (their last 16 pixels are a
                                   // shadow left out); empty: none (the first and the last screen)
    QSizeF currentStep;            // the current step's picture; empty: none
    std::vector<control> row;
    QSizeF totals; // the totals' text, right-aligned at the bottom right
    double totalsAscent = 0;
};

struct plan {
    QRectF previousStep, nextStep; // their click zones; empty when none
    QRectF currentStep;            // empty when there is no room for it
    std::vector<double> left;      // each control's left edge
    double squeeze = 1;            // the part of each gap kept (never below a half)
    QRectF totals;
};

// The row centred between the step pictures; in a narrow window the room between the controls
// shrinks first (to half), then the current step's picture (down to 60 %), else it goes, so that
// nothing touches.
plan place(const input &in);

} // namespace layoutPanelPlan
