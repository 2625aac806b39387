// btnPopMenu.cpp — popup buttons.
#include "canvas/btnPopMenu.h"

btnPopMenu::btnPopMenu(std::weak_ptr<uiSprite> r, std::shared_ptr<menuAnchor> m) : menu(std::move(m)) {
    active();
    resp = std::move(r);
}

bool btnPopMenu::mouseDown(uiEvent &event) {
    if (!menu || !uiButton::mouseDown(event)) return false; // an inactive button opens nothing
    // The press is released at once, so the button does not stay down while the menu is shown. A
    // responder that is not a menuPopupTriggable leaves the menu's previous myResp in place.
    uiButton::mouseUp(event, event);
    if (auto t = std::dynamic_pointer_cast<menuPopupTriggable>(resp.lock())) menu->myResp = t;
    return menu->popupShow(event, loc.x - 4, loc.y + 10);
}
