// zunTextEditor.h — a text editor whose changes go to a document's undo history: consecutive
// typing, or consecutive deleting, gathers in one record until the caret moves or another command
// comes; every record restores text, styles and caret both ways.
#pragma once
#include "canvas/undoABLE.h"
#include "canvas/undoContext.h"
#include "textedit/uiTextEditor.h"

class undoStack;

// One text edit: at `at`, `removed` was replaced by `insertedLength` characters (kept as `inserted`).
class undoTextEdit : public undoContext {
public:
    using undoContext::undoContext;
    uiTextEditor::editKind kind = uiTextEditor::editKind::typing;
    int at = 1;
    std::shared_ptr<textObj> removed;
    std::shared_ptr<textObj> inserted;
    int caretBefore = 1;
    std::weak_ptr<textPresenter> text; // the text edited, which the editor may have left since
    // What the editor's owner keeps with the edit and needs back when it is undone (the
    // manuscript: where its marks stood before and after); none for most texts.
    std::shared_ptr<void> companion;
};

class zunTextEditor : public uiTextEditor, public undoABLE {
public:
    zunTextEditor(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                  std::shared_ptr<undoStack> history);

    std::weak_ptr<undoStack> history;     // none: the history of the document the event comes from
    std::shared_ptr<undoTextEdit> cancel; // the open record that collects typing or deleting
    std::weak_ptr<undoTextEdit> lastRecord; // the record the last edit went into (new or grown)

    void cancelClose() override { cancel.reset(); }
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;
    static QString labelKey(editKind kind); // "undoTyp", "undoDel", ...

protected:
    void recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed,
                    int inserted, int caretBefore) override;
};
