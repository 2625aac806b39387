// toolCreate.cpp — the rectangle of a creation tool.
#include "docframe/toolCreate.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"
#include "geometry/mathAndGraphics.h"

#include <cmath>

toolCreate::toolCreate(int w) : selRect(std::make_shared<bPoint>(), std::make_shared<bPoint>()), which(w) {}

bool toolCreate::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (!view) return false;
    curView = view;
    // Both corners start at the press, so the rectangle is empty until the first drag.
    xy = xy2 = bPoint(event.mousex, event.mousey);
    addSelect = event.shiftDown;
    toolSupport::dropFocusedEditor(event);
    view->selectClear(event);
    // This tool stays the view's spriteFlotting until mouseUp clears it.
    view->spriteFlotting = shared_from_this();
    toolSupport::redraw(event, view);
    return true;
}

void toolCreate::mouseDrag(uiEvent &, uiEvent &over) {
    // A still event (no movement) changes nothing.
    if (over.still) return;
    const zunViewPtr view = curView.lock();
    if (!view) return;
    xy2 = bPoint(over.mousex, over.mousey);
    // Without shift, the selection is cleared on every drag step, not only at the first one.
    if (!addSelect) view->selectClear(over);
    if (view->ctx) {
        const bGContext &ctx = *view->ctx;
        // The origin is the press in world units at the current scroll and zoom; the sizes are
        // pixel deltas divided by the zoom, so at z 2 a 100-pixel drag is 50 units. normalize
        // keeps the sizes positive for a leftward or upward drag.
        selRect = bRect(mathAndGraphics::pix2worldValue(xy.x, ctx.sx, ctx.z),
                        mathAndGraphics::pix2worldValue(xy.y, ctx.sy, ctx.z), (xy2.x - xy.x) / ctx.z,
                        (xy2.y - xy.y) / ctx.z);
        selRect.normalize();
    }
    toolSupport::redraw(over, view);
}

void toolCreate::mouseUp(uiEvent &, uiEvent &over) {
    const zunViewPtr view = curView.lock();
    // Cleared only while the view still holds this tool, so a floating sprite set by anything else
    // is left alone.
    if (view && view->spriteFlotting.get() == this) view->spriteFlotting.reset();
    toolSupport::redraw(over, view);
    // Puts back the grid cursor at the release point.
    mouseMove(over);
}

void toolCreate::mouseMove(uiEvent &event) { toolSupport::setCursor(event, theCursorUTILS::cursGrid); }

void toolCreate::draw(uiEvent &, bGraphics &g, bGraphics *) {
    if (!g.graphics()) return;
    const bGContextPtr keep = g.Context();
    // The context is set aside so the rectangle is drawn in raw canvas pixels, the units of xy and
    // xy2; it is put back afterwards.
    g.useContext(nullptr);
    g.setPen(1);
    g.setForeColor(QColor(0xCCCCEE));
    // min and abs give the top-left corner and the size whichever way the drag went.
    g.drawRect(std::round(std::min(xy.x, xy2.x)), std::round(std::min(xy.y, xy2.y)),
               std::round(std::abs(xy2.x - xy.x)), std::round(std::abs(xy2.y - xy.y)));
    g.useContext(keep);
}
