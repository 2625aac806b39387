// toolZoom.cpp — zooming at the mouse.
#include "docframe/toolZoom.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"

#include <algorithm>
#include <cmath>

// The press only records the view and whether the option key was down; the zoom happens at the
// release. A press outside a document view returns false, and curView keeps whatever it held
// before.
bool toolZoom::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentViewWithContext(event);
    if (!view) return false;
    curView = view;
    zoomOUT = event.optionDown;
    return true;
}

void toolZoom::mouseUp(uiEvent &, uiEvent &over) {
    const zunViewPtr view = curView.lock();
    if (!view || !view->ctx) return;
    bGContext &ctx = *view->ctx;
    const double z = ctx.z;
    // The new zoom moves by one step and is clamped to the range: at z 1.95, zooming in gives
    // min(2, 2.075) = 2, and at z 0.55, zooming out gives max(0.5, 0.425) = 0.5.
    const double zoomed = zoomOUT ? std::max(smallest, z - step) : std::min(largest, z + step);
    const double mx = over.mousex, my = over.mousey;
    // This keeps the world point under the mouse where it is. For example, with z going from 1 to
    // 1.125, mouse x 400 and sx 0, the result is 400 − 400 × 1.125 = −50.
    const int sx = int(std::lround(mx - (mx - ctx.sx) * zoomed / z));
    const int sy = int(std::lround(my - (my - ctx.sy) * zoomed / z));
    ctx.z = zoomed;
    view->scrollTo(over, sx, sy, false);
    toolSupport::redraw(over, view);
}

void toolZoom::mouseMove(uiEvent &event) {
    toolSupport::setCursor(event,
                           event.optionDown ? theCursorUTILS::cursZoomOut : theCursorUTILS::cursZoomIn);
}
