// undoMerged.cpp — a pair of records undone as one step.
#include "canvas/undoMerged.h"

#include "canvas/undos.h"

// The merged record has no separate responder; responder() returns the record itself.
undoMerged::undoMerged() : undoContext(nullptr) {}

std::shared_ptr<undoABLE> undoMerged::responder() {
    return std::static_pointer_cast<undoMerged>(shared_from_this());
}

namespace {
// A null half, or a half whose responder is gone, yields null and is not undone.
undoContextPtr undoHalf(uiEvent &event, const undoContextPtr &half) {
    if (!half) return nullptr;
    auto resp = half->responder();
    return resp ? resp->undo(event, half) : nullptr;
}
} // namespace

undoContextPtr undoMerged::undo(uiEvent &event, const undoContextPtr &ctx) {
    (void)ctx;
    auto back = std::make_shared<undoMerged>();
    back->undoDescription = undoDescription;
    // The flag stays raised while both halves run, u1 before u2.
    undos::undoDUOinProgress = true;
    back->u1 = undoHalf(event, u1);
    back->u2 = undoHalf(event, u2);
    undos::undoDUOinProgress = false;
    // The redo record keeps the same description; it holds whichever halves returned records.
    if (!back->u1 && !back->u2) return nullptr;
    return back;
}
