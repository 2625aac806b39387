// btnLiCircle.cpp — letter buttons.
#include "canvas/btnLiCircle.h"

#include "base/appIdentity.h"
#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"

#include <cmath>

btnLiCircle::btnLiCircle(std::weak_ptr<uiSprite> r, int l, double d, const QString &let, double cx, double cy)
    : diametre(d), corX(cx), corY(cy), letter(let), textFont(globWksp::theFontSystem),
      textSize(int(std::trunc(d - 4))), resp(std::move(r)), lequel(l) {
    active();
    txtMtrcs.set(letter, textFont, textSize, textBold, false);
    txtMtrcs.recalc();
}

void btnLiCircle::drawAt(uiEvent &, bGraphics &g, bGraphics *finder, double x, double y) {
    const int d = isDown ? 1 : 0;
    const double c = diametre, left = x - c / 2, top = y - c / 2;
    // onCanvas keeps the centre converted to canvas pixels through g's context, so mouseEnter can
    // place the rollover there. Without a context it stays in g's own coordinates.
    onCanvas.becomes(x, y);
    if (g.c) mathAndGraphics::world2pix(onCanvas, g.c.get());
    g.setForeColor(bgColor[d]);
    g.fillRect(left, top, c, c, isRound);
    if (underlined) {
        g.setForeColor(foColor[d]);
        // The underline is a 2-pixel bar drawn 2 pixels below the bottom edge.
        g.fillRect(left, top + c + 2, c, 2);
    }
    g.setForeColor(foColor[d]);
    if (pictureGlyph) {
        // A hill and a sun: what the button puts in the field.
        const double u = c / 8;
        g.fillOval(x + u, y - 3 * u, 2 * u, 2 * u);
        g.fillPolygon(
            {0, left + u, top + c - u, x - u, y - u, x + u, y + u, x + 2 * u, y, left + c - u, top + c - u});
    } else {
        txtMtrcs.applyTo(g);
        g.drawString(letter, x - txtMtrcs.width / 2.0 + corX, y + txtMtrcs.ascent / 2.0 + corY);
    }
    // The border is 2 pixels thick while pressed. The pen goes back to 1 for whatever is drawn
    // next.
    g.setPen(d + 1);
    g.drawRect(left, top, c, c, isRound);
    g.setPen(1);
    if (finder && CLKID) {
        // The hit area reaches 2 pixels beyond the button, or 3 while it is pressed.
        const double grow = 2 + d;
        finder->setForeColor(CLKID->c);
        finder->fillRect(left - grow, top - grow, c + 2 * grow, c + 2 * grow, isRound);
    }
}

bool btnLiCircle::mouseDown(uiEvent &event) {
    // An inactive button refuses the press by returning false and stays up.
    if (inactif) return false;
    isDown = true;
    mustRedraw(event, 1);
    if (auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
    return true;
}

void btnLiCircle::mouseEnter(uiEvent &event) {
    if (inactif) return;
    if (auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
    if (rollover && !hint.isEmpty())
        rollOverTimes = rollover->enterSprite(event, hint, int(onCanvas.x), int(onCanvas.y), rollOverTimes);
}

void btnLiCircle::mouseLeave(uiEvent &event) {
    if (rollover) rollover->leaveSprite(event, false);
}

void btnLiCircle::mouseUp(uiEvent &click, uiEvent &over) {
    if (inactif) return;
    isDown = false;
    mustRedraw(over, 1);
    // The action fires on every release that follows an accepted press, with the click event,
    // whether or not the pointer is still over the button.
    action(click, this, QVariant());
}

void btnLiCircle::action(uiEvent &event, uiSprite *, const QVariant &) {
    // An expired responder makes the action do nothing.
    if (auto r = resp.lock()) r->action(event, this, QVariant());
}
