// pTextStyle.h — a character style kept in a store (type code 15), always written as version 101.
#pragma once
#include "store/ddSerializable.h"
#include "text/textStyle.h"

class pTextStyle : public textStyle, public ddSerializable {
public:
    static constexpr qint32 typeCode = 15;
    pTextStyle() = default;
    explicit pTextStyle(const textStyle &s) : textStyle(s) {}
    QString serializeDUMP() override { return toStr(); }
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
