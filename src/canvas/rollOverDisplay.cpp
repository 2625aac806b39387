// rollOverDisplay.cpp — hints near hovered buttons.
#include "canvas/rollOverDisplay.h"

#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/viewABLE.h"
#include "geometry/bGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
double now(uiEvent &event) {
    auto canvas = event.canvas();
    // Without a canvas the clock reads 0.
    return canvas ? canvas->microseconds() : 0;
}
} // namespace

rollOverDisplay::rollOverDisplay(const textMetrics &m, int p, int a, int x, int y)
    : metrics(m), place(std::clamp(p, 0, 2)), align(std::clamp(a, 0, 2)), cx(x), cy(y), zone(0, 0, 0, 0) {}

int rollOverDisplay::enterSprite(uiEvent &event, const QString &text, int x, int y, int times) {
    auto canvas = event.canvas();
    const int W = canvas ? canvas->width() : 0, H = canvas ? canvas->height() : 0;
    const int top = globWksp::topPanelHeight, bottom = globWksp::botPanelHeight;
    // Example: W 1000, H 700, top 40 and bottom 30 give a zone of (0, 40, 988, 618).
    zone.becomes(0, top, W - 12, H - bottom - top - 12);
    there.becomes(x, y);
    // Asks beyond the fifth reuse the last entry. For example, a first ask waits 0.1 s before
    // showing and a fifth waits 1.5 s.
    firstTime = std::clamp(times, 0, 4);
    metrics.tData = text;
    metrics.recalc();
    if (mode == fadingOut || mode == shown) {
        // A hint still up just changes its text and starts its showing again.
        mode = shown;
        // A hint that is shown stays for four times waitAfter, 4 seconds with the current tables.
        waitingUntil = now(event) + 4 * waitAfter[firstTime];
    } else {
        mode = shownWaiting;
        waitingTo = now(event) + waitBefore[firstTime];
    }
    mustRedraw(event, 1);
    prepareRoll(event);
    return times + 1;
}

void rollOverDisplay::hide(uiEvent &event) {
    mode = hidden;
    // Another display may have become the canvas's roll-over since; that one stays.
    if (auto canvas = event.canvas(); canvas && canvas->theRollOver.lock().get() == this)
        canvas->theRollOver.reset();
}

void rollOverDisplay::leaveSprite(uiEvent &event, bool force) {
    if (mode == hidden) return;
    // A second leave while fading, or a forced one, hides at once. A first leave lets the hint
    // linger for waitAfter, 1 second.
    if (mode == fadingOut || force) {
        hide(event);
    } else {
        mode = fadingOut;
        waitingUntil = now(event) + waitAfter[firstTime];
    }
    mustRedraw(event, 1);
}

void rollOverDisplay::nextFrame(uiEvent &event) {
    const double t = now(event);
    // The clock drives the modes: waiting becomes shown after waitingTo, and shown or fading
    // becomes hidden after waitingUntil.
    if (mode == shownWaiting) {
        if (t > waitingTo) {
            mode = shown;
            waitingUntil = t + 4 * waitAfter[firstTime];
            mustRedraw(event, 1);
        }
    } else if (mode == shown || mode == fadingOut) {
        if (waitingUntil < t) {
            mustRedraw(event, 1);
            hide(event);
        }
    }
}

void rollOverDisplay::mouseLeave(uiEvent &event) { leaveSprite(event, true); }

void rollOverDisplay::prepareRoll(uiEvent &event) {
    const double w = metrics.width, h = metrics.height, a = metrics.ascent;
    const double X = there.x + cx;
    double left = X, right = X + w;
    // Example: a hint 80 wide at X 200 spans 160 … 240 centred, and 120 … 200 when it ends at the
    // anchor.
    if (align == 0) {
        left = X - std::trunc(w / 2);
        right = X + w / 2;
    } else if (align == 2) {
        left = X - w;
        right = X;
    }
    // Kept inside the zone, 4 pixels from the edge it would cross; a hint wider than the zone
    // starts 4 pixels inside its left edge.
    const double zoneLeft = zone.x(), zoneRight = zone.x() + zone.w();
    // Example: with the zone's right at 988, a hint 80 wide starting at 950 moves to 988 − 80 − 4
    // = 904.
    if (zoneLeft < left && right >= std::trunc(zoneRight)) left = zoneRight - w - 4;
    if (left <= zoneLeft) left = zoneLeft + 4;
    loc.x = left;
    auto canvas = event.canvas();
    const bool overView = canvas && dynamic_cast<viewABLE *>(canvas->theDocument.get());
    // place applies only over a view document; otherwise case 0 is used.
    switch (overView ? place : 0) {
    case 0:
        // Case 0 puts the bottom of the text's box at the anchor's y plus cy. Case 1 puts its top
        // at the zone's top plus cy. Case 2 puts its bottom at the zone's bottom plus cy.
        loc.y = there.y + a + cy - h;
        break;
    case 1:
        loc.y = zone.y() + a + cy;
        break;
    default:
        loc.y = zone.y() + zone.h() - (h - a) + cy;
        break;
    }
    if (canvas) canvas->theRollOver = weak_from_this();
}

void rollOverDisplay::draw(uiEvent &, bGraphics &g, bGraphics *) {
    // A hidden display draws nothing, even while it is still the canvas's roll-over.
    if (mode == hidden) return;
    metrics.applyTo(g);
    // A light halo keeps the hint legible over anything.
    g.setForeColor(QColor(0xFFFFFF));
    g.drawString(metrics.tData, loc.x + 1, loc.y);
    g.drawString(metrics.tData, loc.x - 1, loc.y);
    g.setForeColor(foreColor);
    g.drawString(metrics.tData, loc.x, loc.y);
}
