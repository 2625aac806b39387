// pGContext.h — a graphics context's zoom, offsets and size kept in a store (type code 4).
// It holds the numbers only, so that the store needs nothing from the drawing side; a graphics
// context copies them in and out.
#pragma once
#include "geometry/bPoint.h"
#include "store/ddSerializable.h"

class pGContext : public ddSerializable {
public:
    static constexpr qint32 typeCode = 4;

    qint32 sx = 0;
    qint32 sy = 0;
    double z = 1.0;
    double rot = 1.0;
    bPoint wh; // not stored

    // "[ZOOM = z  sx = sx  sy = sy]", the graphics context's own text form.
    QString toStr() const;

    QString serializeDUMP() override { return toStr(); }
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    // Block: rot, sx, sy, z as doubles; offsets beyond the integer range are clamped.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
