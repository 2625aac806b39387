// toolbarTest.cpp — toolbars lay buttons out in rows and place themselves against an edge of the
// surface; positioned pictures; toolbar panels with their cached background and handle strip.
#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnTool.h"
#include "canvas/uiBitmap.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

// Makes a bare button of the given size, so the layout tests need no pictures.
std::shared_ptr<uiButton> sized(int w, int h) {
    auto b = std::make_shared<uiButton>();
    b->width = w;
    b->height = h;
    return b;
}

} // namespace

TEST(Toolbar, LaysButtonsFromLeftToRightEachAfterTheGap) {
    // Going by the positions asserted below, 4 is the gap after each button and 6 the gap between
    // rows.
    btnGroup g(4, 6, 1, 1);
    auto a = sized(30, 20), b = sized(40, 32);
    g.addButton(a);
    g.addButton(b);
    // Each button is placed by its centre: a, which is 30 × 20, lands at x 15 and y 10.
    EXPECT_EQ(a->loc, bPoint(15, 10));
    // b starts after a's 30 and the gap of 4, at 34, so its centre is 34 + 20 = 54; its height of
    // 32 puts its centre at 16.
    EXPECT_EQ(b->loc, bPoint(54, 16));
    // The width counts a trailing gap, 30 + 4 + 40 + 4 = 78; the height is the taller button's 32.
    EXPECT_EQ(g.width(), 78);
    EXPECT_EQ(g.height(), 32);
    g.addSpace(10);
    auto c = sized(11, 11);
    g.addButton(c);
    // The test expects c's left edge at 92, which is 14 past the width of 78 after a space of 10.
    EXPECT_EQ(c->loc, bPoint(92 + 5, 5)) << "centre truncated: 92 + 5.5";
}

TEST(Toolbar, EveryNewRowIsSpacedByTheTallestButtonOfAllRowsAbove) {
    btnGroup g(4, 6, 1, 1);
    g.addButton(sized(30, 32));
    g.newLine();
    auto second = sized(10, 10);
    g.addButton(second);
    // The second row starts at the first row's height 32 plus the row gap 6, which is 38, and the
    // 10-pixel button is centred 5 below that.
    EXPECT_EQ(second->loc, bPoint(5, 38 + 5));
    g.newLine();
    auto third = sized(10, 10);
    g.addButton(third);
    // The third row starts at 2 × 38 = 76 because the spacing keeps the tallest height seen so far
    // rather than the short second row's 10.
    EXPECT_EQ(third->loc, bPoint(5, 76 + 5)) << "the row of small buttons is still spaced by 32";
}

// One alignment case: the two alignment values and the origin the bar is expected to take.
struct AlignCase {
    int alignX, alignY;
    int sx, sy;
};

TEST(Toolbar, PlacesItselfFromAnEdgeOrCentredOnTheSurface) {
    // A bar 78 x 32 with outer margins 5 and 3 on a 200 x 100 surface.
    const AlignCase cases[] = {{1, 1, 5, 3}, {2, 2, 61, 34}, {3, 3, 117, 65}, {0, 7, -9, -9}};
    // Alignment 1 hugs the left or top margin; 2 centres, (200 - 78) / 2 = 61 and (100 - 32) / 2 =
    // 34; 3 hugs the far edge, 200 - 5 - 78 = 117 and 100 - 3 - 32 = 65.
    for (const auto &c : cases) {
        btnGroup g(4, 6, c.alignX, c.alignY);
        // Presets the origin to -9 so the last case can show that alignments 0 and 7 leave it
        // untouched.
        g.ctxDraw->sx = g.ctxDraw->sy = -9;
        g.setMarges(5, 3);
        g.addButton(sized(30, 20));
        g.addButton(sized(40, 32));
        g.prepareCtx(200, 100);
        EXPECT_EQ(g.ctxDraw->sx, c.sx) << c.alignX;
        EXPECT_EQ(g.ctxDraw->sy, c.sy) << c.alignY;
    }
}

TEST(Toolbar, KeepsItsFixedPartAndSwapsTheRest) {
    // The gap is 2 and there is no row gap; the fixed 10-wide button leaves the cursor at 12,
    // where the swappable part begins.
    btnGroup g(2, 0, 1, 1);
    auto fixed = sized(10, 10);
    g.addButton(fixed);
    g.fixedPartHere();
    g.addButton(sized(20, 10));
    g.addButton(sized(20, 10));
    uiList next;
    auto first = sized(30, 10), second = sized(30, 10);
    next.add(first);
    next.add(std::make_shared<uiSprite>()); // not a button: a gap
    next.add(second);
    // Replaces everything after the fixed part with the list; the plain sprite takes no slot but
    // moves the cursor on by the 16 passed plus the gap, 18.
    g.fixedPartAdd(next, 16);
    // uBound is the last index, so 2 means three buttons: the fixed one and the two buttons from
    // the list.
    ASSERT_EQ(g.uBound(), 2);
    EXPECT_EQ(g.get(0), fixed);
    EXPECT_EQ(g.get(1), first);
    EXPECT_EQ(g.get(2), second);
    EXPECT_EQ(first->loc.x, 12 + 15);
    // first occupies 12 to 41 and its gap ends at 44; the sprite's 18 brings second's left edge to
    // 62 and its centre to 77.
    EXPECT_EQ(second->loc.x, 12 + 32 + 18 + 15);
    g.fixedPartClean();
    // Cleaning drops every button after the fixed part and brings the width back to 12.
    EXPECT_EQ(g.uBound(), 0);
    EXPECT_EQ(g.width(), 12);
}

TEST(Toolbar, ItsButtonsAreDrawnAndHitThroughItsOffset) {
    testLibrary lib({{"btn tool 0", 30, 20}, {"hi tool 0", 30, 20}, {"ico A", 10, 10}});
    ASSERT_TRUE(lib.ok) << lib.why.toStdString();
    widgetFixture f(200, 100);
    // Alignment 3, 3 anchors the bar to the right and bottom edges, against the margins set next.
    auto g = f.put(std::make_shared<btnGroup>(4, 0, 3, 3));
    g->setMarges(10, 5);
    auto b = g->createButton(std::weak_ptr<ActionnABLE>(), "tool", false, true, "ico A");
    EXPECT_EQ(b->width, 30);
    // loc stays relative to the bar; the bar's offset is added only when it paints and hit-tests.
    EXPECT_EQ(b->loc, bPoint(15, 10));
    f.redraw();
    // From the right: 200 - 10 - 34 = 156; from the bottom: 100 - 5 - 20 = 75. The hit area is
    // inset by 2.
    EXPECT_EQ(f.finderAt(156 + 15, 75 + 10), b);
    EXPECT_EQ(f.finderAt(156 + 2, 75 + 2), b);
    // The inset of 2 leaves the button's first two columns, 156 and 157, outside the hit area.
    EXPECT_EQ(f.finderAt(156 + 1, 75 + 10), nullptr);
    EXPECT_EQ(b->rollOverX, 156 + 15) << "the hint is anchored where the icon is drawn";
}

TEST(PositionedPicture, IsCentredOnItsPointOrPlacedByItsRegistrationPoint) {
    testLibrary lib({{"odd", 11, 7}});
    ASSERT_TRUE(lib.ok);
    uiBitmap b("odd", bPoint(100, 50));
    // An 11 × 7 picture without a registration point is centred on its point: 50 - 3.5 truncates
    // to a top edge of 46.
    EXPECT_EQ(b.left(), 94) << "100 - 5.5, truncated";
    EXPECT_EQ(b.top(), 46);
    EXPECT_EQ(b.width(), 11);
    b.setRegPoint(bPoint(2, 3));
    // With registration point (2, 3), the picture's corner sits at 100 - 2 and 50 - 3.
    EXPECT_EQ(b.left(), 98);
    EXPECT_EQ(b.top(), 47);
    b.moveBy(-8, 1);
    EXPECT_EQ(b.left(), 90);
    // Moving shifts the picture and its point together: (100 - 8, 50 + 1).
    EXPECT_EQ(b.loc(), bPoint(92, 51));
    uiBitmap missing("no such picture", bPoint(10, 10));
    EXPECT_FALSE(missing.hasPicture());
    // A picture missing from the library gives a width of 0 instead of failing.
    EXPECT_EQ(missing.width(), 0);
}

TEST(PositionedPicture, PaintsItsHitAreaInsetAndNothingWithoutPicture) {
    testLibrary lib({{"square", 20, 20}});
    ASSERT_TRUE(lib.ok);
    auto pic = bPicture::create(60, 60);
    bGraphics g(pic->surface());
    canvasFixture f;
    const QColor id(0x00000B);
    // The 20 × 20 square centred on (30, 30) covers 20 to 39; the last argument, 3, insets the
    // painted hit area to 23 to 36.
    uiBitmap b("square", bPoint(30, 30), 3);
    // With no view graphics passed, only g receives paint, so the pixels read back show the hit
    // area alone.
    b.draw(*f.canvas->eventDraw, nullptr, &g, &id);
    EXPECT_EQ(pic->image().pixel(23, 23) & 0xFFFFFF, 0x00000Bu);
    EXPECT_EQ(pic->image().pixel(36, 36) & 0xFFFFFF, 0x00000Bu);
    EXPECT_EQ(pic->image().pixel(22, 30) & 0xFFFFFF, 0xFFFFFFu) << "3 pixels in from the edge";
    uiBitmap missing("nothing", bPoint(30, 30), 0);
    // Passing g as both targets shows that a missing picture paints nothing, not even a hit area.
    missing.draw(*f.canvas->eventDraw, &g, &g, &id);
    EXPECT_EQ(pic->image().pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ToolbarPanel, TopPanelHasItsStripAtTheBottomAndItsSpritesFromTheTop) {
    testLibrary lib({{"fond toolbar2", 8, 10, "#ff0000"}, {"handle toolbar2", 8, 4, "#00ff00"}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 100);
    auto panel = f.put(std::make_shared<btnPanel>(30));
    // The panel is its 30 plus the 4-pixel handle strip.
    EXPECT_EQ(panel->height(), 34);
    auto inside = std::make_shared<fakeSprite>("inside", f.log, 0, 0, 10, 10);
    panel->add(inside);
    f.redraw();
    EXPECT_EQ(f.viewAt(150, 5), QColor(0xff0000));
    // The strip fills rows 30 to 33 under the background, and the finder gives those rows to the
    // panel's line sprite.
    EXPECT_EQ(f.viewAt(150, 31), QColor(0x00ff00));
    EXPECT_EQ(f.viewAt(150, 40), QColor(0xffffff));
    EXPECT_EQ(f.finderAt(150, 5), panel);
    EXPECT_EQ(f.finderAt(150, 31), panel->myLine);
    // Sprites added to a top panel are laid out from the panel's top-left, so (5, 5) finds the
    // sprite rather than the panel.
    EXPECT_EQ(f.finderAt(5, 5), inside);
}

TEST(ToolbarPanel, BottomPanelHasItsStripOnTopAndItsSpritesBelowIt) {
    testLibrary lib({{"fond toolbar2", 8, 10, "#ff0000"}, {"handle toolbar2", 8, 4, "#00ff00"}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 100);
    auto panel = f.put(std::make_shared<btnPanel>(30));
    panel->bottomAttached = true;
    auto inside = std::make_shared<fakeSprite>("inside", f.log, 0, 0, 10, 10);
    panel->add(inside);
    f.redraw();
    // Attached to the bottom, the 34-pixel panel starts at 100 - 34 = 66, so row 65 stays blank.
    EXPECT_EQ(f.viewAt(150, 65), QColor(0xffffff));
    EXPECT_EQ(f.viewAt(150, 67), QColor(0x00ff00));
    EXPECT_EQ(f.viewAt(150, 80), QColor(0xff0000));
    EXPECT_EQ(f.finderAt(150, 67), panel->myLine);
    EXPECT_EQ(f.finderAt(5, 71), inside) << "66 + the strip's 4";
    // Rows 66 to 69 belong to the strip, so y 69 finds the line and not the sprite.
    EXPECT_EQ(f.finderAt(5, 69), panel->myLine);
}

TEST(ToolbarPanel, TextOnABottomPanelIsDrawnThoughThePanelIsShorterThanWhereItSits) {
    widgetFixture f(200, 100);
    auto panel = f.put(std::make_shared<btnPanel>(30));
    panel->bottomAttached = true;
    // No library is loaded in this test; the count below looks for ink in the panel's rows, 66 to
    // 99, within the first 40 columns.
    panel->add(std::make_shared<fakeSprite>("label", f.log, 0, 0, 30, 16, fakeSprite::Shape::Text));
    f.redraw();
    int inked = 0;
    for (int y = 66; y < 100; ++y)
        for (int x = 0; x < 40; ++x)
            inked += f.viewAt(x, y) != QColor(0xffffff) ? 1 : 0;
    EXPECT_GT(inked, 20);
}

TEST(ToolbarPanel, RendersItsBackgroundOnceForEachWidth) {
    testLibrary lib({{"fond toolbar2", 8, 10}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 100);
    auto panel = f.put(std::make_shared<btnPanel>(20));
    f.redraw();
    // Keeps the cached background so later redraws can be compared with it by identity.
    const bPicturePtr first = panel->bgCache;
    ASSERT_TRUE(first);
    f.redraw();
    // Redrawing at the same width reuses the cached picture.
    EXPECT_EQ(panel->bgCache, first);
    f.canvas->setSize(300, 100);
    f.redraw();
    // A new canvas width makes the panel render a new background, as wide as the canvas.
    EXPECT_NE(panel->bgCache, first);
    EXPECT_EQ(panel->bgCache->width(), 300);
}
