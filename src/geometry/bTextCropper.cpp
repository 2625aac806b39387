// bTextCropper.cpp — the offscreen text cache.
#include "geometry/bTextCropper.h"

#include <cmath>

bTextCropper::bTextCropper() : cacheCTX(std::make_shared<bGContext>()) {}

bool bTextCropper::textCachePrepare(double w, double h, double zoom, const QColor &colour, bool opaque) {
    cacheCTX->z = zoom;
    if (!cachePic || w != cacheLastWidth || h != cacheLastHeight) {
        cacheLastWidth = w;
        cacheLastHeight = h;
        cachePic = bPicture::create(int(std::floor(w)), int(std::floor(h)));
        if (!cachePic) {
            cacheLowMem = true;
            cacheBG.useNil();
            return false;
        }
        cacheLowMem = false;
    }
    // A picture kept from an earlier call may have had another colour or the other way of drawing:
    // both are set on every call.
    cachePic->imageForWriting().fill(QColor(colour.rgb()));
    cacheBG.use(opaque ? cachePic->surface() : cachePic->maskSurface(), cacheCTX);
    if (!opaque) {
        // All transparent: what is then drawn in black into the mask shows the picture's colour.
        auto mask = cachePic->maskSurface();
        const quint32 keep = mask->foreColor();
        mask->setForeColor(0xFFFFFF);
        mask->fillRect(0, 0, mask->width(), mask->height());
        mask->setForeColor(keep);
    }
    return true;
}
