// bPointplex.h — one node of a Bezier outline: a point with optional incoming and outgoing handles.
#pragma once
#include "geometry/bPoint.h"

#include <QRgb>
#include <functional>

class bPointplex;
using bPointplexPtr = std::shared_ptr<bPointplex>;

class bPointplex : public bPoint {
public:
    // Handles are absolute positions; none means the handle sits on the node. A handle that is
    // cleared keeps its spare point, so toggling a handle never allocates.
    bPointPtr h1;
    bPointPtr h2;
    bPointPtr hideH1 = std::make_shared<bPoint>();
    bPointPtr hideH2 = std::make_shared<bPoint>();

    bPointplex() = default;
    bPointplex(double px, double py) : bPoint(px, py) {}
    bPointplex(const bPointplex &other); // a node with its own handle points
    bPointplex &operator=(const bPointplex &other);

    // The node itself.
    bPoint &pt() { return *this; }
    const bPoint &pt() const { return *this; }

    void setH1(double hx, double hy);
    void setH2(double hx, double hy);
    void clearH1() { h1.reset(); }
    void clearH2() { h2.reset(); }
    // The handle when set, else the node: curve evaluation reads handles through these.
    const bPoint &valH1() const { return h1 ? *h1 : pt(); }
    const bPoint &valH2() const { return h2 ? *h2 : pt(); }

    // Position and handles of another node (handles copied by value).
    void becomes(const bPointplex &other);
    // A plain position: the handles are cleared.
    void becomes(const bPoint &other) override;
    void becomes(double px, double py) override;

    // Moves the node and each present handle.
    void moveBy(double dx, double dy);

    // Draws the node (colour 0x990000) and its handles (incoming 0x009900, outgoing 0x000099)
    // through the caller's point-drawing operation.
    void pointDraw(const std::function<void(double x, double y, QRgb colour)> &drawPoint) const;

    QString toStr() const override;
};
