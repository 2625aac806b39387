// menuPopupSection.h — a separator line between the entries of a popup menu; never chosen.
#pragma once
#include "canvas/menuPopupable.h"
#include "canvas/uiSprite.h"

class menuPopupSection : public uiSprite, public menuPopupable {
public:
    static constexpr double height = 9;
    explicit menuPopupSection(double y = 0);

    double y = 0; // its top within the menu
    bRect bounds;

    bRect getBounds() const override { return bounds; }
    void deltaDraw(uiEvent &, bGraphics &, bGraphics *, const bRect &, const bPoint &, const QColor &,
                   bool) override {} // the menu draws it as a line
    void answersTo(const std::shared_ptr<menuPopup> &) override {}
    bool isDeactivated() const override { return true; }
    bool byKeydown(const QString &) const override { return false; }
};
