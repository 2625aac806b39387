// Stored colours: hue, saturation and value as three doubles.
#include "store/pColor.h"
#include "pValueTestSupport.h"

#include <gtest/gtest.h>

using namespace pValueTest;

// Each colour takes 24 bytes, three 8-byte doubles. The comparison is on rgb(), so the conversion
// there and back must land on the same 8-bit channels, including near-black (1, 2, 3) and
// near-white values.
TEST(pColor, WritesThreeDoublesAndComesBackAsTheSameColour) {
    const QColor colours[] = {QColor(0, 0, 0),      QColor(255, 255, 255), QColor(255, 0, 0),
                              QColor(78, 111, 156), QColor(128, 128, 128), QColor(1, 2, 3),
                              QColor(250, 251, 4)};
    for (const QColor &c : colours) {
        pColor value(c);
        const QByteArray block = blockOf(value);
        ASSERT_EQ(block.size(), 24);
        pColor back;
        ASSERT_TRUE(readBlock(back, block));
        EXPECT_EQ(back.c.rgb(), c.rgb()) << c.name().toStdString();
    }
}

TEST(pColor, RedIsHueZeroFullSaturationFullValue) {
    pColor red(QColor(255, 0, 0));
    // Pure red is hue 0, saturation 1 and the third component 1. The dump prints the three
    // components separated by " ; ".
    EXPECT_EQ(blockOf(red), bigEndianDouble(0) + bigEndianDouble(1) + bigEndianDouble(1));
    EXPECT_EQ(red.serializeDUMP(), "HSL:0 ; 1 ; 1");
}

// Out-of-range and NaN components still give a valid colour, here with all three channels at 255.
// The 0xffffff mask drops the alpha byte from rgb() before comparing.
TEST(pColor, DamagedComponentsAreClampedToAValidColour) {
    pColor c;
    ASSERT_TRUE(readBlock(c, bigEndianDouble(-5) + bigEndianDouble(std::nan("")) + bigEndianDouble(7)));
    EXPECT_TRUE(c.c.isValid());
    EXPECT_EQ(c.c.rgb() & 0xffffff, 0xffffffu);
}

// Doubles read and left untouched are written back exactly, not recomputed from the QColor. Once c
// is assigned, the block comes from the new colour instead.
TEST(pColor, AColourReadAndNotChangedIsWrittenBackByteForByte) {
    const QByteArray stored =
        bigEndianDouble(0.123456789) + bigEndianDouble(0.3333333333) + bigEndianDouble(0.7071);
    pColor c;
    ASSERT_TRUE(readBlock(c, stored));
    EXPECT_EQ(blockOf(c), stored);
    c.c = QColor(255, 0, 0); // a colour changed since is written from its new value
    EXPECT_EQ(blockOf(c), bigEndianDouble(0) + bigEndianDouble(1) + bigEndianDouble(1));
}
