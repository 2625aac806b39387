// uiField.cpp — single-line fields.
#include "textedit/uiField.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

// Single-line is set on both the editor and its presenter; with no presenter, only the editor is
// marked.
uiField::uiField(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                 std::weak_ptr<ActionnABLE> b)
    : uiTextEditor(std::move(presenter), position, align), boss(std::move(b)) {
    singleLineOnly = true;
    if (src) src->singleLineOnly = true;
}

// The base editor sees each key first. Only keys it leaves go to the owner or close the field.
bool uiField::keyDown(uiEvent &event, const QString &key) {
    if (uiTextEditor::keyDown(event, key)) return true;
    if (key.isEmpty()) return false;
    const uiKey code = keyOf(key);
    if (code == uiKey::Tab || code == uiKey::Return || code == uiKey::LineFeed || code == uiKey::Enter) {
        // With dontPropagate set, or the owner gone, false lets another handler take the key.
        if (dontPropagate) return false;
        if (auto b = boss.lock()) {
            b->action(event, this, key);
            return true;
        }
        return false;
    }
    // Activating no editor gives the keyboard back. The key counts as handled even when there is
    // no canvas.
    if (code == uiKey::Escape) {
        if (auto canvas = event.canvas()) canvas->activateEditor(event, nullptr);
        return true;
    }
    return false;
}
