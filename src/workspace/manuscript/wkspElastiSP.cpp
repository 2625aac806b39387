// wkspElastiSP.cpp — an elasticker's tab.
#include "workspace/manuscript/wkspElastiSP.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspElasticker.h"

// Held weakly, so the tab does not keep its elasticker alive.
wkspElastiSP::wkspElastiSP(const std::shared_ptr<wkspElasticker> &elasticker) : realElasticker(elasticker) {}

bool wkspElastiSP::mouseDown(uiEvent &event) {
    const auto e = realElasticker.lock();
    const auto canvas = event.canvas();
    const auto view = canvas ? std::dynamic_pointer_cast<wkspEditView>(canvas->theDocument) : nullptr;
    // False when the elasticker is gone or belongs to a view other than the canvas's document, so
    // nothing is picked up.
    if (!e || !view || e->myView.lock() != view) return false; // only in the manuscript on screen
    view->pickUp(event, e);
    return true;
}

void wkspElastiSP::mouseEnter(uiEvent &event) {
    // Via mouseMove this sets the pick cursor on every move as well as on entry.
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursPick);
}
