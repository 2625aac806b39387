// Stored pictures: PNG and raw forms, masks, and damaged blocks.
#include "store/pBitmap.h"
#include "pValueTestSupport.h"
#include "store/fileUtilsStreams.h"

#include <gtest/gtest.h>

using namespace pValueTest;

namespace {
// Only the alpha form makes the left pixel transparent (alpha 0); the RGB form gets alpha 255
// there. The right pixel (40, 50, 60) is opaque in both forms, so later tests can compare it
// exactly after any round trip.
QImage twoByOne(bool alpha) {
    QImage pic(2, 1, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    pic.setPixel(0, 0, qRgba(10, 20, 30, alpha ? 0 : 255));
    pic.setPixel(1, 0, qRgba(40, 50, 60, 255));
    return pic;
}

// The block read as the picture library reads it: its PNG bytes kept, nothing decoded yet.
bool readWhileDecodingWaits(pBitmap &into, const QByteArray &block) {
    // The decodeWhenUsed guard exists only for the length of this one read. The test at 235 shows
    // that once it is gone, pictures are decoded as they are read.
    const pBitmap::decodeWhenUsed waiting;
    return readBlock(into, block);
}
} // namespace

// A lone 255 byte stands for no picture in both directions. Reading it into a bitmap that held a
// masked picture clears both pic and hasMask.
TEST(pBitmap, NoPictureIsTheSingleByte255) {
    pBitmap b;
    EXPECT_EQ(blockOf(b), QByteArray("\xff", 1));
    pBitmap back(twoByOne(true));
    ASSERT_TRUE(readBlock(back, QByteArray("\xff", 1)));
    EXPECT_FALSE(back.pic);
    EXPECT_FALSE(back.hasMask);
}

TEST(pBitmap, NewValuesAreWrittenAsPngAndKeepTheirMask) {
    for (bool alpha : {false, true}) {
        pBitmap b(twoByOne(alpha));
        EXPECT_TRUE(b.saveAsPng);
        const QByteArray block = blockOf(b);
        // The first byte is the form code. It is 14 for PNG without a mask and 15 for PNG with a
        // mask.
        EXPECT_EQ(quint8(block[0]), alpha ? 15 : 14);
        pBitmap back;
        ASSERT_TRUE(readBlock(back, block));
        EXPECT_EQ(back.hasMask, alpha);
        EXPECT_EQ(back.image().pixel(1, 0), qRgba(40, 50, 60, 255));
        EXPECT_EQ(qAlpha(back.image().pixel(0, 0)), alpha ? 0 : 255);
    }
}

// Trace of the block: byte 0 is 0 (no mask), then width 00 00 00 02 = 2, then height 00 00 00 01 =
// 1. Then three RGB bytes per pixel: 0a 14 1e = (10, 20, 30) and 28 32 3c = (40, 50, 60). With a
// height of 1, column order is simply left to right.
TEST(pBitmap, RawFormIsColumnByColumnRgbThenTheMask) {
    QByteArray raw("\x00\x00\x00\x00\x02\x00\x00\x00\x01", 9);
    raw += QByteArray("\x0a\x14\x1e\x28\x32\x3c", 6);
    pBitmap b;
    ASSERT_TRUE(readBlock(b, raw));
    EXPECT_FALSE(b.saveAsPng);
    EXPECT_FALSE(b.hasMask);
    EXPECT_EQ(b.image().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(b.image().pixel(1, 0), qRgb(40, 50, 60));
    // A block read in raw form has saveAsPng false, so it is written back raw and byte for byte
    // rather than converted to PNG.
    EXPECT_EQ(blockOf(b), raw); // written back in its own form

    QByteArray masked = raw;
    // Setting byte 0 to 1 marks a mask. The mask then needs one more byte per pixel after the RGB
    // bytes, here two for the 2 × 1 picture.
    masked[0] = 1;
    masked += QByteArray("\xff\x00", 2); // white: transparent, black: opaque
    pBitmap m;
    ASSERT_TRUE(readBlock(m, masked));
    EXPECT_TRUE(m.hasMask);
    EXPECT_EQ(qAlpha(m.image().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(m.image().pixel(1, 0)), 255);
    EXPECT_EQ(blockOf(m), masked);
}

TEST(pBitmap, SizesBeyondTheBlockAreRefusedBeforeAnyAllocation) {
    const QByteArray cases[] = {
        QByteArray("\x00\x7f\xff\xff\xff\x7f\xff\xff\xff", 9),              // 2^31 x 2^31
        QByteArray("\x00\x00\x00\x00\x02\x00\x00\x00\x01\x0a\x14", 11),     // pixels cut short
        QByteArray("\x01\x00\x00\x00\x01\x00\x00\x00\x01\x0a\x14\x1e", 12), // mask missing
        QByteArray("\x00\xff\xff\xff\xff\x00\x00\x00\x01", 9),              // negative width
        QByteArray("\x0e\x7f\xff\xff\xff", 5),                              // PNG length beyond the block
        QByteArray("\x07", 1),                                              // unknown form
    };
    // Each case must be refused and leave pic empty. Some cases are too short: 2 × 1 needs 6 pixel
    // bytes but has 2, and 1 × 1 with a mask needs 3 + 1 bytes but has 3.
    for (const auto &block : cases) {
        pBitmap b;
        EXPECT_FALSE(readBlock(b, block)) << block.toHex().toStdString();
        EXPECT_FALSE(b.pic);
    }
}

// Form 15 with a length of 4 followed by 4 bytes of "junk" still reads successfully. No picture is
// decoded, but the bytes are kept and written back unchanged. setPicture with a null image drops
// them, so the block becomes the single 255.
TEST(pBitmap, PngThatDoesNotDecodeIsKeptAndWrittenBackUnchanged) {
    const QByteArray block = QByteArray("\x0f\x00\x00\x00\x04", 5) + QByteArray("junk");
    pBitmap b;
    ASSERT_TRUE(readBlock(b, block));
    EXPECT_FALSE(b.pic);
    EXPECT_EQ(blockOf(b), block);
    b.setPicture(QImage(), false);
    EXPECT_EQ(blockOf(b), QByteArray("\xff", 1));
}

// The dump gives width x height, the depth in bits, the mask flag, and "PNG!" for a picture kept
// in PNG form.
TEST(pBitmap, DumpNamesSizeDepthMaskAndForm) {
    pBitmap b(twoByOne(true));
    EXPECT_EQ(b.serializeDUMP(), "<2x1 32 bits,HasMask=true PNG!>");
}

// While the guard is alive only the bytes are stored. hasMask is already known from form code 15
// without decoding, and decodeNow does the decoding later on request.
TEST(pBitmap, PngReadWhileDecodingWaitsStaysBytesUntilFirstUsed) {
    pBitmap b(twoByOne(true));
    const QByteArray block = blockOf(b);
    pBitmap back;
    ASSERT_TRUE(readWhileDecodingWaits(back, block));
    EXPECT_FALSE(back.pic) << "nothing decoded yet";
    EXPECT_TRUE(back.hasMask);
    EXPECT_EQ(blockOf(back), block) << "written back as read, without decoding";
    back.decodeNow();
    ASSERT_TRUE(back.pic);
    EXPECT_EQ(back.image().pixel(1, 0), qRgba(40, 50, 60, 255));
    EXPECT_EQ(qAlpha(back.image().pixel(0, 0)), 0);
    pBitmap later; // once the guard is gone, pictures are decoded as they are read
    ASSERT_TRUE(readBlock(later, block));
    EXPECT_TRUE(later.pic);
}

// decodeWhenDrawn gives a pic that still awaits decoding but already reports width 2, height 1 and
// depth 32. Writing the block does not trigger decoding. The first image() call does, after which
// awaitsDecoding turns false.
TEST(pBitmap, PictureDecodedWhenDrawnKnowsItsSizeAndWritesItsBytesUntilThen) {
    pBitmap b(twoByOne(true));
    const QByteArray block = blockOf(b);
    pBitmap back;
    ASSERT_TRUE(readWhileDecodingWaits(back, block));
    back.decodeWhenDrawn();
    ASSERT_TRUE(back.pic);
    EXPECT_TRUE(back.pic->awaitsDecoding());
    EXPECT_EQ(back.pic->width(), 2);
    EXPECT_EQ(back.pic->height(), 1);
    EXPECT_EQ(back.pic->depth(), 32);
    EXPECT_EQ(blockOf(back), block) << "written back as read, without decoding";
    EXPECT_TRUE(back.pic->awaitsDecoding());
    EXPECT_EQ(back.image().pixel(1, 0), qRgba(40, 50, 60, 255));
    EXPECT_EQ(qAlpha(back.image().pixel(0, 0)), 0);
    EXPECT_FALSE(back.pic->awaitsDecoding());
}

// A header that reads but pixels that do not: the picture has its size until drawn, then none, and
// its bytes are written back unchanged before and after.
TEST(pBitmap, PictureThatDoesNotDecodeWhenDrawnIsWrittenBackUnchanged) {
    // A PNG's 8-byte signature plus its IHDR chunk (4 length + 4 type + 13 data + 4 CRC) is 33
    // bytes, so keeping 40 keeps that header whole. The length prefix 00 00 00 28 is 40 to match,
    // and 0x0e is the no-mask PNG form.
    QByteArray png = fileUtils::picture2strpng(twoByOne(false));
    png.chop(png.size() - 40); // the header chunk whole, the pixels cut
    const QByteArray block = QByteArray("\x0e", 1) + QByteArray("\x00\x00\x00\x28", 4) + png;
    pBitmap b;
    ASSERT_TRUE(readWhileDecodingWaits(b, block));
    b.decodeWhenDrawn();
    ASSERT_TRUE(b.pic);
    EXPECT_EQ(b.pic->width(), 2);
    EXPECT_EQ(blockOf(b), block);
    // The pixels fail to decode, so image() is null. The kept bytes still write back identical
    // afterwards.
    EXPECT_TRUE(b.image().isNull());
    EXPECT_EQ(blockOf(b), block);
}

// "junk" has no PNG signature, so no size can be read ahead of time. decodeWhenDrawn decodes at
// once, fails, and leaves pic null.
TEST(pBitmap, BytesWithoutAPngHeaderAreDecodedAtOnceByDecodeWhenDrawn) {
    const QByteArray block = QByteArray("\x0f\x00\x00\x00\x04", 5) + QByteArray("junk");
    pBitmap b;
    ASSERT_TRUE(readWhileDecodingWaits(b, block));
    b.decodeWhenDrawn();
    EXPECT_FALSE(b.pic) << "no picture rather than one of no size";
    EXPECT_EQ(blockOf(b), block);
}
