// Stored shapes: node kinds, the one-byte count and its limits.
#include "store/pShape.h"
#include "pValueTestSupport.h"

#include <gtest/gtest.h>

using namespace pValueTest;

namespace {
// The two end nodes carry no handles. The middle node at (10, 10) has h1 (5, 0) and h2 (15, 20),
// so it is written in the larger form.
pShape threeNodes() {
    pShape s;
    s.append(std::make_shared<bPointplex>(0, 0));
    auto middle = std::make_shared<bPointplex>(10, 10);
    middle->setH1(5, 0);
    middle->setH2(15, 20);
    s.append(middle);
    s.append(std::make_shared<bPointplex>(20, 0));
    return s;
}
} // namespace

TEST(pShape, WritesTheHighestIndexThenEachNodeByKind) {
    pShape s = threeNodes();
    const QByteArray block = blockOf(s);
    // The block is 1 count byte, then per node a kind byte plus 16 bytes for a bare point or 48
    // for point, h1 and h2. So 1 + 17 + 49 + 17 = 84.
    ASSERT_EQ(block.size(), 1 + (1 + 16) + (1 + 48) + (1 + 16));
    // The first byte is the highest index, 2 for three nodes. Kind 1 (bare node) sits at byte 1,
    // and kind 4 (both handles) sits at byte 1 + 17 = 18, followed by the point (10, 10).
    EXPECT_EQ(quint8(block[0]), 2);
    EXPECT_EQ(quint8(block[1]), 1);
    EXPECT_EQ(quint8(block[18]), 4);
    EXPECT_EQ(block.mid(19, 16), bigEndianDouble(10) + bigEndianDouble(10));
}

TEST(pShape, ReadsBackNodesAndHandles) {
    pShape s = threeNodes();
    s.line[2]->setH1(18, 3); // kind 2 on the last node
    pShape back;
    ASSERT_TRUE(readBlock(back, blockOf(s)));
    ASSERT_EQ(back.line.size(), 3u);
    EXPECT_EQ(back.line[1]->toStr(), s.line[1]->toStr());
    // After setH1 alone the last node is written as kind 2. It reads back with h1 (18, 3) and
    // "nil" for the missing h2.
    EXPECT_EQ(back.line[2]->toStr(), "[20,0 / 18,3 / nil] ");
    EXPECT_FALSE(back.line[0]->h1);
}

// The count 1 means two nodes. Kind 9 is unknown and consumes no bytes, giving a node at (0, 0).
// The next byte, 1, is then read as the kind of the second node, at (7, 8).
TEST(pShape, AnUnknownKindGivesABareNodeAndReadingGoesOn) {
    QByteArray block("\x01", 1);
    block += QByteArray("\x09", 1);
    block += QByteArray("\x01", 1) + bigEndianDouble(7) + bigEndianDouble(8);
    pShape back;
    ASSERT_TRUE(readBlock(back, block));
    ASSERT_EQ(back.line.size(), 2u);
    EXPECT_EQ(back.line[0]->pt(), bPoint(0, 0));
    EXPECT_EQ(back.line[1]->pt(), bPoint(7, 8));
}

// The count byte holds the highest index, so an empty shape cannot be written and reports failure.
// A full shape writes 255 and reads back 256 nodes. One more append than maxNodes is refused.
TEST(pShape, RefusesShapesItCannotRepresent) {
    pShape empty;
    bool written = true;
    EXPECT_TRUE(blockOf(empty, &written).isEmpty());
    EXPECT_FALSE(written);
    pShape full;
    for (int i = 0; i < pShape::maxNodes; ++i)
        ASSERT_TRUE(full.append(std::make_shared<bPointplex>(i, i)));
    EXPECT_FALSE(full.append(std::make_shared<bPointplex>(0, 0)));
    const QByteArray block = blockOf(full, &written);
    EXPECT_TRUE(written);
    EXPECT_EQ(quint8(block[0]), 255);
    pShape back;
    ASSERT_TRUE(readBlock(back, block));
    EXPECT_EQ(back.line.size(), 256u);
    // A shape grown past the limit directly is refused at write and by from().
    bShape tooBig;
    for (int i = 0; i < 257; ++i)
        tooBig.append(std::make_shared<bPointplex>(i, 0));
    // bShape::append has no limit, so a 257-node shape can be built. from() still returns nullptr
    // for it, as for an empty shape, and a pShape constructed from it fails to write.
    EXPECT_EQ(pShape::from(tooBig), nullptr);
    EXPECT_EQ(pShape::from(bShape()), nullptr);
    pShape grown(tooBig);
    blockOf(grown, &written);
    EXPECT_FALSE(written);
}

TEST(pShape, ACutBlockIsRefusedAndKeepsTheShape) {
    pShape s = threeNodes();
    const QByteArray block = blockOf(s);
    pShape other = threeNodes();
    // Every prefix of the block, the empty one included, must be refused and leave the existing
    // three nodes in place.
    for (int cut = 0; cut < block.size(); ++cut) {
        EXPECT_FALSE(readBlock(other, block.left(cut))) << cut;
        EXPECT_EQ(other.line.size(), 3u);
    }
}
