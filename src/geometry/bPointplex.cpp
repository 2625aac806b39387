// bPointplex.cpp — Bezier nodes.
#include "geometry/bPointplex.h"

// The base copy takes x and y. hideH1 and hideH2 are new spare points from their initialisers, and
// the handles are set into them, so no handle point is shared with other.
bPointplex::bPointplex(const bPointplex &other) : bPoint(other) {
    if (other.h1) setH1(other.h1->x, other.h1->y);
    if (other.h2) setH2(other.h2->x, other.h2->y);
}

bPointplex &bPointplex::operator=(const bPointplex &other) {
    if (this != &other) becomes(other);
    return *this;
}

// A handle is attached by pointing h1 at the spare point, so setting a handle again after clearH1
// reuses that point without allocating.
void bPointplex::setH1(double hx, double hy) {
    if (!h1) h1 = hideH1;
    h1->becomes(hx, hy);
}

void bPointplex::setH2(double hx, double hy) {
    if (!h2) h2 = hideH2;
    h2->becomes(hx, hy);
}

// Handle values are copied into this node's own spare points; a handle absent in other is cleared
// here too.
void bPointplex::becomes(const bPointplex &other) {
    x = other.x;
    y = other.y;
    if (other.h1)
        setH1(other.h1->x, other.h1->y);
    else
        h1.reset();
    if (other.h2)
        setH2(other.h2->x, other.h2->y);
    else
        h2.reset();
}

// Routed through the coordinate form, so a node given a plain bPoint loses both handles.
void bPointplex::becomes(const bPoint &other) { becomes(other.x, other.y); }

void bPointplex::becomes(double px, double py) {
    x = px;
    y = py;
    h1.reset();
    h2.reset();
}

// Handles are absolute positions, so each present one is moved by the same offset.
void bPointplex::moveBy(double dx, double dy) {
    x += dx;
    y += dy;
    if (h1) {
        h1->x += dx;
        h1->y += dy;
    }
    if (h2) {
        h2->x += dx;
        h2->y += dy;
    }
}

void bPointplex::pointDraw(const std::function<void(double, double, QRgb)> &drawPoint) const {
    if (!drawPoint) return;
    drawPoint(x, y, 0x990000);
    if (h1) drawPoint(h1->x, h1->y, 0x009900);
    if (h2) drawPoint(h2->x, h2->y, 0x000099);
}

// For example, node (1,2) with only h2 at (3,4) gives "[1,2 / nil / 3,4] ".
QString bPointplex::toStr() const {
    QString s = "[" + numberText(x) + "," + numberText(y);
    for (const bPointPtr &hd : {h1, h2}) {
        if (hd)
            s += " / " + numberText(hd->x) + "," + numberText(hd->y);
        else
            s += " / nil";
    }
    return s + "] ";
}
