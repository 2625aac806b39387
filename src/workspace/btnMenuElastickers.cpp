// btnMenuElastickers.cpp — the elasticker menu's button.
#include "workspace/btnMenuElastickers.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "workspace/toolElasticker.h"
#include "workspace/wkspEditView.h"

// This button toggles; the view is held weakly, so the menu disappears with it.
btnMenuElastickers::btnMenuElastickers(const std::shared_ptr<wkspEditView> &v,
                                       std::shared_ptr<rollOverDisplay> rollover)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), QStringLiteral("ico ELASMENU"), true, false,
              std::nullopt, std::move(rollover), docTexts::text(QStringLiteral("ro elas?"))),
      view(v) {}

void btnMenuElastickers::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    setInactif(event, !canvas || canvas->theDialog());
    // On while the elasticker tool is current.
    state = zunViewTools::current() == toolElasticker::instance() ? 1 : 0;
    btnTool::draw(event, g, finder);
    if (icon[0]) {
        // The menu opens 4 pixels left of the picture and 10 pixels below its bottom, in canvas
        // pixels through the graphics offset, as placed at the last draw.
        menuX = g.sx() + icon[0]->left() - 4;
        menuY = g.sy() + icon[0]->top() + icon[0]->height() + 10;
    }
}

bool btnMenuElastickers::mouseDown(uiEvent &event) {
    if (inactif) return false;
    // The tool is suspended while the menu is up; popupSelect calls temporaryBack after a choice.
    theTools::temporaryNone();
    return popupShow(event, menuX, menuY);
}

bool btnMenuElastickers::popupShow(uiEvent &event, double x, double y) {
    const auto v = view.lock();
    // Once the view is gone, no menu opens and the press is refused.
    if (!v) return false;
    return v->popupShowElas(event, x, y);
}

void btnMenuElastickers::popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) {
    theTools::temporaryBack();
    if (const auto v = view.lock()) v->popupSelectElas(event, popup, item);
    // Redrawn at level 2 after the choice, since the current tool, and with it this button's
    // state, may have changed.
    mustRedraw(event, 2);
}
