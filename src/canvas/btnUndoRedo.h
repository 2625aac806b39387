// btnUndoRedo.h — the undo or the redo button of the tool bar: it undoes (redoes) the last step of
// the history of the document whose window holds the canvas, and is enabled while that is
// possible and no dialog is shown.
#pragma once
#include "canvas/btnTool.h"

class btnUndoRedo : public btnTool {
public:
    btnUndoRedo(bool isUndo, std::shared_ptr<rollOverDisplay> rollover);

    bool isUndoBtn = true;

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void nextFrame(uiEvent &event) override;
};
