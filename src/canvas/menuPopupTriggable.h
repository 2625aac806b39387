// menuPopupTriggable.h — whoever opens popup menus and hears which entry was chosen.
#pragma once

class menuPopup;
class menuPopupable;
class uiEvent;

class menuPopupTriggable {
public:
    virtual ~menuPopupTriggable() = default;
    // The menu closed; item is the chosen entry, or none when nothing was chosen.
    virtual void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) = 0;
    // Opens the menu at (x, y), canvas pixels; answers whether the current press was taken.
    virtual bool popupShow(uiEvent &event, double x, double y) = 0;
};
