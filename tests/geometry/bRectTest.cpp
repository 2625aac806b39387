// Rectangles: growing, containment, corners and registration.
#include "geometry/bRect.h"

#include <gtest/gtest.h>

namespace {
// The comparison is exact; every expected value in this file is a whole number.
void expectRect(const bRect &r, double x, double y, double w, double h) {
    EXPECT_EQ(r.x(), x);
    EXPECT_EQ(r.y(), y);
    EXPECT_EQ(r.w(), w);
    EXPECT_EQ(r.h(), h);
}
} // namespace

TEST(bRect, GrowingAnUndefinedRectangleStartsAtTheFirstPoint) {
    bRect r;
    EXPECT_TRUE(r.undefined());
    r.addXY(10, 20);
    EXPECT_FALSE(r.undefined());
    expectRect(r, 10, 20, 0, 0);
    r.addXY(4, 5);
    expectRect(r, 4, 5, 6, 15);
    r.addPoint(nullptr);
    expectRect(r, 4, 5, 6, 15);
    r.empty();
    EXPECT_TRUE(r.undefined());
    EXPECT_EQ(r.toStr(), "[ rect is undefined? ]");
}

// A negative width is turned round when taken in, so x 10 with w −4 becomes x 6, w 4. Adding
// (0,0,1,1) then extends it to 0..10 by 0..12.
TEST(bRect, AddRectTakesTheFirstRectangleWholeThenGrows) {
    bRect r;
    r.addRect(bRect(10, 10, -4, 2));
    expectRect(r, 6, 10, 4, 2);
    r.addRect(bRect(0, 0, 1, 1));
    expectRect(r, 0, 0, 10, 12);
    r.addRect(nullptr);
    expectRect(r, 0, 0, 10, 12);
}

// Edges count as inside: (10,10) is in 0..10 but 10.001 is not. Rectangles touching at x 10
// intersect, one starting at 10.5 does not, and nullptr never counts.
TEST(bRect, ContainsAndIntersectsIncludeTheirEdges) {
    bRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains(10, 10));
    EXPECT_FALSE(r.contains(10.001, 5));
    EXPECT_TRUE(r.contains(bRect(0, 0, 10, 10)));
    EXPECT_FALSE(r.contains(bRect(0, 0, 10, 11)));
    EXPECT_FALSE(r.contains(nullptr));
    EXPECT_TRUE(r.intersects(bRect(10, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(bRect(10.5, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(nullptr));
}

// Width 10 grows by 4 to 14, and x moves left by half of that, 2, to 8.
TEST(bRect, InflateGrowsHalfOnEachSide) {
    bRect r(10, 10, 10, 10);
    r.inflateXY(4, -30);
    expectRect(r, 8, 5, 14, 20);
}

// The two-pointer constructor keeps the shared points themselves, so moving p1 moves the
// rectangle, whereas becomes copies their values. A rectangle given one point and nullptr is
// undefined.
TEST(bRect, EncapsulateAdoptsPointsAndBecomesCopiesThem) {
    auto p1 = std::make_shared<bPoint>(1, 2), p2 = std::make_shared<bPoint>(3, 4);
    bRect adopted(p1, p2);
    bRect copied;
    copied.becomes(p1.get(), p2.get());
    p1->x = 100;
    EXPECT_EQ(adopted.x(), 100);
    EXPECT_EQ(copied.x(), 1);
    bRect half(p1, nullptr);
    EXPECT_TRUE(half.undefined());
}

// Corners 0..3 run top-left, top-right, bottom-right, bottom-left. Any other index returns the
// point passed in, unchanged.
TEST(bRect, CornersAreNumberedClockwiseFromTheTopLeft) {
    bRect r(1, 2, 10, 20);
    const bPoint expected[] = {{1, 2}, {11, 2}, {11, 22}, {1, 22}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*r.corner(i, nullptr), expected[i]) << i;
    auto p = std::make_shared<bPoint>(7, 7);
    EXPECT_EQ(r.corner(4, p), p);
    EXPECT_EQ(*p, bPoint(7, 7));
}

struct CornerCase {
    int corner;
    bPoint to;
    double x, y, w, h;
};
TEST(bRect, MovingACornerKeepsTheOppositeCorner) {
    // Moving corner 0 to (2,3) keeps corner 2 at (10,10), giving w 8 and h 7. Moving it past the
    // opposite corner to (12,14) leaves the negative sizes −2 and −4, until normalize turns them
    // into x 10, y 10, w 2, h 4.
    const CornerCase cases[] = {
        {0, {2, 3}, 2, 3, 8, 7},      {1, {15, 5}, 0, 5, 15, 5},     {2, {4, 4}, 0, 0, 4, 4},
        {3, {-5, 12}, -5, 0, 15, 12}, {0, {12, 14}, 12, 14, -2, -4}, {7, {1, 1}, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        bRect r(0, 0, 10, 10);
        r.setCorner(c.corner, c.to);
        SCOPED_TRACE(c.corner);
        expectRect(r, c.x, c.y, c.w, c.h);
    }
    bRect r(0, 0, 10, 10);
    r.setCorner(0, bPoint(12, 14));
    r.normalize();
    expectRect(r, 10, 10, 2, 4);
}

TEST(bRect, CornerLimitKeepsTheMinimumSizeAndTheFixedEdge) {
    // The minimum here is 10×10 on a 20×20 rectangle. Dragging corner 0 to (17,17) stops at
    // (10,10), so the opposite corner (20,20) stays and the size stays 10. Dragging it to (5,5) is
    // within the limit and gives 15×15.
    const CornerCase cases[] = {
        {0, {17, 17}, 10, 10, 10, 10}, {2, {3, 3}, 0, 0, 10, 10}, {1, {2, 18}, 0, 10, 10, 10},
        {3, {25, 2}, 10, 0, 10, 10},   {0, {5, 5}, 5, 5, 15, 15},
    };
    for (const auto &c : cases) {
        bRect r(0, 0, 20, 20);
        r.setCornerLimit(c.corner, 10, 10, c.to);
        SCOPED_TRACE(c.corner);
        expectRect(r, c.x, c.y, c.w, c.h);
    }
}

// loc is nullptr until a registration point is set. Moving the registration point from (0,0) to
// (25,5) shifts x from 10 to −15 so that loc stays where it was. setLoc then puts the registration
// point at (100,100), giving x 100 − 25 = 75 and y 100 − 5 = 95.
TEST(bRect, RegistrationPointKeepsTheLocation) {
    bRect r(10, 10, 50, 50);
    EXPECT_EQ(r.loc(nullptr), nullptr);
    r.setRegPt(bPoint(0, 0));
    auto before = r.loc(nullptr);
    r.setRegPt(bPoint(25, 5));
    EXPECT_EQ(*r.loc(nullptr), *before);
    EXPECT_EQ(r.x(), -15);
    EXPECT_EQ(*r.regPt(nullptr), bPoint(25, 5));
    r.setLoc(bPoint(100, 100));
    EXPECT_EQ(r.x(), 75);
    EXPECT_EQ(r.y(), 95);
}

// setCenter keeps the size: centre (100,100) with 10×20 gives x 95 and y 90.
TEST(bRect, CentreQueriesAndSetter) {
    bRect r(0, 0, 10, 20);
    EXPECT_EQ(*r.center(nullptr), bPoint(5, 10));
    r.setCenter(bPoint(100, 100));
    expectRect(r, 95, 90, 10, 20);
}
