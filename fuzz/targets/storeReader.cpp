// storeReader.cpp — arbitrary bytes to the store file reader with the value classes registered; the
// store it got is written again and read back. Whatever a file holds, the reader must not crash, a
// file it refuses leaves the store empty, and what it kept must be writable (a save must never fail
// because of what was read) and read back whole.
#include "fuzzTargets.h"

#include "store/ddStoreFormat.h"

namespace fuzzTargets {

QString storeReader(const uint8_t *data, size_t size) {
    auto dd = std::make_shared<ddDepot>();
    const ddReadReport report = ddStoreFormat::fromBytes(*dd, bytesOf(data, size));
    if (report.status == ddReadStatus::ForeignHeader || report.status == ddReadStatus::NotReadable)
        return dd->lastIndex() == 0 ? QString() : QStringLiteral("a refused file left rows in the store");
    bool ok = false;
    const QByteArray written = ddStoreFormat::toBytes(*dd, &ok);
    if (!ok) return QStringLiteral("the store read from the input cannot be written back");
    auto again = std::make_shared<ddDepot>();
    const ddReadReport second = ddStoreFormat::fromBytes(*again, written);
    if (second.status == ddReadStatus::ForeignHeader || second.rows != report.rows)
        return QStringLiteral("the written store reads back as %1 with %2 rows instead of %3")
            .arg(second.describe())
            .arg(second.rows)
            .arg(report.rows);
    return {};
}

} // namespace fuzzTargets
