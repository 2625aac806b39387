// The manuscript's buttons: which part of the bold, italic and underline picture a click hits, and
// which zoom step a click on the zoom scale chooses.
#include "workspace/btnBoldItalicUnderline.h"
#include "workspace/btnZoomscale.h"

#include <gtest/gtest.h>

TEST(BoldItalicUnderlineButton, EachThirteenPixelPartIsOneStyleAndOutsideClicksClamp) {
    struct Case {
        double dx;
        QString style;
    };
    const Case cases[] = {{-5, "bold"},   {0, "bold"},       {12.9, "bold"},    {13, "italic"},
                          {25, "italic"}, {26, "underline"}, {38, "underline"}, {60, "underline"}};
    for (const auto &c : cases)
        EXPECT_EQ(btnBoldItalicUnderline::styleOfPart(btnBoldItalicUnderline::partAt(c.dx)), c.style) << c.dx;
}

TEST(ZoomScaleButton, TheUpperRowStepsAndTheLowerRowChooses) {
    struct Case {
        double dx, dy;
        int current, step;
    };
    const int height = 30;
    const Case cases[] = {
        {10, 5, 2, 1}, {22, 5, 0, 0}, // left end of the upper row: one step out, never below 0
        {50, 5, 2, 3}, {50, 5, 4, 4}, // right end: one step in, never above 4
        {30, 5, 3, 3},                // the middle of the upper row changes nothing
        {0, 20, 4, 0}, {13, 20, 0, 1}, {27, 20, 0, 2}, {52, 20, 0, 4}, {80, 20, 0, 4},
    };
    for (const auto &c : cases)
        EXPECT_EQ(btnZoomscale::stepAt(c.dx, c.dy, height, c.current), c.step) << c.dx << "," << c.dy;
}
