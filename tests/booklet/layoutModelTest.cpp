// layoutModelTest.cpp — the booklet's settings on paper, their stored form, the imposition of
// pages on sheet sides, the cover sheets, the totals line and the sides a print run prints.
#include "base/globWksp.h"
#include "booklet/layoutImposition.h"
#include "booklet/layoutInfo.h"
#include "booklet/layoutPage.h"
#include "docframe/docTexts.h"
#include "store/ddDepot.h"
#include "store/ddStream.h"

#include <QPageSize>
#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {
// Paper in pixels at 96 per inch, with no unprintable margin unless told.
paperInfo paper(double w, double h, double lim = 0) {
    // Checks the booklet's paper arithmetic and print plan in pixels at 96 per inch. layoutInfo
    // turns paper and margins into page widths and the five heights a page style can use,
    // layoutPage places the text and picture rectangles from those sizes, pLayoutInfo writes and
    // reads the settings through ddStream, and imposition lays story pages and covers on sheet
    // sides, counts sheets of paper and picks the sides a print run prints. The paper helper makes
    // a paperInfo with the same unprintable border on every edge; most tests use Letter, 816 by
    // 1056 pixels.
    paperInfo p;
    p.paperWidth = w, p.paperHeight = h;
    p.printableWidth = w - 2 * lim, p.printableHeight = h - 2 * lim;
    p.limX = {lim, lim}, p.limY = {lim, lim};
    return p;
}
const paperInfo letterPortrait = paper(816, 1056), letterLandscape = paper(1056, 816);
} // namespace

TEST(LayoutInfo, SizesOnLetterPaperAt96PixelsPerInch) {
    struct Case {
        const char *name;
        paperInfo paper;
        int pagesBySheet;
        double pageWidth, paperPageWidth;
        std::array<double, 5> heights;
        double paperPageHeight;
    } cases[] = {
        {"one per sheet, portrait", letterPortrait, 1, 624, 816, {888, 648, 432, 216, 0}, 1056},
        {"two per sheet, landscape", letterLandscape, 2, 336, 528, {648, 468, 312, 156, 0}, 816},
        {"three asked, two given", letterLandscape, 3, 336, 528, {648, 468, 312, 156, 0}, 816},
    };
    // Letter portrait: 816 minus the 120 and 72 margins gives 624, and 1056 less 168 of top and
    // bottom margin gives 888; landscape at two per sheet halves 1056 to 528 per page, leaving 336
    // across and 648 down; three per sheet is asked but the sizes equal two per sheet's.
    for (auto &c : cases) {
        layoutInfo info(96);
        info.pagesBySheet = c.pagesBySheet;
        info.preparePage(c.paper);
        EXPECT_EQ(info.pageWidth, c.pageWidth) << c.name;
        EXPECT_EQ(info.paperPageWidth, c.paperPageWidth) << c.name;
        // After the full height come text and picture pairs split by a 24 pixel gap: 648 + 24 +
        // 216 and 432 + 24 + 432 both make 888, and the last is 0.
        EXPECT_EQ(info.pageHeight, c.heights) << c.name;
        EXPECT_EQ(info.paperPageHeight, c.paperPageHeight) << c.name;
        EXPECT_FALSE(info.noTextArea) << c.name;
        EXPECT_FALSE(c.paper.marginAlert()) << c.name;
    }
}

TEST(LayoutInfo, ARectoTextStartsAfterTheWideMarginAndAVersoAfterTheNarrowOne) {
    layoutInfo info(96);
    paperInfo p = letterPortrait;
    info.preparePage(p);
    struct Case {
        bool verso;
        int style;
        bool onTop;
        bRect text, image;
    } cases[] = {
        {false, 0, false, {120, 72, 624, 888}, {120, 72, 0, 0}},
        {true, 0, false, {72, 72, 624, 888}, {72, 72, 0, 0}},
        {false, 1, true, {120, 72, 624, 648}, {120, 72 + 648 + 24, 624, 216}},
        {false, 2, false, {120, 72 + 432 + 24, 624, 432}, {120, 72, 624, 432}},
        {true, 4, false, {72, 72, 0, 0}, {72, 72, 624, 888}},
    };
    // A recto starts at x 120 and a verso at 72; in style 1 the picture follows the text after the
    // gap, in style 2 the text follows the picture, and style 4 gives the picture the whole 888
    // with an empty text rectangle; in every case the folio sits at 72 + 888.
    for (const auto &c : cases) {
        layoutPage page;
        page.setStyle(c.style, c.onTop, c.verso);
        page.prepareRect(info);
        const auto same = [](const bRect &a, const bRect &b) {
            return a.x() == b.x() && a.y() == b.y() && a.w() == b.w() && a.h() == b.h();
        };
        EXPECT_TRUE(same(page.txtR, c.text)) << c.style << " text " << page.txtR.toStr().toStdString();
        EXPECT_TRUE(same(page.imaR, c.image)) << c.style << " image " << page.imaR.toStr().toStdString();
        EXPECT_EQ(page.folioY, 72 + 888);
    }
}

TEST(LayoutInfo, MarginsWiderThanThePaperLeaveSizesOfZeroAndAnAlert) {
    layoutInfo info(96);
    info.margHoriz = {500, 400};
    info.margVerti = {600, 600};
    info.margBetween = 2000;
    paperInfo p = letterPortrait;
    info.preparePage(p);
    // With margins past the paper the sizes stop at zero instead of going negative, and both
    // alerts are set on the paperInfo passed in.
    EXPECT_EQ(info.pageWidth, 0);
    EXPECT_EQ(info.pageHeight, (std::array<double, 5>{0, 0, 0, 0, 0}));
    EXPECT_GE(info.paperPageWidth, 0);
    EXPECT_TRUE(info.noTextArea);
    EXPECT_TRUE(p.alertOutsideH);
    EXPECT_TRUE(p.alertOutsideV);
    layoutPage page;
    page.setStyle(2, true, false);
    page.prepareRect(info);
    // A page prepared from those zero sizes still gets no negative height.
    EXPECT_GE(page.txtR.h(), 0);
    EXPECT_GE(page.imaR.h(), 0);
}

TEST(LayoutInfo, AMarginInsideThePrintersUnprintableBorderIsAnAlert) {
    struct Case {
        bool rectoVerso;
        std::array<double, 2> limX;
        bool alertH;
    } cases[] = {
        {false, {80, 80}, true},   // the verso margin (72) is smaller
        {false, {100, 60}, false}, // 120 ≥ 100 on the left, 72 ≥ 60 on the right
        {true, {60, 73}, true},    // both sides compared with the verso margin
        {true, {60, 70}, false},
    };
    // On one side per sheet the left limit meets the 120 margin and the right one the 72 margin,
    // so limits of 80 alert on the right; with both sides each limit meets 72, so 73 alerts and 70
    // does not.
    for (const auto &c : cases) {
        layoutInfo info(96);
        info.rectoVerso = c.rectoVerso;
        paperInfo p = letterPortrait;
        p.limX = c.limX;
        info.preparePage(p);
        EXPECT_EQ(p.alertOutsideH, c.alertH) << c.rectoVerso << " " << c.limX[0] << " " << c.limX[1];
        EXPECT_FALSE(p.alertOutsideV);
    }
}

TEST(LayoutInfo, ThePaperComesFromThePageSetup) {
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 18, 36, 27),
                             QPageLayout::Point);
    paperInfo p;
    // Points become pixels by 96/72: 792 by 612 points give 1056 by 816, margins 36, 18 and 27
    // give 48, 24 and 36, and 1056 less 48 on each side leaves 960 printable.
    p.prepare(layout, 96);
    EXPECT_DOUBLE_EQ(p.paperWidth, 1056);
    EXPECT_DOUBLE_EQ(p.paperHeight, 816);
    EXPECT_DOUBLE_EQ(p.limX[0], 48);
    EXPECT_DOUBLE_EQ(p.limX[1], 48);
    EXPECT_DOUBLE_EQ(p.limY[0], 24);
    EXPECT_DOUBLE_EQ(p.limY[1], 36);
    EXPECT_DOUBLE_EQ(p.printableWidth, 960);
}

TEST(PLayoutInfo, LetterSettingsAre124BytesAndReadBackEqual) {
    pLayoutInfo info(96);
    info.rectoVerso = true;
    info.pagesBySheet = 2;
    info.withCover = true;
    paperInfo p = letterLandscape;
    info.preparePage(p);
    auto depot = std::make_shared<ddDepot>();
    ddStreamWriter w;
    ASSERT_TRUE(info.serializeWRITE(*depot, w));
    const QByteArray bytes = w.data();
    ASSERT_EQ(bytes.size(), 124);
    EXPECT_EQ(bytes.left(24).toHex(), "40580000000000003ff00000000000004038000000000000");
    EXPECT_EQ(bytes.right(4).toHex(), "02010001"); // pages per sheet, both sides, no back cover, cover

    pLayoutInfo back(72);
    ddStreamReader r(bytes);
    // Reading into an object made at 72 and comparing with sameAs shows that the written fields
    // come back, the resolution included.
    ASSERT_TRUE(back.serializeREAD(*depot, bytes.size(), &r));
    EXPECT_TRUE(back.sameAs(info));
    EXPECT_EQ(pLayoutInfo::typeCode, back.serializTYP());

    // A short block is refused and leaves the value as it was.
    pLayoutInfo damaged(72);
    ddStreamReader shortReader(bytes.left(100));
    // The reader holds only 100 of the 124 bytes, so the read fails and editingRes keeps the
    // constructor's 72.
    EXPECT_FALSE(damaged.serializeREAD(*depot, 100, &shortReader));
    EXPECT_EQ(damaged.editingRes, 72);
}

// Settings no booklet ever had (a damaged file's number that is not one, infinite, negative or far
// past any paper) are refused as a whole, as a short block is, so that none reaches the layout.
TEST(PLayoutInfo, SettingsOutOfRangeAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    auto depot = std::make_shared<ddDepot>();
    // readsBack prepares a landscape Letter layout, applies one change, writes it and reads it
    // into a fresh object, answering whether the read accepted it; since the unchanged layout and
    // a scale of 0.5 pass, each refusal below comes from its changed field.
    const auto readsBack = [&](const std::function<void(pLayoutInfo &)> &change) {
        pLayoutInfo info(96);
        paperInfo p = letterLandscape;
        info.preparePage(p);
        change(info);
        ddStreamWriter w;
        EXPECT_TRUE(info.serializeWRITE(*depot, w));
        ddStreamReader r(w.data());
        pLayoutInfo back(72);
        return back.serializeREAD(*depot, qint32(w.data().size()), &r);
    };
    EXPECT_TRUE(readsBack([](pLayoutInfo &) {}));
    EXPECT_TRUE(readsBack([](pLayoutInfo &s) { s.fontScale = 0.5; }));
    const std::pair<const char *, std::function<void(pLayoutInfo &)>> refused[] = {
        {"type scale not a number", [&](pLayoutInfo &s) { s.fontScale = nan; }},
        {"infinite type scale", [&](pLayoutInfo &s) { s.fontScale = inf; }},
        {"type scale 0", [](pLayoutInfo &s) { s.fontScale = 0; }},
        {"infinite margin", [&](pLayoutInfo &s) { s.margHoriz[1] = inf; }},
        {"negative margin", [](pLayoutInfo &s) { s.margVerti[0] = -10; }},
        {"huge space between", [](pLayoutInfo &s) { s.margBetween = 1e300; }},
        {"page height not a number", [&](pLayoutInfo &s) { s.pageHeight[2] = nan; }},
        {"huge resolution", [](pLayoutInfo &s) { s.editingRes = 1e300; }},
        {"infinite paper width", [&](pLayoutInfo &s) { s.paperPageWidth = inf; }}};
    for (const auto &[what, change] : refused)
        EXPECT_FALSE(readsBack(change)) << what;
}

TEST(Imposition, SheetSidesInPrintOrder) {
    using S = std::vector<layoutSheet>;
    struct Case {
        const char *name;
        int pages, perSheet;
        bool rv;
        S expected;
    } cases[] = {
        {"two per sheet, both sides, 5", 5, 2, true, S{{{3, 0}}, {{1, 2}}, {{-1, 4}}}},
        {"two per sheet, both sides, 6", 6, 2, true, S{{{3, 0}}, {{1, 2}}, {{-1, 4}}, {{5, -1}}}},
        {"two per sheet, both sides, 8", 8, 2, true, S{{{3, 0}}, {{1, 2}}, {{7, 4}}, {{5, 6}}}},
        {"two per sheet, one side, 5", 5, 2, false, S{{{0, 1}}, {{2, 3}}, {{4, -1}}}},
        {"one per sheet, both sides, 3", 3, 1, true, S{{{0, -1}}, {{1, -1}}, {{2, -1}}}},
        {"one per sheet, one side, 2", 2, 1, false, S{{{0, -1}}, {{1, -1}}}},
        {"no pages", 0, 2, true, S{}},
    };
    // Each sheet side lists its two slots, -1 for an empty one; with 5 pages on both sides the
    // first sheet carries 3 and 0 on one side and 1 and 2 on the other, and 4 gets an empty
    // partner; 6 pages put 5 on the next side and 8 fill every slot, while one side per sheet
    // keeps pages in order by pairs.
    for (const auto &c : cases)
        EXPECT_EQ(imposition::storySheets(c.pages, c.perSheet, c.rv), c.expected) << c.name;
}

TEST(Imposition, CoverSheets) {
    struct Case {
        int perSheet;
        bool cover, back;
        std::array<bool, 2> present;
        std::array<int, 2> slot0, slot1;
        int coverPages, coverSheets;
    } cases[] = {
        {2, true, true, {true, false}, {1, 1}, {-1, -1}, 2, 1},
        {2, true, false, {true, false}, {0, 1}, {-1, -1}, 1, 1},
        {2, false, false, {false, false}, {-1, -1}, {-1, -1}, 0, 0},
        {1, true, true, {true, true}, {-1, 1}, {1, -1}, 2, 2},
        {1, false, true, {false, true}, {-1, -1}, {1, -1}, 1, 1},
    };
    for (const auto &c : cases) {
        // Two per sheet puts both covers on one sheet; one per sheet needs a sheet for each cover
        // present, and no cover gives zero sheets with every slot -1.
        const auto plan = imposition::coverSheets(c.perSheet, c.cover, c.back);
        EXPECT_EQ(plan.present, c.present);
        EXPECT_EQ(plan.sheet[0].page, c.slot0);
        EXPECT_EQ(plan.sheet[1].page, c.slot1);
        EXPECT_EQ(plan.coverPages, c.coverPages);
        EXPECT_EQ(plan.coverSheets, c.coverSheets);
    }
}

TEST(Imposition, TheTotalsLineCountsSheetsOfPaperInBothLanguages) {
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    // Eight story pages, two per sheet, both sides, with a cover and a back cover: four story sides
    // on two sheets of paper, and the cover sheet.
    const auto plan = imposition::coverSheets(2, true, true);
    const int sides = int(imposition::storySheets(8, 2, true).size());
    ASSERT_EQ(sides, 4);
    // Both sides put two story sides on each sheet, 1 + 4 / 2 = 3; one side needs a sheet each, 1
    // + 4 = 5; five sides on both sides round up to 3.
    EXPECT_EQ(imposition::paperSheets(plan.coverSheets, sides, true), 3);
    EXPECT_EQ(imposition::paperSheets(plan.coverSheets, sides, false), 5);
    EXPECT_EQ(imposition::paperSheets(0, 5, true), 3); // the last sheet's back stays blank
    EXPECT_EQ(imposition::paperSheets(0, 0, true), 0);
    const struct {
        int pages, sheets;
        const char *english, *french;
    } cases[] = {
        {10, 3, "Total: 10 pages, 3 sheets", "Total\u00A0: 10 pages, 3 feuilles"},
        {2, 1, "Total: 2 pages, 1 sheet", "Total\u00A0: 2 pages, 1 feuille"},
        {1, 1, "Total: 1 page, 1 sheet", "Total\u00A0: 1 page, 1 feuille"},
        {0, 0, "Total: 0 pages, 0 sheets", "Total\u00A0: 0 page, 0 feuille"},
    };
    // French puts a no-break space before the colon and keeps the singular for 0 and 1, while
    // English uses the plural for 0; the language goes back to 0 after the loop.
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(0);
        EXPECT_EQ(imposition::totalsLine(c.pages, c.sheets), c.english);
        docTexts::setInterfaceLanguage(1);
        EXPECT_EQ(imposition::totalsLine(c.pages, c.sheets), QString::fromUtf8(c.french));
    }
    docTexts::setInterfaceLanguage(0);
}

TEST(Imposition, SidesAPrintRunPrints) {
    using V = std::vector<int>;
    struct Case {
        const char *name;
        int covers, story, from, to, which;
        bool rv;
        V expected;
    } cases[] = {
        {"all", 1, 4, 0, 0, 0, true, V{1, 2, 3, 4, 5}},
        {"fronts: the cover sheet and story sides 1 and 3", 1, 4, 0, 0, 1, true, V{1, 2, 4}},
        {"backs: story sides 2 and 4", 1, 4, 0, 0, 2, true, V{3, 5}},
        {"one side per sheet prints everything whatever the choice", 1, 3, 0, 0, 2, false, V{1, 2, 3, 4}},
        {"a range ending within the cover sheets", 2, 4, 1, 2, 0, true, V{1, 2}},
        {"a range ending within the cover sheets, backs", 2, 4, 1, 2, 2, true, V{}},
        {"two cover sheets, fronts: parity counts story sides from 1", 2, 4, 0, 0, 1, true, V{1, 2, 3, 5}},
        {"a reversed range", 0, 4, 3, 2, 0, true, V{}},
        {"a range past the sides", 0, 4, 7, 9, 0, true, V{}},
        {"the backs of a one-page booklet", 0, 1, 0, 0, 2, true, V{}},
    };
    // Sides are numbered from 1 with the cover sheets first, and from and to of 0 take the whole
    // run; which 1 takes every cover sheet and the odd story sides counted from 1, so two covers
    // and four story sides give 1, 2, 3 and 5, and which 2 takes no cover sheet, so a range within
    // the covers prints nothing.
    for (const auto &c : cases)
        EXPECT_EQ(imposition::sidesToPrint(c.covers, c.story, c.from, c.to, c.which, c.rv), c.expected)
            << c.name;
}
