// btnScroller.cpp — scroll bars drawn from pictures.
#include "canvas/btnScroller.h"

#include "geometry/bGraphics.h"
#include "store/appLibrary.h"

#include <algorithm>

namespace {
bPicturePtr picture(const QString &name) {
    const pBitmapPtr b = zun::getAppBmp(name);
    return b ? b->pic : nullptr;
}
} // namespace

btnScroller::btnScroller(std::weak_ptr<scrollABLE> r, int lessLength, int moreLength, int o)
    : uiScroller(std::move(r), lessLength, moreLength, o) {
    // Orientation 1 is vertical; any other value gives the horizontal pictures.
    const bool vertical = orientation == 1;
    picFond = picture(vertical ? "fond scrollerV" : "fond scrollerH");
    picCreux = picture(vertical ? "creux scrollerV" : "creux scrollerH");
    picIconThumb = picture(vertical ? "ico scrollergripV" : "ico scrollergripH");
    picIcon = {picture(vertical ? "ico arrowup" : "ico arrowleft"),
               picture(vertical ? "ico arrowdown" : "ico arrowright")};
}

void btnScroller::drawStretched(bGraphics &g, const bPicturePtr &pic, double start, double length) const {
    if (!pic || length <= 0) return;
    const bool vertical = orientation == 1;
    const double along = vertical ? pic->height() : pic->width();
    const double across = vertical ? pic->width() : pic->height();
    // The cap is endCap, limited to half the shorter of the picture and the drawn length: a
    // 20-pixel picture drawn over 3 pixels gets caps of 1.5.
    const double cap = std::min<double>(endCap, std::min(along, length) / 2);
    // start is measured along the axis from loc. Across the axis, the picture covers the bar's
    // full width or height, taken from wh.
    const double x0 = loc.x, y0 = loc.y, barAcross = vertical ? wh.x : wh.y;
    auto part = [&](double at, double len, double srcAt, double srcLen) {
        if (len <= 0 || srcLen <= 0) return;
        if (vertical)
            g.drawPicture(pic, x0, y0 + at, barAcross, len, 0, srcAt, across, srcLen);
        else
            g.drawPicture(pic, x0 + at, y0, len, barAcross, srcAt, 0, srcLen, across);
    };
    // For a picture 20 long drawn over 100, the first 2 pixels copy source 0 to 2. The middle 96
    // stretch source 2 to 18, and the last 2 copy source 18 to 20.
    part(start, cap, 0, cap);
    part(start + cap, length - 2 * cap, cap, along - 2 * cap);
    part(start + length - cap, cap, along - cap, cap);
}

void btnScroller::drawBackground(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds);
    }
    drawStretched(g, picFond, 0, axisLength());
    // The hollow track is drawn after the background and over it, starting where the less zone
    // ends.
    drawStretched(g, picCreux, lessLength(), trackLength());
    (void)event;
}

void btnScroller::drawBtn(uiEvent &, int which, bGraphics &g, bGraphics *) {
    const bPicturePtr &pic = picIcon[which == 0 ? 0 : 1];
    if (!pic) return;
    const bool vertical = orientation == 1;
    const double iconAlong = vertical ? pic->height() : pic->width();
    // drawBtn and drawThumb both read their area from btnXY and btnWH. Those must describe the
    // part being drawn when they are called.
    const double zoneStart = btnXY.coord(orientation), zoneLength = btnWH.coord(orientation);
    // The less arrow sits 1 pixel inside the end of its zone that faces the track, and the more
    // arrow 1 pixel inside the start of its zone. For a zone starting at 0 that is 16 long, a
    // 10-pixel less arrow starts at 5.
    const double along = which == 0 ? zoneStart + zoneLength - iconAlong - 1 : zoneStart + 1;
    const double across = btnXY.coord(1 - orientation) + 1;
    if (vertical)
        g.drawPicture(pic, across, along);
    else
        g.drawPicture(pic, along, across);
}

void btnScroller::drawBtnLess(uiEvent &event, bGraphics &g, bGraphics *finder) {
    drawBtn(event, 0, g, finder);
}
void btnScroller::drawBtnMore(uiEvent &event, bGraphics &g, bGraphics *finder) {
    drawBtn(event, 1, g, finder);
}

void btnScroller::drawThumb(uiEvent &, bGraphics &g, bGraphics *) {
    // The thumb's start is made relative to loc, because drawStretched adds loc back.
    const double start = btnXY.coord(orientation) - loc.coord(orientation), length = btnWH.coord(orientation);
    drawStretched(g, picFond, start, length);
    if (!picIconThumb) return;
    // The grip is centred on the thumb, with its corner truncated to whole pixels.
    const double cx = btnXY.x + btnWH.x / 2, cy = btnXY.y + btnWH.y / 2;
    g.drawPicture(picIconThumb, int(cx - picIconThumb->width() / 2.0),
                  int(cy - picIconThumb->height() / 2.0));
}
