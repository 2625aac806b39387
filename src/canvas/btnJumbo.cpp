// btnJumbo.cpp — big captioned buttons.
#include "canvas/btnJumbo.h"

#include "base/appIdentity.h"
#include "canvas/btnText.h"
#include "geometry/bGraphics.h"

#include <cmath>

btnJumbo::btnJumbo(std::weak_ptr<ActionnABLE> r, const QString &caption, const QString &iconName)
    : btnTool(std::move(r), "jumbo+", iconName, false, false) {
    normalyHidden = false;
    tMet.set(caption, globWksp::theFontSystem, 9, true, false);
    tMet.recalc();
    // The icon and the caption are centred together on the button. With an icon 32 high and a
    // caption 12 high, u is 16 and icoY is (32+12)/2 − 16 = 6, so the icon's centre sits 6 pixels
    // above the button's centre.
    const int o = icon[0] ? icon[0]->height() : 0, u = o / 2;
    icoY = int(std::trunc((o + tMet.height) / 2.0 - u));
    deltaTX = int(std::trunc(tMet.width / 2.0));
    // The caption's baseline goes half an icon plus the ascent, less 1, below the icon's centre,
    // so the text starts just under the icon.
    deltaTY = u + tMet.ascent - 1;
    tCol = btnText::textColours();
}

void btnJumbo::moveTo(double x, double y) {
    uiButton::moveTo(x, y);
    const bPoint at(x, y), iconAt(x, y - icoY);
    for (auto &row : btn)
        for (auto &b : row)
            if (b) b->moveTo(at.xi(), at.yi());
    for (auto &i : icon)
        if (i) i->moveTo(iconAt.xi(), iconAt.yi());
}

void btnJumbo::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    btnTool::draw(event, g, finder);
    // Without an icon, the caption is placed from the button's own location.
    const bPoint at = icon[0] ? icon[0]->loc() : loc;
    tMet.applyTo(g);
    g.setForeColor(tCol[inactif ? 1 : 0]);
    g.drawString(tMet.tData, at.x - deltaTX, at.y + deltaTY);
}
