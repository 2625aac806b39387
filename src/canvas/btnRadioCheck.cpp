// btnRadioCheck.cpp — check boxes and radio buttons.
#include "canvas/btnRadioCheck.h"

#include "canvas/btnText.h"
#include "geometry/bGraphics.h"

#include <algorithm>
#include <cmath>

btnRadioCheck::btnRadioCheck(std::weak_ptr<ActionnABLE> r, const QString &title, const QString &frameKind,
                             const QString &iconStem, bool radio)
    : btnTool(withoutIcon{}, std::move(r), frameKind, false), tCol(btnText::textColours()),
      tMet(btnText::buttonMetrics(title)), isRadio(radio) {
    canBeToggled = true;
    normalyHidden = false;
    icon[0] = std::make_shared<uiBitmap>(iconStem + " 0");
    icon[1] = std::make_shared<uiBitmap>(iconStem + " 1");
    calcWH2();
}

void btnRadioCheck::calcWH2() {
    // The size comes from the at-rest frame and is 0 without one. With a 16 by 16 frame and a
    // title 50 wide and 14 high, height is 16, width 69, deltaTX 11 and topX 8.
    const uiBitmap *frame = btn[0][0].get();
    const int pw = frame ? frame->width() : 0, ph = frame ? frame->height() : 0;
    height = std::max(ph, tMet.height);
    width = pw + tMet.width + 3;
    deltaTX = int(std::trunc(pw / 2.0 + 3));
    // With an ascent of 11, the baseline sits 4 below the frame's centre.
    deltaTY = int(std::trunc(-tMet.height / 2.0 + tMet.ascent));
    topX = pw / 2;
    topY = ph / 2;
}

void btnRadioCheck::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // The highlighted frame is used only while the button is pressed and mOver selects it. The
    // mark shows on only for state 1.
    if (const uiBitmap *frame = btn[0][pressed ? mOver : 0].get()) frame->draw(event, &g, nullptr, nullptr);
    if (const uiBitmap *mark = icon[state == 1 ? 1 : 0].get()) mark->draw(event, &g, nullptr, nullptr);
    tMet.applyTo(g);
    g.setForeColor(tCol[inactif ? 1 : 0]);
    g.drawString(tMet.tData, loc.x + deltaTX, loc.y + deltaTY);
    if (finder && CLKID && !inactif && !(isRadio && state == 1)) {
        finder->setForeColor(CLKID->c);
        // Because loc is the frame's centre, the hit area starts half a frame to the left. It
        // covers the frame and the title, with a 2-pixel margin.
        finder->fillRect(loc.x - topX - 2, loc.y - topY - 2, width + 4, height + 4);
    }
}
