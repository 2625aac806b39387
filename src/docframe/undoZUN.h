// undoZUN.h — the undo records of document views. Each remembers, besides what changed, where the
// user was (view and page, zoom and scroll, selection, the focused text editor's selection), so
// that undoing first brings that place back. undoInsert reverses insertions and removals of
// objects, undoDrag moves of objects; the view (their responder) performs both.
#pragma once
#include "canvas/undoContext.h"
#include "docframe/bVContext.h"
#include "docframe/zunList.h"
#include "geometry/bGContext.h"

#include <vector>

class bEContext;
class zunObject;
class zunView;

// The place of an edit. Text edits made in a view carry one of their own (see undos::placeTaker).
class zunPlace : public undoPlace {
public:
    bGContextPtr ctx;                   // copy of the view's zoom and scroll
    zunListPtr sel;                     // copy of the view's selection
    bVContextPtr viewInfo;              // the view and its page
    std::shared_ptr<bEContext> editCtx; // the focused text editor's selection, or none

    // Takes the place of view (nothing for none).
    void snapView(uiEvent &event, const std::shared_ptr<zunView> &view);
    // Takes a copy of every part other has: a redo record returns to the same place.
    void snapREDO(const zunPlace &other);
    // The document activates the recorded view, zoom, scroll, selection and editor selection.
    void returnTo(uiEvent &event) override;
};

class undoZUN : public undoContext, public zunPlace {
public:
    using undoContext::undoContext;
};

// Insertions (wasInsertAction) or removals of objects, each with its content index.
class undoInsert : public undoZUN {
public:
    undoInsert(const std::shared_ptr<undoABLE> &responder, bool isInsert)
        : undoZUN(responder), wasInsertAction(isInsert) {}

    std::vector<std::shared_ptr<zunObject>> obj;
    bool wasInsertAction = false;
    std::vector<int> pos;

    void record(const std::shared_ptr<zunObject> &o, int index) {
        obj.push_back(o);
        pos.push_back(index);
    }
};
using undoInsertPtr = std::shared_ptr<undoInsert>;

// Moved objects: their positions and content indexes before the move.
class undoDrag : public undoZUN {
public:
    using undoZUN::undoZUN;

    std::vector<std::shared_ptr<zunObject>> obj;
    std::vector<double> x, y;
    std::vector<int> pos;

    // The four arrays get last index n.
    void snapPrepare(int n);
    void snapThis(int i, int index, const std::shared_ptr<zunObject> &o, double px, double py);
    void dump() const {}
};
using undoDragPtr = std::shared_ptr<undoDrag>;
