// ddRawBlock.h — a value read from a file whose type code has no class here (yet): its code and
// block bytes are kept as they were read and written back unchanged.
#pragma once
#include "store/ddSerializable.h"

#include <QByteArray>

class ddRawBlock : public ddSerializable {
public:
    ddRawBlock() = default;
    ddRawBlock(qint32 code, QByteArray bytes) : code(code), bytes(std::move(bytes)) {}

    const QByteArray &data() const { return bytes; }

    QString serializeDUMP() override;
    qint32 serializTYP() const override { return code; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;

private:
    qint32 code = 0;
    QByteArray bytes;
};
