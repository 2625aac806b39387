// pParagStyle.h — a paragraph style kept in a store (type code 16), always written as version 101.
#pragma once
#include "store/ddSerializable.h"
#include "text/paragStyle.h"

class pParagStyle : public paragStyle, public ddSerializable {
public:
    static constexpr qint32 typeCode = 16;
    pParagStyle() = default;
    explicit pParagStyle(const paragStyle &s) : paragStyle(s) {}
    QString serializeDUMP() override { return toStr(); }
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
