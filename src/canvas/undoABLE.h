// undoABLE.h — a responder of the undo history: it undoes one of its own records and answers the
// record that would revert that (the redo record), or nothing when the change cannot be reverted.
#pragma once
#include <memory>

class uiEvent;
class undoContext;

class undoABLE {
public:
    virtual ~undoABLE() = default;
    virtual std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) = 0;
};
