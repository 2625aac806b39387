// zunRecordOpener.h — the sprite over a card view's index that opens the card pressed: the view
// gives what to do with the record.
#pragma once
#include "canvas/uiEditor.h"
#include "docframe/zunRecord.h"

#include <functional>

class zunRecordOpener : public uiEditor {
public:
    using opener = std::function<void(uiEvent &, const zunRecordPtr &)>;
    explicit zunRecordOpener(opener open) : openRecord(std::move(open)) {}

    opener openRecord;

    bool mouseDown(uiEvent &event) override;
    // A release over a record clears the canvas's finder and opens it.
    void mouseUp(uiEvent &click, uiEvent &over) override;
};
using zunRecordOpenerPtr = std::shared_ptr<zunRecordOpener>;
