// toolTextedit.cpp — placing the caret in an object's text.
#include "docframe/toolTextedit.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiEditor.h"
#include "docframe/toolSupport.h"
#include "docframe/zunObject.h"

namespace {

// The object alone in the selection and in front of the others.
void selectAloneInFront(uiEvent &event, const zunViewPtr &view, const zunObjectPtr &obj) {
    view->selectAddAlone(obj);
    // After the object becomes the only selection, the selection is raised and the view redrawn.
    view->selectionToFront(*view->selection);
    toolSupport::redraw(event, view);
}

// The editor takes the focus, the press and what follows it.
bool pressEditor(uiEvent &event, const uiEditorPtr &editor) {
    // The editor is focused and made the event's target before its own mouseDown, so what follows
    // the press goes to it.
    if (const auto canvas = event.canvas()) canvas->activateEditor(event, editor);
    event.target = editor;
    return editor->mouseDown(event);
}

} // namespace

bool toolTextedit::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (!view) return false;
    const uiSpritePtr sp = event.sprite();
    if (const auto obj = std::dynamic_pointer_cast<zunObject>(sp)) {
        const uiEditorPtr editor = obj->hasEditor(event);
        // An object without an editor refuses the press and leaves the selection untouched.
        if (!editor) return false;
        selectAloneInFront(event, view, obj);
        // The editor is focused before the object sees the press. If the object takes it, the
        // object becomes the target and the editor keeps the focus without a press of its own.
        if (const auto canvas = event.canvas()) canvas->activateEditor(event, editor);
        if (obj->mouseDown(event)) {
            event.target = obj;
            return true;
        }
        return pressEditor(event, editor);
    }
    if (const auto editor = std::dynamic_pointer_cast<uiEditor>(sp)) {
        // An editor whose resp is not a document object still gets the press, but the selection is
        // left as it is.
        if (const auto owner = std::dynamic_pointer_cast<zunObject>(editor->resp.lock()))
            selectAloneInFront(event, view, owner);
        return pressEditor(event, editor);
    }
    // A press on anything else, an empty place included, clears the selection and the focus and is
    // accepted.
    view->selectClear(event);
    toolSupport::dropFocusedEditor(event);
    toolSupport::redraw(event, view);
    return true;
}

void toolTextedit::mouseMove(uiEvent &event) { toolSupport::setCursor(event, theCursorUTILS::cursTexte); }

void toolTextedit::mouseUpDouble(uiEvent &, uiEvent &over) {
    // Uses the view under the release, not one stored at the press as toolSelect does.
    if (const zunViewPtr view = toolSupport::documentView(over)) view->toolDoubleClicEdit(over);
}
