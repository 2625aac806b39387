// ddID.cpp — identifiers of a store.
#include "store/ddID.h"

#include "store/ddDepot.h"

// A single bullet character; name() strips exactly this length from the front of a stored name.
const QString ddID::systemMark = QString(QChar(0x2022));

ddID::ddID(ddDepot &store, qint32 no, const QString &name)
    : depot(store.weak_from_this()), depotKey(store.storeKey()), number(no), storedName(name) {}

QString ddID::name() const {
    return storedName.startsWith(systemMark) ? storedName.mid(systemMark.size()) : storedName;
}

bool ddID::belongsTo(const ddDepot &store) const { return store.owns(*this); }

// Store, key, number and name are copied, but slot is kept, so this object stays at its own entry
// in its store's table.
void ddID::becomes(const ddID &other) {
    depot = other.depot;
    depotKey = other.depotKey;
    number = other.number;
    storedName = other.storedName;
}

// Binds the identifier to the reading store and takes n as its number, leaving the name as it was;
// readIdentifier passes 0 for a new anonymous identifier.
bool ddID::serializeREAD(ddDepot &store, qint32 n, ddStreamReader *) {
    depot = store.weak_from_this();
    depotKey = store.storeKey();
    number = n;
    return true;
}

bool sameID(const ddIDPtr &a, const ddIDPtr &b) { return a && b && *a == *b; }
bool sameIDorNone(const ddIDPtr &a, const ddIDPtr &b) { return (!a && !b) || sameID(a, b); }
