// ddCrc32.h — the CRC-32 of the closing check of a store file (the common polynomial 0xEDB88320,
// initial and final value all ones, as zip and PNG use it).
#pragma once
#include <QByteArrayView>
#include <QtGlobal>

namespace ddCrc32 {

// Continues a checksum over more bytes: crc = of(more, of(start)) is the checksum of start + more.
quint32 of(QByteArrayView bytes, quint32 previous = 0);

} // namespace ddCrc32
