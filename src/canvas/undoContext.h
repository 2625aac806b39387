// undoContext.h — one record of the undo history. It does not undo itself: its responder (a view,
// an editor, the document) does. The responder is held weakly: a record whose view or editor has
// gone cannot be undone and simply does nothing.
#pragma once
#include <QString>
#include <memory>

#include "canvas/undoABLE.h"

class undoContext : public std::enable_shared_from_this<undoContext> {
public:
    explicit undoContext(const std::shared_ptr<undoABLE> &responder);
    virtual ~undoContext() = default;

    std::weak_ptr<undoABLE> undoResp;
    QString undoDescription;
    bool undoActive = false; // the most recently added record (see undoStack::now)

    // Who undoes this record now; empty when the responder is gone.
    virtual std::shared_ptr<undoABLE> responder();

private:
    friend class undoStack;
    // The document state that undoing this record returns to; kept by the history so that it
    // can tell when the document is back at its last saved state.
    quint64 stateBefore = 0;
};

using undoContextPtr = std::shared_ptr<undoContext>;
