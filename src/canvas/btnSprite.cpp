// btnSprite.cpp — picture buttons.
#include "canvas/btnSprite.h"

btnSprite::btnSprite(std::weak_ptr<ActionnABLE> r, const QString &k, bool toggles,
                     const std::optional<bPoint> &loc, int inset)
    : kind(k) {
    active();
    resp = std::move(r);
    canBeToggled = toggles;
    btn[0][0] = std::make_shared<uiBitmap>("btn " + k + " 0", loc, inset);
    btn[0][1] = std::make_shared<uiBitmap>("hi " + k + " 0", loc, inset);
    if (toggles) {
        btn[1][0] = std::make_shared<uiBitmap>("btn " + k + " 1", loc, inset);
        btn[1][1] = std::make_shared<uiBitmap>("hi " + k + " 1", loc, inset);
    }
    // The qualified call runs btnSprite's own sizing, whatever a subclass overrides.
    btnSprite::calcWH();
}

void btnSprite::calcWH() {
    for (const auto &row : btn)
        for (const auto &b : row)
            if (b && b->hasPicture()) {
                width = b->width();
                height = b->height();
                return;
            }
    width = height = 2;
}

void btnSprite::moveTo(double x, double y) {
    uiButton::moveTo(x, y);
    const bPoint at(x, y);
    for (auto &row : btn)
        for (auto &b : row)
            if (b) b->moveTo(at.xi(), at.yi());
}

uiBitmap *btnSprite::framePicture(bool &showOnScreen) const {
    const int s = state == 1 ? 1 : 0;
    // A normally hidden button that is not pressed shows on screen only while the pointer is over
    // it or it is on. Otherwise it only paints its hit area.
    if (normalyHidden && !pressed) {
        showOnScreen = mOver != 0 || s != 0;
        return btn[s][0].get();
    }
    showOnScreen = true;
    // The highlight picture is used only while the button is pressed with the pointer over it.
    return btn[s][pressed && mOver ? 1 : 0].get();
}

void btnSprite::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    bool shown = false;
    if (const uiBitmap *b = framePicture(shown)) {
        const QColor id = CLKID ? CLKID->c : QColor();
        // A null surface makes the bitmap paint only the finder with the button's identifying
        // colour.
        b->draw(event, shown ? &g : nullptr, finder, CLKID ? &id : nullptr);
    }
}
