// ddDepot.h — the object store: a table of rows (object, property, value) keyed by identifiers,
// holding a whole document. Rows stay in place while the store lives: deleting blanks a row and marks
// it dead, so the row indexes kept by row groups stay valid; every change stamps the row with a fresh
// change mark. Make stores with std::make_shared: identifiers and row groups refer back to them.
#pragma once
#include "store/ddID.h"
#include "store/ddReadReport.h"
#include "store/ddValue.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>
#include <vector>

class ddRef;
class BinaryFile;
class ddStreamReader;
class ddStreamWriter;

class ddDepot : public std::enable_shared_from_this<ddDepot> {
public:
    static constexpr int refused = -9999; // directAdd's answer when it adds nothing
    static constexpr qint32 deadNo = -999;
    static constexpr int maxNameBytes = 255; // a name's UTF-8 bytes must fit its one-byte count

    ddDepot();
    ddDepot(const ddDepot &) = delete;
    ddDepot &operator=(const ddDepot &) = delete;

    // Rows. Index 0 is a placeholder; real rows are 1 .. lastIndex(). Out of range answers none/0.
    int lastIndex() const { return int(rows.size()) - 1; }
    ddValue getV(int row) const;
    ddIDPtr getO(int row) const;
    ddIDPtr getP(int row) const;
    qint32 getN(int row) const;
    qint32 getT(int row) const;
    qint32 getC(int row) const;
    bool isDead(int row) const;
    void setDead(int row, bool dead); // without stamping (ddRef::markDead)
    qint32 lastMrk() const { return lastCHANGED; }

    // Adds a row; obj and prp must be identifiers of this store. Answers the new row's index, or
    // refused (-9999).
    int directAdd(const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value);
    // Replaces the parts given (none keeps the part). A deleted row comes back only when it gets both
    // an object and a property; it then takes a fresh row number, so that it is saved.
    bool directUpdate(int row, const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value);
    bool directDelete(int row);
    // Replaces the value without touching lastMrk. Refused (false) for a deleted row that was blanked.
    bool setV(int row, const ddValue &value);
    void directEmptyAll();

    // Identifiers. Names are matched without regard to letter case; the first spelling is kept.
    // A name that is empty or longer than maxNameBytes in UTF-8 (with its "•") is refused: none.
    ddIDPtr asID(const QString &name);
    ddIDPtr asIDuser(const QString &name) { return asID(name); }
    ddIDPtr asIDsystem(const QString &name);
    ddIDPtr asIDsystem(); // a fresh anonymous system identifier
    ddIDPtr asSYSID(const QString &name) { return asIDsystem(name); }
    // Resolves without creating: an identifier (itself), a text (by stored name, so system names
    // with their "•"), an integer (by number); none otherwise.
    ddIDPtr toID(const ddValue &key) const;
    ddIDPtr toID(const QString &name) const;
    ddIDPtr toID(qint32 no) const;
    QString toNAME(const ddIDPtr &id) const;
    bool isValidNo(qint32 no) const;
    bool isValidName(const QString &name) const;
    // Renames a user identifier; when the name belongs to another identifier, the two merge.
    bool directChangeID(const QString &name, const ddIDPtr &id);
    // The named identifiers in the order they were registered (the file's name table).
    const std::vector<ddIDPtr> &namedIDs() const { return named; }
    bool owns(const ddID &id) const { return id.depotKey == key; }
    quint64 storeKey() const { return key; } // tells this store's identifiers from others'

    // Typed comparison of a row's value with value.
    bool sameV(int row, const ddValue &value) const;
    bool isValidRecord(qint32 no) const;
    int getRECORD(qint32 no) const; // index of the row numbered no, -1 if none

    // The query; see ddDepot.cpp for the table of modes. obj and prp are resolved with toID.
    int search(const ddRef *subset, ddRef *into, const ddValue &obj, int objMode, const ddValue &prp,
               int prpMode, const ddValue &value);

    // The file (layout in ddStoreFormat.h). fileWriteBin answers the write count, 0 on failure.
    [[nodiscard]] int fileWriteBin(BinaryFile &file);
    ddReadReport fileReadBin(BinaryFile &file);
    ddIDPtr fileReadUniqID(qint32 no, const QString &name);
    ddIDPtr fileReadColumnReference(qint32 no);
    // Empties the store for a load whose rows all carry mark (which becomes lastMrk).
    void fileReadStart(qint32 mark);
    // The reader's row: appended as read, with the load's change mark (which becomes lastMrk).
    int fileReadRow(qint32 no, const ddIDPtr &obj, const ddIDPtr &prp, const ddValue &value, qint32 typ,
                    qint32 mark);
    // A row whose plain value is read as these bytes: a text when they are UTF-8 (a leading byte order
    // mark kept), the bytes themselves otherwise. The store keeps the bytes, not the text.
    int fileReadPlainRow(qint32 no, const ddIDPtr &obj, const ddIDPtr &prp, QByteArrayView bytes,
                         qint32 mark);
    // The load is over: the tables give back the room they had made for more.
    void fileReadDone();
    // The bytes a row's plain value was read as, while the row still holds it as read: the writer
    // writes them back as they are. None for any other row.
    std::optional<QByteArrayView> fileBytes(int row) const;
    // Makes room for the rows a load announces, so that the table is not copied as it grows.
    void fileReadExpect(int rowCount);

    // Developer output.
    QString toDUMP(int row) const;
    void dumpLine(int row) const;
    void dump() const;
    void dumpDict() const;

    qint32 nextIDvalue() const { return nextID; }
    qint32 nextNOvalue() const { return nextNO; }
    qint32 nextSYSIDvalue() const { return nextSYSID; }

private:
    // Where a row's value lives. A row holds a kind and one number, never the value itself, so that it
    // is seven small numbers: an identifier of this store is its entry in idTable, a value object its
    // place in objects, another plain value its place in plains; a text read from a file stays as its
    // UTF-8 bytes in the texts arena (bytes that are not UTF-8 likewise) and becomes a QString only
    // when asked for, half the room of its UTF-16 copy and no heap block of its own.
    enum class Held : quint8 { None, Identifier, Object, Plain, FileText, FileBytes };
    // A row holds its object and property as entries of idTable too. The property's entry, the kind
    // and the dead flag share four bytes, so that a row is 24: entries stay below 2^28 (a store that
    // reached them would hold 268 million identifiers, tens of gigabytes).
    static constexpr quint32 entryLimit = 1u << 28;
    struct Row {
        qint32 no = 0;
        qint32 typ = 0;
        qint32 chg = 0;
        quint32 obj = 0;
        quint32 at = 0; // the value's entry, place or offset, as kind() says
        quint32 prp : 28 = 0;
        quint32 heldAs : 3 = 0;
        quint32 dead : 1 = 0;
        Held kind() const { return Held(heldAs); }
        void setKind(Held held) { heldAs = quint32(held); }
    };
    static_assert(sizeof(Row) == 24);
    bool validRow(int row) const { return row >= 1 && row < int(rows.size()); }
    ddIDPtr makeID(qint32 no, const QString &name);
    void registerName(const ddIDPtr &id);
    void unregisterName(const ddIDPtr &id);
    void followCounters(qint32 no);
    int appendRow(qint32 no, quint32 obj, quint32 prp, qint32 typ, qint32 chg);
    ddValue valueOf(const Row &r) const;
    // Puts value where a row keeps it (after giving up what the row held); release gives up the
    // row's value, its place made free for the next.
    void hold(Row &r, const ddValue &value);
    void release(Row &r);
    // A text or raw bytes read from the file into the arena; false when the arena is full.
    bool holdFileBytes(Row &r, QByteArrayView bytes);
    QByteArrayView arenaBytes(quint32 offset) const;
    // The identifier's entry in idTable, made on its first row; 0 for none.
    quint32 entryOf(const ddIDPtr &id);
    const ddIDPtr &idOf(quint32 entry) const { return idTable[entry]; }

    QHash<QString, ddIDPtr> nm2id; // keyed by the case-folded stored name
    QHash<qint32, ddIDPtr> id2nm;
    std::vector<ddIDPtr> named; // registration order
    std::vector<Row> rows;
    // Every identifier a row holds or held, kept while the store lives (or until it is emptied), so
    // that rows can name them by entry; entry 0 is none. An identifier merged into another stays
    // here, as the rows that hold it keep it.
    std::vector<ddIDPtr> idTable;
    // The values rows hold, by place, and the places given up (reused first). The texts arena holds
    // each text as its length (four bytes) then its bytes; the bytes of a text given up stay until
    // the store is emptied.
    std::vector<std::shared_ptr<ddSerializable>> objects;
    std::vector<quint32> freeObjects;
    std::vector<QVariant> plains;
    std::vector<quint32> freePlains;
    std::vector<char> texts;
    // First row of each row number, for the rows before indexedUpTo: built on the first look-up, so
    // that a load that never looks a row up pays nothing for it.
    mutable QHash<qint32, int> rowOfNo;
    mutable int indexedUpTo = 1;
    // The rows of each object (by identifier number, in row order) up to objIndexedUpTo: a row group
    // gathered on one object reads its own rows instead of the whole table. Rows appended later are
    // taken in at the next look-up; a row given another object makes the index start again.
    mutable QHash<qint32, std::vector<int>> rowsOfObj;
    mutable int objIndexedUpTo = 1;
    void catchUpObjIndex() const;
    void resetObjIndex() const {
        rowsOfObj.clear();
        objIndexedUpTo = 1;
    }
    qint32 nextID = 0;
    qint32 nextNO = 0;
    qint32 nextSYSID = 0;
    qint32 lastCHANGED = 0;
    quint64 key;
};
using ddDepotPtr = std::shared_ptr<ddDepot>;
