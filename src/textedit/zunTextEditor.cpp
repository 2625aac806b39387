// zunTextEditor.cpp — undo records of text edits.
#include "textedit/zunTextEditor.h"
#include "base/globWksp.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "text/textLook.h"

zunTextEditor::zunTextEditor(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                             std::shared_ptr<undoStack> h)
    : uiTextEditor(std::move(presenter), position, align), history(h) {
    wantsMarks = true;
    showsReadingLook = true;
    textLooks::follow(src);
}

QString zunTextEditor::labelKey(editKind kind) {
    switch (kind) {
    case editKind::typing:
        return QStringLiteral("undoTyp");
    case editKind::deleting:
        return QStringLiteral("undoDel");
    case editKind::replacing:
        return QStringLiteral("undoRep");
    case editKind::correcting:
        return QStringLiteral("undoSpell");
    case editKind::cutting:
        return QStringLiteral("undoCut");
    case editKind::pasting:
        return QStringLiteral("undoPas");
    case editKind::styling:
        return QStringLiteral("undoSty");
    }
    return QString();
}

void zunTextEditor::recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed,
                               int inserted, int caretBefore) {
    const auto kept = history.lock();
    undoStack *h = kept ? kept.get() : undos::history(event);
    // The open record grows only while it is still the history's last step and the document has
    // not been saved since: an edit after a save must leave the save point (and mark the document
    // changed), and an edit after another step must not slip under it.
    const bool grows = cancel && cancel->kind == kind && (!h || (h->now == cancel && !h->atSavePoint()));
    if (grows) {
        const int insertedNow = cancel->inserted ? cancel->inserted->length() : 0;
        if (kind == editKind::typing && at == cancel->at + insertedNow) {
            cancel->inserted = src->copy(cancel->at, insertedNow + inserted);
            lastRecord = cancel;
            return;
        }
        if (kind == editKind::deleting && inserted == 0) {
            if (at + removed->length() == cancel->at) { // backspace: what went lies before
                removed->paste(removed->length() + 1, 0, *cancel->removed);
                cancel->removed = removed;
                cancel->at = at;
                lastRecord = cancel;
                return;
            }
            if (at == cancel->at) { // delete: what went lies after
                cancel->removed->paste(cancel->removed->length() + 1, 0, *removed);
                lastRecord = cancel;
                return;
            }
        }
    }
    auto self = std::dynamic_pointer_cast<undoABLE>(shared_from_this());
    auto r = std::make_shared<undoTextEdit>(self);
    r->kind = kind;
    r->at = at;
    r->removed = removed;
    r->inserted = src->copy(at, inserted);
    r->caretBefore = caretBefore;
    r->text = src;
    r->undoDescription = globWksp::MU(labelKey(kind));
    if (kept)
        kept->add(r);
    else
        undos::doAdd(event, r); // the history of the document the editor is shown in
    cancel = (kind == editKind::typing || kind == editKind::deleting) ? r : nullptr;
    lastRecord = r;
}

std::shared_ptr<undoContext> zunTextEditor::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    auto r = std::dynamic_pointer_cast<undoTextEdit>(ctx);
    if (!r) return nullptr;
    // The record goes back to the text it was made on, even when the editor shows another one now.
    auto text = r->text.lock();
    if (!text) return nullptr;
    cancelClose();
    const int insertedLen = r->inserted ? r->inserted->length() : 0;
    auto now = text->copy(r->at, insertedLen); // what the redo puts back
    if (insertedLen > 0) text->clear(r->at, insertedLen);
    if (r->removed && r->removed->length() > 0) text->paste(r->at, 0, *r->removed);
    if (r->removed && !r->removed->chops.empty()) { // the paragraphs get their own styles back
        int pos = r->at;
        const int first = text->findChop(pos);
        for (size_t j = 0; j < r->removed->chops.size(); ++j)
            text->setParagStyle(first + int(j), r->removed->chops[j]->pStyle);
    }
    auto back = std::make_shared<undoTextEdit>(std::dynamic_pointer_cast<undoABLE>(shared_from_this()));
    back->kind = r->kind;
    back->at = r->at;
    back->removed = now;
    back->inserted = r->removed ? r->removed->duplicate() : std::make_shared<textObj>();
    back->caretBefore = r->at + insertedLen;
    back->undoDescription = r->undoDescription;
    back->text = text;
    if (text == src) setCaret(r->caretBefore);
    mustRedraw(event, 1);
    return back;
}
