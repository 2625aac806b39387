// ddStuff.cpp — the row group of one stored object.
#include "store/ddStuff.h"

ddDepotPtr ddStuff::store() const { return ownerID ? ownerID->dd() : nullptr; }

ddIDPtr ddStuff::property(const QString &name) const {
    const ddDepotPtr depot = store();
    return depot ? depot->asSYSID(name) : nullptr;
}

// Entries whose row was deleted have no property and are passed over.
int ddStuff::find(const ddIDPtr &prp, int from) const {
    if (!prp) return -1;
    for (int i = qMax(0, from); i < subset.size(); ++i) {
        const Entry &e = subset[i];
        if (e.dd && sameID(e.dd->getP(e.row), prp)) return i;
    }
    return -1;
}

void ddStuff::setGather(const ddIDPtr &owner) {
    ownerID = owner;
    gather();
}

// Refills the group from the depot's search for the owner, with this group passed as its target;
// without a store the group stays empty.
void ddStuff::gather() {
    empty();
    if (const ddDepotPtr depot = store()) depot->search(nullptr, this, ownerID, 0, ddValue(), 0, ddValue());
}

ddValue ddStuff::at(const QString &name) {
    if (!ownerID) return {};
    const int i = find(property(name));
    return i < 0 ? ddValue() : subset[i].dd->getV(subset[i].row);
}

// A missing value is stored as the default, so the next read finds it. A none default answers none
// and writes nothing. The default is answered even when setAt fails.
ddValue ddStuff::at(const QString &name, const ddValue &defaultValue) {
    const ddValue value = at(name);
    if (!value.isNone() || defaultValue.isNone()) return value;
    setAt(name, defaultValue);
    return defaultValue;
}

bool ddStuff::setAt(const QString &name, const ddValue &value) {
    const ddDepotPtr depot = store();
    const ddIDPtr prp = property(name);
    if (!depot || !prp) return false;
    const int i = find(prp);
    if (i >= 0) {
        const Entry &e = subset[i];
        if (!e.dd->setV(e.row, value)) return false;
        // lastUpdate follows the group's own change, so isUpToDate does not report it as news.
        lastUpdate = e.dd->getC(e.row);
        return true;
    }
    const int row = depot->directAdd(ownerID, prp, value);
    if (row <= 0) return false;
    // One of the owner's own rows: counted with them, so that markDead reaches it too.
    insertAt(0, depot, row);
    ++others;
    lastUpdate = depot->getC(row);
    return true;
}

// A value at name that is not an identifier is replaced by a new system identifier. The identifier
// is answered only once it is stored.
ddIDPtr ddStuff::asIDat(const QString &name) {
    if (const ddIDPtr id = at(name).id()) return id;
    const ddDepotPtr depot = store();
    if (!depot) return nullptr;
    const ddIDPtr id = depot->asIDsystem();
    return setAt(name, id) ? id : nullptr;
}

int ddStuff::insert(const QString &name, const ddValue &value) {
    return recordInsert(ownerID, property(name), value);
}

ddValue ddStuff::remove(const QString &name) {
    const int i = find(property(name));
    if (i < 0) return {};
    const Entry &e = subset[i];
    const ddValue old = e.dd->getV(e.row);
    // The entry stays in the group; find passes over it afterwards as a deleted row.
    e.dd->directDelete(e.row);
    return old;
}

// Values compare with ddValue equality, so texts match regardless of letter case. Only the first
// matching row is deleted.
bool ddStuff::remove(const QString &name, const ddValue &value) {
    const ddIDPtr prp = property(name);
    for (int i = find(prp); i >= 0; i = find(prp, i + 1)) {
        const Entry &e = subset[i];
        if (e.dd->getV(e.row) == value) return e.dd->directDelete(e.row);
    }
    return false;
}

void ddStuff::loopStart(const QString &name) {
    loopTag = property(name);
    loopIndex = 0;
}

ddValue ddStuff::loopNext() {
    const int i = find(loopTag, loopIndex);
    if (i < 0) {
        loopTag = nullptr;
        // Moving loopIndex past the end keeps later calls answering none until loopStart.
        loopIndex = int(subset.size());
        return {};
    }
    loopIndex = i + 1;
    return subset[i].dd->getV(subset[i].row);
}

void ddStuff::scanStart() {
    loopTag = nullptr;
    loopIndex = -1;
    current = -1;
}

// scanNext shares loopIndex with loopNext, so mixing a loop and a scan disturbs both. At the end,
// -999 makes scanWhatProp answer none.
ddValue ddStuff::scanNext() {
    // Entries of deleted rows are passed over.
    for (int i = qMax(0, current + 1); i < subset.size(); ++i) {
        const Entry &e = subset[i];
        if (e.dd && !e.dd->isDead(e.row) && e.dd->getP(e.row)) {
            current = i;
            loopIndex = i;
            return e.dd->getV(e.row);
        }
    }
    current = int(subset.size());
    loopIndex = -999;
    return {};
}

ddIDPtr ddStuff::scanWhatProp() const {
    if (loopIndex < 0 || loopIndex >= subset.size()) return nullptr;
    const Entry &e = subset[loopIndex];
    return e.dd ? e.dd->getP(e.row) : nullptr;
}

// For example, with lastUpdate 5 and a row marked 8, the first call answers false and records 8,
// and the next call answers true.
bool ddStuff::isUpToDate() {
    qint32 highest = 0;
    for (const Entry &e : subset)
        if (e.dd) highest = qMax(highest, e.dd->getC(e.row));
    if (highest > lastUpdate) {
        lastUpdate = highest;
        return false;
    }
    return true;
}

// The owner's rows go to the front and are counted in others. Every other row goes right after
// them, at index others.
void ddStuff::populate(const ddDepotPtr &depot, int row, qint32 mark) {
    const ddIDPtr obj = depot ? depot->getO(row) : nullptr;
    if (!obj) return;
    if (sameID(obj, ownerID)) {
        insertAt(0, depot, row);
        ++others;
    } else {
        insertAt(others, depot, row);
    }
    lastUpdate = qMax(lastUpdate, mark);
}
