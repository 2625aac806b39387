// toolCenter.cpp — centring the view on a point.
#include "docframe/toolCenter.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"
#include "docframe/zunObject.h"
#include "geometry/mathAndGraphics.h"

bool toolCenter::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentViewWithContext(event);
    const auto canvas = event.canvas();
    if (!view || !canvas) return false;
    const bGContext &ctx = *view->ctx;
    double px = event.mousex, py = event.mousey;
    // A press on a sprite that is not a document object is refused. For an object with a loc, its
    // world position in canvas pixels at the view's scroll and zoom replaces the mouse.
    if (const uiSpritePtr sp = event.sprite()) {
        const auto obj = std::dynamic_pointer_cast<zunObject>(sp);
        if (!obj) return false;
        if (obj->loc) { // an object its container places has no position of its own: the mouse's
            px = mathAndGraphics::world2pixValue(obj->loc->x, ctx.sx, ctx.z);
            py = mathAndGraphics::world2pixValue(obj->loc->y, ctx.sy, ctx.z);
        }
    }
    // Each new offset moves the scroll by the distance from p to the target point (width/2,
    // height/2.5). Example: width 800, px 500 and sx 0 give 400 − 500 + 0 = −100.
    const int sx = int(canvas->width() / 2.0 - px + ctx.sx);
    const int sy = int(canvas->height() / 2.5 - py + ctx.sy);
    view->scrollTo(event, sx, sy, false);
    toolSupport::redraw(event, view);
    return true;
}

void toolCenter::mouseMove(uiEvent &event) {
    toolSupport::setCursor(event, event.sprite() ? theCursorUTILS::cursCenter : theCursorUTILS::curs4arrows);
}
