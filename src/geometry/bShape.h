// bShape.h — an open outline of Bezier nodes and the polygon it flattens to for drawing.
#pragma once
#include "geometry/bPointplex.h"

#include <vector>

class bShape;
using bShapePtr = std::shared_ptr<bShape>;

class bShape {
public:
    std::vector<bPointplexPtr> line;     // the shape's own nodes, in drawing order
    std::vector<bPointplexPtr> lineTemp; // the nodes after the last rotation and scaling
    // The flattened outline: element 0 is a placeholder 0, then x1, y1, x2, y2, ... (x values at odd
    // indexes), the layout the drawing side's polygon operations expect.
    std::vector<double> polygon;
    double privStamp = 0;

    bShape() = default;
    bShape(const bShape &other); // copies the nodes, not shares them
    bShape &operator=(const bShape &other);
    virtual ~bShape() = default;

    // Rebuilds lineTemp and polygon: angle in radians about the origin, then scale, then curves
    // flattened in `steps` steps per curved segment (at least 1).
    void adjust(double angle, double scale, qint32 steps);
    void adjust() { adjust(0, 1); }
    void adjust(double angle) { adjust(angle, 1); }
    void adjust(double angle, double scale);
    void empty();
    // Appends the flattened cubic from a to b; last tells whether b ends the outline.
    void calcCurve(const bPointplex &a, const bPointplex &b, qint32 steps, bool last);
    void dump() const;
    void dumpLine() const;
    void append(bPointplexPtr node);
    void pointDraw(const std::function<void(double x, double y, QRgb colour)> &drawPoint) const;
    // Translates the flattened polygon only; line is unchanged.
    void moveTo(double dx, double dy);
    // Marks the shape changed: a value of the microsecond clock, always above the previous stamp.
    void stamp();
    double stampValue() const { return privStamp; }
    void addpoly(const bPoint &p);
};
