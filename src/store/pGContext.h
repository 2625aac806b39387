// pGContext.h — a graphics context kept in a store (type code 4): its rotation, offsets and zoom.
#pragma once
#include "geometry/bGContext.h"
#include "geometry/bPoint.h"
#include "store/ddSerializable.h"

class pGContext : public bGContext, public ddSerializable {
public:
    static constexpr qint32 typeCode = 4;

    bPoint wh; // not stored

    pGContext() = default;
    explicit pGContext(const bGContext &context) { becomes(context); }

    QString serializeDUMP() override { return toStr(); }
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    // Block: rot, sx, sy, z as doubles; offsets beyond the integer range are clamped.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
