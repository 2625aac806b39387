// btnZoomscale.cpp — the zoom scale button.
#include "workspace/btnZoomscale.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zunView.h"
#include "geometry/bGraphics.h"

#include <algorithm>
#include <cmath>

btnZoomscale::btnZoomscale(std::shared_ptr<rollOverDisplay> rollover)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), QStringLiteral("ico ZOOMSCALE1.1"), false,
              false, std::nullopt, std::move(rollover), docTexts::text(QStringLiteral("ro zoom"))),
      mark(std::make_shared<uiBitmap>(QStringLiteral("cur ZOOMSCALE"))) {
    // The scale is wider than a tool's frame: the bar gives it its picture's width, so it overlaps
    // neither neighbour.
    if (icon[0] && icon[0]->hasPicture()) width = std::max(width, icon[0]->width());
}

// In the upper half, a dx of 22 or less lowers the step by one and a dx above 43 raises it by one,
// both held to 0…4; the middle keeps current. In the lower half each 13-pixel part is a step: dx
// 30 gives floor(30 / 13) = 2, dx 70 gives 5, held to 4, and a negative dx gives 0.
int btnZoomscale::stepAt(double dx, double dy, int height, int current) {
    if (dy < height / 2.0) {
        if (dx <= 22) return std::max(0, current - 1);
        if (dx > 43) return std::min(4, current + 1);
        return current;
    }
    return std::clamp(int(std::floor(dx / partWidth)), 0, 4);
}

void btnZoomscale::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    const auto view = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
    // The scale works only on a zunView document and is greyed while a dialog is open.
    setInactif(event, !view || canvas->theDialog());
    // The step is read back from the view on every draw, so the mark follows zoom changes made
    // elsewhere.
    if (view) step = view->zoomDirectGet(false);
    btnTool::draw(event, g, finder);
    if (!icon[0]) return;
    // Its ends, past the frame, take presses too: they step the zoom out and in.
    if (finder && CLKID) {
        const QColor id = CLKID->c;
        icon[0]->draw(event, nullptr, finder, &id);
    }
    // Kept in canvas coordinates so that mouseDown can turn a press into an offset from the
    // picture's top-left corner.
    pictureLeft = g.sx() + icon[0]->left();
    pictureTop = g.sy() + icon[0]->top();
    if (inactif) return;
    // The mark moves along by 13 pixels per step, three quarters down the picture: step 2 with a
    // 10-pixel-wide mark goes to left + 26 + 5.
    mark->moveTo(icon[0]->left() + partWidth * step + mark->width() / 2,
                 icon[0]->top() + icon[0]->height() * 3 / 4);
    mark->draw(event, &g, nullptr, nullptr);
}

bool btnZoomscale::mouseDown(uiEvent &event) {
    if (inactif) return false;
    // The offset must be recorded here, before the press reaches action, which reads it; an
    // inactive scale records nothing and refuses the press.
    clickX = event.mousex - pictureLeft;
    clickY = event.mousey - pictureTop;
    return btnTool::mouseDown(event);
}

void btnZoomscale::action(uiEvent &event, uiSprite *, const QVariant &) {
    const auto canvas = event.canvas();
    const auto view = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
    if (!view || !icon[0]) return;
    // The one-step moves start from the zoom the view holds, not from the cached step.
    step = stepAt(clickX, clickY, icon[0]->height(), view->zoomDirectGet(false));
    view->zoomDirectSet(&event, step);
    mustRedraw(event, 1);
}
