// bGContext.h — zoom and scroll of a drawing: device = world × z + s. Shared by reference, so that
// changing a view's zoom or scroll changes every graphics bound to it. Also the point and rectangle
// mappings between world and device coordinates.
#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "geometry/bPoint.h"
#include "geometry/bRect.h"

class bGContext;
using bGContextPtr = std::shared_ptr<bGContext>;

class bGContext {
public:
    qint32 sx = 0; // device position of the world origin, pixels
    qint32 sy = 0;
    double z = 1.0;   // device pixels per world unit
    double rot = 1.0; // carried along; no drawing reads it

    bGContext() = default;
    bGContext(qint32 px, qint32 py, double zoom) : sx(px), sy(py), z(zoom) {}

    void becomes(const bGContext &other);
    void dump() const;
    QString toStr() const; // "[ZOOM = z  sx = sx  sy = sy]"
    void add(const bGContext &other);
    // Self := a combined with b as in add; a copy of the one given; unchanged when neither is.
    void becomesAdd(const bGContext *a, const bGContext *b);
};

namespace mathAndGraphics {
// In place and returned; a missing context is the identity.
bPoint &world2pix(bPoint &p, const bGContext *ctx);
bRect &world2pixRect(bRect &r, const bGContext *ctx);
// p given in device pixels becomes world coordinates; nothing without a context.
bPoint &mouse2world(bPoint &p, const bGContext *ctx);
} // namespace mathAndGraphics
