// pPlainString.h — a text kept in a store as a block (type code 6): a long byte count and UTF-8.
#pragma once
#include "store/ddSerializable.h"

class pPlainString : public ddSerializable {
public:
    static constexpr qint32 typeCode = 6;

    QString text;

    pPlainString() = default;
    explicit pPlainString(const QString &t) : text(t) {}

    QString serializeDUMP() override { return text; }
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;
};
