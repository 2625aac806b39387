// bRect.h — a mutable axis-aligned rectangle in world coordinates that may be undefined (no area
// yet: growing operations then take their first point as the whole rectangle) and may carry a
// registration point, an offset from its top-left corner that locates it.
#pragma once
#include "geometry/bPoint.h"

class bRect;
using bRectPtr = std::shared_ptr<bRect>;

class bRect {
public:
    bool unDef = true;
    bPointPtr xy = std::make_shared<bPoint>(); // top-left corner once normalised
    bPointPtr wh = std::make_shared<bPoint>(); // width, height
    bPointPtr reg;                             // registration offset from xy, or none

    bRect() = default; // undefined, at (0, 0), size 0 x 0
    bRect(double px, double py, double pw, double ph);
    // Adopts both points by reference (see encapsulate).
    bRect(bPointPtr p1, bPointPtr p2);
    // Copies values (the registration point included); the copy owns its own points.
    bRect(const bRect &other);
    bRect &operator=(const bRect &other);
    virtual ~bRect() = default;

    void addRect(const bRect *r);
    void addRect(const bRect &r) { addRect(&r); }
    void empty();
    void addXY(double px, double py);
    void inflateXY(double dx, double dy);
    QString toStr() const;
    void normalize();
    void moveXY(double dx, double dy);
    // Copies unDef, xy and wh by value, then normalises; the registration point is not copied.
    void becomes(const bRect *r);
    void becomes(const bRect &r) { becomes(&r); }
    void addPoint(const bPoint *p);
    void addPoint(const bPoint &p) { addPoint(&p); }
    // Both edges inclusive; normalises first and ignores unDef.
    bool contains(const bPoint &p);
    bool contains(double px, double py);
    bool contains(const bRect *r);
    bool contains(const bRect &r) { return contains(&r); }
    void addPtDim(const bPoint *p, const bPoint &size);

    double x() const { return xy->x; }
    double y() const { return xy->y; }
    double w() const { return wh->x; }
    double h() const { return wh->y; }
    // These setters neither normalise nor touch unDef.
    void setX(double v) { xy->x = v; }
    void setY(double v) { xy->y = v; }
    void setW(double v) { wh->x = v; }
    void setH(double v) { wh->y = v; }

    // Adopts p1 as xy and p2 as wh by reference; a missing one is a new (0, 0) point and leaves the
    // rectangle undefined.
    void encapsulate(bPointPtr p1, bPointPtr p2);
    // The copying twin of encapsulate.
    void becomes(const bPoint *p1, const bPoint *p2);
    void becomes(double px, double py, double pw, double ph);
    // Closed intervals: rectangles that only touch intersect.
    bool intersects(const bRect *r);
    bool intersects(const bRect &r) { return intersects(&r); }

    double centerX() const { return xy->x + wh->x / 2; }
    double centerY() const { return xy->y + wh->y / 2; }
    void setCenter(const bPoint &p);

    // Corners clockwise from the top-left: 0 (x, y), 1 (x + w, y), 2 (x + w, y + h), 3 (x, y + h).
    // Writes into p and returns it; a missing p is replaced by a new point. Other indexes leave p.
    bPointPtr corner(int i, bPointPtr p) const;
    bool corner(int i, bPoint &p) const;
    // Moves corner i to p keeping the opposite corner; no normalisation follows.
    void setCorner(int i, const bPoint *p);
    void setCorner(int i, const bPoint &p) { setCorner(i, &p); }
    bPointPtr center(bPointPtr p) const;
    void center(bPoint &p) const;
    // As setCorner, but never narrower than minW nor lower than minH; the opposite corner stays.
    void setCornerLimit(int i, double minW, double minH, const bPoint *p);
    void setCornerLimit(int i, double minW, double minH, const bPoint &p) {
        setCornerLimit(i, minW, minH, &p);
    }

    // Sets the registration offset keeping the located point (xy + reg) where it is.
    void setRegPt(const bPoint &p);
    bPointPtr regPt(bPointPtr p) const;
    // xy + reg into p (a new point when none); p unchanged without a registration point.
    bPointPtr loc(bPointPtr p) const;
    void setLoc(const bPoint &p);
    bool undefined() const { return unDef; }
};
