// bVeil.h — a translucent colour veil, or a picture tiled over an area (both ways, downwards
// stretched to the width, rightwards stretched to the height, or stretched over all).
#pragma once
#include <QColor>

#include "geometry/bPicture.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"

class bGraphics;

class bVeil {
public:
    enum Mode { colourVeil = 0, tileBoth = 1, tileDown = 2, tileAcross = 3, stretch = 4 };

    bVeil(const QColor &colour, int opacity);
    bVeil(const bPicturePtr &tile, bool down, bool across);

    QColor foreColor;
    int opacity = 100; // percent, 0...100
    bPicturePtr pH;
    int mode = colourVeil;

    void change(const QColor &colour, int opacity);
    void prepare();
    void prepare(const QColor &colour, int opacity);
    void draw(bGraphics &g, const bRect &r);
    void draw(bGraphics &g, const bPoint &topLeft, const bPoint &size);
    void draw(bGraphics &g, double x, double y, double w, double h);
    void drawMany(bGraphics &g, double x, double y, double w, double h);
};
