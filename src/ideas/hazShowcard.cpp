// hazShowcard.cpp — one dealt idea card: its size, its drawing, and dragging it about.
#include "ideas/hazShowcard.h"

#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/theCursorUTILS.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "ideas/hazBucket.h"
#include "ideas/hazDialog.h"
#include "ideas/hazLook.h"
#include "ideas/hazMachine.h"

#include <algorithm>
#include <cmath>

using hazLook::drawLines;
using hazLook::edge;

// The back picture is loaded before calcDimensions, which sizes the box from it.
hazShowcard::hazShowcard(hazBucket *r, double x, double y, const QString &backPicture, picFilePtr picture,
                         const QString &header, std::vector<hazLine> lines, int style, bool scale)
    : resp(r), cx(x), cy(y), affi(header), ima(std::move(picture)), texte(std::move(lines)), styleCard(style),
      scaleImage(scale), DKCOLOR(globWksp::theHazardColorDK) {
    back = std::make_shared<uiBitmap>(backPicture);
    active();
    calcDimensions();
}

void hazShowcard::setScale(double s) {
    scale = s;
    calcDimensions();
}

// The box comes from the back picture, else 320 by 480 for a cover picture card or 320 by 240;
// unscaled extra is added before scaling: a 300 by 400 picture with extra 50 at scale 0.5 gives
// 150 by 225.
void hazShowcard::calcDimensions() {
    if (back && back->hasPicture()) {
        w = back->width();
        h = back->height();
    } else {
        w = 320;
        h = scaleImage ? 480 : 240;
    }
    h += extra;
    w *= scale;
    h *= scale;
}

// Measuring at scale 1 keeps extra in unscaled units; restoring the scale afterwards resizes the
// box with the new extra.
void hazShowcard::fitText(bGraphics &g, double tallest) {
    extra = 0;
    if (ima || texte.empty()) return; // a card with a picture keeps its size
    const double keep = scale;
    setScale(1);
    // The text runs from 62 below the top to 34 above the bottom, 40 in from each side.
    const double top = 62, room = h - top - 34;
    // Example: h 400 gives room 304; text needing 350 gives extra 46, cut to 20 when tallest is
    // 420.
    const double need = drawLines(g, texte, 0, top, w - 80, 1e9, 1, true) - top;
    // No taller than the room: a card that had to shrink for its text would become unreadable.
    extra = std::clamp(std::ceil(need - room), 0.0, std::max(0.0, tallest - h));
    setScale(keep);
}

void hazShowcard::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    const double s = scale;
    const double left = std::round(cx - w / 2), top = std::round(cy - h / 2);
    // On the finder surface the box is filled with a colour made from identity().
    if (finder) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(left, top, w, h);
    }
    // Three slices: the top 70 and bottom 50 keep their scaled height while the middle stretches;
    // a back over 120 high leaves the middle some height, and k turns the back's height units into
    // the pixmap's pixels.
    if (back && back->pic && extra > 0 && back->height() > 120) {
        // A taller card: the picture's top and bottom as they are, its middle stretched between them.
        const auto &pic = back->pic;
        const double k = double(pic->height()) / back->height(), bandTop = 70, bandBottom = 50;
        const double middle = back->height() - bandTop - bandBottom;
        g.drawPicture(pic, left, top, w, bandTop * s, 0, 0, pic->width(), bandTop * k);
        g.drawPicture(pic, left, top + bandTop * s, w, h - (bandTop + bandBottom) * s, 0, bandTop * k,
                      pic->width(), middle * k);
        g.drawPicture(pic, left, top + h - bandBottom * s, w, bandBottom * s, 0, (bandTop + middle) * k,
                      pic->width(), bandBottom * k);
    } else if (back && back->pic) {
        g.drawPicture(back->pic, left, top, w, h);
    } else {
        // With no picture, a filled box with a 2-wide border in the dark colour.
        g.setForeColor(QColor(0xFFFBF0));
        g.fillRect(left, top, w, h);
        g.setPen(2);
        g.setForeColor(DKCOLOR);
        g.drawRect(left, top, w, h);
    }
    // The header band (16, 16, w − 32, 34) holds the kind of idea.
    g.textSettings(globWksp::theFontWriting, (affi.size() > 24 ? 15 : 17) * s, true, false, false);
    // Headers over 24 characters use 15-point type, others 17; the header is centred and cropped
    // to w − 44.
    g.setForeColor(DKCOLOR.isValid() ? DKCOLOR : QColor(Qt::black));
    g.drawStringCropped(affi, left + w / 2 - std::min(g.stringWidth(affi), w - 44 * s) / 2,
                        top + 33 * s + g.textAscent() / 2 - 2 * s, w - 44 * s, 30 * s);
    double y = top + 62 * s;
    const double bottom = top + h - 34 * s;
    if (ima) {
        const QImage picture = ima->picture();
        if (!picture.isNull()) {
            const auto pic = bPicture::fromImage(picture);
            if (scaleImage) {
                // The cover picture card's window (15, 60, w − 30, h − 82): the picture covers it.
                const double ww = w - 30 * s, wh = h - 82 * s;
                if (ww > 0 && wh > 0) {
                    // The larger ratio makes the picture cover the window, the overflow cropped
                    // evenly: a 290 by 400 window and a 580 by 400 picture give k = 1 and the
                    // middle 290 columns from x 145.
                    const double k = std::max(ww / picture.width(), wh / picture.height());
                    const double sw = ww / k, sh = wh / k;
                    g.drawPicture(pic, left + 15 * s, top + 60 * s, ww, wh, (picture.width() - sw) / 2,
                                  (picture.height() - sh) / 2, sw, sh);
                }
                // With y at bottom, drawLines stops before its first line, so a cover picture card
                // shows no text.
                y = bottom;
            } else {
                // The picture keeps its proportions inside a square no wider than the card less 60
                // nor taller than 55% of the height less 96; the text follows 6 below it.
                const double room = std::min(w - 60 * s, (h - 96 * s) * 0.55);
                if (room > 0) {
                    const double k = std::min(room / picture.width(), room / picture.height());
                    const double pw = picture.width() * k, ph = picture.height() * k;
                    g.drawPicture(pic, left + (w - pw) / 2, y, pw, ph);
                    y += ph + 6 * s;
                }
            }
        }
    }
    // No room is left inside the 40-wide margins, so no text is drawn.
    if (w <= 80 * s) return;
    // Centred text without a picture stands in the middle of the card's free space.
    const bool centred =
        std::all_of(texte.begin(), texte.end(), [](const hazLine &l) { return l.align == 2; });
    // Only when no picture moved y: the lines are measured first, then started half the spare
    // height lower.
    if (centred && y == top + 62 * s) {
        const double height = drawLines(g, texte, left + 40 * s, y, w - 80 * s, bottom, s, true) - y;
        y += std::max(0.0, (bottom - y - height) / 2);
    }
    drawLines(g, texte, left + 40 * s, y, w - 80 * s, bottom, s);
}

// A press counts only once the bucket's dialog exists and its phase is 3 or more; the grab offset
// keeps the card from jumping its centre to the mouse.
bool hazShowcard::mouseDown(uiEvent &event) {
    const auto d = resp ? resp->dialog.lock() : nullptr;
    if (!d || d->phase < 3) return false;
    resp->bringToFront(this);
    deltaX = event.mousex - cx;
    deltaY = event.mousey - cy;
    dragging = false;
    mustRedraw(event, 1);
    return true;
}

void hazShowcard::mouseDrag(uiEvent &, uiEvent &over) {
    if (!dragging) {
        dragging = true;
        if (const auto canvas = over.canvas()) canvas->cursor(theCursorUTILS::cursTraine);
    }
    cx = over.mousex - deltaX;
    cy = over.mousey - deltaY;
    // The card stays inside the dialog's area, clear of the tool bar and the zone bar.
    if (const auto d = resp ? resp->dialog.lock() : nullptr) {
        const QRectF room = d->area().adjusted(edge, edge, -edge, -edge);
        // Each axis is clamped only when the room is at least as large as the card; a card larger
        // than the room goes where the mouse puts it.
        if (room.width() >= w) cx = std::clamp(cx, room.left() + w / 2, room.right() - w / 2);
        if (room.height() >= h) cy = std::clamp(cy, room.top() + h / 2, room.bottom() - h / 2);
    }
    mustRedraw(over, 1);
}

void hazShowcard::mouseUp(uiEvent &, uiEvent &over) {
    dragging = false;
    if (const auto canvas = over.canvas()) canvas->cursor(theCursorUTILS::cursMain);
    mustRedraw(over, 1);
}

void hazShowcard::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursMain);
}

void hazShowcard::mouseLeave(uiEvent &event) {
    // During a drag the cursor is kept when the mouse slips off the card.
    if (dragging) return;
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
}

QString hazShowcard::accessibleText() const {
    QStringList lines;
    for (const hazLine &l : texte)
        lines << l.text;
    return lines.join(QLatin1Char('\n'));
}
