// btnPrintNow.cpp — the tool bar's print button.
#include "workspace/btnPrintNow.h"

#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "workspace/wkspDocument.h"

btnPrintNow::btnPrintNow(std::shared_ptr<rollOverDisplay> ro)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), QStringLiteral("ico PRINT2"), false,
              false, std::nullopt, std::move(ro), docTexts::text("ro print")) {}

// Greyed without a document, while a dialog is open on the canvas, or while the document's view is
// named "zon9".
void btnPrintNow::checkInactive(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto doc = wkspDocument::of(event);
    inactif = !doc || (canvas && canvas->theDialog()) || doc->viewFindName() == QLatin1String("zon9");
}

void btnPrintNow::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    checkInactive(event);
    btnTool::draw(event, g, finder);
}

void btnPrintNow::action(uiEvent &event, uiSprite *, const QVariant &) {
    // Checked again at click time because the view or a dialog may have changed since the last
    // draw.
    checkInactive(event);
    if (inactif) return;
    if (const auto doc = wkspDocument::of(event)) doc->print();
}
