// btnReadAloud.h — the tool bar's reading aloud buttons: the first reads the text being edited (its
// selection, else from the caret), then pauses and goes on; the second stops. Without a voice on
// the computer the first is greyed and its hint says why.
#pragma once
#include "canvas/btnTool.h"

class btnReadAloud : public btnTool {
public:
    enum class role { readOrPause, stop };
    btnReadAloud(role r, std::shared_ptr<rollOverDisplay> rollover);

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void nextFrame(uiEvent &event) override;
    void moveTo(double x, double y) override;
    void moveIcon(double x, double y) override;

private:
    role role_;
    std::array<uiBitmapPtr, 2> readIcons_; // reading: the pause icon is shown instead
    uiBitmapPtr pauseIcon_;
};
