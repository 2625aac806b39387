// uiPainterSprite.cpp — QPainter drawing code as a sprite.
#include "canvas/uiPainterSprite.h"

#include "geometry/bGraphics.h"

uiPainterSprite::uiPainterSprite(Painting p, bool hitable) : painting(std::move(p)) {
    // Only a hitable sprite takes an identity colour, and so only a hitable sprite paints a hit
    // area in draw.
    if (hitable) active();
}

void uiPainterSprite::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    if (bSurface *surface = g.graphics(); surface && painting) {
        const QSize size(g.width(), g.height());
        surface->paintWith([paint = painting, size](QPainter &p) { paint(p, size); });
    }
    // The finder is filled over its full width and height in the identity colour, so the whole
    // drawn area becomes this sprite's hit area.
    if (finder && CLKID && finder->graphics()) {
        finder->setForeColor(CLKID->c);
        finder->graphics()->fillRect(0, 0, finder->width(), finder->height());
    }
}
