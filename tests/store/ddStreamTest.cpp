// The bounded big-endian reader and the writer.
#include "store/ddStream.h"

#include <gtest/gtest.h>

// The expected hex traces each write in order: 01020304 is the long, fffe the short -2, ff the
// byte 255, 3ff8000000000000 the double 1.5 with its highest byte first, and 01 the bool.
TEST(ddStream, NumbersAreBigEndian) {
    ddStreamWriter out;
    out.writeLong(0x01020304);
    out.writeShort(-2);
    out.writeByte(255);
    out.writeDouble(1.5);
    out.writeBool(true);
    EXPECT_EQ(out.data().toHex(), "01020304fffeff3ff800000000000001");
    ddStreamReader in(out.data());
    EXPECT_EQ(in.readLong(), 0x01020304);
    EXPECT_EQ(in.readShort(), -2);
    EXPECT_EQ(in.readByte(), 255);
    EXPECT_EQ(in.readDouble(), 1.5);
    EXPECT_TRUE(in.readBool());
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(in.ok());
}

TEST(ddStream, ReadsPastTheEndFailForGood) {
    ddStreamReader in(QByteArray("\x00\x00\x00\x09"
                                 "abc",
                                 7));
    // The four-byte length says 9 but only 3 bytes follow, so the token comes back empty and the
    // reader records the failure at offset 4, just after the length.
    EXPECT_TRUE(in.readToken(4).isEmpty()); // claims 9 bytes, 3 remain
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.failedAt(), 4);
    // A failed reader stays failed: later reads give zero instead of picking up again.
    EXPECT_EQ(in.readByte(), 0);
    ddStreamReader counts(QByteArray("\x00\x00\x00\x02"
                                     "abcdefgh",
                                     12));
    // Two elements of four bytes fit in the eight bytes left, so the count 2 is accepted; a count
    // larger than the bytes left, or a negative one, gives 0 and fails the reader.
    EXPECT_EQ(counts.readCount(4), 2);
    ddStreamReader tooMany(QByteArray("\x7f\xff\xff\xff"
                                      "abcd",
                                      8));
    EXPECT_EQ(tooMany.readCount(1), 0);
    EXPECT_FALSE(tooMany.ok());
    ddStreamReader negative(QByteArray("\xff\xff\xff\xff", 4));
    EXPECT_EQ(negative.readCount(1), 0);
    EXPECT_FALSE(negative.ok());
}

TEST(ddStream, ABlockConfinesItsReader) {
    ddStreamReader in(QByteArray("abcdefgh", 8));
    // The block holds the next 3 bytes: a 4-byte read inside it gives nothing, and endBlock
    // reports the block as not read cleanly while the reader stays usable and moves on past the
    // block, to "defgh".
    const qint64 saved = in.beginBlock(3);
    ASSERT_GE(saved, 0);
    EXPECT_EQ(in.remaining(), 3);
    EXPECT_TRUE(in.readBytes(4).isEmpty());
    EXPECT_FALSE(in.endBlock(saved, 3));
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(in.readBytes(5), "defgh");
    EXPECT_LT(in.beginBlock(1), 0);
}

TEST(ddStream, TokensRefuseCountsThatDoNotFit) {
    ddStreamWriter out;
    // 256 bytes cannot be counted in a one-byte length, whose largest value is 255, so the writer
    // refuses the token and marks itself failed.
    EXPECT_FALSE(out.writeToken(QByteArray(256, 'x'), 1));
    EXPECT_FALSE(out.ok());
    ddStreamWriter fine;
    EXPECT_TRUE(fine.writeToken("hi", 1));
    EXPECT_TRUE(fine.writeToken("hi", 2));
    EXPECT_EQ(fine.data().toHex(), "02686900026869");
}
