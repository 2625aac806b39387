// Points and Bezier nodes.
#include "geometry/bPointplex.h"

#include <gtest/gtest.h>
#include <limits>

// operator_compare returns 0 only for exactly equal coordinates and -1 otherwise. That includes a
// difference of 1e-7 and a nullptr argument, and no ordering result is ever given.
TEST(bPoint, ComparesForEqualityOnlyAndNoneIsNeverEqual) {
    bPoint a(1.5, -2), b(1.5, -2), c(1.5, -2.0000001);
    EXPECT_EQ(a.operator_compare(&b), 0);
    EXPECT_EQ(a.operator_compare(&c), -1);
    EXPECT_EQ(a.operator_compare(nullptr), -1);
}

// Index 0 selects x. Every other index, whether negative or above 1, selects y, both when reading
// and when setting.
TEST(bPoint, CoordZeroIsXAndAnyOtherIndexIsY) {
    bPoint p(3, 4);
    EXPECT_EQ(p.coord(0), 3);
    EXPECT_EQ(p.coord(1), 4);
    EXPECT_EQ(p.coord(5), 4);
    p.setCoord(-1, 9);
    EXPECT_EQ(p.y, 9);
}

// The integer accessors truncate toward zero (2.9 → 2, −2.9 → −2), clamp to the qint32 range (1e12
// → max, −1e12 → min) and give 0 for NaN. Here wi reads the x value and hi the y value.
TEST(bPoint, TruncatesTowardsZeroAndClampsOutOfRangeValues) {
    EXPECT_EQ(bPoint(2.9, -2.9).xi(), 2);
    EXPECT_EQ(bPoint(2.9, -2.9).yi(), -2);
    EXPECT_EQ(bPoint(1e12, -1e12).wi(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(bPoint(1e12, -1e12).hi(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(bPoint(std::nan(""), 0).xi(), 0);
}

// isSubstractionOf(a, b) gives a − b, so (1 − 10, 2 − 20) = (−9, −18). toStr ends with a blank.
TEST(bPoint, AddsSubtractsAndTracesWithATrailingBlank) {
    bPoint p;
    p.isAdditionOf(bPoint(1, 2), bPoint(10, 20));
    EXPECT_EQ(p, bPoint(11, 22));
    p.isSubstractionOf(bPoint(1, 2), bPoint(10, 20));
    EXPECT_EQ(p, bPoint(-9, -18));
    EXPECT_EQ(bPoint(1.5, -2).toStr(), "[1.5,-2] ");
}

// hideH1 holds a point made with the node. setH1 points h1 at it instead of making a new one, and
// clearH1 only empties h1, so the same spare comes back.
TEST(bPointplex, SettingAClearedHandleReusesItsSparePoint) {
    bPointplex n(0, 0);
    const bPoint *spare = n.hideH1.get();
    n.setH1(5, 6);
    EXPECT_EQ(n.h1.get(), spare);
    n.clearH1();
    EXPECT_FALSE(n.h1);
    n.setH1(7, 8);
    EXPECT_EQ(n.h1.get(), spare);
    EXPECT_EQ(*n.h1, bPoint(7, 8));
}

// With h1 absent, valH1 returns the node itself, at the same address; a handle that is present
// reads as its own value.
TEST(bPointplex, MissingHandlesReadAsTheNodeItself) {
    bPointplex n(3, 4);
    EXPECT_EQ(&n.valH1(), static_cast<const bPoint *>(&n));
    n.setH2(9, 9);
    EXPECT_EQ(n.valH2(), bPoint(9, 9));
}

// moveBy shifts the node and each handle present. (1,1) + (0.5, −0.25) gives (1.5, 0.75), h2 goes
// from (2,2) to (2.5, 1.75), and the absent h1 stays absent.
TEST(bPointplex, MovesByFractionalOffsetsOnBothAxes) {
    bPointplex n(1, 1);
    n.setH2(2, 2);
    n.moveBy(0.5, -0.25);
    EXPECT_EQ(n.pt(), bPoint(1.5, 0.75));
    EXPECT_EQ(*n.h2, bPoint(2.5, 1.75));
    EXPECT_FALSE(n.h1);
}

// becomes copies a's handles into new points owned by b and clears any handle a lacks, here b's
// h2. Becoming a plain bPoint clears both handles. toStr lists the node, h1 and h2, with nil for a
// missing handle.
TEST(bPointplex, BecomesCopiesHandlesByValueOrClearsThem) {
    bPointplex a(1, 2), b(0, 0);
    a.setH1(3, 4);
    b.setH2(9, 9);
    b.becomes(a);
    ASSERT_TRUE(b.h1);
    EXPECT_NE(b.h1.get(), a.h1.get());
    EXPECT_EQ(*b.h1, bPoint(3, 4));
    EXPECT_FALSE(b.h2);
    EXPECT_EQ(b.toStr(), "[1,2 / 3,4 / nil] ");
    b.becomes(bPoint(5, 5));
    EXPECT_FALSE(b.h1);
}

// pointDraw calls back once for the node in 0x990000 and once for each handle present; the single
// h2 here gives 0x000099.
TEST(bPointplex, DrawsTheNodeAndEachPresentHandleInItsColour) {
    bPointplex n(1, 1);
    n.setH2(2, 2);
    std::vector<QRgb> colours;
    n.pointDraw([&](double, double, QRgb c) { colours.push_back(c); });
    EXPECT_EQ(colours, (std::vector<QRgb>{0x990000, 0x000099}));
}
