// btnCentering.cpp — the recentre button.
#include "canvas/btnCentering.h"

#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/viewABLE.h"

// With no responder given, the press is handled by this class's own action override.
btnCentering::btnCentering(std::shared_ptr<rollOverDisplay> ro)
    : btnTool(std::weak_ptr<ActionnABLE>(), "tool", "mode CENTER", false, false, std::nullopt, std::move(ro),
              globWksp::MU("ro cent")) {}

// The press works only when the canvas's document layer is a viewABLE; otherwise it does nothing.
void btnCentering::action(uiEvent &event, uiSprite *, const QVariant &) {
    auto canvas = event.canvas();
    if (auto *view = canvas ? dynamic_cast<viewABLE *>(canvas->theDocument.get()) : nullptr)
        view->scrollCentered(event);
}
