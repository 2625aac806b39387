// ddID.h — an identifier of a store: a number and a name that belong to one store. Positive numbers
// are user identifiers, negative ones system identifiers, whose stored name begins with "•"; an
// anonymous system identifier has no name. Rows hold identifiers by shared pointer, so an identifier
// that becomes another (a merge by renaming) changes every row that holds it.
#pragma once
#include "store/ddSerializable.h"

#include <QString>
#include <memory>

class ddDepot;

class ddID : public ddSerializable {
public:
    static constexpr qint32 typeCode = -1;
    static const QString systemMark; // "•"

    ddID() = default;
    ddID(ddDepot &depot, qint32 no, const QString &name = {});

    qint32 no() const { return number; }
    const QString &nm() const { return storedName; } // the stored name, with "•" for system names
    QString name() const;                            // the name without the system mark
    bool isSystem() const { return number < 0; }
    bool isAnonymous() const { return storedName.isEmpty(); }
    std::shared_ptr<ddDepot> dd() const { return depot.lock(); }
    bool belongsTo(const ddDepot &store) const;

    // Takes the store, number and name of other: every row holding this object now refers to it.
    void becomes(const ddID &other);
    void setName(const QString &name) { storedName = name; } // the store's renaming only

    bool operator==(const ddID &other) const { return this == &other || number == other.number; }
    bool operator==(qint32 n) const { return number == n; }
    QString toString() const { return QStringLiteral("<%1:%2>").arg(number).arg(storedName); }

    QString serializeDUMP() override { return toString(); }
    qint32 serializTYP() const override { return typeCode; }
    bool serializeREAD(ddDepot &store, qint32 n, ddStreamReader *stream) override;
    bool serializeWRITE(ddDepot &, ddStreamWriter &) override { return true; }
    qint32 serializeVALUE() const override { return number; }

private:
    friend class ddDepot;
    std::weak_ptr<ddDepot> depot;
    quint64 depotKey = 0; // the owning store's key, valid even while that store is being built
    qint32 number = 0;
    quint32 slot = 0; // its entry in the owning store's table of identifiers held by rows (0: none yet)
    QString storedName;
};
using ddIDPtr = std::shared_ptr<ddID>;

// Equal when both are the same identifier or have the same number; none is equal to nothing
// (sameIDorNone: two nones are equal).
bool sameID(const ddIDPtr &a, const ddIDPtr &b);
bool sameIDorNone(const ddIDPtr &a, const ddIDPtr &b);
