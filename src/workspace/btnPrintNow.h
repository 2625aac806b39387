// btnPrintNow.h — the tool bar's print button: prints the view on screen. It is unavailable while
// a dialog is open and while the page layout, which has a print button of its own, is on screen.
#pragma once
#include "canvas/btnTool.h"

class btnPrintNow : public btnTool {
public:
    explicit btnPrintNow(std::shared_ptr<rollOverDisplay> rollover);

    void checkInactive(uiEvent &event);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &) override {}
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
