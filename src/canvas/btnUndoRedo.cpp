// btnUndoRedo.cpp — undo and redo buttons.
#include "canvas/btnUndoRedo.h"

#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"

// The button has no responder (an empty weak_ptr) and cannot be toggled. The icon and hint text
// are chosen by isUndo, and the hint comes from globWksp::MU.
btnUndoRedo::btnUndoRedo(bool isUndo, std::shared_ptr<rollOverDisplay> ro)
    : btnTool(std::weak_ptr<ActionnABLE>(), "tool", isUndo ? "ico UNDO" : "ico REDO", false, false,
              std::nullopt, std::move(ro), globWksp::MU(isUndo ? "ro undo" : "ro redo")),
      isUndoBtn(isUndo) {
    // It starts disabled until the first nextFrame finds that undo or redo is possible.
    inactif = true;
}

// The sender and value are ignored; only isUndoBtn decides which history step runs.
void btnUndoRedo::action(uiEvent &event, uiSprite *, const QVariant &) {
    if (isUndoBtn)
        undos::doUndo(event);
    else
        undos::doRedo(event);
}

// This replaces btnTool::nextFrame without calling it, so no tool state is followed here. Only
// enabling is.
void btnUndoRedo::nextFrame(uiEvent &event) {
    auto canvas = event.canvas();
    const bool possible = isUndoBtn ? undos::doIsUndoPossible(event) : undos::doIsRedoPossible(event);
    // setInactif redraws only when the enabled state flips.
    setInactif(event, !possible || (canvas && canvas->theDialog()));
}
