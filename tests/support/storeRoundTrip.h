// storeRoundTrip.h — a store written to a file and read back into a new store, as saving and
// reopening a document does.
#pragma once
#include "store/ddDepot.h"
#include "store/ddFile.h"

#include <gtest/gtest.h>

inline ddDepotPtr savedAndReadBack(const ddDepotPtr &depot, const QString &path) {
    ddFile out(depot);
    out.linkDirect(path);
    EXPECT_GT(out.write(), 0) << path.toStdString();
    auto back = std::make_shared<ddDepot>();
    ddFile in(back);
    in.linkDirect(path);
    EXPECT_TRUE(in.read().isRead()) << path.toStdString();
    return back;
}
