// btnHandleline.cpp — the handle strip of a toolbar panel.
#include "canvas/btnHandleline.h"

#include "geometry/bGraphics.h"
#include "store/appLibrary.h"

// Without a library picture, or with one that has no pixels, theLine stays empty: the strip is
// then 0 by 0, and draw and drawFantom paint nothing.
btnHandleline::btnHandleline(std::weak_ptr<ActionnABLE> r, const QString &pictureName)
    : btnSprite(std::move(r), pictureName, false) {
    if (const pBitmapPtr strip = zun::getAppBmp(pictureName); strip && strip->pic)
        theLine = std::make_unique<bVeil>(strip->pic, true, false);
    uiButton::width = theLine ? theLine->pH->width() : 0;
    uiButton::height = height();
}

int btnHandleline::height() const { return theLine ? theLine->pH->height() : 0; }

void btnHandleline::moveTo(double x, double y) {
    btnSprite::moveTo(x, y);
    posX = int(x);
    posY = int(y);
}

void btnHandleline::draw(uiEvent &, bGraphics &g, bGraphics *) {
    // The picture spans the whole surface from x 0, whatever posX is, and is centred on posY: with
    // height 10 and posY 20 it covers rows 15 to 24.
    if (theLine) theLine->draw(g, 0, posY - height() / 2, g.width(), height());
}

void btnHandleline::drawFantom(uiEvent &, bGraphics *finder) {
    if (!finder || !CLKID || height() == 0) return;
    finder->setForeColor(CLKID->c);
    finder->fillRect(0, posY - height() / 2, finder->width(), height());
}
