// uiBitmap.h — a picture of the application's picture library placed on the canvas: centred on a
// reference point (or with a registration point of its own on it), drawn at whole pixels, its hit
// area painted inset by a few pixels. A name the library lacks gives no picture: nothing is drawn
// and nothing can be hit. It is a pBitmap, so it can be stored like any stored picture.
#pragma once
#include <QColor>
#include <QString>
#include <memory>
#include <optional>

#include "geometry/bPoint.h"
#include "store/pBitmap.h"

class uiEvent;
class bGraphics;

class uiBitmap : public pBitmap {
public:
    // The picture of that name; placed on loc when given, else at (0, 0).
    explicit uiBitmap(const QString &name, const std::optional<bPoint> &loc = std::nullopt, int inset = 0);

    std::optional<bPoint> privLoc;  // the reference point
    std::optional<bPoint> regPoint; // when set, the picture's point that lies on privLoc
    qint32 privX = 0, privY = 0;    // the top-left corner, canvas pixels
    qint32 privW = 0, privH = 0;    // 0 without picture
    qint32 inset = 0;               // the hit area is this much smaller on each side

    bool hasPicture() const { return bool(pic); }
    // The picture into g at its corner; its hit area into finder in colour (both optional).
    void draw(uiEvent &event, bGraphics *g, bGraphics *finder, const QColor *colour) const;
    bPoint loc() const { return privLoc.value_or(bPoint()); }
    void moveTo(int x, int y);
    void moveBy(int dx, int dy);
    void setRegPoint(const std::optional<bPoint> &p);
    int width() const { return privW; }
    int height() const { return privH; }
    int top() const { return privY; }
    int left() const { return privX; }

private:
    void recalcCorner();
};
using uiBitmapPtr = std::shared_ptr<uiBitmap>;
