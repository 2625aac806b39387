// Bezier shapes flattened to polygons.
#include "geometry/bShape.h"
#include "geometry/beziers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
bShape shapeOf(std::initializer_list<bPointplex> nodes) {
    bShape s;
    for (const auto &n : nodes)
        s.append(std::make_shared<bPointplex>(n));
    return s;
}
} // namespace

// A curved segment is cut into as many steps as the shared resolution says: a hundred unless the
// program sets another, which every shape then follows.
TEST(bShape, ACurveIsFlattenedAtTheSharedResolutionAHundredUnlessSet) {
    EXPECT_EQ(beziers::BEZIER_RESOLUTION(), 100);
    bPointplex a(0, 0), b(100, 0);
    a.setH2(0, 100);
    const auto pointsAtDefault = [&] {
        bShape s = shapeOf({a, b});
        s.adjust();
        return (s.polygon.size() - 1) / 2;
    };
    EXPECT_EQ(pointsAtDefault(), 1u + 99 + 1);
    beziers::bezierResolutionParDefaut = 10;
    EXPECT_EQ(pointsAtDefault(), 1u + 9 + 1);
    beziers::bezierResolutionParDefaut = 0; // back to the default for the other tests
    EXPECT_EQ(beziers::BEZIER_RESOLUTION(), 100);
}

TEST(bShape, StraightSegmentsGiveTheirNodes) {
    bShape s = shapeOf({{1, 2}, {3, 4}, {5, 6}});
    s.adjust();
    EXPECT_EQ(s.polygon, (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(bShape, FewerThanTwoNodesGiveOnlyThePlaceholder) {
    bShape s;
    s.adjust();
    EXPECT_EQ(s.polygon, std::vector<double>{0});
    s.append(std::make_shared<bPointplex>(1, 1));
    s.adjust();
    EXPECT_EQ(s.polygon, std::vector<double>{0});
}

TEST(bShape, ACurvedSegmentGivesStartInnerPointsAndLastNode) {
    for (int side = 1; side <= 2; ++side) {
        bPointplex a(0, 0), b(100, 0);
        if (side == 1)
            a.setH2(0, 100);
        else
            b.setH1(100, 100);
        bShape s = shapeOf({a, b});
        s.adjust();
        ASSERT_EQ(s.polygon.size(), 1u + 2 * (1 + 99 + 1)) << side;
        EXPECT_EQ(s.polygon[1], 0);
        EXPECT_EQ(s.polygon[s.polygon.size() - 2], 100);
    }
}

TEST(bShape, TheCurvePassesThroughTheCubicMidpoint) {
    bPointplex a(0, 0), b(100, 0);
    a.setH2(0, 100);
    b.setH1(100, 100);
    bShape s = shapeOf({a, b});
    s.adjust(0, 1, 2);
    // start, the point at t = 0.5, end
    ASSERT_EQ(s.polygon.size(), 7u);
    EXPECT_DOUBLE_EQ(s.polygon[3], 50);
    EXPECT_DOUBLE_EQ(s.polygon[4], 75);
}

TEST(bShape, AStraightSegmentAfterACurveDoesNotRepeatTheJoint) {
    bPointplex a(0, 0), b(10, 0), c(20, 0);
    a.setH2(0, 10);
    bShape s = shapeOf({a, b, c});
    s.adjust(0, 1, 4);
    // a, three inner points, then c (b is not repeated, the curve was not last)
    EXPECT_EQ(s.polygon.size(), 1u + 2 * 5);
    EXPECT_EQ(s.polygon[s.polygon.size() - 2], 20);
}

TEST(bShape, RotatesAboutTheOriginThenScales) {
    bShape s = shapeOf({{10, 0}, {0, 0}});
    s.adjust(M_PI / 2, 2);
    EXPECT_NEAR(s.polygon[1], 0, 1e-12);
    EXPECT_NEAR(s.polygon[2], 20, 1e-12);
    EXPECT_EQ(s.line[0]->x, 10); // the nodes themselves are untouched
    bPoint out;
    beziers::rotate(out, 0.1, 0.2, 0);
    EXPECT_EQ(out, bPoint(0.1, 0.2));
}

TEST(bShape, MoveToTranslatesOnlyThePolygon) {
    bShape s = shapeOf({{1, 2}, {3, 4}});
    s.adjust();
    s.moveTo(10, 100);
    EXPECT_EQ(s.polygon, (std::vector<double>{0, 11, 102, 13, 104}));
    EXPECT_EQ(s.line[0]->x, 1);
}

TEST(bShape, StampsAlwaysIncrease) {
    bShape s;
    s.stamp();
    const double first = s.stampValue();
    s.stamp();
    EXPECT_GT(s.stampValue(), first);
}

TEST(bShape, CopiesOwnTheirNodes) {
    bShape s = shapeOf({{1, 2}, {3, 4}});
    bShape copy(s);
    copy.line[0]->x = 99;
    EXPECT_EQ(s.line[0]->x, 1);
}
