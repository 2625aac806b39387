// pValueTestSupport.h — writing a value's block to bytes and reading it back.
#pragma once
#include "store/ddDepot.h"
#include "store/ddSerializable.h"
#include "store/ddStream.h"

#include <QByteArray>

namespace pValueTest {

inline QByteArray blockOf(ddSerializable &value, bool *written = nullptr) {
    auto depot = std::make_shared<ddDepot>();
    ddStreamWriter out;
    const bool ok = value.serializeWRITE(*depot, out);
    if (written) *written = ok;
    return out.data();
}

// Reads bytes as one block, the way the file reader confines a value to its block.
inline bool readBlock(ddSerializable &value, const QByteArray &bytes) {
    auto depot = std::make_shared<ddDepot>();
    ddStreamReader in(bytes);
    const qint64 saved = in.beginBlock(bytes.size());
    const bool ok = value.serializeREAD(*depot, qint32(bytes.size()), &in) && in.ok();
    in.endBlock(saved, bytes.size());
    return ok;
}

inline QByteArray bigEndianDouble(double v) {
    ddStreamWriter w;
    w.writeDouble(v);
    return w.data();
}

} // namespace pValueTest
