// btnCutCopyPasteDup.h — an edit command of the tool bar: 1 cut, 2 copy, 3 paste, 4 duplicate,
// 5 delete. It works on the canvas's editor when that answers the edit commands (a clipABLE),
// else on the canvas's document layer when that does, and enables itself on every heartbeat from
// what that target holds and what the clipboard offers.
#pragma once
#include "canvas/btnTool.h"

class clipABLE;

class btnCutCopyPasteDup : public btnTool {
public:
    btnCutCopyPasteDup(int which, std::shared_ptr<rollOverDisplay> rollover);

    int which = 1; // 1 ... 5

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void nextFrame(uiEvent &event) override;

    // What the edit commands of this canvas act on now; none when neither the editor nor the
    // document layer answers them.
    static std::shared_ptr<clipABLE> target(uiEvent &event, bool *isEditor = nullptr);
};
