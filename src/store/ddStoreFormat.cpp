// ddStoreFormat.cpp — writing and reading a whole store (layout in ddStoreFormat.h).
#include "store/ddStoreFormat.h"

#include "base/trace.h"
#include "store/ddCrc32.h"
#include "store/ddFactory.h"
#include "store/ddRawBlock.h"
#include "store/fileUtilsStreams.h"
#include "store/ddUtils.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace ddStoreFormat {

const QByteArray header = QByteArrayLiteral("XYLUNEddFile 0.3");
const QString closingName = QString::fromUtf8("•CLOSING_CHECK");

namespace {

Progress &progressHook() {
    static Progress hook;
    return hook;
}

// Ticks the progress display at most every half second.
class Ticker {
public:
    explicit Ticker(qint64 goal) : goal(goal) { clock.start(); }
    void tick(qint64 done) {
        if (!progressHook() || clock.elapsed() < 500) return;
        clock.restart();
        progressHook()(done, goal);
    }

private:
    QElapsedTimer clock;
    qint64 goal;
};

// The text a plain value is written as; raw bytes as they are.
QByteArray plainBytes(const QVariant &v) {
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return v.toByteArray();
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    default:
        return v.toString().toUtf8();
    }
}

// Codes written as one number rather than a block.
bool isNumberCode(qint32 code) { return code == -1 || code == -2; }

} // namespace

int write(ddDepot &depot, ddStreamWriter &out) {
    int writes = 0;
    out.writeToken(header, 1);
    out.writeLong(qint32(depot.namedIDs().size()) + 1);
    out.writeToken(closingName.toUtf8(), 1);
    out.writeLong(0);
    writes += 4;
    qint32 rowsWritten = 0;
    for (const ddIDPtr &id : depot.namedIDs()) {
        if (!out.writeToken(id->nm().toUtf8(), 1)) {
            trace::put("ddStoreFormat.write: name too long " + id->nm());
            return 0;
        }
        out.writeLong(id->no());
        writes += 2;
    }
    Ticker ticker(depot.lastIndex());
    for (int row = 1; row <= depot.lastIndex(); ++row) {
        ticker.tick(row);
        const qint32 no = depot.getN(row);
        if (depot.isDead(row) || no == ddDepot::deadNo) continue;
        const ddIDPtr obj = depot.getO(row), prp = depot.getP(row);
        out.writeLong(no);
        out.writeLong(obj ? obj->no() : 0);
        out.writeLong(prp ? prp->no() : 0);
        if (const std::optional<QByteArrayView> bytes = depot.fileBytes(row)) { // a value as it was read
            out.writeLong(0);
            out.writeToken(*bytes, 4);
            writes += 5;
            ++rowsWritten;
            if (!out.flushIfLarger()) return 0;
            continue;
        }
        const ddValue value = depot.getV(row);
        if (const auto &object = value.object()) {
            const qint32 code = object->serializTYP();
            out.writeLong(code);
            if (isNumberCode(code)) {
                out.writeLong(object->serializeVALUE());
            } else {
                const qint64 lengthAt = out.pos();
                out.writeLong(0);
                const qint64 start = out.pos();
                if (!object->serializeWRITE(depot, out)) {
                    trace::put(QStringLiteral("ddStoreFormat.write: row %1 (%2) cannot be written")
                                   .arg(no)
                                   .arg(object->serializeDUMP()));
                    out.fail();
                    return 0;
                }
                const qint64 length = out.pos() - start;
                if (length > 0x7FFFFFFF || !out.patchLong(lengthAt, qint32(length))) {
                    out.fail();
                    return 0;
                }
            }
        } else {
            out.writeLong(0);
            out.writeToken(plainBytes(value.variant()), 4);
        }
        writes += 5;
        ++rowsWritten;
        if (!out.flushIfLarger()) return 0;
    }
    const quint32 checksum = out.checksum();
    for (const qint32 v : {0, 0, 0, closingCode, 8, rowsWritten, qint32(checksum)})
        out.writeLong(v);
    writes += 7;
    if (!out.flush() || !out.ok()) return 0;
    return writes;
}

QByteArray toBytes(ddDepot &depot, bool *ok) {
    ddStreamWriter out;
    const bool written = write(depot, out) > 0 && out.ok();
    if (ok) *ok = written;
    return written ? out.takeData() : QByteArray();
}

namespace {

// The identifiers of one column remembered by number: the rows of an object mostly follow one another
// and a few properties recur on every object, so most rows find theirs here rather than in the
// store's table. Only identifiers found are kept: a number that finds none may find one later.
class ColumnMemory {
public:
    explicit ColumnMemory(ddDepot &depot) : depot(depot) {}
    // fileReadColumnReference(no); the answer stays valid up to the next call.
    const ddIDPtr &find(qint32 no) {
        Entry &e = entries[quint32(no) % entries.size()];
        if (e.id && e.no == no) return e.id;
        ddIDPtr id = depot.fileReadColumnReference(no);
        if (!id) return none;
        e.no = no;
        e.id = std::move(id);
        return e.id;
    }

private:
    struct Entry {
        qint32 no = 0;
        ddIDPtr id;
    };
    ddDepot &depot;
    std::array<Entry, 64> entries;
    const ddIDPtr none;
};

struct Reader {
    ddDepot &depot;
    ddStreamReader &in;
    ddReadReport report;
    qint32 mark = 0;
    bool closingExpected = false;   // the name table holds the closing mark
    bool closed = false;            // the closing row was met
    ColumnMemory objects{depot};    // the object column and the identifiers held as values
    ColumnMemory properties{depot}; // the property column

    void damaged(qint64 at, const QString &why) {
        if (report.status == ddReadStatus::Damaged) return; // the first damage is the one reported
        report.status = ddReadStatus::Damaged;
        report.damageOffset = at;
        report.detail = why;
        trace::put(QStringLiteral("ddStoreFormat.read: damaged at offset %1: %2").arg(at).arg(why));
    }

    bool readHeader() {
        const QByteArray found = in.readToken(1);
        ++report.reads;
        if (in.ok() && found == header) return true;
        // A file cut inside a true header is damage; anything else is not a store file of ours.
        const QByteArray expected = QByteArray(1, char(header.size())) + header;
        const QByteArray start = in.data().left(expected.size());
        if (in.size() < expected.size() && expected.startsWith(start)) {
            damaged(in.size(), QStringLiteral("header cut short"));
            return false;
        }
        report.status = ddReadStatus::ForeignHeader;
        report.detail = QStringLiteral("foreign header");
        trace::put("SORRY: too old file versions... v=" + QString::fromLatin1(found));
        return false;
    }

    bool readNames() {
        const qint64 at = in.pos();
        const qint32 count = in.readCount(5); // each entry takes at least five bytes
        ++report.reads;
        if (!in.ok()) {
            damaged(at, QStringLiteral("name count"));
            return false;
        }
        for (qint32 i = 1; i <= count; ++i) {
            const qint64 entryAt = in.pos();
            const QByteArray nameBytes = in.readToken(1);
            const qint32 no = in.readLong();
            report.reads += 2;
            if (!in.ok()) {
                damaged(entryAt, QStringLiteral("name %1").arg(i));
                return false;
            }
            const QString name = fileUtils::textOfUtf8(nameBytes);
            if (name.toUtf8() != nameBytes) damaged(entryAt, QStringLiteral("name %1 is not UTF-8").arg(i));
            if (name == closingName || no == 0) { // no identifier is numbered 0: only the mark is
                if (name != closingName || no != 0)
                    damaged(entryAt, QStringLiteral("name %1 numbered %2").arg(name).arg(no));
                closingExpected = true;
                continue;
            }
            if (!depot.fileReadUniqID(no, name))
                trace::put(QStringLiteral("ERREUR id=nil AT i:%1  nm=%2  no=%3").arg(i).arg(name).arg(no));
        }
        return true;
    }

    // The row count the closing row at the end of the file announces, to make room for the rows: a
    // hint only (the closing row is checked when it is reached), bounded by the rows that the bytes
    // before it could hold.
    int announcedRows() const {
        constexpr qint64 closingSize = 28, smallestRow = 20;
        const qint64 before = in.size() - closingSize - in.pos();
        if (!closingExpected || before < 0) return 0;
        const char *closing = in.data().constData() + in.size() - closingSize;
        auto field = [closing](int i) { return qFromBigEndian<qint32>(closing + 4 * i); };
        if (field(0) != 0 || field(1) != 0 || field(2) != 0 || field(3) != closingCode || field(4) != 8)
            return 0;
        return int(std::clamp<qint64>(field(5), 0, before / smallestRow));
    }

    // A negative number unknown so far is a new anonymous identifier, as in the columns; a positive
    // one unknown is damage, kept as one corrupted identifier.
    ddValue readIdentifier(qint32 n) {
        if (n != 0) {
            if (const ddIDPtr &id = objects.find(n)) return id;
            return depot.fileReadUniqID(n, QStringLiteral("<corrupted>"));
        }
        auto fresh = std::make_shared<ddID>();
        fresh->serializeREAD(depot, 0, nullptr);
        return fresh;
    }

    // One row; false when the file ends inside it or a count overruns it (the row is dropped).
    bool readRow() {
        const qint64 rowAt = in.pos();
        const qint32 no = in.readLong();
        const qint32 objNo = in.readLong();
        const qint32 prpNo = in.readLong();
        const qint32 code = in.readLong();
        report.reads += 4;
        if (!in.ok()) {
            damaged(rowAt, QStringLiteral("row cut short"));
            return false;
        }
        if (code == closingCode) return readClosing(rowAt, no == 0 && objNo == 0 && prpNo == 0);
        ddValue value;
        std::optional<QByteArrayView> plain; // a plain value's bytes, kept by the store as they are
        const qint64 valueAt = in.pos();
        if (isNumberCode(code)) {
            const qint32 n = in.readLong();
            ++report.reads;
            if (!in.ok()) {
                damaged(rowAt, QStringLiteral("row cut short"));
                return false;
            }
            if (code == -1) {
                value = readIdentifier(n);
            } else {
                auto object = ddFactory::make(code);
                object->serializeREAD(depot, n, nullptr);
                value = object;
            }
        } else {
            const qint32 length = in.readLong();
            ++report.reads;
            const qint64 savedLimit = in.ok() ? in.beginBlock(length) : -1;
            if (!in.ok() || savedLimit < 0) {
                damaged(valueAt, QStringLiteral("value length %1 beyond the end of the file").arg(length));
                return false;
            }
            const qint64 blockStart = in.pos();
            const qint64 blockEnd = blockStart + length;
            if (code == 0) {
                plain = in.viewBytes(length);
                in.endBlock(savedLimit, blockEnd);
            } else if (auto object = ddFactory::make(code)) {
                const bool readWell = object->serializeREAD(depot, length, &in);
                const bool stayedInside = in.endBlock(savedLimit, blockEnd);
                if (readWell && stayedInside) {
                    value = object;
                } else {
                    // Keep the block's bytes so that nothing is lost, and say so.
                    damaged(
                        blockStart,
                        QStringLiteral("block of class %1 does not read").arg(ddFactory::className(code)));
                    in.seek(blockStart);
                    value = std::make_shared<ddRawBlock>(code, in.readBytes(length));
                }
            } else {
                value = std::make_shared<ddRawBlock>(code, in.readBytes(length));
                in.endBlock(savedLimit, blockEnd);
            }
        }
        if (no == ddDepot::deadNo) { // the mark of a deleted row: never written, so never read
            damaged(rowAt, QStringLiteral("row numbered %1").arg(no));
            return true;
        }
        const ddIDPtr &obj = objects.find(objNo);
        if (plain)
            depot.fileReadPlainRow(no, obj, properties.find(prpNo), *plain, mark);
        else
            depot.fileReadRow(no, obj, properties.find(prpNo), value, code, mark);
        ++report.rows;
        return true;
    }

    void closingFault(ddClosingCheck fault, qint64 at, const QString &why) {
        if (report.status == ddReadStatus::Damaged) return;
        report.closing = fault;
        damaged(at, why);
    }

    // The closing row: checked when the file announced it, dropped when an earlier version of the
    // program left it behind.
    bool readClosing(qint64 rowAt, bool numberedZero) {
        const qint32 length = in.readLong();
        ++report.reads;
        const qint64 savedLimit = in.ok() ? in.beginBlock(length) : -1;
        if (!in.ok() || savedLimit < 0) {
            damaged(rowAt, QStringLiteral("closing row cut short"));
            return false;
        }
        const qint64 blockEnd = in.pos() + length;
        const qint32 rows = length == 8 ? in.readLong() : -1;
        const quint32 checksum = length == 8 ? quint32(in.readLong()) : 0;
        report.reads += 2;
        in.endBlock(savedLimit, blockEnd);
        if (!closingExpected) {
            trace::put(QStringLiteral("ddStoreFormat.read: a closing check left by an earlier version is dropped"));
            return true;
        }
        if (closed || !in.atEnd()) {
            closingFault(ddClosingCheck::Wrong, rowAt, QStringLiteral("closing check before the end"));
            return true;
        }
        closed = true;
        if (rows != report.rows || length != 8 || !numberedZero) {
            closingFault(ddClosingCheck::Wrong, rowAt,
                         QStringLiteral("closing check counts %1 rows, %2 were read").arg(rows).arg(report.rows));
        } else if (checksum != ddCrc32::of(QByteArrayView(in.data()).first(rowAt))) {
            closingFault(ddClosingCheck::Wrong, rowAt, QStringLiteral("closing checksum does not match"));
        } else if (report.status != ddReadStatus::Damaged) {
            report.closing = ddClosingCheck::Matches;
        }
        return true;
    }
};

} // namespace

ddReadReport read(ddDepot &depot, ddStreamReader &in) {
    Reader reader{depot, in, {}, ddUtils::markChg()};
    depot.fileReadStart(reader.mark);
    reader.report.status = ddReadStatus::Read;
    if (!in.ok()) {
        reader.report.status = ddReadStatus::NotReadable;
        return reader.report;
    }
    if (!reader.readHeader()) return reader.report;
    if (reader.readNames()) {
        depot.fileReadExpect(reader.announcedRows());
        Ticker ticker(in.size());
        while (!in.atEnd()) {
            ticker.tick(in.pos());
            if (!reader.readRow()) break;
        }
        if (reader.closingExpected && !reader.closed)
            reader.closingFault(ddClosingCheck::Missing, in.size(), QStringLiteral("closing check missing"));
    }
    depot.fileReadDone();
    return reader.report;
}

void setProgress(Progress progress) { progressHook() = std::move(progress); }

const Progress &progress() { return progressHook(); }

ddReadReport fromBytes(ddDepot &depot, const QByteArray &bytes) {
    ddStreamReader in(bytes);
    return read(depot, in);
}

} // namespace ddStoreFormat
