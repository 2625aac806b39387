// bTextCropper.h — an offscreen picture that text is drawn into once and then copied: opaque in
// a background colour, or transparent with the text drawn in black into the mask so that the
// picture's colour shows through it.
#pragma once
#include <QColor>

#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"

class bTextCropper {
public:
    bTextCropper();

    bGContextPtr cacheCTX;
    double cacheLastHeight = -1.0;
    double cacheLastWidth = 0;
    bool cacheLowMem = false;
    bPicturePtr cachePic;
    bGraphics cacheBG;

    // True when a cache picture of floor(w) × floor(h) pixels is ready to draw into.
    bool textCachePrepare(double w, double h, double zoom, const QColor &colour, bool opaque);
};
