// ddRef.cpp — result sets of store rows.
#include "store/ddRef.h"

#include "base/trace.h"

QString ddRef::obj() const {
    const ddIDPtr id = objID();
    return id ? id->nm() : QString();
}

QString ddRef::prp() const {
    // Each accessor answers empty or null when the cursor is outside the set or its entry has no
    // store.
    if (!validPosition(current) || !subset[current].dd) return {};
    const ddIDPtr id = subset[current].dd->getP(subset[current].row);
    return id ? id->nm() : QString();
}

ddValue ddRef::vlu() const {
    if (!validPosition(current) || !subset[current].dd) return {};
    return subset[current].dd->getV(subset[current].row);
}

ddIDPtr ddRef::objID() const {
    if (!validPosition(current) || !subset[current].dd) return nullptr;
    return subset[current].dd->getO(subset[current].row);
}

// The cursor moves before the test, so a loop reads entry 0 before its first call. With three
// entries, the calls answer false, false, then true.
bool ddRef::noMore() {
    ++current;
    return current >= subset.size();
}

void ddRef::empty() {
    subset.clear();
    current = 0;
    others = 0;
}

void ddRef::dump() const {
    trace::put(QStringLiteral("ddRef: %1 entries, current=%2 others=%3 lastUpdate=%4")
                   .arg(subset.size())
                   .arg(current)
                   .arg(others)
                   .arg(lastUpdate));
    for (const Entry &e : subset)
        if (e.dd) e.dd->dumpLine(e.row);
}

// The position is clamped to 0..count, so an out-of-range position prepends or appends instead of
// failing.
void ddRef::insertAt(int position, const ddDepotPtr &depot, int row) {
    subset.insert(qBound(0, position, int(subset.size())), Entry{depot, row});
}

// With others at 0, every entry after the first goes in at position 0, ahead of all the rest.
// lastUpdate always takes the given mark.
void ddRef::populate(const ddDepotPtr &depot, int row, qint32 mark) {
    if (subset.isEmpty())
        subset.append(Entry{depot, row});
    else
        insertAt(others, depot, row);
    lastUpdate = mark;
}

// Only a row index above 0 is added to the set, with that row's getC value as its mark. A null
// object, or one whose store is gone, gives refused without touching any store.
int ddRef::recordInsert(const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value) {
    const ddDepotPtr depot = obj ? obj->dd() : nullptr;
    if (!depot) return ddDepot::refused;
    const int row = depot->directAdd(obj, prp, value);
    if (row > 0) populate(depot, row, depot->getC(row));
    return row;
}

// Removing an entry before others moves others down by one, so it still marks the same entry.
// Nothing changes when the store refuses the delete.
bool ddRef::recordDelete(int position) {
    if (!validPosition(position) || !subset[position].dd) return false;
    const bool deleted = subset[position].dd->directDelete(subset[position].row);
    if (deleted) {
        if (position < others) others = qMax(0, others - 1);
        subset.removeAt(position);
    }
    return deleted;
}

// Every flagged entry must belong to the first entry's store. At the first entry that does not,
// the loop traces, dumps and stops, and the rows flagged before it keep their new flag.
void ddRef::markDead(bool dead) {
    if (subset.isEmpty()) return;
    const int n = others == 0 ? int(subset.size()) : qMin(others, int(subset.size()));
    const ddDepotPtr first = subset[0].dd;
    for (int i = 0; i < n; ++i) {
        if (subset[i].dd != first || !first) {
            trace::put(QStringLiteral("ddREF erreur majeure : bad seq OTHERS vs SELF data"));
            dump();
            return;
        }
        first->setDead(subset[i].row, dead);
    }
}
