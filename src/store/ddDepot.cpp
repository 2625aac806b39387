// ddDepot.cpp — the object store.
#include "store/ddDepot.h"

#include "base/trace.h"
#include "store/BinaryFile.h"
#include "store/ddIndiRef.h"
#include "store/ddRef.h"
#include "store/ddStoreFormat.h"
#include "store/ddUtils.h"
#include "store/fileUtilsStreams.h"

#include <atomic>
#include <cstring>
#include <limits>

namespace {
// Each store takes the next key when it is made, so no two stores in the process share one; owns()
// compares an identifier's depotKey with this key. The counter is atomic, so stores made on
// different threads still get different keys.
std::atomic<quint64> nextStoreKey{1};

// nm2id is keyed by the case-folded name, so "Color" and "COLOR" find the same identifier.
QString nameKey(const QString &name) { return name.toCaseFolded(); }

// A plain value read from a file: its text when the bytes are UTF-8. The plain conversion is the quick
// one but drops a leading byte order mark, which a text read from a file keeps.
QString fileText(QByteArrayView bytes) {
    // Only bytes that begin with the three-byte UTF-8 mark take the slower conversion.
    if (bytes.startsWith("\xEF\xBB\xBF")) return fileUtils::textOfUtf8(bytes);
    return QString::fromUtf8(bytes);
}

// Reuses the place most recently given up, if there is one; otherwise appends. Example: places of
// size 3 with free {1} writes at 1 and answers 1; with free empty it appends and answers 3.
template <class T> quint32 placeIn(std::vector<T> &places, std::vector<quint32> &free, const T &value) {
    if (free.empty()) {
        places.push_back(value);
        return quint32(places.size() - 1);
    }
    const quint32 at = free.back();
    free.pop_back();
    places[at] = value;
    return at;
}
} // namespace

// Row 0 and entry 0 are placeholders: validRow starts at 1, and idOf(0) answers a null identifier,
// which is how a row says "no object" or "no property".
ddDepot::ddDepot() : key(nextStoreKey++) {
    rows.emplace_back();
    idTable.emplace_back();
}

// Rows ----------------------------------------------------------------------------------------------

ddValue ddDepot::getV(int row) const { return validRow(row) ? valueOf(rows[row]) : ddValue(); }
// An object entry of 0, as in a blanked row, gives a null identifier.
ddIDPtr ddDepot::getO(int row) const { return validRow(row) ? idOf(rows[row].obj) : nullptr; }
ddIDPtr ddDepot::getP(int row) const { return validRow(row) ? idOf(rows[row].prp) : nullptr; }
qint32 ddDepot::getN(int row) const { return validRow(row) ? rows[row].no : 0; }
qint32 ddDepot::getT(int row) const { return validRow(row) ? rows[row].typ : 0; }
qint32 ddDepot::getC(int row) const { return validRow(row) ? rows[row].chg : 0; }
// An out-of-range row is never dead.
bool ddDepot::isDead(int row) const { return validRow(row) && rows[row].dead; }

// Touches neither the change mark nor lastCHANGED.
void ddDepot::setDead(int row, bool dead) {
    if (validRow(row)) rows[row].dead = dead;
}

// The new row holds nothing yet; callers hold the value next. Neither rowOfNo nor rowsOfObj is
// updated here: getRECORD and catchUpObjIndex take appended rows in when they next run.
int ddDepot::appendRow(qint32 no, quint32 obj, quint32 prp, qint32 typ, qint32 chg) {
    const int index = int(rows.size());
    rows.push_back(Row{no, typ, chg, obj, 0, prp, quint32(Held::None), false});
    return index;
}

// A FileText row is decoded from the arena on every read, and a FileBytes row is copied, so
// reading such a value costs a conversion each time.
ddValue ddDepot::valueOf(const Row &r) const {
    switch (r.kind()) {
    case Held::None:
        break;
    case Held::Identifier:
        return idOf(r.at);
    case Held::Object:
        return objects[r.at];
    case Held::Plain:
        return plains[r.at];
    case Held::FileText:
        return fileText(arenaBytes(r.at));
    case Held::FileBytes:
        return arenaBytes(r.at).toByteArray();
    }
    return {};
}

// Only Object and Plain places go back to a free list. Identifier entries stay in idTable, and
// arena bytes stay until the store is emptied. Resetting the place drops the store's reference to
// the object now, not when the place is reused.
void ddDepot::release(Row &r) {
    if (r.kind() == Held::Object) {
        objects[r.at].reset();
        freeObjects.push_back(r.at);
    } else if (r.kind() == Held::Plain) {
        plains[r.at] = QVariant();
        freePlains.push_back(r.at);
    }
    r.setKind(Held::None);
    r.at = 0;
}

// Release comes first, so the place just given up can be reused at once for the new value.
void ddDepot::hold(Row &r, const ddValue &value) {
    release(r);
    if (value.isNone()) return;
    if (!value.isObject()) {
        r.setKind(Held::Plain);
        r.at = placeIn(plains, freePlains, value.variant());
        return;
    }
    // The type code is checked before the dynamic_cast, so other value objects skip the cast.
    const std::shared_ptr<ddSerializable> &object = value.object();
    // An identifier of another store is held as any object: its entry belongs to its own store.
    const auto *id =
        object->serializTYP() == ddID::typeCode ? dynamic_cast<const ddID *>(object.get()) : nullptr;
    if (id && owns(*id)) {
        r.setKind(Held::Identifier);
        r.at = entryOf(std::static_pointer_cast<ddID>(object));
        return;
    }
    r.setKind(Held::Object);
    r.at = placeIn(objects, freeObjects, object);
}

// The bytes are appended, with their length in front, before the old value is released. Example:
// with a 10-byte arena, "abc" puts its length at 10..13 and its bytes at 14..16, sets at to 10,
// and leaves the arena at 17 bytes. The limit keeps every offset within the 32-bit at field.
bool ddDepot::holdFileBytes(Row &r, QByteArrayView bytes) {
    const size_t offset = texts.size();
    if (offset + sizeof(quint32) + size_t(bytes.size()) > std::numeric_limits<quint32>::max()) return false;
    const quint32 length = quint32(bytes.size());
    texts.resize(offset + sizeof length + size_t(bytes.size()));
    std::memcpy(texts.data() + offset, &length, sizeof length);
    if (!bytes.isEmpty())
        std::memcpy(texts.data() + offset + sizeof length, bytes.data(), size_t(bytes.size()));
    release(r);
    r.setKind(bytes.isValidUtf8() ? Held::FileText : Held::FileBytes);
    r.at = quint32(offset);
    return true;
}

// The length is read in the same native byte order that holdFileBytes wrote it. The view points
// into texts, so if a later append makes that vector reallocate, the view is left pointing at
// freed memory.
QByteArrayView ddDepot::arenaBytes(quint32 offset) const {
    quint32 length = 0;
    std::memcpy(&length, texts.data() + offset, sizeof length);
    return QByteArrayView(texts.data() + offset + sizeof length, qsizetype(length));
}

// The identifier's slot is trusted only when idTable holds that very pointer there. A slot left
// from an emptied table, or one that points at another identifier, gets a fresh entry instead.
quint32 ddDepot::entryOf(const ddIDPtr &id) {
    if (!id) return 0;
    // An identifier kept from before the store was emptied, or never held by a row, has no entry
    // here (its number may now be another's): it takes a new one.
    if (id->slot < idTable.size() && idTable[id->slot] == id) return id->slot;
    // An entry past 2^28 would not fit the row's 28-bit property field.
    if (idTable.size() >= entryLimit) {
        trace::put(QStringLiteral("ddDepot: no entry left for %1").arg(id->toString()));
        return 0;
    }
    id->slot = quint32(idTable.size());
    idTable.push_back(id);
    return id->slot;
}

// The row takes the next row number and a fresh change mark, which also becomes lastMrk.
int ddDepot::directAdd(const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value) {
    if (!obj || !prp || !owns(*obj) || !owns(*prp)) return refused;
    const quint32 objEntry = entryOf(obj), prpEntry = entryOf(prp);
    if (objEntry == 0 || prpEntry == 0) return refused;
    const qint32 mark = ddUtils::markChg();
    const int index = appendRow(++nextNO, objEntry, prpEntry, value.typeCode(), mark);
    hold(rows[size_t(index)], value);
    lastCHANGED = mark;
    return index;
}

// A null obj or prp keeps the row's current one; only a blanked row (number deadNo) must be given
// both.
bool ddDepot::directUpdate(int row, const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value) {
    if (!validRow(row)) return false;
    if ((obj && !owns(*obj)) || (prp && !owns(*prp))) return false;
    Row &r = rows[row];
    const ddIDPtr newObj = obj ? obj : idOf(r.obj);
    const ddIDPtr newPrp = prp ? prp : idOf(r.prp);
    const bool blanked = r.no == deadNo;
    // A deleted row lost its object and property; reviving it without both would keep a row that
    // the next save skips, losing the value without a word.
    if (blanked && (!newObj || !newPrp)) return false;
    const quint32 objEntry = entryOf(newObj), prpEntry = entryOf(newPrp);
    if ((newObj && objEntry == 0) || (newPrp && prpEntry == 0)) return false;
    // The object index lists this row under its old object, so the whole index is dropped and is
    // rebuilt on the next object-only search.
    if (!sameID(idOf(r.obj), newObj)) resetObjIndex();
    r.obj = objEntry;
    r.prp = prpEntry;
    // A none value keeps both the held value and its type code.
    if (!value.isNone()) {
        hold(r, value);
        r.typ = value.typeCode();
    }
    // Example: with indexedUpTo 5, a revived row 3 is entered in rowOfNo now; a revived row 7 is
    // left for getRECORD's scan to find.
    if (blanked) {
        r.no = ++nextNO;
        if (row < indexedUpTo) rowOfNo.insert(r.no, row);
    }
    r.dead = false;
    r.chg = ddUtils::markChg();
    lastCHANGED = r.chg;
    return true;
}

// The number's entry is erased only when it points at this row, since it may name an earlier row
// with the same number. The blank row keeps its place in rowsOfObj; search skips it because it is
// dead.
bool ddDepot::directDelete(int row) {
    if (!validRow(row)) return false;
    Row &r = rows[row];
    const auto it = rowOfNo.find(r.no);
    if (it != rowOfNo.end() && it.value() == row) rowOfNo.erase(it);
    release(r);
    r = Row{deadNo, 0, ddUtils::markChg(), 0, 0, 0, quint32(Held::None), true};
    lastCHANGED = r.chg;
    return true;
}

// Clears a dead flag set by setDead, so such a row comes back to life; lastCHANGED stays as it
// was.
bool ddDepot::setV(int row, const ddValue &value) {
    if (!validRow(row)) return false;
    Row &r = rows[row];
    if (r.no == deadNo) {
        trace::put(QStringLiteral("ddDepot.setV: row %1 was deleted, value refused").arg(row));
        return false;
    }
    hold(r, value);
    r.typ = value.typeCode();
    r.dead = false;
    r.chg = ddUtils::markChg();
    return true;
}

// The placeholders at index 0 are restored. The key is kept, so identifiers made before still pass
// owns() and get new entries through entryOf. lastCHANGED is not reset here.
void ddDepot::directEmptyAll() {
    rows.clear();
    rows.emplace_back();
    idTable.clear();
    idTable.emplace_back();
    objects.clear();
    freeObjects.clear();
    plains.clear();
    freePlains.clear();
    texts.clear();
    rowOfNo.clear();
    indexedUpTo = 1;
    resetObjIndex();
    nm2id.clear();
    id2nm.clear();
    named.clear();
    nextID = nextSYSID = nextNO = 0;
}

// Identifiers ---------------------------------------------------------------------------------------

ddIDPtr ddDepot::makeID(qint32 no, const QString &name) {
    // Registering a number that is already present replaces the identifier held under it in id2nm.
    auto id = std::make_shared<ddID>(*this, no, name);
    id2nm.insert(no, id);
    if (!name.isEmpty()) registerName(id);
    return id;
}

void ddDepot::registerName(const ddIDPtr &id) {
    nm2id.insert(nameKey(id->nm()), id);
    named.push_back(id);
}

// The name key is erased only when it still maps to this identifier. std::erase removes every
// occurrence from the registration list.
void ddDepot::unregisterName(const ddIDPtr &id) {
    const auto it = nm2id.find(nameKey(id->nm()));
    if (it != nm2id.end() && it.value() == id) nm2id.erase(it);
    std::erase(named, id);
}

// System numbers count down from 0 and user numbers count up. Example: reading 17 with nextID 5
// makes the next asID give 18; reading -3 with nextSYSID -1 makes the next system identifier -4.
void ddDepot::followCounters(qint32 no) {
    if (no < nextSYSID) nextSYSID = no;
    if (no > nextID) nextID = no;
}

// The limit counts UTF-8 bytes, not characters: 128 two-byte characters make 256 bytes and are
// refused.
static bool fitsNameTable(const QString &storedName) {
    return !storedName.isEmpty() && storedName.toUtf8().size() <= ddDepot::maxNameBytes;
}

// A name already known under any letter case answers the existing identifier; otherwise a new one
// takes the next user number.
ddIDPtr ddDepot::asID(const QString &name) {
    if (!fitsNameTable(name)) return nullptr;
    if (auto found = nm2id.value(nameKey(name))) return found;
    return makeID(++nextID, name);
}

// The stored name includes the system mark, both for the size limit and for the look-up.
ddIDPtr ddDepot::asIDsystem(const QString &name) {
    if (name.isEmpty()) return asIDsystem();
    const QString stored = ddID::systemMark + name;
    if (!fitsNameTable(stored)) return nullptr;
    if (auto found = nm2id.value(nameKey(stored))) return found;
    return makeID(--nextSYSID, stored);
}

ddIDPtr ddDepot::asIDsystem() { return makeID(--nextSYSID, QString()); }

// A Bool is refused even though toLongLong converts it, and so is any integer outside the 32-bit
// range.
ddIDPtr ddDepot::toID(const ddValue &key) const {
    if (key.isNone()) return nullptr;
    if (key.isObject()) {
        const ddIDPtr id = key.id();
        return id;
    }
    const QVariant &v = key.variant();
    if (v.typeId() == QMetaType::QString) return toID(v.toString());
    bool isNumber = false;
    const qint64 n = v.toLongLong(&isNumber);
    if (isNumber && v.typeId() != QMetaType::Bool && n >= INT32_MIN && n <= INT32_MAX) return toID(qint32(n));
    return nullptr;
}

ddIDPtr ddDepot::toID(const QString &name) const { return nm2id.value(nameKey(name)); }
ddIDPtr ddDepot::toID(qint32 no) const { return id2nm.value(no); }

// The name comes from whatever identifier is registered under id's number, which need not be id
// itself.
QString ddDepot::toNAME(const ddIDPtr &id) const {
    if (!id) return {};
    const ddIDPtr found = id2nm.value(id->no());
    return found ? found->nm() : QString();
}

// Any negative number counts as valid without a look-up; a positive number only when it is
// registered.
bool ddDepot::isValidNo(qint32 no) const { return no < 0 || id2nm.contains(no); }
bool ddDepot::isValidName(const QString &name) const { return nm2id.contains(nameKey(name)); }

// Refused for system identifiers, identifiers of another store, and an identifier no longer
// registered under its own number.
bool ddDepot::directChangeID(const QString &name, const ddIDPtr &id) {
    if (!id || !owns(*id) || id->isSystem() || id2nm.value(id->no()) != id) return false;
    if (!fitsNameTable(name)) return false;
    const ddIDPtr other = nm2id.value(nameKey(name));
    if (other == id) { // a new spelling of its own name
        unregisterName(id);
        id->setName(name);
        registerName(id);
        return true;
    }
    // When another identifier has the name, this one gives up its number in id2nm and becomes the
    // other. Rows that hold it keep its idTable entry.
    unregisterName(id);
    if (other) {
        id2nm.remove(id->no());
        id->becomes(*other);
    } else {
        id->setName(name);
        registerName(id);
    }
    return true;
}

// Comparison and records -----------------------------------------------------------------------------

bool ddDepot::sameV(int row, const ddValue &value) const {
    // Two identifiers compare with ddID's own equality and two ddIndiRefs compare by rec; anything
    // else falls back to plain value equality.
    const ddValue stored = getV(row);
    const ddIDPtr a = stored.id(), b = value.id();
    if (a && b) return *a == *b;
    const auto ra = stored.as<ddIndiRef>(), rb = value.as<ddIndiRef>();
    if (ra && rb) return ra->rec == rb->rec;
    return stored == value;
}

// Row number 0 is never a record.
bool ddDepot::isValidRecord(qint32 no) const { return no != 0 && getRECORD(no) >= 0; }

// Rows are indexed lazily, from indexedUpTo to the end. A number already present is left alone, so
// the first row with that number wins. Example: rows 1..3 numbered 10, 11, 10 give {10:1, 11:2},
// and getRECORD(10) is 1. The final check drops an entry whose row has since been given another
// number.
int ddDepot::getRECORD(qint32 no) const {
    for (; indexedUpTo < int(rows.size()); ++indexedUpTo) {
        const Row &r = rows[indexedUpTo];
        if (r.no != deadNo && !rowOfNo.contains(r.no)) rowOfNo.insert(r.no, indexedUpTo);
    }
    const auto it = rowOfNo.constFind(no);
    if (it != rowOfNo.constEnd() && validRow(it.value()) && rows[it.value()].no == no) return it.value();
    return -1;
}

// Query ----------------------------------------------------------------------------------------------
//
//   given            modes                  a row matches when
//   obj              any                    object
//   prp              any                    property
//   value            any                    value (plain equality)
//   obj, prp         objMode 0 / not 0      object or / and property
//   obj, value       objMode 0 / not 0      object or / and value
//   prp, value       prpMode 0 / not 0      property or / and value
//   obj, prp, value  0, 0                   object or property or value
//                    both >= 1              object and property and value
//                    0, >= 1                (object or property) and value
//                    1, 0                   object and (property or value)
//                    2, 0                   property and (object or value)
//                    any other pair         nothing
int ddDepot::search(const ddRef *subset, ddRef *into, const ddValue &objKey, int objMode,
                    const ddValue &prpKey, int prpMode, const ddValue &value) {
    // Keys are resolved without creating identifiers. A key that names none counts as not given:
    // an unknown object with a value becomes a search on the value alone.
    const ddIDPtr obj = toID(objKey);
    const ddIDPtr prp = toID(prpKey);
    const bool hasObj = bool(obj), hasPrp = bool(prp), hasValue = !value.isNone();
    if (!hasObj && !hasPrp && !hasValue) return 0;
    if (hasObj && hasPrp && hasValue) {
        // Example: objMode 3 with prpMode 0 is not in the table, so the search answers 0 without
        // examining any row.
        const bool known = (objMode >= 1 && prpMode >= 1) || (objMode == 0 && prpMode == 0) ||
                           (objMode == 0 && prpMode >= 1) || (prpMode == 0 && (objMode == 1 || objMode == 2));
        if (!known) return 0;
    }
    // A search on the value alone compares plainly, without sameV's handling of identifiers and
    // ddIndiRefs.
    const bool valueOnly = hasValue && !hasObj && !hasPrp;

    auto matches = [&](const Row &r, int row) {
        const bool o = hasObj && sameID(idOf(r.obj), obj);
        const bool p = hasPrp && sameID(idOf(r.prp), prp);
        if (!hasValue) {
            if (hasObj && hasPrp) return objMode != 0 ? (o && p) : (o || p);
            return hasObj ? o : p;
        }
        const bool v = valueOnly ? valueOf(r) == value : sameV(row, value);
        if (valueOnly) return v;
        if (!hasPrp) return objMode != 0 ? (o && v) : (o || v);
        if (!hasObj) return prpMode != 0 ? (p && v) : (p || v);
        if (objMode == 0 && prpMode == 0) return o || p || v;
        if (objMode >= 1 && prpMode >= 1) return o && p && v;
        if (objMode == 0) return (o || p) && v;
        if (objMode == 1) return o && (p || v);
        // The only case left here is objMode 2 with prpMode 0.
        return p && (o || v);
    };

    // For a store not made shared, populate receives a null store.
    const ddDepotPtr self = weak_from_this().lock(); // none for a store not made shared
    int count = 0;
    // Invalid rows and dead rows are skipped, whether they come from the subset or from the index.
    auto examine = [&](int row) {
        if (!validRow(row)) return;
        const Row &r = rows[row];
        if (r.dead || !matches(r, row)) return;
        if (into) into->populate(self, row, r.chg);
        ++count;
    };
    // A subset is examined in its own order; a row it lists twice is counted twice.
    if (subset) {
        for (int i = 0; i < subset->count(); ++i)
            examine(subset->entry(i).row);
    } else if (hasObj && !hasPrp && !hasValue) {
        catchUpObjIndex();
        const auto it = rowsOfObj.constFind(obj->no());
        if (it != rowsOfObj.cend())
            for (int row : it.value())
                examine(row);
    } else {
        // The full scan starts at 1 to skip the placeholder.
        for (int row = 1; row < int(rows.size()); ++row)
            examine(row);
    }
    return count;
}

// Rows are listed by identifier number, not by entry. A blanked row has object entry 0, so it is
// not listed.
void ddDepot::catchUpObjIndex() const {
    for (int row = std::max(objIndexedUpTo, 1); row < int(rows.size()); ++row)
        if (const ddIDPtr &o = idOf(rows[size_t(row)].obj)) rowsOfObj[o->no()].push_back(row);
    objIndexedUpTo = int(rows.size());
}

// File -----------------------------------------------------------------------------------------------

int ddDepot::fileWriteBin(BinaryFile &file) {
    // A file not open for writing answers 0, and nothing is written.
    if (file.opened() != BinaryFile::ForWriting) return 0;
    const int written = ddStoreFormat::write(*this, file.writer());
    file.writes += written;
    return written;
}

ddReadReport ddDepot::fileReadBin(BinaryFile &file) {
    // A file that cannot be read still leaves the store emptied.
    if (file.opened() != BinaryFile::ForReading) {
        directEmptyAll();
        ddReadReport report;
        report.status = ddReadStatus::NotReadable;
        return report;
    }
    ddReadReport report = ddStoreFormat::read(*this, file.reader());
    file.reads += report.reads;
    return report;
}

// A positive number without a name is read under the name "N/A". The name is looked up before the
// number, so two table lines with the same name give one identifier.
ddIDPtr ddDepot::fileReadUniqID(qint32 no, const QString &name) {
    if (no == 0) return nullptr;
    if (name.isEmpty() && no > 0) return fileReadUniqID(no, QStringLiteral("N/A"));
    if (!name.isEmpty()) {
        if (auto found = nm2id.value(nameKey(name))) return found;
        if (!fitsNameTable(name)) return nullptr;
        // A number already taken by another name (a damaged table) keeps its first identifier.
        if (id2nm.contains(no)) return nullptr;
        followCounters(no);
        return makeID(no, name);
    }
    if (auto found = id2nm.value(no)) return found;
    followCounters(no);
    return makeID(no, QString());
}

// An unknown positive number answers none; an unknown negative number makes an anonymous system
// identifier with that number.
ddIDPtr ddDepot::fileReadColumnReference(qint32 no) {
    if (auto found = id2nm.value(no)) return found;
    if (no >= 0) return nullptr;
    followCounters(no);
    return makeID(no, QString());
}

void ddDepot::fileReadStart(qint32 mark) {
    directEmptyAll();
    lastCHANGED = mark;
}

// nextNO follows the highest number read, so rows added later get numbers after the loaded ones.
int ddDepot::fileReadRow(qint32 no, const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value, qint32 typ,
                         qint32 mark) {
    if (no > nextNO) nextNO = no;
    lastCHANGED = mark;
    const int index = appendRow(no, entryOf(obj), entryOf(prp), typ, mark);
    hold(rows[size_t(index)], value);
    return index;
}

int ddDepot::fileReadPlainRow(qint32 no, const ddIDPtr &obj, const ddIDPtr &prp, QByteArrayView bytes,
                              qint32 mark) {
    if (no > nextNO) nextNO = no;
    lastCHANGED = mark;
    const int index = appendRow(no, entryOf(obj), entryOf(prp), 0, mark);
    Row &r = rows[size_t(index)];
    // That row then holds the decoded text or a copy of the bytes, and fileBytes answers none for
    // it.
    if (!holdFileBytes(r, bytes)) // an arena past four gigabytes: the value is held as any other
        hold(r, bytes.isValidUtf8() ? ddValue(fileText(bytes)) : ddValue(bytes.toByteArray()));
    return index;
}

// Negative or zero counts reserve nothing.
void ddDepot::fileReadExpect(int rowCount) {
    if (rowCount > 0) rows.reserve(rows.size() + size_t(rowCount));
}

void ddDepot::fileReadDone() {
    rows.shrink_to_fit();
    idTable.shrink_to_fit();
    objects.shrink_to_fit();
    plains.shrink_to_fit();
    texts.shrink_to_fit();
}

// Once setV, directUpdate or directDelete replaces the value, this answers none.
std::optional<QByteArrayView> ddDepot::fileBytes(int row) const {
    if (!validRow(row)) return std::nullopt;
    const Row &r = rows[size_t(row)];
    if (r.kind() != Held::FileText && r.kind() != Held::FileBytes) return std::nullopt;
    return arenaBytes(r.at);
}

// Developer output ------------------------------------------------------------------------------------

QString ddDepot::toDUMP(int row) const {
    if (!validRow(row)) return QStringLiteral("#%1 <out of range>").arg(row);
    const Row &r = rows[row];
    auto idText = [](const ddIDPtr &id) { return id ? id->toString() : QStringLiteral("<nil>"); };
    const ddValue held = valueOf(r);
    QString value;
    if (held.isObject())
        value = held.object()->serializeDUMP();
    else
        value = held.variant().toString();
    return QStringLiteral("#%1 no=%2 %3 %4 T=%5 C=%6%7 = %8")
        .arg(row)
        .arg(r.no)
        .arg(idText(idOf(r.obj)), idText(idOf(r.prp)))
        .arg(r.typ)
        .arg(r.chg)
        .arg(r.dead ? QStringLiteral(" DEAD") : QString(), value);
}

void ddDepot::dumpLine(int row) const { trace::put(toDUMP(row)); }

// The count given is lastIndex, which leaves out the placeholder row.
void ddDepot::dump() const {
    trace::put(QStringLiteral("ddDepot dump: %1 rows, nextNO=%2 nextID=%3 nextSYSID=%4 lastCHANGED=%5")
                   .arg(lastIndex())
                   .arg(nextNO)
                   .arg(nextID)
                   .arg(nextSYSID)
                   .arg(lastCHANGED));
    for (int row = 1; row < int(rows.size()); ++row)
        dumpLine(row);
}

// Only named identifiers are listed, in registration order; anonymous ones are counted among the
// numbers only.
void ddDepot::dumpDict() const {
    trace::put(QStringLiteral("ddDepot names: %1, numbers: %2").arg(named.size()).arg(id2nm.size()));
    for (const auto &id : named)
        trace::put("  " + id->toString());
}
