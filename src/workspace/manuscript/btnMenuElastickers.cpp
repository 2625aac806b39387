// btnMenuElastickers.cpp — the elasticker menu's button.
#include "workspace/manuscript/btnMenuElastickers.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "workspace/manuscript/toolElasticker.h"
#include "workspace/manuscript/wkspEditView.h"

btnMenuElastickers::btnMenuElastickers(const std::shared_ptr<wkspEditView> &v,
                                       std::shared_ptr<rollOverDisplay> rollover)
    : btnMenuTool(QStringLiteral("ico ELASMENU"), true, QStringLiteral("ro elas?"), std::move(rollover), -4, 10),
      view(v) {}

// The button is greyed while there is no canvas or any dialog is up.
void btnMenuElastickers::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    setInactif(event, !canvas || canvas->theDialog());
    // On while the elasticker tool is current.
    state = zunViewTools::current() == toolElasticker::instance() ? 1 : 0;
    btnMenuTool::draw(event, g, finder);
}

bool btnMenuElastickers::mouseDown(uiEvent &event) {
    // An inactive button answers false, so the press is not taken.
    if (inactif) return false;
    // The tools are suspended while the menu is up; popupSelect restores them with
    // theTools::temporaryBack.
    theTools::temporaryNone();
    return btnMenuTool::mouseDown(event);
}

bool btnMenuElastickers::popupShow(uiEvent &event, double x, double y) {
    // The view is held weakly; once it is gone the menu does not open and the press is not taken.
    const auto v = view.lock();
    if (!v) return false;
    return v->popupShowElas(event, x, y);
}

void btnMenuElastickers::popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) {
    // Undoes mouseDown's temporaryNone before anything else, whether or not the view still exists.
    theTools::temporaryBack();
    if (const auto v = view.lock()) v->popupSelectElas(event, popup, item);
    mustRedraw(event, 2);
}
