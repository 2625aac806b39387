// ddIndiRef.cpp — references to rows.
#include "store/ddIndiRef.h"

#include "base/trace.h"
#include "store/ddDepot.h"

ddIndiRef::ddIndiRef(ddDepot &store, qint32 record) : rec(record), depot(store.weak_from_this()) {}

QString ddIndiRef::serializeDUMP() { return QStringLiteral("ref(%1)").arg(rec); }

bool ddIndiRef::serializeREAD(ddDepot &store, qint32 n, ddStreamReader *) {
    depot = store.weak_from_this();
    rec = n;
    // A forward reference is normal while reading; the reference is kept all the same.
    if (!store.isValidRecord(n))
        trace::put(QStringLiteral("ERREUR: ddIndiRef.fromStr(%1) record inexistant?").arg(n));
    return true;
}
