// undoZUN.cpp — the place of an edit and the records of document views.
#include "docframe/undoZUN.h"

#include "canvas/uiCanvas.h"
#include "docframe/zunView.h"
#include "textedit/bEContext.h"

// The copies are filled in place with becomes and are created only on first use, so a reused
// record keeps its own objects. A null view leaves the record untouched.
void zunPlace::snapView(uiEvent &event, const std::shared_ptr<zunView> &view) {
    if (!view) return;
    viewInfo = view->viewInfo();
    if (view->ctx) {
        if (!ctx) ctx = std::make_shared<bGContext>();
        ctx->becomes(*view->ctx);
    }
    if (view->selection) {
        if (!sel) sel = std::make_shared<zunList>();
        sel->becomes(*view->selection);
    }
    // Cleared first so that an editor selection from an earlier snap is dropped. It is set again
    // only when the canvas's editor is a uiTextEditor.
    editCtx.reset();
    const auto canvas = event.canvas();
    if (const auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr)
        editCtx = std::make_shared<bEContext>(editor);
}

// Only the parts other has are copied; a part missing in other keeps whatever this record already
// held.
void zunPlace::snapREDO(const zunPlace &other) {
    if (other.viewInfo) {
        if (!viewInfo) viewInfo = std::make_shared<bVContext>(0, -999);
        viewInfo->becomes(*other.viewInfo);
    }
    if (other.ctx) {
        if (!ctx) ctx = std::make_shared<bGContext>();
        ctx->becomes(*other.ctx);
    }
    if (other.sel) {
        if (!sel) sel = std::make_shared<zunList>();
        sel->becomes(*other.sel);
    }
    if (other.editCtx) {
        if (!editCtx) editCtx = std::make_shared<bEContext>();
        editCtx->becomes(*other.editCtx);
    }
}

void zunPlace::returnTo(uiEvent &event) { zun::doViewActivate(event, *this); }

// Sizes all four arrays to n + 1, so n is their last index. A negative n clamps to zero: n = −1
// gives empty arrays, and n = 3 gives four entries each.
void undoDrag::snapPrepare(int n) {
    const size_t size = size_t(std::max(0, n + 1));
    obj.resize(size);
    x.resize(size);
    y.resize(size);
    pos.resize(size);
}

// An index past the end grows the arrays through snapPrepare(i), and resize keeps the entries
// already stored. Slots skipped over keep their defaults (a null object and zeros). A negative i
// is ignored.
void undoDrag::snapThis(int i, int index, const std::shared_ptr<zunObject> &o, double px, double py) {
    if (i < 0) return;
    if (size_t(i) >= obj.size()) snapPrepare(i);
    obj[size_t(i)] = o;
    x[size_t(i)] = px;
    y[size_t(i)] = py;
    pos[size_t(i)] = index;
}
