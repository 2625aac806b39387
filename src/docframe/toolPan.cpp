// toolPan.cpp — panning the view.
#include "docframe/toolPan.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"

bool toolPan::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentViewWithContext(event);
    if (!view) return false;
    curView = view;
    // Each drag step scrolls to the offsets at the press plus the total mouse movement since the
    // press. Example: ox 10 and a 30-pixel move right give 40, so steps never build on one
    // another.
    ctx = view->ctx;
    ox = int(ctx->sx);
    oy = int(ctx->sy);
    justStarting = true;
    toolSupport::setCursor(event, theCursorUTILS::cursPris);
    return true;
}

void toolPan::mouseDrag(uiEvent &click, uiEvent &over) {
    if (over.still) return;
    const zunViewPtr view = curView.lock();
    if (!view) return;
    view->scrollTo(over, ox + int(over.mousex - click.mousex), oy + int(over.mousey - click.mousey),
                   justStarting);
    justStarting = false;
    toolSupport::redraw(over, view);
}

void toolPan::mouseUp(uiEvent &, uiEvent &over) { mouseMove(over); }

void toolPan::mouseMove(uiEvent &event) {
    toolSupport::setCursor(event, event.mousedown ? theCursorUTILS::cursPris : theCursorUTILS::cursPrends);
}
