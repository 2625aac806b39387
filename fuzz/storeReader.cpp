// storeReader.cpp — libFuzzer target: arbitrary bytes to the store file reader, then the store it
// got is written again and read back. Whatever a file holds, the reader must not crash, and what it
// kept must be writable (a save must never fail because of what was read) and read back whole.
#include "store/ddStoreFormat.h"
#include "store/pValueTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool registered = pValueTypes::registerAll();
    (void)registered;
    auto dd = std::make_shared<ddDepot>();
    const ddReadReport report =
        ddStoreFormat::fromBytes(*dd, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (report.status == ddReadStatus::ForeignHeader || report.status == ddReadStatus::NotReadable) {
        if (dd->lastIndex() != 0) __builtin_trap(); // a foreign file must leave the store empty
        return 0;
    }
    bool ok = false;
    const QByteArray written = ddStoreFormat::toBytes(*dd, &ok);
    if (!ok) {
        std::fprintf(stderr, "store read from the input cannot be written back\n");
        __builtin_trap();
    }
    auto again = std::make_shared<ddDepot>();
    const ddReadReport second = ddStoreFormat::fromBytes(*again, written);
    if (second.status == ddReadStatus::ForeignHeader || second.rows != report.rows) {
        std::fprintf(stderr, "written store reads back as %s with %d rows instead of %d\n",
                     qPrintable(second.describe()), second.rows, report.rows);
        __builtin_trap();
    }
    return 0;
}
