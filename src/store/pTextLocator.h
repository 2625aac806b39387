// pTextLocator.h — a position in laid-out text kept in a store (type code 103). The store holds the
// numbers; the text engine's locator copies them in before a save and out after a load, then
// recomputes its place (pleaseRefresh is set by every read).
#pragma once
#include "store/ddSerializable.h"

class pTextLocator : public ddSerializable {
public:
    static constexpr qint32 typeCode = 103;

    qint32 ch = 0;
    qint32 pgiNo = 0;
    qint32 wrapLine = 0;
    double h = 0;
    double x = 0;
    double y = 0;
    bool inactive = false;
    qint32 pleaseRefresh = 0;

    QString toStr() const;

    QString serializeDUMP() override { return toStr(); }
    QString serializeFIELDS() override;
    qint32 serializTYP() const override { return typeCode; }
    // Block (37 bytes): ch, pgiNo, wrapLine as longs; h, x, y as doubles; inactive as a byte.
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
