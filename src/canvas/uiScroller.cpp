// uiScroller.cpp — scroll bars.
#include "canvas/uiScroller.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
// Without a canvas the time is 0; after the first step waitBetween becomes 200000 and is never
// reached, so a held press then steps only once.
double now(uiEvent &event) {
    auto canvas = event.canvas();
    return canvas ? canvas->microseconds() : 0;
}
void setCursor(uiEvent &event, const std::optional<QCursor> &c) {
    if (auto canvas = event.canvas()) canvas->cursor(c);
}
} // namespace

// An orientation outside 0..1 is clamped, so 5 gives a vertical bar. The constructor calls active,
// so every scroller can be hit.
uiScroller::uiScroller(std::weak_ptr<scrollABLE> r, int lessLength, int moreLength, int o)
    : orientation(std::clamp(o, 0, 1)), resp(std::move(r)) {
    active();
    // Only the axis coordinate of each end-zone point is set; lessLength and moreLength read back
    // only that coordinate.
    margeArrows[0].setCoord(orientation, lessLength);
    margeArrows[1].setCoord(orientation, moreLength);
}

void uiScroller::setBounds(int x, int y, int w, int h) {
    loc.becomes(x, y);
    wh.becomes(w, h);
    bounds.becomes(x, y, w, h);
}

// Uses the responder while it lives; otherwise it uses the canvas's document if that implements
// scrollABLE, and otherwise null.
std::shared_ptr<scrollABLE> uiScroller::actualResp(uiEvent &event) const {
    if (auto r = resp.lock()) return r;
    auto canvas = event.canvas();
    return canvas ? std::dynamic_pointer_cast<scrollABLE>(canvas->theDocument) : nullptr;
}

void uiScroller::setPart(int start, int length) {
    // across is the other axis: 1 for a horizontal bar, 0 for a vertical one.
    const int across = 1 - orientation;
    btnXY.setCoord(orientation, loc.coord(orientation) + start);
    btnXY.setCoord(across, loc.coord(across));
    btnWH.setCoord(orientation, length);
    btnWH.setCoord(across, wh.coord(across));
    btnRect.becomes(btnXY.x, btnXY.y, btnWH.x, btnWH.y);
}

void uiScroller::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    waitForRedraw = false;
    // shown is cleared at the start of every draw, so each early return below leaves the bar
    // ignored by mouseMove and refused by mouseDown.
    shown = false;
    if (wh.x == 0 || wh.y == 0) return;
    const auto r = actualResp(event);
    if (!r) return;
    // A window too small for the end zones leaves no track: nothing to draw, nothing to press.
    if (trackLength() <= 0) return;
    // The track length in pixels goes into the helper before getScrollData fills tStart and tDim,
    // which are then used as pixel offsets along the track.
    helper.sDim = trackLength();
    r->getScrollData(helper, orientation);
    if (hideWhenFull && helper.tDim == helper.sDim) return;
    shown = true;
    const int L = lessLength(), M = moreLength();
    drawBackground(event, g, finder);
    // Every setPart overwrites btnRect, so each part must be drawn right after its own setPart, in
    // this order.
    setPart(0, L);
    drawBtnLess(event, g, finder);
    setPart(axisLength() - M, M);
    drawBtnMore(event, g, finder);
    // The thumb overhangs by one pixel at each end; with L=15, tStart=10 and tDim=40 it starts at
    // 24 and is 42 long.
    setPart(L + helper.tStart - 1, helper.tDim + 2);
    drawThumb(event, g, finder);
}

void uiScroller::drawBackground(uiEvent &, bGraphics &g, bGraphics *finder) {
    g.setForeColor(QColor(0x444444));
    g.fillRect(bounds);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds); // the whole bar is one hit area
    }
}

namespace {
void framedPart(bGraphics &g, const bRect &r, quint32 fill) {
    g.setForeColor(QColor(QRgb(fill)));
    g.fillRect(r);
    g.setForeColor(QColor(0, 0, 0));
    g.drawRect(r);
}
} // namespace

void uiScroller::drawBtnLess(uiEvent &, bGraphics &g, bGraphics *) { framedPart(g, btnRect, 0x888888); }
void uiScroller::drawBtnMore(uiEvent &, bGraphics &g, bGraphics *) { framedPart(g, btnRect, 0x888888); }
void uiScroller::drawThumb(uiEvent &, bGraphics &g, bGraphics *) { framedPart(g, btnRect, 0xBBBBBB); }

void uiScroller::locateMouse(uiEvent &event) {
    const double at = orientation == 0 ? event.mousex : event.mousey;
    // The offset along the axis is measured from loc and truncated toward zero.
    mouse = int(std::trunc(at - loc.coord(orientation)));
    isOver = event.isOver(this);
}

void uiScroller::locate(uiEvent &) {
    const int L = lessLength(), M = moreLength(), W = axisLength();
    const int thumbStart = L + helper.tStart - 1, thumbLength = helper.tDim + 2;
    middle.setCoord(orientation, thumbStart + thumbLength / 2.0);
    middle.setCoord(1 - orientation, wh.coord(1 - orientation) / 2.0);
    // With L=M=15, W=200, tStart=10 and tDim=40: T=26, the thumb zone is 27..63 and middle is 45.
    // So 13 falls in lessEnd, 190 in moreEnd, 20 in trackBefore and 70 in trackAfter.
    const int T = L + helper.tStart + 1;
    if (mouse < L - 1)
        zone = lessEnd;
    else if (mouse > W - M + 1)
        zone = moreEnd;
    else if (T < mouse && mouse < T + helper.tDim - 2)
        zone = thumb;
    else if (mouse > middle.coord(orientation))
        zone = trackAfter;
    else
        zone = trackBefore;
}

void uiScroller::mouseMove(uiEvent &event) {
    if (!shown) return;
    locateMouse(event);
    locate(event);
    // One cursor is shown over the thumb and another over the rest of the bar.
    setCursor(event, zone == thumb ? theCursorUTILS::cursMain : theCursorUTILS::cursDoigt);
}

bool uiScroller::mouseDown(uiEvent &event) {
    // Returning false leaves the press to others when the bar is inactive, was not shown, or has
    // no track.
    if (inactif || !shown || trackLength() <= 0) return false;
    locateMouse(event);
    locate(event);
    // Putting waitBetween just before the current time lets the immediate mouseDrag below take its
    // first step at once.
    waitBetween = now(event) - 1;
    mouseStart = mouse;
    // grip is the press's offset from the thumb's start at L+tStart; a press at 30 with L=15 and
    // tStart=10 gives 5.
    grip = mouse - (lessLength() + helper.tStart);
    mouseDrag(event, event);
    return true;
}

void uiScroller::mouseDrag(uiEvent &, uiEvent &over) {
    // Only mouse and isOver change during a drag. zone keeps the value from mouseDown, so a press
    // that began in the track keeps paging even when the thumb reaches the pointer.
    locateMouse(over);
    int step = 0;
    switch (zone) {
    case lessEnd:
    case trackBefore:
        step = -1;
        break;
    case moreEnd:
    case trackAfter:
        step = 1;
        break;
    case thumb:
        setCursor(over, theCursorUTILS::cursTraine);
        // The thumb stays where the pointer holds it, whatever the view did meanwhile.
        if (mouse != mouseStart) {
            // This is the thumb's new start minus its current one; with grip 5, L=15 and
            // tStart=10, dragging to 40 moves the thumb by 10.
            const double position = helper.moveThumbBy(mouse - grip - lessLength() - helper.tStart);
            mouseStart = mouse;
            scrollDirect(over, position);
            mustRedraw(over, 1);
        }
        return;
    default:
        return;
    }
    // Held over the bar, the press repeats; off it, it waits until the pointer comes back.
    if (!isOver || now(over) < waitBetween) return;
    // Steps are at least repeatDelay (0.2 s) apart, and they happen only when mouseDrag is called.
    waitBetween = now(over) + repeatDelay;
    scrollRelative(over, step);
}

void uiScroller::scrollRelative(uiEvent &event, int delta) {
    const auto r = actualResp(event);
    if (!r) return;
    // The end zones scroll by a line and the track scrolls by a page; the sign of delta gives the
    // direction.
    if (zone == lessEnd || zone == moreEnd)
        r->scrollDeltaLine(event, helper, delta, orientation);
    else
        r->scrollDeltaPage(event, helper, delta, orientation);
    mustRedraw(event, 1);
}

void uiScroller::scrollDirect(uiEvent &event, double position) {
    if (const auto r = actualResp(event)) r->scrollDirectThumb(event, position, orientation);
}

void uiScroller::mustRedraw(uiEvent &event, int frames) {
    uiSprite::mustRedraw(event, frames);
    // The flag is set after the canvas request and is cleared at the start of the next draw.
    waitForRedraw = true;
}
