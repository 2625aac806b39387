// btnZoomscale.h — the zone bar's zoom scale: five steps (the views' zoom factors 0.75 to 4/3).
// In the upper row the left end zooms out one step and the right end in one step; in the lower
// row each 13-pixel part chooses its step. The view on screen's step is marked; inactive while a
// dialog is open.
#pragma once
#include "canvas/btnTool.h"

class btnZoomscale : public btnTool {
public:
    static constexpr int partWidth = 13;

    explicit btnZoomscale(std::shared_ptr<rollOverDisplay> rollover);

    // The step a click chooses at (dx, dy) from the picture's top-left corner, the picture being
    // height pixels high, when the step is current; current when the click chooses nothing.
    static int stepAt(double dx, double dy, int height, int current);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

    int step = 2;

private:
    uiBitmapPtr mark;
    double pictureLeft = 0, pictureTop = 0;
    double clickX = 0, clickY = 0;
};
