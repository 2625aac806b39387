// pClassID.h — the four-character class code of a stored object.
#pragma once
#include "store/ddSerializable.h"

#include <QByteArray>

class pClassID : public ddSerializable {
public:
    static constexpr qint32 typeCode = 5;

    pClassID() = default;
    // Keeps the first four characters; a character beyond Latin-1 becomes '?'.
    explicit pClassID(const QString &code);

    QString k4() const { return QString::fromLatin1(code); }
    bool operator==(const pClassID &other) const; // letter case ignored

    QString serializeDUMP() override { return "[" + k4() + "]"; }
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &depot, ddStreamWriter &stream) override;

private:
    QByteArray code;
};
