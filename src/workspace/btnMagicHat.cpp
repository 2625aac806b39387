// btnMagicHat.cpp — the random idea button.
#include "workspace/btnMagicHat.h"

#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "workspace/wkspDocument.h"

// The picture is "ico HAZARD", the button does not toggle and there is no action target.
btnMagicHat::btnMagicHat(std::shared_ptr<rollOverDisplay> rollover)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), QStringLiteral("ico HAZARD"), false,
              false, std::nullopt, std::move(rollover), docTexts::text(QStringLiteral("ro haz"))) {}

void btnMagicHat::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    // Set directly on every draw: greyed without a canvas or while a dialog is open.
    inactif = !canvas || canvas->theDialog();
    btnTool::draw(event, g, finder);
}

void btnMagicHat::action(uiEvent &event, uiSprite *, const QVariant &) {
    const auto canvas = event.canvas();
    // Checked again here because a dialog may have opened after the last draw. Nothing happens
    // when the event has no document.
    if (!canvas || canvas->theDialog()) return;
    if (const auto doc = wkspDocument::of(event)) doc->openHazard(event);
}
