// zunFieldEditor.cpp — a field's editor telling its field of each change.
#include "docframe/zunFieldEditor.h"

#include "base/globWksp.h"
#include "text/textMarksABLE.h"

// The copy starts with default style parameters at this editor's top-left and shares its history
// when that still exists; becomes() then carries this editor's state over onto it.
std::shared_ptr<zunTextObjectPart> zunFieldEditor::clone() const {
    auto copy = std::make_shared<zunFieldEditor>(someParams(), bPoint(topX, topY), history.lock());
    copy->becomes(*this);
    return copy;
}

// The field is told only after the base class has put the text back, so it measures the restored
// text and not the one before the undo.
std::shared_ptr<undoContext> zunFieldEditor::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    auto redo = zunTextObjectPart::undo(event, ctx);
    tellField(event);
    return redo;
}

namespace {
// A paragraph that reads as one of the program's texts, in either language.
bool isProgramText(const QString &paragraph) {
    // Surrounding spaces are ignored and a blank paragraph never counts; with no dictionary keys
    // loaded nothing counts either, so every paragraph is then checked for spelling.
    const QString text = paragraph.trimmed();
    if (text.isEmpty() || globWksp::dictionaryKeyCount() == 0) return false;
    return !globWksp::getTagDictionary(text, 0).isEmpty() || !globWksp::getTagDictionary(text, 1).isEmpty();
}
} // namespace

// The marks object gets the test itself and applies it paragraph by paragraph; the answer depends
// on the dictionary as it is loaded when the marks are made.
void zunFieldEditor::marksMade(textMarksABLE &marks) { marks.spareParagraphs(isProgramText); }

// The base class handles its own focus loss first; the owner is told only when it still exists and
// takes focus events, which lets a field take a changed label as its name.
void zunFieldEditor::focusLoosing(uiEvent &event) {
    zunTextObjectPart::focusLoosing(event);
    if (auto field = std::dynamic_pointer_cast<focusABLE>(resp.lock())) field->focusLoosing(event);
}

// Every edit the base class records, typing or pasting alike, reaches the field right after it has
// been recorded, so the field's bounds follow each change.
void zunFieldEditor::recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed,
                                int inserted, int caretBefore) {
    zunTextObjectPart::recordEdit(event, kind, at, removed, inserted, caretBefore);
    tellField(event);
}

// resp is held weakly, so an editor whose field is gone tells no one; the field receives this
// editor as the value and so can tell which of its editors changed.
void zunFieldEditor::tellField(uiEvent &event) {
    if (auto field = resp.lock()) field->internalChange(event, QVariant::fromValue<uiSprite *>(this));
}
