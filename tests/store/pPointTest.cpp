// Stored points, graphics contexts, texts and text positions: their blocks byte for byte.
#include "store/pPoint.h"
#include "pValueTestSupport.h"
#include "store/pGContext.h"
#include "store/pPlainString.h"
#include "store/pTextLocator.h"

#include <gtest/gtest.h>

using namespace pValueTest;

// The block is x then y as big-endian doubles, 16 bytes in all. The dump prints both separated by
// a space, with -2 shown without decimals.
TEST(pPoint, WritesTwoBigEndianDoubles) {
    pPoint p(1.5, -2);
    EXPECT_EQ(blockOf(p), bigEndianDouble(1.5) + bigEndianDouble(-2));
    pPoint back;
    ASSERT_TRUE(readBlock(back, blockOf(p)));
    EXPECT_EQ(back, bPoint(1.5, -2));
    EXPECT_EQ(p.serializeDUMP(), "1.5 -2");
}

// Eight bytes hold only x, so the read is refused and the point keeps (3, 4).
TEST(pPoint, ACutBlockIsRefusedAndLeavesThePointAlone) {
    pPoint p(3, 4);
    EXPECT_FALSE(readBlock(p, bigEndianDouble(9)));
    EXPECT_EQ(p, bPoint(3, 4));
}

// The field order in the block is rot, sx, sy, z, all as doubles. The sx and sy offsets are
// integers in memory, so reading converts them back from doubles.
TEST(pGContext, WritesRotOffsetsAndZoomAsDoublesAndReadsOffsetsAsIntegers) {
    pGContext g;
    g.sx = -12;
    g.sy = 40;
    g.z = 1.25;
    g.rot = 1;
    const QByteArray block = blockOf(g);
    EXPECT_EQ(block, bigEndianDouble(1) + bigEndianDouble(-12) + bigEndianDouble(40) + bigEndianDouble(1.25));
    pGContext back;
    ASSERT_TRUE(readBlock(back, block));
    EXPECT_EQ(back.sx, -12);
    EXPECT_EQ(back.sy, 40);
    EXPECT_EQ(back.z, 1.25);
    EXPECT_EQ(back.toStr(), "[ZOOM = 1.25  sx = -12  sy = 40]");
    // A damaged offset far beyond the integer range is clamped, not undefined.
    pGContext huge;
    ASSERT_TRUE(readBlock(huge, bigEndianDouble(1) + bigEndianDouble(1e300) + bigEndianDouble(-1e300) +
                                    bigEndianDouble(1)));
    // 1e300 clamps to the qint32 maximum and -1e300 to the minimum, rather than overflowing in the
    // conversion.
    EXPECT_EQ(huge.sx, std::numeric_limits<qint32>::max());
    EXPECT_EQ(huge.sy, std::numeric_limits<qint32>::min());
}

// The count is 4 big-endian bytes giving the UTF-8 length in bytes, not characters. "élan" counts
// 5 because é takes two bytes. The empty text is just four zero bytes, and reading it clears an
// earlier text.
TEST(pPlainString, WritesALongCountAndUtf8) {
    pPlainString empty;
    EXPECT_EQ(blockOf(empty), QByteArray(4, '\0'));
    pPlainString s(QString::fromUtf8("élan"));
    EXPECT_EQ(blockOf(s), QByteArray("\0\0\0\5", 4) + QString::fromUtf8("élan").toUtf8());
    pPlainString back("old");
    ASSERT_TRUE(readBlock(back, blockOf(s)));
    EXPECT_EQ(back.text, QString::fromUtf8("élan"));
    ASSERT_TRUE(readBlock(back, blockOf(empty)));
    EXPECT_TRUE(back.text.isEmpty());
}

// 0x7fffffff announces far more than the 3 bytes present, and 0xfffffffe is negative as a signed
// count. Both are refused, and the old text stays.
TEST(pPlainString, ALengthBeyondTheBlockIsRefused) {
    pPlainString s("kept");
    EXPECT_FALSE(readBlock(s, QByteArray("\x7f\xff\xff\xff"
                                         "abc",
                                         7)));
    EXPECT_FALSE(readBlock(s, QByteArray("\xff\xff\xff\xfe", 4)));
    EXPECT_EQ(s.text, "kept");
}

// All seven fields survive the 37-byte block. Reading also sets pleaseRefresh to 1, and a block
// one byte short is refused.
TEST(pTextLocator, WritesThirtySevenBytesAndAsksForARefreshWhenRead) {
    pTextLocator t;
    t.ch = 12;
    t.pgiNo = 3;
    t.wrapLine = 2;
    t.h = 14.5;
    t.x = 100.25;
    t.y = -3;
    t.inactive = true;
    const QByteArray block = blockOf(t);
    ASSERT_EQ(block.size(), 37);
    pTextLocator back;
    ASSERT_TRUE(readBlock(back, block));
    EXPECT_EQ(back.ch, 12);
    EXPECT_EQ(back.pgiNo, 3);
    EXPECT_EQ(back.wrapLine, 2);
    EXPECT_EQ(back.h, 14.5);
    EXPECT_EQ(back.x, 100.25);
    EXPECT_EQ(back.y, -3);
    EXPECT_TRUE(back.inactive);
    EXPECT_EQ(back.pleaseRefresh, 1);
    EXPECT_FALSE(readBlock(back, block.left(36)));
}
