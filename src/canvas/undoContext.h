// undoContext.h — one record of the undo history. It does not undo itself: its responder (a view,
// an editor, the document) does. The responder is held weakly: a record whose view or editor has
// gone cannot be undone and simply does nothing.
#pragma once
#include <QString>
#include <memory>

#include "canvas/undoABLE.h"

class uiEvent;

// Where the user was when an edit was made (a document's view, its zoom and scroll, its selection,
// the caret): undoing goes back there first, so the user sees what is undone. The document
// framework makes them; the history only asks them to return.
class undoPlace {
public:
    virtual ~undoPlace() = default;
    virtual void returnTo(uiEvent &event) = 0;
};

class undoContext : public std::enable_shared_from_this<undoContext> {
public:
    explicit undoContext(const std::shared_ptr<undoABLE> &responder);
    virtual ~undoContext() = default;

    std::weak_ptr<undoABLE> undoResp;
    QString undoDescription;
    bool undoActive = false; // the most recently added record (see undoStack::now)
    // The place of the edit, for records that do not bring their place back themselves; the
    // record that reverts this one inherits it.
    std::shared_ptr<undoPlace> place;

    // Who undoes this record now; empty when the responder is gone.
    virtual std::shared_ptr<undoABLE> responder();

private:
    friend class undoStack;
    // The document state that undoing this record returns to; kept by the history so that it
    // can tell when the document is back at its last saved state.
    quint64 stateBefore = 0;
};

using undoContextPtr = std::shared_ptr<undoContext>;
