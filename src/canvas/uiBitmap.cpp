// uiBitmap.cpp — positioned pictures.
#include "canvas/uiBitmap.h"

#include "geometry/bGraphics.h"
#include "store/appLibrary.h"

uiBitmap::uiBitmap(const QString &name, const std::optional<bPoint> &loc, int in) : inset(in) {
    // An empty name skips the lookup; a missing entry or one without picture leaves width and
    // height 0.
    if (const pBitmapPtr found = name.isEmpty() ? nullptr : zun::getAppBmp(name); found && found->pic) {
        share(*found);
        privW = pic->width();
        privH = pic->height();
    }
    privLoc = loc.value_or(bPoint(0, 0));
    recalcCorner();
}

void uiBitmap::recalcCorner() {
    if (!privLoc) {
        privX = privY = 0;
    } else if (regPoint) {
        // The registration point lands on privLoc: loc (50, 40) with regPoint (10, 5) puts the
        // corner at (40, 35).
        privX = privLoc->xi() - regPoint->xi();
        privY = privLoc->yi() - regPoint->yi();
    } else {
        // An odd width puts the extra pixel on the right: the left edge is x - w/2 truncated.
        privX = qint32(privLoc->xi() - privW / 2.0);
        privY = qint32(privLoc->yi() - privH / 2.0);
    }
}

void uiBitmap::moveTo(int x, int y) {
    privLoc = bPoint(x, y);
    recalcCorner();
}

void uiBitmap::moveBy(int dx, int dy) {
    // The corner moves directly, keeping any registration offset, without going through
    // recalcCorner.
    privX += dx;
    privY += dy;
    if (privLoc) {
        privLoc->x += dx;
        privLoc->y += dy;
    }
}

void uiBitmap::setRegPoint(const std::optional<bPoint> &p) {
    regPoint = p;
    recalcCorner();
}

void uiBitmap::draw(uiEvent &, bGraphics *g, bGraphics *finder, const QColor *colour) const {
    // Without a picture neither it nor its hit area is drawn, so nothing can be hit.
    if (!pic) return;
    if (g) g->drawPicture(pic, privX, privY);
    if (finder && colour) {
        finder->setForeColor(*colour);
        // With inset 3, a picture 40 wide paints a hit area 34 wide, starting 3 pixels in.
        finder->fillRect(privX + inset, privY + inset, privW - 2 * inset, privH - 2 * inset);
    }
}
