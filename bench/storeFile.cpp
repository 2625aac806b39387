// storeFile.cpp — writing and reading back a store of 1,000,000 rows that mixes identifiers, texts
// and blocks, through the store file on disk; bytes per second each way.
#include "store/ddArray.h"
#include "store/ddFile.h"
#include "store/pPoint.h"
#include "store/pValueTypes.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int rowCount = 1'000'000;

ddDepotPtr bigStore() {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr name = dd->asIDsystem("NAME"), link = dd->asIDsystem("LINK"), pos = dd->asIDsystem("POS"),
                  kids = dd->asIDsystem("KIDS");
    ddIDPtr obj = dd->asIDsystem();
    for (int i = 0; i < rowCount; ++i) {
        if (i % 8 == 0) obj = i % 64 == 0 ? dd->asID(QStringLiteral("card %1").arg(i)) : dd->asIDsystem();
        switch (i % 4) {
        case 0:
            dd->directAdd(obj, link, obj);
            break;
        case 1:
            dd->directAdd(obj, name, QStringLiteral("a short text of row %1").arg(i));
            break;
        case 2:
            dd->directAdd(obj, pos, std::make_shared<pPoint>(i * 0.5, -i * 0.25));
            break;
        default: {
            auto list = std::make_shared<ddArray>();
            for (int k = 0; k < 4; ++k)
                list->append(i + k);
            dd->directAdd(obj, kids, list);
        }
        }
    }
    return dd;
}

struct Shared {
    QTemporaryDir dir;
    ddDepotPtr store;
    QString path;
    qint64 bytes = 0;
    Shared() {
        pValueTypes::registerAll();
        store = bigStore();
        path = dir.filePath("big.pim");
        ddFile file(store);
        file.linkDirect(path);
        if (file.write() == 0) qWarning("the benchmarks' store could not be written to %s", qPrintable(path));
        bytes = QFileInfo(path).size();
    }
};

Shared &shared() {
    static Shared s;
    return s;
}

void BM_WriteStoreFile(benchmark::State &state) {
    Shared &s = shared();
    for (auto _ : state) {
        ddFile file(s.store);
        file.linkDirect(s.path);
        if (file.write() == 0) state.SkipWithError("write failed");
    }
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
        if (!report.isRead() || report.rows != rowCount) state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(state.iterations() * s.bytes);
}

} // namespace

BENCHMARK(BM_WriteStoreFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadStoreFile)->Unit(benchmark::kMillisecond)->Iterations(3);
