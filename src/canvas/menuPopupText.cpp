// menuPopupText.cpp — text entries of popup menus.
#include "canvas/menuPopupText.h"

#include "base/appIdentity.h"
#include "canvas/menuPopup.h"
#include "geometry/bGraphics.h"
#include "text/textUtils.h"

// def writes missing keys into the shared style, so the first entry fills in the anchor's style
// for later entries and for drawing.
menuPopupText::menuPopupText(const QString &text, double y, const QString &key, std::shared_ptr<someParams> s)
    : btnFantom(std::weak_ptr<uiSprite>(), 0), myText(text), myKey(key), myY(y),
      sty(s ? std::move(s) : std::make_shared<someParams>()) {
    sty->def("color", 0);
    const QString font = sty->def("font", globWksp::theFontSystem).toString();
    const int size = sty->def("size", 12).toInt();
    const bool bold = sty->def("bold", true).toBool();
    const textMetrics m = textUtils::getTextMetrics(text, font, size, bold, false);
    // The baseline sits ascent + 1 below the top. Example: at y 17 with ascent 12 it is 30. The
    // box is the text's width and its height plus 2.
    myYtxt = y + m.ascent + 1;
    bounds = bRect(0, y, m.width, m.height + 2);
}

QRect menuPopupText::accessibleRect() const {
    const auto menu = myMenu.lock();
    // The rectangle is empty until a menu has taken the entry. After that it is the entry's offset
    // plus the menu's item area, in canvas pixels.
    if (!menu) return {};
    return QRect(int(menu->bounds.x() + bounds.x()), int(menu->bounds.y() + bounds.y()), int(bounds.w()),
                 int(bounds.h()));
}

void menuPopupText::answersTo(const std::shared_ptr<menuPopup> &popup) {
    // resp makes this invisible button pass its events on to the menu.
    resp = popup;
    myMenu = popup;
}

void menuPopupText::deltaDraw(uiEvent &, bGraphics &g, bGraphics *finder, const bRect &area,
                              const bPoint &margins, const QColor &selectColour, bool selected) {
    const double x = bounds.x() + area.x(), y = bounds.y() + area.y();
    // The row spans the whole item area plus a margin on each side, so highlights and hits cover
    // the menu's width.
    const bRect row(x - margins.x, y, area.w() + 2 * margins.x, bounds.h());
    // A greyed entry paints no hit row, so the pointer there finds the menu's own id and overItem
    // clears the highlight.
    if (finder && !inactif) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(row);
    }
    QColor ink;
    if (selected) {
        g.setForeColor(selectColour);
        g.fillRect(row);
        ink = Qt::white;
    } else {
        // Greyed text without a colorInactif key is drawn grey. The highlighted row is drawn white
        // on the select colour.
        const bool grey = inactif && !sty->has("colorInactif");
        const QVariant c = inactif ? sty->value("colorInactif") : sty->value("color");
        ink = grey ? QColor(0x999999) : QColor::fromRgb(QRgb(textUtils::colorFromVariant(c)));
    }
    g.textSettings(sty->value("font").toString(), sty->value("size").toDouble(), true, false, false);
    g.setForeColor(ink);
    g.drawString(myText, x + 2, myYtxt + area.y());
}
