// btnMenuTool.cpp — the tool bar buttons that open a menu.
#include "workspace/btnMenuTool.h"

#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"

// dx and dy are kept for draw, which places the menu from them.
btnMenuTool::btnMenuTool(const QString &iconName, bool canBeToggled, const QString &rollOverKey,
                         std::shared_ptr<rollOverDisplay> rollover, double dx, double dy)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), iconName, canBeToggled, false,
              std::nullopt, std::move(rollover), docTexts::text(rollOverKey)),
      dx(dx), dy(dy) {}

void btnMenuTool::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    btnTool::draw(event, g, finder);
    if (icon[0]) {
        // For a picture at left 100, top 20 and height 30, with a zero offset, dx -4 and dy 10 put
        // the menu at (96, 60).
        menuX = g.sx() + icon[0]->left() + dx;
        menuY = g.sy() + icon[0]->top() + icon[0]->height() + dy;
    }
}

bool btnMenuTool::mouseDown(uiEvent &event) {
    // An inactive button refuses the press; otherwise the menu opens where the last draw placed
    // it.
    if (inactif) return false;
    return popupShow(event, menuX, menuY);
}
