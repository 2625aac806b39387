// btnCutCopyPasteDup.cpp — edit command buttons.
#include "canvas/btnCutCopyPasteDup.h"

#include "base/globWksp.h"
#include "canvas/clipABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "text/bClipboard.h"

#include <algorithm>

namespace {
// The icon name and the hint key of one edit command.
struct editLook {
    const char *icon;
    const char *hint;
};
// Duplicate (4) has no look of its own: the tool bars build 1, 2, 3 and 5.
const editLook looks[] = {{"ico CUT", "ro cut"},
                          {"ico DUP", "ro copy"},
                          {"ico PASTE", "ro paste"},
                          {"", ""},
                          {"ico TRASH", "ro del"}};

// which is clamped to 1 ... 5 before indexing, so 7 gives looks[4], the delete look, and 4 gives
// the empty entry.
const editLook &lookOf(int which) { return looks[std::clamp(which, 1, 5) - 1]; }
// An empty hint key gives an empty hint without any lookup.
QString hintOf(int which) {
    const QString key = lookOf(which).hint;
    return key.isEmpty() ? QString() : globWksp::MU(key);
}
} // namespace

btnCutCopyPasteDup::btnCutCopyPasteDup(int w, std::shared_ptr<rollOverDisplay> ro)
    : btnTool(std::weak_ptr<ActionnABLE>(), "tool", lookOf(w).icon, false, false, std::nullopt, std::move(ro),
              hintOf(w)),
      which(std::clamp(w, 1, 5)) {
    // The button starts disabled until a nextFrame finds something it can act on.
    inactif = true;
}

// The editor is preferred over the document layer; isEditor is set to false first, so it stays
// false when the document or nothing is returned.
std::shared_ptr<clipABLE> btnCutCopyPasteDup::target(uiEvent &event, bool *isEditor) {
    auto canvas = event.canvas();
    if (isEditor) *isEditor = false;
    if (!canvas) return nullptr;
    if (auto editor = std::dynamic_pointer_cast<clipABLE>(canvas->theEditor())) {
        if (isEditor) *isEditor = true;
        return editor;
    }
    return std::dynamic_pointer_cast<clipABLE>(canvas->theDocument);
}

void btnCutCopyPasteDup::action(uiEvent &event, uiSprite *, const QVariant &) {
    const auto t = target(event);
    if (!t) return;
    // Every value other than 1 ... 4 clears, which covers 5.
    switch (which) {
    case 1:
        t->clipCut(event);
        break;
    case 2:
        t->clipCopy(event);
        break;
    case 3:
        t->clipPaste(event);
        break;
    case 4:
        t->clipDuplicate(event);
        break;
    default:
        t->clipClear(event);
        break;
    }
}

void btnCutCopyPasteDup::nextFrame(uiEvent &event) {
    auto canvas = event.canvas();
    // While a dialog is on the canvas every edit button is disabled.
    if (canvas && canvas->theDialog()) {
        setInactif(event, true);
        return;
    }
    bool isEditor = false;
    const auto t = target(event, &isEditor);
    // Without a target the button rests for this heartbeat only; the next one asks again.
    if (!t) {
        setInactif(event, true);
        return;
    }
    bool possible = false;
    switch (which) {
    // Paste depends only on what the clipboard holds, not on a selection.
    case 3:
        possible = bClipboard::theClipboard().isSomethingAvailable();
        break;
    case 4:
        // Duplicate is never offered in the editor, only on the document layer.
        possible = t->isSomethingSelected() && !isEditor;
        break;
    default:
        possible = t->isSomethingSelected();
        break;
    }
    setInactif(event, !possible);
}
