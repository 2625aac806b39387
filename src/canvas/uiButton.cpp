// uiButton.cpp — the shared press protocol of buttons.
#include "canvas/uiButton.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

namespace {
void setCursor(uiEvent &event, const std::optional<QCursor> &c) {
    if (auto canvas = event.canvas()) canvas->cursor(c);
}
} // namespace

bool uiButton::mouseDown(uiEvent &event) {
    // An inactive button refuses the press, so the canvas marks the click refused and sends no
    // drag or release.
    if (inactif) return false;
    pressed = true;
    mOver = 1;
    mustRedraw(event, 1);
    return true;
}

void uiButton::mouseDrag(uiEvent &, uiEvent &over) {
    // Still events leave the look as it is.
    if (over.still) return;
    const int now = over.isOver(this) ? 1 : 0;
    // The button redraws only when the pointer crosses its edge.
    if (now == mOver) return;
    mOver = now;
    mustRedraw(over, 1);
}

void uiButton::mouseUp(uiEvent &, uiEvent &over) {
    if (over.isOver(this)) {
        // A toggling button flips between 0 and 1 before acting, so the responder reads the new
        // state.
        if (canBeToggled) state = 1 - state;
        action(over, this, QVariant());
    } else {
        // A release elsewhere cancels the press without any action.
        mOver = 0;
    }
    pressed = false;
    mustRedraw(over, 1);
}

void uiButton::mouseEnter(uiEvent &event) {
    if (inactif) {
        setCursor(event, std::nullopt);
        return;
    }
    setCursor(event, theCursorUTILS::cursDoigt);
    // A normally hidden button shows its hover frame on entry; leaving hides it again.
    if (normalyHidden) {
        pressed = false;
        mOver = 1;
        mustRedraw(event, 1);
    }
}

void uiButton::mouseLeave(uiEvent &event) {
    setCursor(event, std::nullopt);
    if (normalyHidden) {
        pressed = false;
        mOver = 0;
        mustRedraw(event, 1);
    }
}

void uiButton::action(uiEvent &event, uiSprite *, const QVariant &) {
    // The button itself is the sender, and any value it was given is dropped.
    if (auto r = resp.lock()) r->action(event, this, QVariant());
}

void uiButton::moveTo(double x, double y) {
    loc.x = x;
    loc.y = y;
}
