// bRect.cpp — growing, corner dragging and registration of rectangles.
#include "geometry/bRect.h"

// A negative size is flipped by normalize: (10, 10, -4, 6) becomes x 6, w 4.
bRect::bRect(double px, double py, double pw, double ph)
    : unDef(false), xy(std::make_shared<bPoint>(px, py)), wh(std::make_shared<bPoint>(pw, ph)) {
    normalize();
}

bRect::bRect(bPointPtr p1, bPointPtr p2) { encapsulate(std::move(p1), std::move(p2)); }

bRect::bRect(const bRect &other)
    : unDef(other.unDef), xy(std::make_shared<bPoint>(*other.xy)), wh(std::make_shared<bPoint>(*other.wh)),
      reg(other.reg ? std::make_shared<bPoint>(*other.reg) : nullptr) {}

// The new values are written into the existing xy and wh objects, so anyone sharing them through
// encapsulate sees the change. reg gets a fresh copy.
bRect &bRect::operator=(const bRect &other) {
    if (this == &other) return *this;
    unDef = other.unDef;
    xy->becomes(*other.xy);
    wh->becomes(*other.wh);
    reg = other.reg ? std::make_shared<bPoint>(*other.reg) : nullptr;
    return *this;
}

void bRect::addRect(const bRect *r) {
    if (!r) return;
    // An undefined rectangle takes r whole; a defined one grows by r's top-left and bottom-right
    // corners.
    if (unDef) {
        xy->becomes(*r->xy);
        wh->becomes(*r->wh);
        unDef = false;
        normalize();
        return;
    }
    addXY(r->x(), r->y());
    addXY(r->x() + r->w(), r->y() + r->h());
}

// The same point objects are kept and zeroed, so holders of xy or wh stay attached.
void bRect::empty() {
    unDef = true;
    xy->becomes(0, 0);
    wh->becomes(0, 0);
}

void bRect::addXY(double px, double py) {
    // The first point gives a rectangle of size 0 × 0; later points stretch only the sides they
    // pass. For example, (0,0,10,10) plus (-5,20) gives x -5, w 15, h 20.
    if (unDef) {
        xy->becomes(px, py);
        wh->becomes(0, 0);
        unDef = false;
        return;
    }
    const double right = xy->x + wh->x;
    if (px < xy->x) {
        wh->x = right - px;
        xy->x = px;
    } else if (px > right) {
        wh->x = px - xy->x;
    }
    const double bottom = xy->y + wh->y;
    if (py < xy->y) {
        wh->y = bottom - py;
        xy->y = py;
    } else if (py > bottom) {
        wh->y = py - xy->y;
    }
}

// dx is the total growth, split between both sides; a shrink past zero is flipped back. For
// example, w 4 and dx -10 move x by +5 and leave w -6, which normalises to 6.
void bRect::inflateXY(double dx, double dy) {
    xy->x -= dx / 2;
    xy->y -= dy / 2;
    wh->x += dx;
    wh->y += dy;
    normalize();
}

QString bRect::toStr() const {
    if (unDef) return "[ rect is undefined? ]";
    return "[xy:" + bPoint::numberText(x()) + "," + bPoint::numberText(y()) +
           " wh:" + bPoint::numberText(w()) + "," + bPoint::numberText(h()) + "]";
}

// A negative width moves x to the far edge and makes the width positive; height works the same
// way.
void bRect::normalize() {
    if (unDef) return;
    if (wh->x < 0) {
        xy->x += wh->x;
        wh->x = -wh->x;
    }
    if (wh->y < 0) {
        xy->y += wh->y;
        wh->y = -wh->y;
    }
}

void bRect::moveXY(double dx, double dy) {
    xy->x += dx;
    xy->y += dy;
}

void bRect::becomes(const bRect *r) {
    if (!r) return;
    unDef = r->unDef;
    xy->becomes(*r->xy);
    wh->becomes(*r->wh);
    normalize();
}

void bRect::addPoint(const bPoint *p) {
    if (p) addXY(p->x, p->y);
}

bool bRect::contains(const bPoint &p) { return contains(p.x, p.y); }

// Normalises in place, which is why contains changes the rectangle and is not const.
bool bRect::contains(double px, double py) {
    normalize();
    return x() <= px && px <= x() + w() && y() <= py && py <= y() + h();
}

bool bRect::contains(const bRect *r) {
    if (!r) return false;
    normalize();
    bRect other(*r);
    other.normalize();
    // Testing the normalised copy's two opposite corners is enough for axis-aligned rectangles.
    return contains(other.x(), other.y()) && contains(other.x() + other.w(), other.y() + other.h());
}

void bRect::addPtDim(const bPoint *p, const bPoint &size) {
    if (!p) return;
    addPoint(p);
    addXY(p->x + size.w(), p->y + size.h());
}

// The caller's points are adopted, not copied: normalize may rewrite them, and later changes to
// them move this rectangle.
void bRect::encapsulate(bPointPtr p1, bPointPtr p2) {
    unDef = !p1 || !p2;
    xy = p1 ? std::move(p1) : std::make_shared<bPoint>();
    wh = p2 ? std::move(p2) : std::make_shared<bPoint>();
    normalize();
}

void bRect::becomes(const bPoint *p1, const bPoint *p2) {
    unDef = !p1 || !p2;
    xy = p1 ? std::make_shared<bPoint>(*p1) : std::make_shared<bPoint>();
    wh = p2 ? std::make_shared<bPoint>(*p2) : std::make_shared<bPoint>();
    normalize();
}

// Unlike the other forms, this one does not normalise.
void bRect::becomes(double px, double py, double pw, double ph) {
    unDef = false;
    xy->becomes(px, py);
    wh->becomes(pw, ph);
}

bool bRect::intersects(const bRect *r) {
    if (!r) return false;
    normalize();
    bRect o(*r);
    o.normalize();
    // Separation needs a strict gap, so (0,0,10,10) and (10,0,5,5), which share the edge x = 10,
    // intersect.
    const bool apartX = o.x() + o.w() < x() || x() + w() < o.x();
    const bool apartY = o.y() + o.h() < y() || y() + h() < o.y();
    return !apartX && !apartY;
}

// Keeps the size and moves xy so that the centre lands on p.
void bRect::setCenter(const bPoint &p) {
    xy->x = p.x - wh->x / 2;
    xy->y = p.y - wh->y / 2;
}

bool bRect::corner(int i, bPoint &p) const {
    switch (i) {
    case 0:
        p.becomes(x(), y());
        return true;
    case 1:
        p.becomes(x() + w(), y());
        return true;
    case 2:
        p.becomes(x() + w(), y() + h());
        return true;
    case 3:
        p.becomes(x(), y() + h());
        return true;
    default:
        return false;
    }
}

bPointPtr bRect::corner(int i, bPointPtr p) const {
    if (!p) p = std::make_shared<bPoint>();
    corner(i, *p);
    return p;
}

// For example, corner 0 of (0,0,10,10) moved to (2,3) gives xy (2,3), w 8, h 7. Dragging past the
// opposite corner leaves a negative size.
void bRect::setCorner(int i, const bPoint *p) {
    if (!p) return;
    const double ox = x(), oy = y(), ow = w(), oh = h();
    double nw = 0, nh = 0;
    switch (i) {
    case 0:
        nw = (ox - p->x) + ow;
        nh = (oy - p->y) + oh;
        xy->becomes(*p);
        break;
    case 1:
        xy->y = p->y;
        nw = p->x - ox;
        nh = (oy - p->y) + oh;
        break;
    case 2:
        nw = p->x - ox;
        nh = p->y - oy;
        break;
    case 3:
        xy->x = p->x;
        nw = (ox - p->x) + ow;
        nh = p->y - oy;
        break;
    default:
        break;
    }
    wh->becomes(nw, nh);
}

bPointPtr bRect::center(bPointPtr p) const {
    if (!p) p = std::make_shared<bPoint>();
    center(*p);
    return p;
}

void bRect::center(bPoint &p) const { p.becomes(centerX(), centerY()); }

void bRect::setCornerLimit(int i, double minW, double minH, const bPoint *p) {
    if (!p) return;
    setCorner(i, p);
    if (i < 0 || i > 3) return;
    const bool movesLeft = (i == 0 || i == 3);
    const bool movesTop = (i == 0 || i == 1);
    // For example, with corner 0 of (0,0,10,10) dragged to (8,0) and minW 5: setCorner gives x 8,
    // w 2, and then x += 2 - 5 gives x 5, w 5, so the right edge stays at 10.
    if (w() < minW) {
        if (movesLeft) xy->x += w() - minW; // pull the left edge back; the right edge stays
        wh->x = minW;
    }
    if (h() < minH) {
        if (movesTop) xy->y += h() - minH;
        wh->y = minH;
    }
}

// Without a registration point the old offset is (0,0). For example, with xy (10,10) and p (4,4),
// xy becomes (6,6) and xy + reg stays (10,10).
void bRect::setRegPt(const bPoint &p) {
    if (!reg) reg = std::make_shared<bPoint>();
    xy->x += reg->x - p.x;
    xy->y += reg->y - p.y;
    reg->becomes(p);
}

bPointPtr bRect::regPt(bPointPtr p) const {
    // Without a registration point the given p is returned as is, which may be null.
    if (!reg) return p;
    if (!p) p = std::make_shared<bPoint>();
    p->becomes(*reg);
    return p;
}

bPointPtr bRect::loc(bPointPtr p) const {
    if (!reg) return p;
    if (!p) p = std::make_shared<bPoint>();
    p->isAdditionOf(*xy, *reg);
    return p;
}

void bRect::setLoc(const bPoint &p) {
    // Places the rectangle so that xy + reg equals p; without a registration point p is the
    // top-left.
    if (!reg)
        xy->becomes(p);
    else
        xy->isSubstractionOf(p, *reg);
}
