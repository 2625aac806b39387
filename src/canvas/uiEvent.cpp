// uiEvent.cpp — event snapshots and multiple-click counting.
#include "canvas/uiEvent.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiSprite.h"
#include "geometry/mathAndGraphics.h"

#include <cmath>

uiEvent::uiEvent(const std::shared_ptr<uiCanvas> &canvas, const QString &k) : stage(canvas), kind(k) {}

// Compares addresses with the sprite under the mouse at the last snapshot. A null argument, or a
// sprite that has since been destroyed, gives false.
bool uiEvent::isOver(const uiSprite *s) const {
    auto now = sp.lock();
    return s && now.get() == s;
}

// With the canvas gone the flags keep whatever they held before.
void uiEvent::keygrab() {
    auto c = stage.lock();
    if (!c) return;
    const uiPlatformState &p = c->platform;
    commandDown = p.commandDown;
    controlDown = p.controlDown;
    spacebarDown = p.spacebarDown;
    shiftDown = p.shiftDown;
    optionDown = p.optionDown;
    rightMouse = p.rightMouse;
}

// The wheel pixel amounts and isMultipleClickAware are not copied either.
void uiEvent::becomes(const uiEvent &o) {
    stage = o.stage;
    sp = o.sp;
    target = o.target;
    mousex = o.mousex;
    mousey = o.mousey;
    privMx = o.privMx;
    privMy = o.privMy;
    isBAD = o.isBAD;
    commandDown = o.commandDown;
    shiftDown = o.shiftDown;
    optionDown = o.optionDown;
    controlDown = o.controlDown;
    spacebarDown = o.spacebarDown;
    rightMouse = o.rightMouse;
    still = o.still;
    chrono = o.chrono;
}

// isBAD becomes true only when both the tool and the sprite are null.
void uiEvent::snapTargets(const std::shared_ptr<uiSprite> &sprite, const std::shared_ptr<uiSprite> &tool) {
    sp = sprite;
    target = tool ? tool : sprite;
    isBAD = !(tool ? tool : sprite);
}

// The position is tested against privMx and privMy before they are overwritten. For example, a
// press at (101.4, 50.6) rounds to (101, 51); after a press at (100, 50) within the delay and
// margin, the count goes 0 to 1 to 2 and then back to 0. A fourth quick press therefore counts as
// a simple press again.
void uiEvent::snap(uiCanvas &canvas, double x, double y) {
    const double now = canvas.microseconds();
    const int ix = int(std::lround(x)), iy = int(std::lround(y));
    if (isMultipleClickAware) {
        if (now - chrono <= uiCanvas::multipleClickDelay() &&
            std::abs(ix - privMx) <= uiCanvas::multipleClickMarge() &&
            std::abs(iy - privMy) <= uiCanvas::multipleClickMarge())
            multipleClick = (multipleClick + 1) % 3;
        else
            multipleClick = 0;
    } else {
        multipleClick = 0;
    }
    chrono = now;
    // Compared on rounded pixels, so a move below half a pixel still counts as still.
    still = ix == privMx && iy == privMy;
    mousex = x;
    mousey = y;
    privMx = ix;
    privMy = iy;
    const uiPlatformState &p = canvas.platform;
    mousedown = p.mouseDown;
    stage = canvas.weak_from_this();
    winCorrx = ix + p.windowLeft - p.screenMouseX;
    winCorry = iy + p.windowTop - p.screenMouseY;
    // Receivers are cleared and the event marked dead until snapTargets names them for this
    // snapshot.
    sp.reset();
    target.reset();
    isBAD = true;
    keygrab();
}

// The count survives only for a click-aware event whose press stays within the margin of the other
// event's position; otherwise it drops back to a simple press.
void uiEvent::possibleMultiple(const uiEvent &other) {
    if (isMultipleClickAware && std::abs(other.privMx - privMx) <= uiCanvas::multipleClickMarge() &&
        std::abs(other.privMy - privMy) <= uiCanvas::multipleClickMarge())
        return;
    multipleClick = 0;
}

// Replaces the fractional position with the rounded one kept from the last snapshot.
void uiEvent::priv2Mouse() {
    mousex = privMx;
    mousey = privMy;
}

namespace mathAndGraphics {
void mouse2world(uiEvent &event, const bGContext *ctx) {
    // Without a context the position stays in device pixels.
    if (!ctx) return;
    event.mousex = pix2worldValue(event.mousex, ctx->sx, ctx->z);
    event.mousey = pix2worldValue(event.mousey, ctx->sy, ctx->z);
}
} // namespace mathAndGraphics
