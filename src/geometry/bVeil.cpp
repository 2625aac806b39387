// bVeil.cpp — translucent veils and tiled backgrounds.
#include "geometry/bVeil.h"

#include "base/trace.h"
#include "geometry/bGraphics.h"

#include <algorithm>
#include <cmath>

// Sets the colour and clamped opacity first, because prepare() fills the new 8 × 8 helper picture
// from them. If the picture cannot be created, pH stays null: prepare() only traces, and draw()
// then draws nothing.
bVeil::bVeil(const QColor &colour, int op) {
    change(colour, op);
    pH = bPicture::create(8, 8);
    if (!pH) trace::put("ERROR:PIC_HELPER=nil");
    mode = colourVeil;
    prepare();
}

// Each later assignment overrides the one before. No flag gives tileBoth, down alone gives
// tileDown, across alone gives tileAcross, and both flags give stretch. foreColor and opacity keep
// their defaults here.
bVeil::bVeil(const bPicturePtr &tile, bool down, bool across) : pH(tile) {
    mode = tileBoth;
    if (down) mode = tileDown;
    if (across) mode = tileAcross;
    if (down && across) mode = stretch;
    if (!tile) trace::put("ERREUR?? tuile = NIL ??");
}

void bVeil::change(const QColor &colour, int op) {
    foreColor = colour;
    // Out-of-range percentages are pinned, so 150 becomes 100 and -5 becomes 0.
    opacity = std::clamp(op, 0, 100);
}

void bVeil::prepare() {
    if (!pH) {
        trace::put("PH = nil ???");
        return;
    }
    QImage &img = pH->imageForWriting();
    img.fill(QColor(foreColor.rgb()));
    // Integer arithmetic: opacity 100 gives 255 - 255 = 0, and opacity 40 gives 255 - 10200/100 =
    // 153.
    pH->fillMask(int(255 - opacity * 255 / 100));
}

void bVeil::prepare(const QColor &colour, int op) {
    change(colour, op);
    prepare();
}

void bVeil::draw(bGraphics &g, const bRect &r) { draw(g, r.x(), r.y(), r.w(), r.h()); }

void bVeil::draw(bGraphics &g, const bPoint &topLeft, const bPoint &size) {
    draw(g, topLeft.x, topLeft.y, size.x, size.y);
}

void bVeil::draw(bGraphics &g, double x, double y, double w, double h) {
    if (!pH) return;
    switch (mode) {
    case colourVeil:
        if (g.forPrinting) {
            // Paper has no translucency.
            const QColor keep = g.foreColor();
            // The previous colour is put back afterwards, so drawing that follows is not tinted by
            // the veil.
            g.setForeColor(foreColor);
            g.fillRect(x, y, w, h);
            g.setForeColor(keep);
        } else {
            // The 8 × 8 helper picture is stretched over the whole area.
            g.drawPicture(pH, x, y, w, h, 0, 0, pH->width(), pH->height());
        }
        break;
    case stretch:
        g.drawPicture(pH, x, y, w, h, 0, 0, pH->width(), pH->height());
        break;
    default:
        drawMany(g, x, y, w, h);
        break;
    }
}

void bVeil::drawMany(bGraphics &g, double x, double y, double w, double h) {
    if (!pH) return;
    const int tw = pH->width(), th = pH->height();
    // Everything is rounded to whole pixels first, so the tiling below steps in exact integer tile
    // sizes.
    const int X = int(std::lround(x)), Y = int(std::lround(y)), W = int(std::lround(w)),
              H = int(std::lround(h));
    // An empty tile or an empty area draws nothing.
    if (tw <= 0 || th <= 0 || W <= 0 || H <= 0) return;
    if (mode == tileDown) {
        int top = Y;
        // Full tile-high rows are each stretched to width W. The leftover band takes only the
        // tile's top rows: th 10 and H 25 give rows at Y and Y+10, then 5 rows drawn from tile
        // rows 0...4.
        for (; top + th <= Y + H; top += th)
            g.drawPicture(pH, X, top, W, th, 0, 0, tw, th);
        const int rest = Y + H - top;
        if (rest > 0) g.drawPicture(pH, X, top, W, rest, 0, 0, tw, rest);
    } else if (mode == tileAcross) {
        int left = X;
        // This is the same as tileDown, turned sideways: full-width columns stretched to H, then a
        // narrower last column.
        for (; left + tw <= X + W; left += tw)
            g.drawPicture(pH, left, Y, tw, H, 0, 0, tw, th);
        const int rest = X + W - left;
        if (rest > 0) g.drawPicture(pH, left, Y, rest, H, 0, 0, rest, th);
    } else {
        // Edge tiles are cropped, not scaled, because the source and destination sizes match. tw 8
        // and W 20 give widths 8, 8 and 4.
        for (int top = Y; top < Y + H; top += th) {
            const int hh = std::min(th, Y + H - top);
            for (int left = X; left < X + W; left += tw) {
                const int ww = std::min(tw, X + W - left);
                g.drawPicture(pH, left, top, ww, hh, 0, 0, ww, hh);
            }
        }
    }
}
