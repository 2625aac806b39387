// pShape.h — a Bezier shape kept in a store (type code 10). Its block counts nodes with one byte
// holding the highest index, so only shapes of 1 to 256 nodes can be stored: appending past that
// is refused, and a shape outside the range refuses to be written rather than be written wrongly.
#pragma once
#include "geometry/bShape.h"
#include "store/ddSerializable.h"

class pShape : public bShape, public ddSerializable {
public:
    static constexpr qint32 typeCode = 10;
    static constexpr int maxNodes = 256;

    pShape() = default;
    explicit pShape(const bShape &shape) : bShape(shape) {}
    // A stored copy of shape, or none when its node count cannot be stored.
    static std::shared_ptr<pShape> from(const bShape &shape);

    // Refuses (false) a missing node and the node past maxNodes.
    bool append(bPointplexPtr node);
    bool isStorable() const { return !line.empty() && line.size() <= size_t(maxNodes); }

    QString serializeDUMP() override;
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
