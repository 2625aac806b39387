// storeRoundTrip.h — a store written to a file and read back into a new store, as saving and
// reopening a document does.
#pragma once
#include "store/ddDepot.h"
#include "store/ddFile.h"

#include <gtest/gtest.h>

inline ddDepotPtr savedAndReadBack(const ddDepotPtr &depot, const QString &path) {
    ddFile out(depot);
    out.linkDirect(path);
    EXPECT_TRUE(out.write().isWritten()) << path.toStdString();
    auto back = std::make_shared<ddDepot>();
    ddFile in(back);
    in.linkDirect(path);
    EXPECT_TRUE(in.read().isRead()) << path.toStdString();
    return back;
}

// The same file as an earlier version of the program wrote it: without the closing mark (the first
// entry of the name table) and the closing row (the last 28 bytes). Hand-made files are built on it.
inline QByteArray withoutClosingCheck(const QByteArray &bytes) {
    const int namesAt = 1 + 16; // after the header
    const int markLength = 1 + quint8(bytes.at(namesAt + 4)) + 4;
    const quint32 count = (quint8(bytes[namesAt]) << 24) | (quint8(bytes[namesAt + 1]) << 16) |
                          (quint8(bytes[namesAt + 2]) << 8) | quint8(bytes[namesAt + 3]);
    QByteArray older = bytes.left(namesAt);
    const quint32 fewer = count - 1;
    for (int shift = 24; shift >= 0; shift -= 8)
        older.append(char((fewer >> shift) & 0xFF));
    const int rowsAt = namesAt + 4 + markLength;
    older += bytes.mid(rowsAt, bytes.size() - 28 - rowsAt);
    return older;
}
