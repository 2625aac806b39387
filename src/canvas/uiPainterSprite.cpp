// uiPainterSprite.cpp — QPainter drawing code as a sprite.
#include "canvas/uiPainterSprite.h"

#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"

uiPainterSprite::uiPainterSprite(Painting p, bool hitable) : painting(std::move(p)) {
    if (hitable) active();
}

void uiPainterSprite::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    if (auto *surface = dynamic_cast<bPainterSurface *>(g.graphics()); surface && painting) {
        if (QPainter *p = surface->platformPainter()) {
            p->save();
            painting(*p, QSize(g.width(), g.height()));
            p->restore();
        }
    }
    if (finder && CLKID && finder->graphics()) {
        finder->setForeColor(CLKID->c);
        finder->graphics()->fillRect(0, 0, finder->width(), finder->height());
    }
}
