// Printing a view, the parts that need no view: the stored page setup, the page rule, the bands
// reserved in content units, and the run over pages, ranges and copies.
#include <gtest/gtest.h>

#include "docframe/viewPrinting.h"

#include <QPageSize>

namespace {

using namespace viewPrinting;

// Tests the view-printing helpers with literal inputs and no live view. The first two tests turn a
// page layout into its stored text and back, and reject malformed texts. Later tests check the
// page count, the page geometry measured from device size and resolution, and where the content
// and band contexts are placed. The last runs the page loop over ranges and copies through two
// recording callbacks. Each test stands alone.
TEST(PageSetupText, ALayoutComesBackFromItsText) {
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 10, 15),
                    QPageLayout::Millimeter),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.25, 0.5, 0.75),
                    QPageLayout::Inch),
        QPageLayout(QPageSize(QSizeF(400, 300), QPageSize::Point), QPageLayout::Portrait,
                    QMarginsF(20, 20, 20, 20), QPageLayout::Point),
    };
    // Each layout must come back equivalent, in the same units, and give exactly the same text
    // again, so the text stays stable once it has been read back.
    for (const auto &layout : layouts) {
        const QString text = pageLayoutText(layout);
        const auto back = pageLayoutFromText(text);
        ASSERT_TRUE(back.has_value()) << text.toStdString();
        EXPECT_TRUE(back->isEquivalentTo(layout)) << text.toStdString();
        EXPECT_EQ(back->units(), layout.units()) << text.toStdString();
        EXPECT_EQ(pageLayoutText(*back), text);
    }
    // The exact text of the first layout fixes the format: a version tag, then the fields in a
    // fixed order, with the margins in the layout's own units.
    EXPECT_EQ(pageLayoutText(layouts[0]),
              "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=10,12,10,15");
}

TEST(PageSetupText, UnreadableTextGivesNone) {
    // Each text fails for one reason: empty, no header, version 2, an unknown size, an unknown
    // orientation, an unknown unit, three margins, a negative margin, margins wider than A4's 210
    // mm (150 + 150), NaN, a custom width of 0, fields out of order, or an extra field.
    const char *texts[] = {
        "",
        "garbage",
        "pageLayout 2;size=A4;orientation=portrait;units=mm;margins=10,10,10,10",
        "pageLayout 1;size=Z9;orientation=portrait;units=mm;margins=10,10,10,10",
        "pageLayout 1;size=A4;orientation=sideways;units=mm;margins=10,10,10,10",
        "pageLayout 1;size=A4;orientation=portrait;units=furlong;margins=10,10,10,10",
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=10,10,10",
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=-1,10,10,10",
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=150,10,150,10",
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=nan,10,10,10",
        "pageLayout 1;size=custom:0x300;orientation=portrait;units=pt;margins=0,0,0,0",
        "pageLayout 1;size=A4;units=mm;orientation=portrait;margins=10,10,10,10",
        "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=10,10,10,10;more=1",
    };
    for (const char *text : texts)
        EXPECT_FALSE(pageLayoutFromText(text).has_value()) << text;
}

// Whole pages of the usable height, one more for a remainder of 30 units or more, never none.
TEST(PrintPages, CountFollowsTheUsableHeightAndTheShortestFragment) {
    struct Case {
        double h, usable;
        int pages;
    };
    // Traced: 130 on 100 is one whole page with 30 left over, so 2. 229 leaves 29 after two pages,
    // so still 2, while 230 gives 3. A height of 0 still gives 1. A usable height of 0 or less
    // gives 0 pages.
    const Case cases[] = {{120, 100, 1}, {130, 100, 2}, {250, 100, 3}, {0, 100, 1}, {100, 100, 1},
                          {229, 100, 2}, {230, 100, 3}, {10, 100, 1},  {130, 0, 0}, {130, -5, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(pageCount(c.h, c.usable), c.pages) << c.h << " on " << c.usable;
}

// The bands are 48/96 inch on paper whatever the content's width: wide content keeps every line
// clear of them, narrow content keeps room for itself.
TEST(PrintPages, BandsAreReservedInContentUnitsWideOrNarrow) {
    // G is res / 96 = 1200 / 96, the device pixels in 1/96 inch.
    const int pw = 9000, ph = 12000, res = 1200; // G = 12.5
    struct Case {
        double outerWidth, contentHeight;
    };
    const Case cases[] = {{4500, 20000}, {900, 3000}, {80, 100}};
    for (const auto &c : cases) {
        const bRect outer(0, 0, c.outerWidth, c.contentHeight + 40);
        const pageGeometry p = measurePages(pw, ph, res, &outer, c.contentHeight);
        const double I = pw / c.outerWidth;
        EXPECT_DOUBLE_EQ(p.contentScale, I);
        EXPECT_DOUBLE_EQ(p.bandUnits * I, 48 * 12.5) << "a band on paper, in device pixels";
        // The usable height is the page height in content units, less both bands and a further 30
        // units.
        EXPECT_DOUBLE_EQ(p.usableHeight, ph / I - 2 * p.bandUnits - 30) << c.outerWidth;
        EXPECT_GT(p.usableHeight, 0) << c.outerWidth;
        EXPECT_EQ(p.pages, pageCount(c.contentHeight, p.usableHeight));
    }
    // A page too short for its bands has no room: no pages, the caller beeps.
    const bRect narrow(0, 0, 80, 100);
    // At 80 wide, I = 112.5, so the page is 13.3 units high and a band is 5.3 units. The usable
    // height is 13.3 - 10.7 - 30, which is negative, so pageCount gives 0.
    EXPECT_EQ(measurePages(9000, 1500, res, &narrow, 100).pages, 0);
    // No bounds: the content is printed at header scale.
    EXPECT_DOUBLE_EQ(measurePages(pw, ph, res, nullptr, 0).contentScale, 12.5);
}

// The bounds' centre is (100 + 200/2, 50 + 300/2) = (200, 200). On one page the band origin sits
// at the page centre (500, 1000), and the content centre lands there at zoom 4.
TEST(PrintPages, ContentIsCentredOnOnePageAndStartsUnderTheHeaderOnSeveral) {
    const int pw = 1000, ph = 2000;
    const bRect bounds(100, 50, 200, 300);
    bGContext content, bands;
    pageGeometry one;
    one.headerScale = 2;
    one.contentScale = 4;
    one.bandUnits = 24;
    one.pages = 1;
    placeContexts(one, pw, ph, &bounds, content, bands);
    EXPECT_EQ(bands.sx, 500);
    EXPECT_EQ(bands.sy, 1000);
    EXPECT_DOUBLE_EQ(bands.z, 2);
    EXPECT_DOUBLE_EQ(content.z, 4);
    EXPECT_EQ(content.sx, 500 - 4 * 200);
    EXPECT_EQ(content.sy, 1000 - 4 * 200);
    // With several pages only the vertical offset changes: the bounds' top, 50, is mapped to 24
    // units, one band down, so sy = 4 * (24 - 50) = -104.
    pageGeometry several = one;
    several.pages = 2;
    placeContexts(several, pw, ph, &bounds, content, bands);
    EXPECT_EQ(content.sy, 4 * (24 - 50)) << "the content's top one band under the page top";
}

// What each printed page shows, in order: "page.copy".
struct recordedRun {
    // The value runPages returned for the run.
    bool printed = false;
    // The current page number seen by the second callback on each call, in call order.
    QStringList pages;
    // ctx.sy as the first callback saw it, one entry per call.
    QList<int> contentSy;
};

// Runs runPages over a plan with a fractional page step and a context whose sy starts at 7. The
// first callback must see a printing graphics and the second a non-printing one that carries the
// total page count.
recordedRun run(int pages, int from, int to, int copies) {
    runPlan plan;
    plan.pages = pages;
    plan.fromPage = from;
    plan.toPage = to;
    plan.copies = copies;
    // A fractional step shows how it is rounded: page 3 moves by 200.8, rounded once to 201, not
    // 100 + 100 from rounding each step.
    plan.pageStep = 100.4;
    bGraphics g;
    bGContext ctx(0, 7, 1);
    recordedRun r;
    r.printed = runPages(
        plan, g, ctx,
        [&](bGraphics &gr) {
            EXPECT_TRUE(gr.forPrinting);
            r.contentSy << ctx.sy;
        },
        [&](bGraphics &gr) {
            EXPECT_FALSE(gr.forPrinting);
            EXPECT_EQ(gr.printTotpages, pages);
            r.pages << QString::number(gr.printCurpage);
        });
    // runPages must restore sy after moving it for each page.
    EXPECT_EQ(ctx.sy, 7) << "the context is put back";
    return r;
}

TEST(PrintPages, RangesAndCopiesArePrintedByTheProgram) {
    struct Case {
        int pages, from, to, copies;
        bool printed;
        QStringList pagesPrinted;
    };
    // A range of 0 to 0 means all pages, and a range ending past the last page stops at it. Copies
    // repeat each page before the next. A reversed range, a start past the end, zero copies or
    // zero pages print nothing and return false.
    const Case cases[] = {
        {3, 0, 0, 1, true, {"1", "2", "3"}},
        {3, 0, 0, 2, true, {"1", "1", "2", "2", "3", "3"}},
        {3, 2, 3, 1, true, {"2", "3"}},
        {3, 2, 2, 1, true, {"2"}},
        {3, 2, 9, 1, true, {"2", "3"}},
        {3, 3, 2, 1, false, {}},
        {3, 4, 5, 1, false, {}},
        {3, 0, 0, 0, false, {}},
        {0, 0, 0, 1, false, {}},
    };
    for (const auto &c : cases) {
        const recordedRun r = run(c.pages, c.from, c.to, c.copies);
        EXPECT_EQ(r.printed, c.printed) << c.from << "-" << c.to << " x" << c.copies;
        EXPECT_EQ(r.pages, c.pagesPrinted) << c.from << "-" << c.to << " x" << c.copies;
    }
    // Page p shows the content moved up by (p - 1) page steps, rounded once.
    EXPECT_EQ(run(3, 0, 0, 1).contentSy, (QList<int>{7, 7 - 100, 7 - 201}));
}

} // namespace
