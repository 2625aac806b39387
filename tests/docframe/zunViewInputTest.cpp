// Views at the keyboard, the wheel and the edges: keys that scroll, select, delete and choose
// tools, the tool held by modifier keys, scrolling by lines and pages, while dragging, to an editor,
// on a resize, and what is drawn under and over the content.
#include "rectView.h"

#include "../support/scratchProgramFolder.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/scrollMetrics.h"
#include "canvas/undos.h"
#include "geometry/mathAndGraphics.h"

#include <gtest/gtest.h>

namespace {
// A view with content far larger than the canvas, scrolled to its middle, with scroll helpers.
struct bigView : rectFixture {
    // Objects at (−2000, −2000) and (2000, 2000) make the content far wider than the canvas. The
    // view is scrolled to (450, 300), and the scroll helpers are given 800 across and 500 down.
    bigView() {
        put(-2000, -2000);
        put(2000, 2000);
        uiEvent e = event();
        view()->scrollTo(e, 450, 300, false);
        for (int axis : {0, 1}) {
            auto m = std::make_shared<scrollMetrics>();
            m->scrollerChanged(axis ? 500 : 800);
            view()->viewScrollHelper[size_t(axis)] = m;
        }
        redraw();
    }
    // The view's scroll offsets, sx and sy.
    QPoint scroll() const { return {view()->ctx->sx, view()->ctx->sy}; }
};
} // namespace

// Each digit key changes the scroll along one axis only: 8 raises sx, 7 lowers it, 9 raises sy and
// 3 lowers it. Other digits, such as 5, are not taken.
TEST(zunViewKeys, DigitsScrollByLinesEightAndSevenAcrossNineAndThreeDown) {
    struct Case {
        QString key;
        int dx, dy; // the sign of the scroll change
    };
    const Case cases[] = {{"8", 1, 0}, {"7", -1, 0}, {"9", 0, 1}, {"3", 0, -1}};
    for (const Case &c : cases) {
        bigView f;
        const QPoint before = f.scroll();
        uiEvent e = f.event();
        EXPECT_TRUE(f.view()->keyDown(e, c.key)) << c.key.toStdString();
        const QPoint d = f.scroll() - before;
        // (d > 0) − (d < 0) gives the sign of the change: −1, 0 or 1.
        EXPECT_EQ((d.x() > 0) - (d.x() < 0), c.dx) << c.key.toStdString();
        EXPECT_EQ((d.y() > 0) - (d.y() < 0), c.dy) << c.key.toStdString();
    }
    bigView f;
    uiEvent e = f.event();
    const QPoint before = f.scroll();
    EXPECT_FALSE(f.view()->keyDown(e, "5"));
    EXPECT_EQ(f.scroll(), before);
}

// PageDown lowers sy by the visible height less an eighth of it, and PageUp comes back to within
// one pixel. Home and End are taken without moving the view.
TEST(zunViewKeys, PageKeysScrollAPageLessAnEighthAndHomeAndEndAreTakenButStill) {
    bigView f;
    const QPoint before = f.scroll();
    EXPECT_TRUE(f.key(keyText(uiKey::PageDown)));
    const int down = f.scroll().y() - before.y();
    EXPECT_LT(down, 0);
    // Visible height: the canvas's 600 less the top and bottom panels.
    const int visible = 600 - globWksp::topPanelHeight - globWksp::botPanelHeight;
    EXPECT_EQ(-down, visible - visible / 8) << "what was at the bottom stays in sight at the top";
    EXPECT_TRUE(f.key(keyText(uiKey::PageUp)));
    EXPECT_NEAR(f.scroll().y(), before.y(), 1);
    const QPoint now = f.scroll();
    uiEvent e = f.event();
    EXPECT_TRUE(f.view()->keyDown(e, keyText(uiKey::Home)));
    EXPECT_TRUE(f.view()->keyDown(e, keyText(uiKey::End)));
    EXPECT_EQ(f.scroll(), now);
}

// Return or LineFeed with two objects selected is not taken. Escape clears the selection and
// brings back the selecting tool. Backspace with nothing selected is not taken, Delete removes the
// selected object as one undoable step, and Space is taken.
TEST(zunViewKeys, ReturnEscapeDeleteAndSpace) {
    rectFixture f;
    auto v = f.view();
    auto a = f.put(0, 0), b = f.put(30, 0);
    uiEvent e = f.event();
    v->selectAdd(a);
    v->selectAdd(b);
    EXPECT_FALSE(v->keyDown(e, keyText(uiKey::Return))) << "two selected: nothing to open";
    EXPECT_FALSE(v->keyDown(e, keyText(uiKey::LineFeed)));

    // The panning tool is set first so the test can see Escape switch back to selecting.
    f.tools.current = f.tools.panning;
    EXPECT_TRUE(v->keyDown(e, keyText(uiKey::Escape)));
    EXPECT_TRUE(v->selection->spList.empty());
    EXPECT_FALSE(a->selected());
    EXPECT_EQ(f.tools.current, f.tools.selecting);

    EXPECT_FALSE(v->keyDown(e, keyText(uiKey::Backspace))) << "nothing selected";
    v->selectAdd(b);
    EXPECT_TRUE(f.key(keyText(uiKey::Delete)));
    // b at (30, 0) is gone; only the object at (0, 0) is left.
    EXPECT_EQ(f.order(), QStringList({"0,0"}));
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoObCle", 1, "undoObj?"));
    EXPECT_TRUE(v->keyDown(e, " "));
}

// ".", ":" and ";" are taken only once the trace file is open. With it open, they write a dump of
// the view's content into it.
TEST(zunViewKeys, DeveloperKeysActOnlyWhileTheTraceLogIsOpen) {
    scratchProgramFolder folder;
    rectFixture f;
    auto v = f.view();
    v->selectAdd(f.put(0, 0));
    uiEvent e = f.event();
    for (const char *k : {".", ":", ";"})
        EXPECT_FALSE(v->keyDown(e, k)) << k;
    ASSERT_TRUE(folder.putTraceMarker());
    ASSERT_TRUE(trace::openTraceFile());
    for (const char *k : {".", ":", ";"})
        EXPECT_TRUE(v->keyDown(e, k)) << k;
    EXPECT_TRUE(folder.traceLines().join('\n').contains("<dump of zunview.CONTENT:>"));
}

// A vertical wheel step lowers sy and leaves sx alone. A step of −1 across raises sx. Even a wheel
// with no motion is taken.
TEST(zunViewWheel, TheWheelScrollsByLinesAlongEachAxisAndIsAlwaysTaken) {
    bigView f;
    const QPoint before = f.scroll();
    EXPECT_TRUE(f.canvas->MouseWheel(100, 100, 0, 1));
    EXPECT_EQ(f.scroll().x(), before.x());
    EXPECT_LT(f.scroll().y(), before.y());
    const QPoint mid = f.scroll();
    EXPECT_TRUE(f.canvas->MouseWheel(100, 100, -1, 0));
    EXPECT_GT(f.scroll().x(), mid.x());
    uiEvent e = f.event();
    EXPECT_TRUE(f.view()->mouseWheel(e, 0, 0));
}

// The space bar holds panning, which also becomes the current tool, and the command key adds
// zooming to it. Command alone swaps selecting and editing. Letting go gives back the tool the
// user chose, and nothing changes while the mouse button is down.
TEST(zunViewTools, ModifierKeysHoldASubstituteToolAndReleasingThemGivesTheChosenOneBack) {
    rectFixture f;
    auto v = f.view();
    auto &t = f.tools;
    t.current = t.selecting;
    uiEvent e = f.event(400, 300);
    EXPECT_EQ(v->tool(e), t.selecting);

    e.spacebarDown = true;
    EXPECT_EQ(v->tool(e), t.panning);
    EXPECT_EQ(t.current, t.panning);
    e.commandDown = true;
    EXPECT_EQ(v->tool(e), t.zooming);
    e.spacebarDown = false;
    EXPECT_EQ(v->tool(e), t.editing) << "command swaps the selection and editing tools";
    e.commandDown = false;
    EXPECT_EQ(v->tool(e), t.selecting);

    // The user picks another tool: it becomes the view's own.
    t.current = t.editing;
    // With editing chosen, command now gives selecting and letting go gives editing back.
    EXPECT_EQ(v->tool(e), t.editing);
    e.commandDown = true;
    EXPECT_EQ(v->tool(e), t.selecting);
    e.commandDown = false;
    EXPECT_EQ(v->tool(e), t.editing);

    // While the button is down nothing changes.
    e.spacebarDown = true;
    // With the button down, the space bar does not switch to panning.
    e.mousedown = true;
    EXPECT_EQ(v->tool(e), t.editing);
}

// While an editor has the keyboard, the space bar gives no substitute tool. Choosing the selection
// tool drops the editor.
TEST(zunViewTools, SpaceDoesNotPanWhileAnEditorHasTheKeyboard) {
    rectFixture f;
    auto v = f.view();
    auto editor = std::make_shared<uiEditor>();
    struct keyboard : uiEditor {
        bool focusGetting(uiEvent &) override { return true; }
    };
    auto ed = std::make_shared<keyboard>();
    uiEvent e = f.event();
    f.canvas->activateEditor(e, ed);
    e.spacebarDown = true;
    // No substitute tool: the space is left to the editor.
    EXPECT_EQ(v->toolWhileModifiers(e, f.tools.selecting), nullptr);
    v->toolJustChangedByUser(e, f.tools.selecting);
    EXPECT_EQ(f.canvas->theEditor(), nullptr) << "choosing the selection tool drops the editor";
}

// Past the inner rectangle, the view scrolls by twice the distance outside it, at most 40, towards
// the side the mouse is on. For example, x 14 is 10 out and gives 20; x −6 is 30 out and gives 60,
// held to 40. At (10, 590), x gives 28 and y is 26 below, giving −52, held to −40.
TEST(zunViewScroll, DraggingOutsideTheInnerRectangleScrollsInProportionUpToForty) {
    struct Case {
        int x, y;
        int dx, dy;
    };
    // Canvas 900 x 600, margin 24: the inner rectangle runs from 24 to 864 across, 24 to 564 down.
    const Case cases[] = {{14, 300, 20, 0}, {-6, 300, 40, 0},   {-60, 300, 40, 0}, {874, 300, -20, 0},
                          {450, 4, 0, 40},  {450, 574, 0, -20}, {450, 300, 0, 0},  {10, 590, 28, -40}};
    // Each case starts a new fixture, so the scroll always starts at (0, 0).
    for (const Case &c : cases) {
        rectFixture f;
        uiEvent e = f.event(c.x, c.y);
        const bool scrolled = f.view()->scrollForDragging(e);
        EXPECT_EQ(scrolled, c.dx != 0 || c.dy != 0) << c.x << "," << c.y;
        EXPECT_EQ(f.view()->ctx->sx, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(f.view()->ctx->sy, c.dy) << c.x << "," << c.y;
    }
}

// A rectangle out of sight is scrolled just to the inner edge. The right edge 1050 goes to 864,
// and the top −300 goes to 24 with sy 324. A rectangle wider than the canvas counts as in sight
// while its centre is. Otherwise its centre goes to the canvas's middle, and a null rectangle
// scrolls nothing.
TEST(zunViewScroll, TheViewScrollsToBringARectangleIntoSight) {
    rectFixture f;
    auto v = f.view();
    uiEvent e = f.event();
    auto shown = std::make_shared<bRect>(100, 100, 50, 50);
    EXPECT_FALSE(v->scrollForEditor(e, shown, nullptr)) << "already in sight";
    auto right = std::make_shared<bRect>(1000, 100, 50, 50);
    EXPECT_TRUE(v->scrollForEditor(e, right, nullptr));
    EXPECT_EQ(v->ctx->sx, 864 - 1050);
    auto above = std::make_shared<bRect>(0, -300, 10, 10);
    v->scrollTo(e, 0, 0, false);
    EXPECT_TRUE(v->scrollForEditor(e, above, nullptr));
    EXPECT_EQ(v->ctx->sy, 324);
    auto huge = std::make_shared<bRect>(-4550, 100, 10000, 10); // wider than the canvas
    v->scrollTo(e, 0, 0, false);
    EXPECT_FALSE(v->scrollForEditor(e, huge, nullptr)) << "its centre is in sight";
    huge->setX(-5000);
    // At x −5000 the centre is at 0, so sx becomes 450 and puts it in the middle of the 900-wide
    // canvas.
    EXPECT_TRUE(v->scrollForEditor(e, huge, nullptr)) << "its centre is not: centred";
    EXPECT_EQ(v->ctx->sx, 450);
    v->scrollTo(e, 0, 0, false);
    EXPECT_FALSE(v->scrollForEditor(e, nullptr, nullptr));

    // An object taking the focus brings itself into sight through its view.
    auto far = f.put(3000, 200);
    // Taking the focus scrolls the far object in through its view, so its right edge ends up no
    // further than 864.
    EXPECT_TRUE(far->focusGetting(e));
    bRect r(*far->getBounds());
    mathAndGraphics::world2pixRect(r, v->ctx.get());
    EXPECT_LE(r.x() + r.w(), 864);
}

// An auto-centred view keeps its centre when the canvas is resized. Going from 900 × 600 to 1000 ×
// 500 moves sx by (1000 − 900) / 2 = 50 and sy by (500 − 600) / 2 = −50. scrollCentered puts the
// world's origin in the middle of the canvas, at (500, 250).
TEST(zunViewScroll, AnAutoCentredViewKeepsItsCentreWhenTheCanvasIsResized) {
    rectFixture f;
    auto v = f.view();
    v->autoCentered = true;
    uiEvent e = f.event();
    v->adjustResized(e); // remembers 900 x 600
    EXPECT_EQ(v->ctx->sx, 0);
    f.canvas->setSize(1000, 500);
    v->adjustResized(e);
    EXPECT_EQ(v->ctx->sx, 50);
    EXPECT_EQ(v->ctx->sy, -50);
    v->scrollCentered(e);
    EXPECT_EQ(v->ctx->sx, 500);
    EXPECT_EQ(v->ctx->sy, 250);
}

// The scroll span is the better bounds with 50 more on each side: −40 − 50 = −90, and 180 + 100 =
// 280 across, or 140 + 100 = 240 down. The visible part is the canvas divided by the zoom: 600 / 2
// = 300 starting at −100 / 2 = −50. Moving the thumb to 10 at zoom 2 gives sy −20.
TEST(zunViewScroll, ScrollDataSpanTheBoundsWithAMarginAndTheVisiblePart) {
    rectFixture f;
    auto v = f.view();
    f.put(50, 50, 100, 100); // bounds (0, 0, 100, 100): better bounds (-40, -40, 180, 140)
    f.redraw();
    scrollMetrics m;
    m.scrollerChanged(400);
    v->getScrollData(m, 0);
    EXPECT_EQ(m.wStart, -90);
    EXPECT_EQ(m.wDim, 280);
    EXPECT_EQ(m.vDim, 900);
    v->ctx->z = 2;
    v->ctx->sy = 100;
    v->getScrollData(m, 1);
    EXPECT_EQ(m.wStart, -90);
    EXPECT_EQ(m.wDim, 240);
    EXPECT_EQ(m.vStart, -50);
    EXPECT_EQ(m.vDim, 300);
    // The event is made on the canvas only to move the thumb, and it lasts for that one call.
    v->scrollDirectThumb(*std::make_unique<uiEvent>(f.canvas), 10, 1);
    EXPECT_EQ(v->ctx->sy, -20);
}

// The background colour fills the places with no content, and the object keeps its own colour.
// While the button is down and the mouse is past the inner edge, the drag rectangle is drawn at x
// 24. Once the button is up it is gone and the background is back.
TEST(zunViewDrawing, BackgroundUnderTheContentAndTheDragRectangleWhileTheMouseIsOutside) {
    rectFixture f;
    auto v = f.view();
    v->backgroundColor = QColor(0x223344);
    f.put(100, 100, 40, 40);
    f.redraw();
    EXPECT_EQ(f.canvas->bufferView->image().pixel(5, 5) & 0xFFFFFF, 0x223344u);
    EXPECT_EQ(f.canvas->bufferView->image().pixel(100, 100) & 0xFFFFFF, 0x3366CCu);

    f.canvas->platform.mouseDown = true;
    f.canvas->platform.mouseX = 2;
    f.canvas->platform.mouseY = 300;
    uiEvent e = f.event(2, 300);
    // The mouse is at x 2, outside the inner rectangle, so this drag both scrolls and sets up the
    // drag rectangle.
    v->scrollForDragging(e);
    f.redraw();
    const QRgb edge = f.canvas->bufferView->image().pixel(24, 300) & 0xFFFFFF;
    EXPECT_EQ(edge, mathAndGraphics::HSB(51, 12, 100).rgb() & 0xFFFFFF);
    f.canvas->platform.mouseDown = false;
    f.redraw();
    // After the release the drag rectangle is no longer defined.
    EXPECT_TRUE(v->dragOutRect.unDef);
    EXPECT_EQ(f.canvas->bufferView->image().pixel(24, 300) & 0xFFFFFF, 0x223344u);
}
