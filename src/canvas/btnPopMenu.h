// btnPopMenu.h — a button that opens a popup menu on press. It draws nothing: its owner paints its
// hit area and its arrow, and places it with moveTo; the menu opens 4 pixels left of loc and 10
// below it.
#pragma once
#include "canvas/menuAnchor.h"
#include "canvas/uiButton.h"

class btnPopMenu : public uiButton {
public:
    btnPopMenu(std::weak_ptr<uiSprite> resp, std::shared_ptr<menuAnchor> menu);

    std::shared_ptr<menuAnchor> menu;

    bool mouseDown(uiEvent &event) override;
    void action(uiEvent &, uiSprite *, const QVariant &) override {}
};
using btnPopMenuPtr = std::shared_ptr<btnPopMenu>;
