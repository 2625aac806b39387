// btnRewo.cpp — the linking words button.
#include "workspace/manuscript/btnRewo.h"

#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "workspace/manuscript/wkspEditView.h"

// The picture is chosen by interface language once, at construction. The button is given an empty
// action target and does its work in its own action override.
btnRewo::btnRewo(const std::shared_ptr<wkspEditView> &v, std::shared_ptr<rollOverDisplay> rollover)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"),
              docTexts::interfaceLanguage() == 1 ? QStringLiteral("ico MORELA2") : QStringLiteral("ico WORELA"),
              false, false, std::nullopt, std::move(rollover), docTexts::text(QStringLiteral("ro morel"))),
      view(v) {}

void btnRewo::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    // The button is greyed while there is no canvas or a dialog is up.
    inactif = !canvas || canvas->theDialog();
    btnTool::draw(event, g, finder);
}

void btnRewo::action(uiEvent &event, uiSprite *, const QVariant &) {
    const auto canvas = event.canvas();
    // A press does nothing while a dialog is up, whatever draw last showed.
    if (!canvas || canvas->theDialog()) return;
    if (const auto v = view.lock()) {
        // The button shows as on when the picker is opened; nothing in this file sets it back.
        state = 1;
        v->marqRelaShow(event);
    }
}
