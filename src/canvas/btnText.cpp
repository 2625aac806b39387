// btnText.cpp — text buttons.
#include "canvas/btnText.h"

#include "base/appIdentity.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/appLibrary.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int endWidth = 12; // each end of the three-part picture
}

std::array<QColor, 2> btnText::textColours() {
    return {mathAndGraphics::HSB(210, 46, 20), mathAndGraphics::HSB(210, 26, 75)};
}

textMetrics btnText::buttonMetrics(const QString &text) {
    textMetrics m;
    m.set(text, globWksp::theFontSystem, 12, false, false);
    m.recalc();
    return m;
}

btnText::btnText(std::weak_ptr<ActionnABLE> r, const QString &t, int wMin)
    : title(t), widthMin(wMin), tMet(buttonMetrics(t)), tCol(textColours()) {
    active();
    resp = std::move(r);
    // A picture missing from the library leaves its look blank, and the button height is 0 when
    // the at-rest one is missing.
    btn = {zun::getAppBmp("btn wtxt"), zun::getAppBmp("hi wtxt"), zun::getAppBmp("ina wtxt")};
    btnText::calcWH();
}

void btnText::calcWH() {
    const pBitmapPtr &rest = btn[0];
    height = rest && rest->pic ? rest->pic->height() : 0;
    // The text gets 8 pixels on each side, with widthMin as the floor: widthMin 80 with text 40
    // gives 80, and with text 90 gives 106.
    width = std::max(widthMin, tMet.width + 16);
}

void btnText::drawThreeParts(bGraphics &g, const bPicturePtr &pic, int left, int top, int w) {
    if (!pic) return;
    const int pw = pic->width(), ph = pic->height();
    // The right end is the picture's last 12 columns, so that the button ends at its width.
    const int ends = std::min(endWidth, pw / 2), middle = std::max(0, w - 2 * ends);
    g.drawPicture(pic, left, top, ends, ph, 0, 0, ends, ph);
    if (middle > 0) g.drawPicture(pic, left + ends, top, middle, ph, ends, 0, std::max(1, pw - 2 * ends), ph);
    g.drawPicture(pic, left + w - ends, top, ends, ph, pw - ends, 0, ends, ph);
}

void btnText::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    // The disabled look wins, then pressed with the pointer over it, else the look at rest.
    const int look = inactif ? 2 : pressed && mOver ? 1 : 0;
    const QColor colour = tCol[inactif ? 1 : 0];
    // While pressed, the text drops by mOver pixels to follow the pressed picture; a disabled
    // button never sinks.
    const int sink = !inactif && pressed ? mOver : 0;
    const int left = int(std::trunc(loc.x - width / 2.0)), top = int(std::trunc(loc.y - height / 2.0));
    if (const pBitmapPtr &b = btn[look]; b && b->pic) drawThreeParts(g, b->pic, left, top, width);
    tMet.applyTo(g);
    g.setForeColor(colour);
    // The text is centred but kept at least 8 pixels from the left edge: width 106 with text 90
    // starts at 8, and width 80 with text 40 starts at 20.
    g.drawString(tMet.tData, std::trunc(left + std::max(8.0, (width - tMet.width) / 2.0)), loc.y + 4 + sink);
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        // The hit area reaches 2 pixels beyond the picture on every side.
        finder->fillRect(left - 2, top - 2, width + 4, height + 4);
    }
}
