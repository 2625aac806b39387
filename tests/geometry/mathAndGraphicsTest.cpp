// Random numbers and the colour conversion.
#include "geometry/mathAndGraphics.h"

#include <gtest/gtest.h>

using namespace mathAndGraphics;

struct HsbCase {
    double h, s, b;
    QRgb rgb;
};
TEST(mathAndGraphics, HSBGivesTheExpectedColours) {
    // Hue wraps modulo 360, so 360 is red and −120 is blue. Saturation and brightness are
    // percentages clamped to 0..100, so 150 with −5 gives black. Brightness 50 with no saturation
    // gives grey 0x80.
    const HsbCase cases[] = {
        {0, 100, 100, 0xff0000},   {120, 100, 100, 0x00ff00},  {240, 100, 100, 0x0000ff},
        {360, 100, 100, 0xff0000}, {-120, 100, 100, 0x0000ff}, {60, 0, 50, 0x808080},
        {214, 50, 61, 0x4e6f9c},   {30, 150, -5, 0x000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HSB(c.h, c.s, c.b).rgb() & 0xffffff, c.rgb) << c.h << "," << c.s << "," << c.b;
}

// Every 15 degrees of hue, the values toHSB returns must rebuild the same QColor.
TEST(mathAndGraphics, HSBRoundTripsThroughItsReverse) {
    for (int h = 0; h < 360; h += 15) {
        const QColor c = HSB(h, 70, 80);
        double hh, ss, bb;
        toHSB(c, hh, ss, bb);
        EXPECT_EQ(HSB(hh, ss, bb), c) << h;
    }
}

// The shifted form adds to the colour's own hue, saturation and brightness. Red +120 is green,
// −120 wraps to 240, brightness −15 gives 85, and +50 on a full red stays clamped at 100.
TEST(mathAndGraphics, ShiftedHSBClampsAndWraps) {
    const QColor red = HSB(0, 100, 100);
    EXPECT_EQ(HSB(red, 120, 0, 0), HSB(120, 100, 100));
    EXPECT_EQ(HSB(red, -120, 0, -15), HSB(240, 100, 85));
    EXPECT_EQ(HSB(red, 0, 50, 50), red);
}

// 50 percent maps to 128; values below 0 or above 100 clamp to black and white.
TEST(mathAndGraphics, GreyPercentIsClamped) {
    EXPECT_EQ(rgbPCENT(50), QColor(128, 128, 128));
    EXPECT_EQ(rgbPCENT(-3), QColor(0, 0, 0));
    EXPECT_EQ(rgbPCENT(300), QColor(255, 255, 255));
}

// With seed 7, 2000 draws of aRandom(3) must reach both ends, 0 and 3. An n of 0 or below gives 0.
TEST(mathAndGraphics, RandomStaysWithinZeroToNInclusive) {
    seedRandom(7);
    bool sawZero = false, sawN = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = aRandom(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        sawZero |= v == 0;
        sawN |= v == 3;
    }
    EXPECT_TRUE(sawZero && sawN);
    EXPECT_EQ(aRandom(0), 0);
    EXPECT_EQ(aRandom(-5), 0);
}

// duplicatePictureNoMask drops the alpha channel but keeps the colours. Copying a null image gives
// a null image.
TEST(mathAndGraphics, PictureCopyWithoutMaskIsOpaque) {
    QImage pic(2, 1, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    pic.setPixelColor(1, 0, QColor(10, 20, 30));
    const QImage copy = duplicatePictureNoMask(pic);
    EXPECT_FALSE(copy.hasAlphaChannel());
    EXPECT_EQ(copy.pixelColor(1, 0), QColor(10, 20, 30));
    EXPECT_TRUE(duplicatePicture(QImage()).isNull());
}
