// ddRef.h — a result set of store rows with a cursor: what a query fills, and the base of the row
// group of one object (ddStuff). Entries are (store, row index); the set keeps its stores alive.
#pragma once
#include "store/ddDepot.h"

#include <QList>

class ddRef {
public:
    struct Entry {
        ddDepotPtr dd;
        int row = 0;
    };

    ddRef() = default;
    virtual ~ddRef() = default;

    // The entry at the cursor.
    QString obj() const; // stored name of the object identifier
    QString prp() const; // stored name of the property identifier
    ddValue vlu() const;
    ddIDPtr objID() const;
    // Advances the cursor, then answers whether it is past the last entry.
    bool noMore();
    void rewind() { current = 0; }
    void empty();
    void dump() const;

    // Adds an entry: appended to an empty set, otherwise inserted before position others.
    virtual void populate(const ddDepotPtr &depot, int row, qint32 mark);
    // Adds a row (obj, prp, value) to the identifiers' store and the entry to the set; answers the
    // row's index or ddDepot::refused.
    int recordInsert(const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value);
    bool recordDelete(int position);
    // Sets the dead flag of the rows of the first others entries (all when others is 0).
    void markDead(bool dead);

    int count() const { return int(subset.size()); }
    const Entry &entry(int position) const { return subset[position]; }
    int cursor() const { return current; }
    int othersPosition() const { return others; }
    qint32 lastUpdateMark() const { return lastUpdate; }

protected:
    bool validPosition(int position) const { return position >= 0 && position < subset.size(); }
    void insertAt(int position, const ddDepotPtr &depot, int row);

    QList<Entry> subset;
    int current = 0;
    int others = 0;
    qint32 lastUpdate = 0;
};
