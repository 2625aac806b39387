// zunBitmapEditor.h — the picture editor inside a document view: presses come in world
// coordinates of the view, and every change of picture is one undo step that swaps the picture
// back and forth, returning to the view's place first.
#pragma once
#include "canvas/uiBitmapEditor.h"
#include "canvas/undoABLE.h"
#include "docframe/undoZUN.h"

#include <QImage>

class undoStack;
class zunView;

// A change of picture: the picture it removed (null when there was none).
class undoImageEdit : public undoZUN {
public:
    using undoZUN::undoZUN;
    QImage deled;
};
using undoImageEditPtr = std::shared_ptr<undoImageEdit>;

class zunBitmapEditor : public uiBitmapEditor, public undoABLE {
public:
    zunBitmapEditor();
    zunBitmapEditor(pBitmapPtr bitmap, const bPoint &loc);

    std::weak_ptr<zunView> curView;   // the view of the last press
    std::weak_ptr<undoStack> history; // none: the history of the document the event comes from
    undoImageEditPtr cancel;          // the step being built

    // The undo labels of the kinds of change: 1 cut, 3 paste (and any new picture), 5 clear.
    static QString labelKey(int kind);

    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;
    std::shared_ptr<uiBitmapEditor> clone() const override;

protected:
    void cancelPrepare(uiEvent &event) override;
    void cancelSetDeleted(uiEvent &event, const QImage &picture) override;
    void cancelClose(uiEvent &event, int kind) override;

private:
    std::shared_ptr<zunView> documentView(uiEvent &event) const;
};
using zunBitmapEditorPtr = std::shared_ptr<zunBitmapEditor>;
