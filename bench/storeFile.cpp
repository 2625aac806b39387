// storeFile.cpp — writing and reading back a store of 1,000,000 rows that mixes identifiers, texts,
// points and small lists of numbers, through the store file on disk; bytes per second each way.
// Beside it, the same rows in an SQLite database: read back with one SELECT of every row into plain
// C++ values held in memory, as our reader holds its rows. BM_ReadStoreAgainstSQLite reads both in
// turn in the same run and gives the ratios ours ÷ SQLite of the CPU time and of the memory held
// after the read; both files are read once before timing so that neither side pays the disk.
#include "store/ddArray.h"
#include "store/ddFile.h"
#include "store/pPoint.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace {

// Sets how many rows bigStore adds, and the count every read is checked against.
constexpr int rowCount = 1'000'000;

// Builds the store row by row: the rows come in runs of eight that share one object, and each run
// starts a new one. Every 64th row starts a named object, and the others start an unnamed one. The
// value's kind cycles with i % 4 (self link, text, point, list). For example, i = 64 starts "card
// 64" with a link, i = 65 adds a text, and i = 72 starts an unnamed object.
ddDepotPtr bigStore() {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr name = dd->asIDsystem("NAME"), link = dd->asIDsystem("LINK"), pos = dd->asIDsystem("POS"),
                  kids = dd->asIDsystem("KIDS");
    ddIDPtr obj = dd->asIDsystem();
    for (int i = 0; i < rowCount; ++i) {
        // Named objects are the ones writeSQLite copies into the names table.
        if (i % 8 == 0) obj = i % 64 == 0 ? dd->asID(QStringLiteral("card %1").arg(i)) : dd->asIDsystem();
        switch (i % 4) {
        case 0:
            // The object points at itself, so this value is an identifier.
            dd->directAdd(obj, link, obj);
            break;
        case 1:
            dd->directAdd(obj, name, QStringLiteral("a short text of row %1").arg(i));
            break;
        case 2:
            // Worked example: i = 2 gives the point (1, -0.5).
            dd->directAdd(obj, pos, std::make_shared<pPoint>(i * 0.5, -i * 0.25));
            break;
        default: {
            auto list = std::make_shared<ddArray>();
            // Worked example: for i = 3 the list holds 3, 4, 5, 6.
            for (int k = 0; k < 4; ++k)
                list->append(i + k);
            dd->directAdd(obj, kids, list);
        }
        }
    }
    return dd;
}

// The SQLite side --------------------------------------------------------------------------------------
//
//   names(no INTEGER PRIMARY KEY, name TEXT)        the named identifiers
//   rows(no INTEGER PRIMARY KEY, obj, prp, typ, val) identifiers as their numbers; val an INTEGER
//                                                    (identifier), TEXT, or a BLOB of native doubles
//                                                    (point) or native 32-bit integers (list)

struct sqlPoint {
    // readSQLite takes a blob as a point only when its size equals sizeof(sqlPoint). That matches
    // the two doubles writeSQLite stores.
    double x = 0, y = 0;
};
struct sqlRow {
    qint32 no = 0, obj = 0, prp = 0, typ = 0;
    // Stays std::monostate when the val column is NULL or of a type the switch in readSQLite does
    // not handle.
    std::variant<std::monostate, qint32, std::string, sqlPoint, std::vector<qint32>> value;
};
// Holds the names keyed by identifier number, and the rows in the order the SELECT returns them.
struct sqlStore {
    std::unordered_map<qint32, std::string> names;
    std::vector<sqlRow> rows;
};

// Runs every statement in sql in turn. It returns false on the first failure, and no error text is
// kept.
bool exec(sqlite3 *db, const char *sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The store's rows, one for one, with the same numbers, texts, points and lists.
bool writeSQLite(ddDepot &dd, const QString &path) {
    // Starts from a fresh file so that CREATE TABLE does not meet tables left by an earlier run.
    QFile::remove(path);
    sqlite3 *db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so the handle is closed before the
    // comma operator yields false.
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) return sqlite3_close(db), false;
    // No journal, no syncing and one transaction around every insert keep the write cost out of
    // the comparison. The COMMIT comes at the end.
    bool ok =
        exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                 "CREATE TABLE names(no INTEGER PRIMARY KEY, name TEXT);"
                 "CREATE TABLE rows(no INTEGER PRIMARY KEY, obj INTEGER, prp INTEGER, typ INTEGER, val);");
    sqlite3_stmt *name = nullptr, *row = nullptr;
    // When ok is already false both statements stay null, and the loops below do nothing.
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO names VALUES(?,?)", -1, &name, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "INSERT INTO rows VALUES(?,?,?,?,?)", -1, &row, nullptr) == SQLITE_OK;
    // Only named identifiers get a row in names. Unnamed ones appear in rows by their number
    // alone.
    for (const ddIDPtr &id : dd.namedIDs()) {
        if (!ok) break;
        const QByteArray text = id->nm().toUtf8();
        sqlite3_bind_int(name, 1, id->no());
        sqlite3_bind_text(name, 2, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(name) == SQLITE_DONE && sqlite3_reset(name) == SQLITE_OK;
    }
    // Store rows are numbered from 1 to lastIndex, inclusive.
    for (int r = 1; ok && r <= dd.lastIndex(); ++r) {
        const ddValue v = dd.getV(r);
        sqlite3_bind_int(row, 1, dd.getN(r));
        sqlite3_bind_int(row, 2, dd.getO(r)->no());
        sqlite3_bind_int(row, 3, dd.getP(r)->no());
        sqlite3_bind_int(row, 4, v.typeCode());
        // Checks the value in a fixed order: identifier, point, list. Anything else goes in as its
        // variant's text.
        if (const ddIDPtr id = v.id()) {
            sqlite3_bind_int(row, 5, id->no());
        } else if (const auto p = v.as<pPoint>()) {
            const double xy[2] = {p->x, p->y};
            sqlite3_bind_blob(row, 5, xy, sizeof xy, SQLITE_TRANSIENT);
        } else if (const auto list = v.as<ddArray>()) {
            // Converts each element to qint32 so the blob holds native 32-bit integers. A
            // four-number list takes 16 bytes.
            const std::vector<qint32> numbers(list->a.begin(), list->a.end());
            sqlite3_bind_blob(row, 5, numbers.data(), int(numbers.size() * sizeof(qint32)), SQLITE_TRANSIENT);
        } else {
            const QByteArray text = v.variant().toString().toUtf8();
            sqlite3_bind_text(row, 5, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        // Resetting after each step lets the next row bind into the same statement.
        ok = sqlite3_step(row) == SQLITE_DONE && sqlite3_reset(row) == SQLITE_OK;
    }
    // Both statements are finalized on every path, and finalizing a null statement is a no-op.
    sqlite3_finalize(name);
    sqlite3_finalize(row);
    // The transaction is committed only when every insert succeeded.
    ok = ok && exec(db, "COMMIT;");
    // True only when every step succeeded and the database closed cleanly.
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// Reads names, then counts the rows, then loads every row, appending to into without clearing it.
// Any failed step stops the later ones through ok.
bool readSQLite(const QString &path, sqlStore &into) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return sqlite3_close(db), false;
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT no, name FROM names", -1, &st, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(st) == SQLITE_ROW)
        into.names.emplace(sqlite3_column_int(st, 0),
                           std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)),
                                       size_t(sqlite3_column_bytes(st, 1))));
    sqlite3_finalize(st);
    ok = ok && sqlite3_prepare_v2(db, "SELECT count(*) FROM rows", -1, &st, nullptr) == SQLITE_OK &&
         sqlite3_step(st) == SQLITE_ROW;
    // Reserving the counted size avoids a million-row vector regrowing. Regrowth would also change
    // the heap figure measured around this read.
    if (ok) into.rows.reserve(size_t(sqlite3_column_int64(st, 0)));
    sqlite3_finalize(st);
    ok = ok &&
         sqlite3_prepare_v2(db, "SELECT no, obj, prp, typ, val FROM rows", -1, &st, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(st) == SQLITE_ROW) {
        sqlRow &r = into.rows.emplace_back();
        r.no = sqlite3_column_int(st, 0);
        r.obj = sqlite3_column_int(st, 1);
        r.prp = sqlite3_column_int(st, 2);
        r.typ = sqlite3_column_int(st, 3);
        // The value's C++ form follows the column's storage type. NULL and any other type leave
        // value empty.
        switch (sqlite3_column_type(st, 4)) {
        case SQLITE_INTEGER:
            r.value = qint32(sqlite3_column_int(st, 4));
            break;
        case SQLITE_TEXT:
            r.value = std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 4)),
                                  size_t(sqlite3_column_bytes(st, 4)));
            break;
        case SQLITE_BLOB: {
            const void *blob = sqlite3_column_blob(st, 4);
            const size_t bytes = size_t(sqlite3_column_bytes(st, 4));
            // A list of four qint32 is also 16 bytes, so only the type code tells a point from a
            // list.
            if (r.typ == pPoint::typeCode && bytes == sizeof(sqlPoint)) {
                sqlPoint p;
                std::memcpy(&p, blob, sizeof p);
                r.value = p;
            } else {
                // Trailing bytes that do not fill a whole qint32 are dropped by the integer
                // division.
                std::vector<qint32> numbers(bytes / sizeof(qint32));
                // Skips memcpy for an empty blob, whose data pointer may be null.
                if (!numbers.empty()) std::memcpy(numbers.data(), blob, numbers.size() * sizeof(qint32));
                r.value = std::move(numbers);
            }
            break;
        }
        default:
            break;
        }
    }
    sqlite3_finalize(st);
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// Measuring --------------------------------------------------------------------------------------------

// Bytes the allocator hands out now (small blocks and mapped ones).
double heapInUse() {
    // glibc's figures: uordblks is bytes in use in the main heap, and hblkhd is bytes in mapped
    // blocks. Callers take a difference before and after.
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// Counts only this thread's processor time, so work on other threads does not enter the timings.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Reads the file once and discards it, so later reads find it in the page cache. A file that fails
// to open is passed over silently.
void readWhole(const QString &path) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) benchmark::DoNotOptimize(f.readAll().size());
}

// Takes a copy so sorting leaves the caller's samples alone. For an even count it picks the upper
// middle: {1, 2, 3, 4} gives 3. An empty vector gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Writes both files once, from the same store. A failed write only warns; the benchmarks then fail
// or skip when they read.
struct Shared {
    QTemporaryDir dir;
    ddDepotPtr store;
    QString path, sqlPath;
    qint64 bytes = 0;
    bool sqlWritten = false;
    Shared() {
        store = bigStore();
        path = dir.filePath("big.pim");
        ddFile file(store);
        file.linkDirect(path);
        if (!file.write().isWritten())
            qWarning("the benchmarks' store could not be written to %s", qPrintable(path));
        // The store file's size on disk, used for bytes per second in both store benchmarks.
        bytes = QFileInfo(path).size();
        sqlPath = dir.filePath("big.sqlite");
        sqlWritten = writeSQLite(*store, sqlPath);
        if (!sqlWritten)
            qWarning("the benchmarks' SQLite database could not be written to %s", qPrintable(sqlPath));
    }
};

Shared &shared() {
    // Built on the first call, which each benchmark makes before its timing loop. The temporary
    // directory and its files go at program exit.
    static Shared s;
    return s;
}

// Each iteration writes the whole store over the same path.
void BM_WriteStoreFile(benchmark::State &state) {
    Shared &s = shared();
    for (auto _ : state) {
        ddFile file(s.store);
        file.linkDirect(s.path);
        if (!file.write().isWritten()) state.SkipWithError("write failed");
    }
    // Counts s.bytes per iteration, the size from the first write. With three iterations that is
    // three times the file.
    state.SetBytesProcessed(state.iterations() * s.bytes);
    state.counters["rows"] = rowCount;
    state.counters["fileMB"] = double(s.bytes) / 1e6;
}

void BM_ReadStoreFile(benchmark::State &state) {
    Shared &s = shared();
    for (auto _ : state) {
        ddFile file;
        file.linkDirect(s.path);
        const ddReadReport report = file.read();
        // A read that reports success but a row count other than rowCount still counts as failed.
        if (!report.isRead() || report.rows != rowCount) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * s.bytes);
}

// One iteration reads our file and the database in turn (the order alternating), each into a fresh
// holder, and notes the CPU time and the heap the holder keeps once the read is over; the holders
// are dropped outside the measures. The counters are the medians.
void BM_ReadStoreAgainstSQLite(benchmark::State &state) {
    Shared &s = shared();
    // Without a database there is nothing to compare against.
    if (!s.sqlWritten) return state.SkipWithError("no SQLite database");
    readWhole(s.path);
    readWhole(s.sqlPath);
    std::vector<double> ourTime, sqlTime, ourHeap, sqlHeap;
    auto readOurs = [&] {
        const double heapBefore = heapInUse(), start = cpuSeconds();
        auto file = std::make_unique<ddFile>();
        file->linkDirect(s.path);
        const ddReadReport report = file->read();
        ourTime.push_back(cpuSeconds() - start);
        ourHeap.push_back(heapInUse() - heapBefore);
        // Checks both the reported rows and the depot's last index against rowCount.
        if (!report.isRead() || report.rows != rowCount || file->depot->lastIndex() != rowCount)
            state.SkipWithError("our read failed");
    };
    auto readTheirs = [&] {
        const double heapBefore = heapInUse(), start = cpuSeconds();
        auto db = std::make_unique<sqlStore>();
        const bool read = readSQLite(s.sqlPath, *db);
        sqlTime.push_back(cpuSeconds() - start);
        sqlHeap.push_back(heapInUse() - heapBefore);
        if (!read || db->rows.size() != size_t(rowCount)) state.SkipWithError("the SQLite read failed");
    };
    for (auto _ : state) {
        if (state.iterations() % 2 == 0) {
            readOurs();
            readTheirs();
        } else {
            readTheirs();
            readOurs();
        }
    }
    // With five iterations each median is the third smallest of five samples.
    const double ours = median(ourTime), theirs = median(sqlTime);
    const double oursMB = median(ourHeap) / 1e6, theirsMB = median(sqlHeap) / 1e6;
    state.counters["oursMs"] = ours * 1e3;
    state.counters["sqliteMs"] = theirs * 1e3;
    // Above 1 means our read took more processor time than SQLite's.
    state.counters["timeRatio"] = ours / theirs;
    state.counters["oursMB"] = oursMB;
    state.counters["sqliteMB"] = theirsMB;
    state.counters["memRatio"] = oursMB / theirsMB;
    std::fprintf(stderr,
                 "store read against SQLite: time %.1f / %.1f ms = %.2fx, memory %.1f / %.1f MB = %.2fx\n",
                 ours * 1e3, theirs * 1e3, ours / theirs, oursMB, theirsMB, oursMB / theirsMB);
}

} // namespace

// Fixed small iteration counts, since each iteration handles a million rows.
BENCHMARK(BM_WriteStoreFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStoreFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStoreAgainstSQLite)->Unit(benchmark::kMillisecond)->Iterations(5);
