// bGContext.cpp — zoom and scroll of a drawing.
#include "geometry/bGContext.h"

#include "base/trace.h"
#include "geometry/mathAndGraphics.h"

// All four fields are copied, rot included.
void bGContext::becomes(const bGContext &other) {
    sx = other.sx;
    sy = other.sy;
    z = other.z;
    rot = other.rot;
}

void bGContext::dump() const { trace::put("bGContext=" + toStr()); }

QString bGContext::toStr() const {
    return "[ZOOM = " + QString::number(z) + "  sx = " + QString::number(sx) +
           "  sy = " + QString::number(sy) + "]";
}

// Scroll and rot add up while zoom multiplies: z 2 combined with z 1.5 gives 3.
void bGContext::add(const bGContext &other) {
    rot += other.rot;
    sx += other.sx;
    sy += other.sy;
    z *= other.z;
}

void bGContext::becomesAdd(const bGContext *a, const bGContext *b) {
    if (a && b) {
        const bGContext ca = *a, cb = *b; // self may be a or b
        becomes(ca);
        add(cb);
    } else if (a) {
        becomes(*a);
    } else if (b) {
        becomes(*b);
    }
}

namespace mathAndGraphics {
bPoint &world2pix(bPoint &p, const bGContext *ctx) {
    if (ctx) {
        // Each coordinate uses its own scroll with the same zoom.
        p.x = world2pixValue(p.x, ctx->sx, ctx->z);
        p.y = world2pixValue(p.y, ctx->sy, ctx->z);
    }
    return p;
}

bRect &world2pixRect(bRect &r, const bGContext *ctx) {
    if (ctx) {
        r.setX(world2pixValue(r.x(), ctx->sx, ctx->z));
        r.setY(world2pixValue(r.y(), ctx->sy, ctx->z));
        // Width and height are only scaled, since a scroll moves a rectangle without changing its
        // size.
        r.setW(r.w() * ctx->z);
        r.setH(r.h() * ctx->z);
    }
    return r;
}

bPoint &mouse2world(bPoint &p, const bGContext *ctx) {
    if (ctx) {
        // Back from device pixels with the same scroll and zoom as world2pix.
        p.x = pix2worldValue(p.x, ctx->sx, ctx->z);
        p.y = pix2worldValue(p.y, ctx->sy, ctx->z);
    }
    return p;
}
} // namespace mathAndGraphics
