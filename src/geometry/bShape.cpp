// bShape.cpp — flattening Bezier outlines.
#include "geometry/bShape.h"

#include "base/trace.h"
#include "geometry/beziers.h"

#include <QElapsedTimer>

// The nodes are copied one by one, so the copy's nodes and handles are its own. Null nodes are
// dropped, and lineTemp is not copied.
bShape::bShape(const bShape &other) : polygon(other.polygon), privStamp(other.privStamp) {
    for (const auto &n : other.line)
        if (n) line.push_back(std::make_shared<bPointplex>(*n));
}

bShape &bShape::operator=(const bShape &other) {
    if (this == &other) return *this;
    line.clear();
    for (const auto &n : other.line)
        if (n) line.push_back(std::make_shared<bPointplex>(*n));
    lineTemp.clear();
    polygon = other.polygon;
    privStamp = other.privStamp;
    return *this;
}

void bShape::adjust(double angle, double scale) { adjust(angle, scale, beziers::BEZIER_RESOLUTION()); }

void bShape::adjust(double angle, double scale, qint32 steps) {
    // Clamped because steps divides 1.0 in calcCurve.
    if (steps < 1) steps = 1;
    lineTemp.clear();
    polygon.clear();
    // polygon[0] is a placeholder 0, and x, y pairs follow it; dump and moveTo read from index 1.
    // A line of one node leaves only the placeholder.
    polygon.push_back(0);
    bPoint rotated;
    for (const auto &n : line) {
        if (!n) continue;
        beziers::rotate(rotated, n->x, n->y, angle);
        // Each node is rotated before it is scaled, and its handles too, so the source line stays
        // unchanged.
        auto t = std::make_shared<bPointplex>(rotated.x * scale, rotated.y * scale);
        if (n->h1) {
            beziers::rotate(rotated, n->h1->x, n->h1->y, angle);
            t->setH1(rotated.x * scale, rotated.y * scale);
        }
        if (n->h2) {
            beziers::rotate(rotated, n->h2->x, n->h2->y, angle);
            t->setH2(rotated.x * scale, rotated.y * scale);
        }
        lineTemp.push_back(std::move(t));
    }
    const size_t count = lineTemp.size();
    for (size_t i = 0; i + 1 < count; ++i) {
        const bPointplex &a = *lineTemp[i];
        const bPointplex &b = *lineTemp[i + 1];
        // A segment is curved when either of its facing handles is set. A straight segment adds
        // its end node, and the first one its start too. A curved segment adds its start and
        // interior samples, and its end only when it is the last segment.
        if (a.h2 || b.h1) {
            calcCurve(a, b, steps, i + 2 == count);
        } else {
            if (i == 0) addpoly(a);
            addpoly(b);
        }
    }
}

void bShape::empty() {
    line.clear();
    polygon.clear();
}

// Cubic Bernstein form. A missing handle reads as the node itself through valH2 and valH1, so a
// one-handled segment still bends.
void bShape::calcCurve(const bPointplex &a, const bPointplex &b, qint32 steps, bool last) {
    addpoly(a);
    const bPoint &p0 = a;
    const bPoint &p1 = a.valH2();
    const bPoint &p2 = b.valH1();
    const bPoint &p3 = b;
    const double dt = 1.0 / steps;
    double t = 0;
    // Only interior samples come from this loop: steps 4 gives t = 0.25, 0.5 and 0.75, which is
    // three points.
    for (qint32 k = 1; k < steps; ++k) {
        t += dt; // a running parameter, as the drawing side's stamps were computed with
        const double u = 1 - t;
        const double c0 = u * u * u, c1 = 3 * t * u * u, c2 = 3 * t * t * u, c3 = t * t * t;
        polygon.push_back(c0 * p0.x + c1 * p1.x + c2 * p2.x + c3 * p3.x);
        polygon.push_back(c0 * p0.y + c1 * p1.y + c2 * p2.y + c3 * p3.y);
    }
    if (last) addpoly(b);
}

void bShape::dump() const {
    trace::put("polygon");
    QString xs = "x:", ys = "y:";
    // Starts at 1 to skip the placeholder.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        xs += bPoint::numberText(polygon[i]) + "   ";
        ys += bPoint::numberText(polygon[i + 1]) + "   ";
    }
    trace::put(xs);
    trace::put(ys);
}

void bShape::dumpLine() const {
    QString s;
    for (const auto &n : line)
        if (n) s += n->toStr();
    trace::put("The line of the shape ITSELF");
    trace::put(s);
}

void bShape::append(bPointplexPtr node) {
    if (node) line.push_back(std::move(node));
}

void bShape::pointDraw(const std::function<void(double, double, QRgb)> &drawPoint) const {
    for (const auto &n : line)
        if (n) n->pointDraw(drawPoint);
}

void bShape::moveTo(double dx, double dy) {
    // Shifts only the flattened polygon; the next adjust rebuilds it from line and drops this
    // offset.
    for (size_t i = 1; i + 1 < polygon.size(); i += 2) {
        polygon[i] += dx;
        polygon[i + 1] += dy;
    }
}

void bShape::stamp() {
    // The clock and last are shared by every shape, so stamps from all shapes rise together.
    static QElapsedTimer clock;
    static double last = 0;
    if (!clock.isValid()) clock.start();
    double now = double(clock.nsecsElapsed() / 1000);
    // Forced to rise strictly: two calls in the same microsecond give 500 and then 501.
    if (now <= last) now = last + 1;
    last = now;
    privStamp = now;
}

void bShape::addpoly(const bPoint &p) {
    polygon.push_back(p.x);
    polygon.push_back(p.y);
}
