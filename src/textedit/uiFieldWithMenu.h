// uiFieldWithMenu.h — a single-line field with a popup arrow at its right end that offers a menu of
// entries; choosing one puts its text in the field and tells the field's owner the entry's key.
// The menu's entries live in the popup button's anchor: menu().addSimple(text, key).
#pragma once
#include "canvas/btnPopMenu.h"
#include "canvas/menuPopupTriggable.h"
#include "geometry/bPicture.h"
#include "textedit/uiField.h"
#include <memory>
#include <vector>

class menuAnchor;

class uiFieldWithMenu : public uiField, public menuPopupTriggable {
public:
    uiFieldWithMenu(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                    std::weak_ptr<ActionnABLE> boss);

    std::shared_ptr<btnPopMenu> menuBtn; // opens the menu; its hit area is painted by the field
    // How far each corner of the arrow's frame is cut: top-left, top-right, bottom-right, bottom-left.
    std::vector<double> cornerLook{0, 3, 3, 0};
    int btnWidth = 16;     // the arrow's zone at the right end of the field
    bPicturePtr popArrow;  // the library's down arrow; without it a triangle is drawn
    bool dontEdit = false; // the field only offers its menu

    menuAnchor &menu() const { return *menuBtn->menu; }
    bool hasEntries() const;
    bool overArrow(double x, double y) const; // text coordinates, as the editor's bounds

    // Opens the menu at (x, y), canvas pixels; nothing opens without entries.
    bool popupShow(uiEvent &event, double x, double y) override;
    // The menu's answer: a chosen entry fills the field and is told to the owner; none changes nothing.
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;

private:
    bRect arrowZone() const; // text coordinates
    void placeMenuBtn();     // the button answers to this field and sits under the arrow's left edge
    void drawArrow(bGraphics &g, const bRect &zone) const;
};
using uiFieldWithMenuPtr = std::shared_ptr<uiFieldWithMenu>;
