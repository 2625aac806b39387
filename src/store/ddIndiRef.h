// ddIndiRef.h — a value that points at another row of the store by its row number.
#pragma once
#include "store/ddSerializable.h"

#include <memory>

class ddIndiRef : public ddSerializable {
public:
    static constexpr qint32 typeCode = -2;

    ddIndiRef() = default;
    ddIndiRef(ddDepot &depot, qint32 rec);

    // The referenced row number, which is written to the file as this very number
    // (serializeVALUE); nothing checks it against the store when it is set.
    qint32 rec = 0;
    std::shared_ptr<ddDepot> dd() const { return depot.lock(); }

    bool operator==(const ddIndiRef &other) const { return this == &other || rec == other.rec; }

    QString serializeDUMP() override;
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &depot, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &, ddStreamWriter &) override { return true; }
    qint32 serializeVALUE() const override { return rec; }

private:
    // Held weakly, so a reference inside a store does not keep that store alive; dd() returns null
    // once the store is gone.
    std::weak_ptr<ddDepot> depot;
};
