// bBitmap.cpp — a picture holder with its mask.
#include "geometry/bBitmap.h"

#include "base/trace.h"

#include <QPainter>

void bBitmap::addMask(const bPicturePtr &maskPic) {
    if (!pic || !maskPic) return;
    // The mask is drawn opaque into a white (all transparent) mask of the bitmap's size.
    QImage grey(pic->width(), pic->height(), QImage::Format_RGB32);
    grey.fill(Qt::white);
    {
        QPainter p(&grey);
        p.drawImage(0, 0, maskPic->image().convertToFormat(QImage::Format_RGB32));
    }
    pic->setMask(grey);
    hasMask = true;
}

void bBitmap::removeMask() {
    if (pic && pic->depth() == 32) {
        pic->fillMask(0);
        hasMask = false;
    } else {
        trace::put("...?? il n'y a pas de masque.");
    }
}

void bBitmap::setBitmap(const bPicturePtr &picture) {
    pic = picture ? bPicture::fromImage(picture->image()) : nullptr;
    hasMask = false;
}

void bBitmap::share(const bBitmap &other) {
    pic = other.pic;
    hasMask = other.hasMask;
}
