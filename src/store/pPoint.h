// pPoint.h — a point kept in a store (type code 2): x then y as doubles.
#pragma once
#include "geometry/bPoint.h"
#include "store/ddSerializable.h"

class pPoint : public bPoint, public ddSerializable {
public:
    static constexpr qint32 typeCode = 2;

    pPoint() = default;
    pPoint(double px, double py) : bPoint(px, py) {}
    explicit pPoint(const bPoint &p) : bPoint(p) {}

    QString serializeDUMP() override;
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
