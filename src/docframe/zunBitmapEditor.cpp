// zunBitmapEditor.cpp — the picture editor of document views and its undo steps.
#include "docframe/zunBitmapEditor.h"

#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "docframe/zunView.h"

zunBitmapEditor::zunBitmapEditor() { toolSheep = true; }

zunBitmapEditor::zunBitmapEditor(pBitmapPtr bmp, const bPoint &where) : uiBitmapEditor(std::move(bmp), where) {
    toolSheep = true;
}

// Maps the kind of edit to its label key: 1 is cut, 3 is paste, 5 is delete. Any other kind,
// including the 0 that cancelPrepare uses, gets the generic edit label.
QString zunBitmapEditor::labelKey(int kind) {
    switch (kind) {
    case 1:
        return QStringLiteral("undoImaCut");
    case 3:
        return QStringLiteral("undoImaPas");
    case 5:
        return QStringLiteral("undoImaDel");
    default:
        return QStringLiteral("undoImaEdit");
    }
}

// Null when the event has no canvas, or when the canvas's document is not a zunView.
std::shared_ptr<zunView> zunBitmapEditor::documentView(uiEvent &event) const {
    const auto canvas = event.canvas();
    return canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
}

// Remembers the view for the drags that follow. The event's mouse goes through the view's context
// before the base editor handles the press.
bool zunBitmapEditor::mouseDown(uiEvent &event) {
    const auto view = documentView(event);
    if (!view) return false; // only ever shown in a view
    curView = view;
    mathAndGraphics::mouse2world(event, view->ctx.get());
    return uiBitmapEditor::mouseDown(event);
}

// Drags with no movement are ignored. The view is redrawn when scrollForDragging reports that it
// scrolled, and the mouse is then converted with the updated context.
void zunBitmapEditor::mouseDrag(uiEvent &, uiEvent &over) {
    if (over.still) return;
    const auto view = curView.lock();
    if (!view) return;
    if (view->scrollForDragging(over)) view->mustRedraw(over, 1);
    mathAndGraphics::mouse2world(over, view->ctx.get());
}

// Opens the record of an edit with the generic label and the view's current place.
// cancelSetDeleted and cancelClose do nothing unless this has run first.
void zunBitmapEditor::cancelPrepare(uiEvent &event) {
    cancel = std::make_shared<undoImageEdit>(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    cancel->undoDescription = globWksp::MU(labelKey(0));
    cancel->snapView(event, documentView(event));
}

void zunBitmapEditor::cancelSetDeleted(uiEvent &, const QImage &picture) {
    // Stores the picture as it was before the edit, so undoing can put it back.
    if (cancel) cancel->deled = picture;
}

void zunBitmapEditor::cancelClose(uiEvent &event, int kind) {
    if (!cancel) return;
    cancel->undoDescription = globWksp::MU(labelKey(kind));
    // The open record is moved out and the member cleared before filing. It goes to the kept
    // history stack while that still exists, otherwise to the event's undo stack.
    const undoImageEditPtr step = std::move(cancel);
    cancel.reset();
    if (const auto kept = history.lock())
        kept->add(step);
    else
        undos::doAdd(event, step);
}

// Builds the redo record before restoring: it copies the record's place and label, and takes the
// current picture as its deled. Undoing the returned record therefore swaps the pictures back. A
// context that is not an undoImageEdit gives null.
std::shared_ptr<undoContext> zunBitmapEditor::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    const auto record = std::dynamic_pointer_cast<undoImageEdit>(ctx);
    if (!record) return nullptr;
    auto back = std::make_shared<undoImageEdit>(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    back->snapREDO(*record);
    back->undoDescription = record->undoDescription;
    // The canvas's active editor is set to none before the picture changes.
    if (const auto canvas = event.canvas()) canvas->activateEditor(event, nullptr);
    back->deled = image();
    putPicture(record->deled);
    resetBlink();
    // The recorded view is reactivated only when the record holds a viewInfo.
    if (record->viewInfo) zun::doViewActivate(event, *record);
    recalc(event);
    mustRedraw(event, 1);
    return back;
}

// The copy takes this editor's state through becomes, and history is assigned as well, so its
// edits file into the same stack.
std::shared_ptr<uiBitmapEditor> zunBitmapEditor::clone() const {
    auto copy = std::make_shared<zunBitmapEditor>();
    copy->becomes(*this);
    copy->history = history;
    return copy;
}
