// menuPopupText.h — one text line of a popup menu: an invisible sprite whose events go to the menu
// that shows it, drawn by that menu in the style given by the menu's anchor.
#pragma once
#include <memory>

#include "canvas/accessibleABLE.h"
#include "canvas/btnFantom.h"
#include "canvas/menuPopupable.h"
#include "text/someParams.h"

class menuPopupText : public btnFantom, public menuPopupable, public accessibleABLE {
public:
    // y: its top within the menu. The style is shared with the anchor: missing keys get their
    // defaults written into it (black, the interface font, 12 points, bold).
    menuPopupText(const QString &text, double y, const QString &key, std::shared_ptr<someParams> sty);

    QString myText;
    QString myKey; // what the entry stands for
    double myY = 0, myYtxt = 0;
    bRect bounds;
    std::shared_ptr<someParams> sty;
    std::weak_ptr<menuPopup> myMenu;

    bRect getBounds() const override { return bounds; }
    void deltaDraw(uiEvent &event, bGraphics &g, bGraphics *finder, const bRect &area, const bPoint &margins,
                   const QColor &selectColour, bool selected) override;
    void answersTo(const std::shared_ptr<menuPopup> &popup) override;
    bool isDeactivated() const override { return inactif; }
    bool byKeydown(const QString &key) const override { return key == myKey; }
    QString accessibleName() const override { return myText; }
    QRect accessibleRect() const override;
};
using menuPopupTextPtr = std::shared_ptr<menuPopupText>;
