// btnMenuTool.h — a tool bar button that opens a menu under itself: each drawing keeps the place
// where the menu opens, and a press opens it there.
#pragma once
#include "canvas/btnTool.h"
#include "canvas/menuPopupTriggable.h"

class btnMenuTool : public btnTool, public menuPopupTriggable {
public:
    // The menu opens at the picture's lower left corner moved by (dx, dy).
    btnMenuTool(const QString &iconName, bool canBeToggled, const QString &rollOverKey,
                std::shared_ptr<rollOverDisplay> rollover, double dx, double dy);

    bool mouseDown(uiEvent &event) override;
    void action(uiEvent &, uiSprite *, const QVariant &) override {}
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;

protected:
    double menuX = 0, menuY = 0; // canvas pixels, at the last drawing

private:
    double dx, dy;
};
