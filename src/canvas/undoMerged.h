// undoMerged.h — two consecutive records undone as one step: the earlier one first, then the later.
#pragma once
#include "canvas/undoContext.h"

class undoMerged : public undoContext, public undoABLE {
public:
    undoMerged();

    undoContextPtr u1; // the earlier record
    undoContextPtr u2; // the later record

    std::shared_ptr<undoABLE> responder() override; // a merged record is its own responder
    // Undoes both halves; a half whose responder is gone is left out of the redo record, and
    // when neither half could be undone there is no redo record at all.
    undoContextPtr undo(uiEvent &event, const undoContextPtr &ctx) override;
};
