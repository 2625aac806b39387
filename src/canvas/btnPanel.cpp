// btnPanel.cpp — toolbar panels.
#include "canvas/btnPanel.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "store/appLibrary.h"

btnPanel::btnPanel(int h)
    : myLine(std::make_shared<btnHandleline>(std::weak_ptr<ActionnABLE>(), "handle toolbar2")),
      btnList(std::make_shared<uiList>()), ctx(std::make_shared<bGContext>()),
      BGV(std::make_unique<bGraphics>()), BGF(std::make_unique<bGraphics>()) {
    active();
    if (const pBitmapPtr tile = zun::getAppBmp("fond toolbar2"); tile && tile->pic)
        bgVeil = std::make_unique<bVeil>(tile->pic, true, false);
    // The panel's height is the buttons' height plus the strip: h 30 with a strip 8 high gives 38.
    bgHeight = h + myLine->height();
}

void btnPanel::renderBackground(uiEvent &event, int w, int stripCentre) {
    // If the picture cannot be created, bgCache stays empty and the panel draws no background.
    bgCache = bPicture::create(w, bgHeight, 32);
    if (!bgCache) return;
    bGraphics pg(bgCache->surface());
    const int L = myLine->height();
    // The background fills every row except the strip's: below the strip at the bottom, above it
    // at the top.
    if (bgVeil) bgVeil->draw(pg, 0, bottomAttached ? L : 0, w, bgHeight - L);
    myLine->moveTo(w / 2, stripCentre);
    myLine->draw(event, pg, nullptr);
}

void btnPanel::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // weak_from_this gives nothing inside a constructor, so the strip's responder is set to the
    // panel at its first draw.
    if (myLine->resp.expired()) myLine->resp = std::static_pointer_cast<ActionnABLE>(weak_from_this().lock());
    const int W = g.width(), L = myLine->height();
    // On a canvas 600 high with bgHeight 38 and a strip 8 high, a bottom panel starts at row 562
    // with the strip centred at 4. A top panel starts at 0 with the strip centred at 34.
    const int top = bottomAttached ? g.height() - bgHeight : 0;
    const int stripCentre = bottomAttached ? L / 2 : bgHeight - L / 2;
    // ctx is rebuilt from scratch on each draw and then combined with g's context, so the offset
    // never accumulates between frames.
    ctx->becomes(bGContext(0, top, 1));
    if (g.c) ctx->add(*g.c);
    BGV->use(g, ctx);
    BGV->trickWidth = W;
    BGV->trickHeight = bgHeight - L;
    if (finder) BGF->use(*finder, ctx);
    if (!bgCache || bgCache->width() != W || bgCache->height() != bgHeight)
        renderBackground(event, W, stripCentre);
    if (finder && CLKID) {
        BGF->setForeColor(CLKID->c);
        BGF->fillRect(0, 0, W, bgHeight);
        myLine->moveTo(W / 2, stripCentre);
        myLine->drawFantom(event, BGF.get());
    }
    if (bgCache) BGV->drawCache(bgCache, 0, 0);
    // The shift comes after the cached background is copied, so that only the buttons move below
    // the strip.
    if (bottomAttached) ctx->sy += L; // its buttons sit below the strip
    btnList->draw(event, *BGV, finder ? BGF.get() : nullptr);
}

void btnPanel::mouseEnter(uiEvent &event) {
    if (auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursFleche);
}
