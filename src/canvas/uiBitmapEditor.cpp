// uiBitmapEditor.cpp — the framed picture: frame, drawing, mouse, focus and edit commands.
#include "canvas/uiBitmapEditor.h"

#include "base/appIdentity.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "text/bClipboard.h"

#include <cmath>

QImage uiBitmapEditor::fitForEntry(const QImage &picture) {
    // A null picture, or one with a zero side, answers an empty image; 3000 × 1500 comes out 2000
    // × 1000.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) return QImage();
    // A picture within the limit is returned unchanged; putPicture makes the editor's own copy
    // later.
    if (picture.width() <= largestSide && picture.height() <= largestSide) return picture;
    return picture.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

uiBitmapEditor::uiBitmapEditor() {
    constructorInit();
    loc = bPoint(0, 0);
    // The bitmap is made at once, so there is always one for pictures to be put into.
    bitmap = std::make_shared<pBitmap>();
    recalcIntern();
}

uiBitmapEditor::uiBitmapEditor(pBitmapPtr bmp, const bPoint &where) {
    constructorInit();
    loc = where;
    // A null bitmap is replaced by an empty one, keeping bitmap never null.
    bitmap = bmp ? std::move(bmp) : std::make_shared<pBitmap>();
    recalcIntern();
}

void uiBitmapEditor::constructorInit() {
    // The frame never shrinks below 42 × 42, even with no picture and no size asked for.
    minDim = bPoint(42, 42);
    bidon = textLocator();
    inEdition = false;
    viewerDim = bPoint(0, 0);
    squeezed = true;
    margFrame = 9;
}

bool uiBitmapEditor::hasPicture() const {
    // A picture that exists but has a zero side counts as none.
    if (!bitmap || !bitmap->pic) return false;
    return bitmap->pic->width() > 0 && bitmap->pic->height() > 0;
}

bRect uiBitmapEditor::pictureArea() const {
    // A 100 × 80 frame with margin 9 gives an 82 × 62 area starting 9 pixels in from its corner.
    return bRect(topX + margFrame, topY + margFrame, topW - 2 * margFrame, topH - 2 * margFrame);
}

int uiBitmapEditor::scalePercent() const {
    if (!hasPicture()) return 0;
    // Only widths are compared: an 82-wide area showing a 164-wide picture reads 50, whatever the
    // vertical stretch.
    return int(std::lround(pictureArea().w() * 100.0 / bitmap->pic->width()));
}

// ---- frame --------------------------------------------------------------------------------------

void uiBitmapEditor::recalcIntern() {
    topX = loc.x;
    topY = loc.y;
    // Each side is the larger of minDim and viewerDim; the frame's corner is loc.
    topW = std::max(minDim.x, viewerDim.x);
    topH = std::max(minDim.y, viewerDim.y);
    topA = 0;
    // Any change of frame invalidates the stretched copy; draw rebuilds it on its next call.
    mustRecalcCache = true;
}

void uiBitmapEditor::recalc(uiEvent &event) {
    recalcIntern();
    // The owner is told with this editor as value, the form isMine recognises.
    if (auto owner = resp.lock()) owner->internalChange(event, QVariant::fromValue<uiSprite *>(this));
}

// ---- drawing ------------------------------------------------------------------------------------

void uiBitmapEditor::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    const double m = margFrame;
    const bRect area = pictureArea();
    const double x0 = area.x(), y0 = area.y(), w = area.w(), h = area.h();
    // Nothing is drawn inside a collapsed area or without a picture, but the frame lines below are
    // still drawn.
    if (hasPicture() && w > 0 && h > 0) {
        const bPicturePtr &pic = bitmap->pic;
        const int pw = pic->width(), ph = pic->height();
        g.setForeColor(backColor);
        g.fillRect(area);
        if (squeezed) {
            // The stretched copy is made at the size it is shown, once per change of picture,
            // frame or zoom, and then drawn unscaled.
            const int cw = std::max(1, int(std::lround(w * g.z()))),
                      ch = std::max(1, int(std::lround(h * g.z())));
            // The copy is rebuilt when flagged or when the shown pixel size changed: at a g.z() of
            // 2, an 82-wide area needs a copy 164 wide.
            if (mustRecalcCache || !cache || cache->width() != cw || cache->height() != ch) {
                const QImage stretched =
                    pic->image().scaled(cw, ch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                cache = bPicture::fromImage(stretched);
                mustRecalcCache = false;
            }
            // If the copy could not be made, the picture is stretched while drawing instead.
            if (cache)
                g.drawCache(cache, x0, y0);
            else
                g.drawPicture(pic, x0, y0, w, h);
            g.setForeColor(foreColor);
            // The scale label is written at margin-minus-one size into the bottom margin, just
            // under the area.
            g.textSettings(globWksp::theFontSystem, m - 1, false, false, false);
            g.drawString(QString::number(scalePercent()) + QStringLiteral(" %"), x0 + 2, y0 + h + m - 2);
        } else {
            // Natural size, centred: a bigger picture shows its middle, a smaller one sits in the middle.
            double sx = 0, sw = 0, dx = (w - pw) / 2, destX = x0;
            // A picture wider than the area loses as much on each side: pw 120 in w 80 gives dx
            // −20, so source x 20 and width 80.
            if (dx < 0) {
                sx = -dx;
                sw = std::min(dx + pw, w);
            } else {
                // A narrower picture is shifted right instead: pw 40 in w 80 draws 40 wide at x0 +
                // 20.
                sw = std::min(double(pw), w - dx);
                destX = x0 + dx;
            }
            double sy = 0, sh = 0, dy = (h - ph) / 2, destY = y0;
            if (dy < 0) {
                sy = -dy;
                sh = std::min(dy + ph, h);
            } else {
                sh = std::min(double(ph), h - dy);
                destY = y0 + dy;
            }
            // Source offsets and sizes are whole pixels; the destination keeps any half pixel from
            // an odd difference.
            sx = std::trunc(sx), sy = std::trunc(sy), sw = std::trunc(sw), sh = std::trunc(sh);
            if (sw > 0 && sh > 0) g.drawPicture(pic, destX, destY, sw, sh, sx, sy, sw, sh);
        }
    }
    g.setForeColor(foreColor);
    g.setPen(1);
    // The outer frame and the area's outline are drawn whether or not there is a picture.
    g.drawRect(topX, topY, topW, topH);
    g.drawRect(area);
    // The whole frame, margins included, is the hit area, painted only when CLKID is set.
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(topX, topY, topW, topH);
    }
}

// ---- mouse and focus ----------------------------------------------------------------------------

void uiBitmapEditor::mouseEnter(uiEvent &event) {
    // Entering shows the four-arrow cursor; leaving hands the choice back to the canvas default.
    if (auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::curs4arrows);
}

void uiBitmapEditor::mouseLeave(uiEvent &event) {
    if (auto canvas = event.canvas()) canvas->cursor(std::nullopt);
}

bool uiBitmapEditor::keyDown(uiEvent &, const QString &key) {
    // Outside editing every key is left to others.
    if (!inEdition) return false;
    const uiKey code = keyOf(key);
    return code != uiKey::Tab && code != uiKey::Escape;
}

bool uiBitmapEditor::mouseDown(uiEvent &event) {
    // Only a single click activates and redraws; a press that continues a double click skips this
    // and still returns true.
    if (event.multipleClick == 0) {
        if (auto canvas = event.canvas()) {
            // The canvas takes a focusABLE, so the editor's own shared pointer is cast to that
            // interface.
            auto self = std::dynamic_pointer_cast<focusABLE>(shared_from_this());
            canvas->activateEditor(event, self);
        }
        mustRedraw(event, 1);
    }
    // The press is always taken, so the canvas sends this editor its release.
    return true;
}

void uiBitmapEditor::mouseUp(uiEvent &, uiEvent &over) {
    mustRedraw(over, 1);
    // After the release the owner is told as for a caret move, though this editor has no caret.
    caretHasMoved(over);
}

void uiBitmapEditor::caretHasMoved(uiEvent &event) {
    if (auto owner = resp.lock()) owner->internalChange(event, QVariant::fromValue<uiSprite *>(this));
}

void uiBitmapEditor::mouseUpDouble(uiEvent &, uiEvent &over) {
    if (auto owner = resp.lock()) owner->action(over, this, QVariant());
}

bool uiBitmapEditor::focusGetting(uiEvent &event) {
    // An owner that is a focusABLE may refuse; then inEdition stays false and nothing is redrawn.
    if (auto owner = std::dynamic_pointer_cast<focusABLE>(resp.lock()); owner && !owner->focusGetting(event))
        return false;
    inEdition = true;
    mustRedraw(event, 1);
    return true;
}

void uiBitmapEditor::focusLoosing(uiEvent &event) {
    // The owner hears first, then editing ends; losing the focus cannot be refused.
    if (auto owner = std::dynamic_pointer_cast<focusABLE>(resp.lock())) owner->focusLoosing(event);
    inEdition = false;
    mustRedraw(event, 1);
}

// Matches the value recalc and caretHasMoved send, this editor as a uiSprite pointer.
bool uiBitmapEditor::isMine(const QVariant &value) { return value.value<uiSprite *>() == this; }

// ---- edit commands ------------------------------------------------------------------------------

void uiBitmapEditor::clipCopy(uiEvent &) {
    // Copying with no picture leaves the clipboard untouched.
    if (!hasPicture()) return;
    bClipboard &c = bClipboard::theClipboard();
    c.open();
    // The clipboard gets a deep copy, so later edits here do not reach it, and cEditor names this
    // editor as its source.
    c.cPic = bitmap->image().copy();
    c.cEditor = std::static_pointer_cast<void>(shared_from_this());
    c.close();
}

void uiBitmapEditor::clipCutOrClear(uiEvent &event, bool clear) {
    if (!hasPicture()) return;
    // This QImage keeps the pixels after putPicture empties the bitmap, so the undo hook still
    // gets them.
    const QImage removed = bitmap->image();
    if (!clear) {
        bClipboard &c = bClipboard::theClipboard();
        c.open();
        c.cPic = removed.copy();
        c.cEditor = std::static_pointer_cast<void>(shared_from_this());
    }
    // The picture is emptied while the clipboard is still open; for a clear it was never opened,
    // so nothing is closed.
    putPicture(QImage());
    if (!clear) bClipboard::theClipboard().close();
    cancelPrepare(event);
    cancelSetDeleted(event, removed);
    // The code passed is 5 for clear and 1 for cut; the hooks in this class ignore it.
    cancelClose(event, clear ? 5 : 1);
    recalc(event);
    mustRedraw(event, 1);
}

void uiBitmapEditor::clipPaste(uiEvent &event) {
    const bClipboard &c = bClipboard::theClipboard();
    // With no picture on the clipboard, paste does nothing.
    if (!c.hasPicture()) return;
    directInsertReplace(event, c.cPic);
}

void uiBitmapEditor::directInsertReplace(uiEvent &event, const QImage &picture) {
    const QImage fitted = fitForEntry(picture);
    // A picture without pixels leaves the editor and the undo hooks untouched.
    if (fitted.isNull()) {
        trace::put(QStringLiteral("uiBitmapEditor: a picture without pixels is not put in"));
        return;
    }
    cancelPrepare(event);
    // The hooks get the old picture, or an empty image when there was none, before it is replaced.
    cancelSetDeleted(event, image());
    putPicture(fitted);
    cancelClose(event, 3);
    recalc(event);
    mustRedraw(event, 1);
    // The blink restarts from its visible phase after each change.
    resetBlink();
}

void uiBitmapEditor::changeSrcData(const QImage &picture) {
    putPicture(fitForEntry(picture));
    resetBlink();
    // A program change restarts the blink with cycle 3 and recomputes the frame without telling
    // the owner, unlike recalc.
    blinkCycle = 3;
    recalcIntern();
}

void uiBitmapEditor::changeSrc(const pBitmapPtr &other) {
    // The given bitmap is shared, not copied; a null one gives a fresh empty bitmap.
    bitmap = other ? other : std::make_shared<pBitmap>();
    resetBlink();
    blinkCycle = 3;
    recalcIntern();
}

void uiBitmapEditor::putPicture(const QImage &picture) {
    // A copy of its own: the clipboard or the record it came from keeps theirs.
    if (picture.isNull())
        bitmap->setPicture(QImage(), false);
    else
        bitmap->setPicture(picture.copy(), picture.hasAlphaChannel());
    // The stretched copy no longer matches the picture and is rebuilt at the next draw.
    mustRecalcCache = true;
}

void uiBitmapEditor::resetBlink() {
    blink = 0;
    blinkVisible = true;
}

// ---- copies -------------------------------------------------------------------------------------

void uiBitmapEditor::becomes(const uiBitmapEditor &other) {
    // Copying from itself would put the picture onto itself, so it is skipped.
    if (&other == this) return;
    blink = other.blink;
    blinkCycle = other.blinkCycle;
    blinkVisible = other.blinkVisible;
    loc = other.loc;
    minDim = other.minDim;
    viewerDim = other.viewerDim;
    // The owner is shared: both editors report to the same responder.
    resp = other.resp;
    topX = other.topX;
    topY = other.topY;
    topW = other.topW;
    topH = other.topH;
    topA = other.topA;
    margFrame = other.margFrame;
    squeezed = other.squeezed;
    backColor = other.backColor;
    foreColor = other.foreColor;
    if (!bitmap) bitmap = std::make_shared<pBitmap>();
    // The picture is copied into this editor's own bitmap, never sharing the other's.
    putPicture(other.image());
    // The copy never starts in edition, whatever the other's state.
    inEdition = false;
}

std::shared_ptr<uiBitmapEditor> uiBitmapEditor::clone() const {
    // A fresh editor first, so becomes finds a bitmap of its own to fill.
    auto copy = std::make_shared<uiBitmapEditor>();
    copy->becomes(*this);
    return copy;
}

void uiBitmapEditor::dumpTOP(const QString &label) const {
    // One trace line with the frame's corner and size after the label.
    trace::put(label + QStringLiteral(" top=(") + QString::number(topX) + QStringLiteral(", ") +
               QString::number(topY) + QStringLiteral(", ") + QString::number(topW) + QStringLiteral(", ") +
               QString::number(topH) + QStringLiteral(")"));
}
