// The page layout panel's parts placed from their sizes alone: in every window width where its row
// fits at half gaps, the parts stay on the band and clear of one another; the gaps shrink before the
// current step's picture, the picture shrinks to 60 % before it goes, and with room to spare the row
// is centred at full gaps.
#include "booklet/layoutPanelPlan.h"

#include <gtest/gtest.h>

namespace {

// The second screen's row (previous, page number, next, arrangements, text position, picture).
layoutPanelPlan::input panelIn(double width, bool edges = true) {
    layoutPanelPlan::input in;
    in.canvasWidth = width;
    in.top = 500;
    in.height = 90;
    if (edges) in.previousStep = in.nextStep = QSizeF(110, 100);
    in.currentStep = QSizeF(150, 100);
    in.row = {{32, 4}, {60, 4}, {32, 18}, {120, 16}, {48, 16}, {64, 0}};
    in.totals = QSizeF(90, 14);
    in.totalsAscent = 11;
    return in;
}

std::vector<std::pair<QString, QRectF>> partsOf(const layoutPanelPlan::input &in,
                                                const layoutPanelPlan::plan &p) {
    std::vector<std::pair<QString, QRectF>> all;
    if (!p.previousStep.isEmpty()) all.push_back({"previous step", p.previousStep});
    if (!p.nextStep.isEmpty()) all.push_back({"next step", p.nextStep});
    if (!p.currentStep.isEmpty()) all.push_back({"current step", p.currentStep});
    for (size_t i = 0; i < in.row.size(); ++i)
        all.push_back({QString("control %1").arg(i), QRectF(p.left[i], in.top + 20, in.row[i].width, 40)});
    return all;
}

} // namespace

TEST(LayoutPanelPlan, EveryPartStaysOnTheBandAndClearOfTheOthersInEveryWidth) {
    for (const double width : {660.0, 700.0, 760.0, 800.0, 900.0, 1000.0, 1280.0, 1920.0}) {
        for (const bool edges : {true, false}) {
            SCOPED_TRACE(testing::Message() << width << (edges ? " with the step pictures" : ""));
            const layoutPanelPlan::input in = panelIn(width, edges);
            const layoutPanelPlan::plan p = layoutPanelPlan::place(in);
            ASSERT_EQ(p.left.size(), in.row.size());
            EXPECT_GE(p.squeeze, 0.5);
            EXPECT_LE(p.squeeze, 1.0);
            const auto parts = partsOf(in, p);
            for (const auto &[what, r] : parts) {
                EXPECT_GE(r.left(), 0) << what.toStdString();
                EXPECT_LE(r.right(), width) << what.toStdString();
            }
            for (size_t i = 0; i < parts.size(); ++i)
                for (size_t k = i + 1; k < parts.size(); ++k)
                    EXPECT_FALSE(parts[i].second.intersects(parts[k].second))
                        << parts[i].first.toStdString() << " touches " << parts[k].first.toStdString();
            // The current step's picture is kept at 60 % or more of the band's height, or it goes.
            if (!p.currentStep.isEmpty()) EXPECT_GE(p.currentStep.height(), 0.6 * in.height - 1e-9);
        }
    }
}

TEST(LayoutPanelPlan, TheGapsShrinkFirstThenThePictureThenItGoes) {
    struct widthCase {
        double width;
        bool fullGaps;
        bool picture;
        bool fullPicture;
    };
    const widthCase cases[] = {
        {1920, true, true, true},  {900, true, true, true},   {800, false, true, true},
        {760, false, true, false}, {700, true, false, false}, // once the picture has gone, the gaps have
                                                              // their room back
    };
    for (const widthCase &c : cases) {
        SCOPED_TRACE(c.width);
        const layoutPanelPlan::input in = panelIn(c.width);
        const layoutPanelPlan::plan p = layoutPanelPlan::place(in);
        EXPECT_EQ(p.squeeze == 1.0, c.fullGaps) << p.squeeze;
        EXPECT_EQ(!p.currentStep.isEmpty(), c.picture);
        if (c.picture)
            EXPECT_EQ(p.currentStep.height() == in.height, c.fullPicture) << p.currentStep.height();
    }
}

TEST(LayoutPanelPlan, WithRoomToSpareTheRowIsCentredAndTheTotalsSitAtTheBottomRight) {
    const layoutPanelPlan::input in = panelIn(1920);
    const layoutPanelPlan::plan p = layoutPanelPlan::place(in);
    double total = 0;
    for (const auto &c : in.row)
        total += c.width + c.gapAfter;
    EXPECT_DOUBLE_EQ(p.left.front(), 1920 / 2.0 - total / 2);
    EXPECT_DOUBLE_EQ(p.totals.right(), 1920 - 16 - 8);
    EXPECT_DOUBLE_EQ(p.totals.top(), 500 + 90 - 6 - 11);
    // The step pictures are the edges' click zones, their shadow left out.
    EXPECT_EQ(p.previousStep, QRectF(2, 499, 114, 88));
    EXPECT_EQ(p.nextStep.right(), 1920 - 16 + 4 + 2);
}
