// The tools at work in a view of rectangles, driven through the canvas: selecting with clicks and
// rectangles, dragging the selection, zooming, centring, panning, the keys that substitute a tool,
// the placeholder, tool buttons and the style toggles.
#include "docframe/delegateToolChanger.h"
#include "docframe/theTools.h"
#include "docframe/toolCreate.h"
#include "docframe/zun.h"
#include "rectView.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiEditor.h"
#include "text/someParams.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each test starts with the selection tool, zoom 1 and no scroll, so canvas pixels equal world
// units.
struct ToolsInAView : ::testing::Test {
    rectFixture f;

    void SetUp() override {
        ASSERT_TRUE(f.doc);
        theTools::initTheTools();
        theTools::install(); // the fixture put a stand-in tool centre in its place
        theTools::setTool(theTools::theSelecting);
        setContext(1, 0, 0);
    }
    // Zoom and scroll are written into the view's context directly, with no redraw.
    void setContext(double z, double sx, double sy) {
        f.view()->ctx->z = z;
        f.view()->ctx->sx = sx;
        f.view()->ctx->sy = sy;
    }
    // A click well apart in time from the one before (no double click).
    void click(int x, int y) {
        // Two seconds after the last event, so this press is never read as a double click. The
        // redraw makes the finder match the current content before the press.
        f.now += 2e6;
        f.redraw();
        f.press(x, y);
        f.release(x, y);
    }
    // A press, one drag step and a release.
    void drag(int x1, int y1, int x2, int y2) {
        f.now += 2e6;
        f.redraw();
        f.press(x1, y1);
        f.dragTo(x2, y2);
        f.release(x2, y2);
    }
    // The centre as "x,y", for comparing after moves.
    static QString at(const rectObjectPtr &r) { return QString("%1,%2").arg(r->centre->x).arg(r->centre->y); }
};

} // namespace

TEST_F(ToolsInAView, ShiftClickOnASelectedObjectDeselectsItAndStartsNoDrag) {
    auto a = f.put(100, 100, 40, 40);
    auto b = f.put(200, 100, 40, 40);
    click(100, 100);
    EXPECT_TRUE(a->selected());
    f.canvas->platform.shiftDown = true;
    click(200, 100);
    EXPECT_TRUE(a->selected() && b->selected()) << "shift-click on an unselected object adds it";

    f.now += 2e6;
    f.redraw();
    // With shift held, a press on a selected object deselects it at once. The drag that follows
    // then moves nothing and records no undo.
    f.press(100, 100);
    EXPECT_FALSE(a->selected());
    f.dragTo(150, 150);
    f.release(150, 150);
    EXPECT_EQ(at(a), "100,100");
    EXPECT_EQ(at(b), "200,100");
    EXPECT_TRUE(b->selected());
    EXPECT_EQ(f.view()->selection->spList.size(), 1u);
    EXPECT_EQ(f.history().undoList.size(), 0u) << "no move was recorded";
}

TEST_F(ToolsInAView, AClickSelectsAloneAndAClickOnNothingClears) {
    auto a = f.put(100, 100, 40, 40);
    auto b = f.put(200, 100, 40, 40);
    // An unselectable rectangle: a click on it behaves like a click on empty space.
    auto fixed = f.put(300, 100, 40, 40, rectObject::Kind::dontSelect);
    click(100, 100);
    click(200, 100);
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(b->selected());
    click(300, 100);
    EXPECT_FALSE(b->selected() || fixed->selected()) << "a press on an unselectable object clears";
    click(200, 100);
    click(500, 400);
    EXPECT_EQ(f.view()->selection->spList.size(), 0u);
}

TEST_F(ToolsInAView, ARectangleSelectsWhatItTouchesWhicheverWayItIsDragged) {
    // Bounds of the three rectangles: b is 290 … 310 × 95 … 105, and c is 190 … 210 × 295 … 305.
    // Each drag starts on empty space without shift, so it replaces the selection.
    auto a = f.put(100, 100); // 90 … 110 × 95 … 105
    auto b = f.put(300, 100);
    auto c = f.put(200, 300);
    struct Case {
        QPoint from, to;
        bool a, b, c;
    };
    const Case cases[] = {
        {{50, 50}, {250, 150}, true, false, false},  {{250, 150}, {50, 50}, true, false, false},
        {{50, 150}, {250, 50}, true, false, false},  {{250, 50}, {50, 150}, true, false, false},
        {{30, 30}, {90, 95}, true, false, false},    // touches a's corner only
        {{30, 30}, {89, 94}, false, false, false},   // one pixel short
        {{190, 305}, {310, 40}, false, true, true},  // b's left edge, c's middle
        {{400, 400}, {189, 290}, false, false, true} // c's corner, from below right
    };
    for (const auto &k : cases) {
        drag(k.from.x(), k.from.y(), k.to.x(), k.to.y());
        const QString name =
            QString("(%1,%2)→(%3,%4)").arg(k.from.x()).arg(k.from.y()).arg(k.to.x()).arg(k.to.y());
        EXPECT_EQ(a->selected(), k.a) << name.toStdString();
        EXPECT_EQ(b->selected(), k.b) << name.toStdString();
        EXPECT_EQ(c->selected(), k.c) << name.toStdString();
    }
}

TEST_F(ToolsInAView, TheRectangleFloatsOverTheViewOnlyWhileItIsDrawn) {
    f.put(100, 100);
    f.redraw();
    f.press(50, 50);
    // While the rectangle is drawn, the selection tool floats over the view.
    EXPECT_EQ(f.view()->spriteFlotting, theTools::theSelecting);
    f.dragTo(120, 120);
    f.redraw();
    // The drawn rectangle runs from (50, 50) to (120, 120), so (85, 50) lies on its top edge, far
    // from a at 90 … 110 × 95 … 105.
    EXPECT_EQ(f.canvas->bufferView->image().pixelColor(85, 50), QColor(0xEE2200)) << "its outline, on screen";
    f.release(120, 120);
    EXPECT_EQ(f.view()->spriteFlotting, nullptr);
}

TEST_F(ToolsInAView, WithShiftARectangleAddsToTheSelection) {
    auto a = f.put(100, 100);
    auto b = f.put(300, 100);
    click(100, 100);
    f.canvas->platform.shiftDown = true;
    drag(250, 50, 350, 150);
    EXPECT_TRUE(a->selected() && b->selected());
}

TEST_F(ToolsInAView, DraggingMovesTheSelectionByTheMouseInWorldUnitsAndUndoes) {
    auto a = f.put(100, 100, 40, 40);
    auto b = f.put(200, 100, 40, 40);
    auto still = f.put(300, 300, 40, 40);
    // A screen point is z × world + scroll. With z 2 and scroll -100, a's centre at world 100
    // shows at 2 × 100 − 100 = 100.
    setContext(2, -100, -100); // a shows at (100, 100)
    // In world units the rectangle spans 75 … 275 × 75 … 225, which holds a and b but not still at
    // (300, 300).
    drag(50, 50, 450, 350);    // the rectangle takes a and b
    ASSERT_TRUE(a->selected() && b->selected());
    // The mouse moves 60, 40 pixels, which is 30, 20 in world units at zoom 2, so a goes from
    // (100, 100) to (130, 120).
    drag(100, 100, 160, 140);
    EXPECT_EQ(at(a), "130,120");
    EXPECT_EQ(at(b), "230,120");
    EXPECT_EQ(at(still), "300,300");
    // The whole move is one undo step, and undoing it puts both rectangles back.
    EXPECT_EQ(f.history().undoList.size(), 1u);
    f.undo();
    EXPECT_EQ(at(a), "100,100");
    EXPECT_EQ(at(b), "200,100");
}

TEST_F(ToolsInAView, ZoomingStaysBetweenHalfAndTwiceAndKeepsThePointUnderTheMouse) {
    theTools::setTool(theTools::theZooming);
    struct Case {
        double z, sx, sy;
        QPoint mouse;
        bool out;
        double z2, sx2, sy2;
    };
    // A click steps the zoom by 0.125, in or (with option) out, kept within 0.5 … 2. The scroll
    // becomes mouse − world × new zoom, rounded. In the first case the world x under the mouse is
    // 300 − 100 = 200, so sx is 300 − 200 × 1.125 = 75. The world y is 150, so sy is 200 − 168.75
    // = 31.25, which rounds to 31.
    const Case cases[] = {
        {1, 100, 50, {300, 200}, false, 1.125, 75, 31}, {2, 0, 0, {300, 200}, false, 2, 0, 0},
        {0.5, 0, 0, {300, 200}, true, 0.5, 0, 0},       {1, 0, 0, {400, 300}, true, 0.875, 50, 38},
        {1.875, -40, 10, {450, 120}, false, 2, -73, 3},
    };
    for (const auto &k : cases) {
        setContext(k.z, k.sx, k.sy);
        // Option held makes the click zoom out.
        f.canvas->platform.optionDown = k.out;
        click(k.mouse.x(), k.mouse.y());
        const auto &ctx = *f.view()->ctx;
        EXPECT_DOUBLE_EQ(ctx.z, k.z2) << k.z;
        EXPECT_EQ(ctx.sx, k.sx2) << k.z;
        EXPECT_EQ(ctx.sy, k.sy2) << k.z;
        // The world point under the mouse stays there, to the rounding of the scroll.
        const double before = (k.mouse.x() - k.sx) / k.z, after = (k.mouse.x() - ctx.sx) / ctx.z;
        EXPECT_LE(std::abs(after - before), 0.5 / ctx.z) << k.z;
    }
}

TEST_F(ToolsInAView, CentringBringsThePlaceOrTheObjectToTheMiddle40PercentFromTheTop) {
    f.canvas->setSize(800, 600);
    theTools::setTool(theTools::theCentering);
    // On an 800 × 600 canvas, the clicked place goes to x 400 and to 40 % of the height, 240. That
    // gives sx = 400 − 100 = 300 and sy = 240 − 100 = 140.
    click(100, 100);
    EXPECT_EQ(f.view()->ctx->sx, 300);
    EXPECT_EQ(f.view()->ctx->sy, 140);

    f.put(200, 50, 40, 40);
    setContext(2, 10, 0); // the object's centre shows at (410, 100)
    // A click anywhere on the object centres the object's centre, not the clicked point. That
    // gives sx = 400 − 200 × 2 = 0 and sy = 240 − 50 × 2 = 140.
    click(400, 95);       // anywhere on it
    EXPECT_EQ(f.view()->ctx->sx, 0);
    EXPECT_EQ(f.view()->ctx->sy, 140);
}

TEST_F(ToolsInAView, PanningMovesTheViewWithTheMouse) {
    theTools::setTool(theTools::thePanning);
    setContext(1, 10, 20);
    // The scroll follows the mouse: 30 across and −20 down turn (10, 20) into (40, 0).
    drag(300, 300, 330, 280);
    EXPECT_EQ(f.view()->ctx->sx, 40);
    EXPECT_EQ(f.view()->ctx->sy, 0);
}

TEST_F(ToolsInAView, WithThePlaceholderCurrentNoToolReacts) {
    auto a = f.put(100, 100, 40, 40);
    theTools::setTool(0);
    f.now += 2e6;
    f.redraw();
    f.press(100, 100);
    // With the placeholder current, the press is not taken, so nothing gets selected.
    EXPECT_FALSE(f.canvas->pressOpen());
    f.release(100, 100);
    EXPECT_FALSE(a->selected());
    theTools::setTool(theTools::theNULL);
    EXPECT_EQ(theTools::curToolIndex(), 0) << "the placeholder instance is not chosen, nor anything else";
}

TEST_F(ToolsInAView, SpaceHeldPansWithCommandItZoomsAndReleasedTheChosenToolReturns) {
    f.redraw();
    // The substitution is made on a mouse move while space is held.
    f.canvas->platform.spacebarDown = true;
    f.canvas->MouseMove(300, 300);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    drag(300, 300, 320, 310);
    EXPECT_EQ(f.view()->ctx->sx, 20);
    EXPECT_EQ(f.view()->ctx->sy, 10);

    f.canvas->platform.commandDown = true;
    f.canvas->MouseMove(310, 300);
    EXPECT_EQ(theTools::curTool(), theTools::theZooming);

    f.canvas->platform.spacebarDown = false;
    f.canvas->platform.commandDown = false;
    // Once space and command are released, the next move brings back the tool chosen before, the
    // selection tool.
    f.canvas->MouseMove(300, 300);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
}

namespace {
// An editor that takes the focus and keeps the styles it is given.
struct styledEditor : uiEditor {
    // The editor's styles: styleExtract merges them into the params it is asked about, and
    // styleApply merges the given params into them and counts the calls.
    someParams styles;
    int applied = 0;
    bool focusGetting(uiEvent &) override { return true; }
    someParams styleExtract(uiEvent &, someParams &params) override {
        params.merge(styles);
        return params;
    }
    void styleApply(uiEvent &, someParams &params) override {
        styles.merge(params);
        ++applied;
    }
};
} // namespace

TEST_F(ToolsInAView, ChoosingTheSelectionToolByItsButtonDropsTheEditor) {
    auto editor = std::make_shared<styledEditor>();
    uiEvent e = f.event();
    f.canvas->activateEditor(e, editor);
    ASSERT_EQ(f.canvas->theEditor(), editor);
    const auto pan = theTools::newBtnForTool("mode PAN", theTools::thePanning, nullptr, "");
    const auto select = theTools::newBtnForTool("mode SELECT", theTools::theSelecting, nullptr, "");
    // Choosing the pan tool through its button leaves the editor active; only choosing the
    // selection tool drops it.
    theTools::delegateChanger->action(e, pan.get(), QVariant());
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    EXPECT_EQ(f.canvas->theEditor(), editor);
    theTools::delegateChanger->action(e, select.get(), QVariant());
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    EXPECT_EQ(f.canvas->theEditor(), nullptr);
}

TEST_F(ToolsInAView, TheStyleCommandsToggleOneStyleOrClearThemAllInTheFocusedEditor) {
    auto editor = std::make_shared<styledEditor>();
    editor->styles = someParams({"bold", true, "italic", false, "underline", true});
    uiEvent e = f.event();
    f.canvas->activateEditor(e, editor);
    // Each toggle flips one style: bold goes from true to false and italic from false to true.
    // underline stays as it was.
    zun::toggleSomeStyle(e, "bold");
    zun::toggleSomeStyle(e, "italic");
    EXPECT_FALSE(editor->styles.value("bold").toBool());
    EXPECT_TRUE(editor->styles.value("italic").toBool());
    EXPECT_TRUE(editor->styles.value("underline").toBool());
    zun::toggleNoStyle(e);
    for (const char *name : {"bold", "italic", "underline"})
        EXPECT_FALSE(editor->styles.value(name).toBool()) << name;
    // Three applies, one for each of the two toggles and one for toggleNoStyle.
    EXPECT_EQ(editor->applied, 3);

    // With no view shown, toggleSomeStyle applies nothing to the editor.
    f.canvas->theDocument = nullptr; // no view shown: nothing happens
    zun::toggleSomeStyle(e, "bold");
    EXPECT_EQ(editor->applied, 3);
}

TEST_F(ToolsInAView, ACreationToolDrawsItsRectangleAndCreatesNothing) {
    auto a = f.put(100, 100);
    click(100, 100);
    ASSERT_TRUE(a->selected());
    auto create = std::dynamic_pointer_cast<toolCreate>(theTools::theCreateSet[0]);
    theTools::setTool(create);
    f.now += 2e6;
    f.redraw();
    f.press(200, 200);
    // The press with the creation tool clears the selection.
    EXPECT_FALSE(a->selected());
    EXPECT_EQ(f.view()->spriteFlotting, create);
    f.dragTo(150, 240);
    // A drag from (200, 200) to (150, 240) gives a rectangle at x 150, y 200, 50 wide and 40 high,
    // whichever way it is dragged.
    EXPECT_EQ(create->selRect.toStr(), bRect(150, 200, 50, 40).toStr());
    f.release(150, 240);
    EXPECT_EQ(f.view()->spriteFlotting, nullptr);
    // Nothing is added to the view and nothing is recorded for undo.
    EXPECT_EQ(f.view()->content->spList.size(), 1u);
    EXPECT_EQ(f.history().undoList.size(), 0u);
}

TEST_F(ToolsInAView, TheTextToolClearsTheSelectionOnAnEmptyPlaceAndRefusesObjectsWithoutText) {
    auto a = f.put(100, 100, 40, 40);
    click(100, 100);
    ASSERT_TRUE(a->selected());
    theTools::setTool(theTools::theEditing);
    f.now += 2e6;
    f.redraw();
    f.press(100, 100);
    // A rectangle gives no editor, so the text tool refuses the press and the selection stays.
    EXPECT_FALSE(f.canvas->pressOpen()) << "a rectangle has no text";
    f.release(100, 100);
    EXPECT_TRUE(a->selected());
    click(500, 400);
    EXPECT_FALSE(a->selected());
}

namespace {

// An editor that takes the focus and logs the mouse events it gets.
struct loggingEditor : uiEditor {
    QStringList log;
    bool focusGetting(uiEvent &) override { return true; }
    bool mouseDown(uiEvent &) override {
        log << "down";
        return true;
    }
    void mouseDrag(uiEvent &, uiEvent &over) override { log << QString("drag %1").arg(over.mousex); }
    void mouseUp(uiEvent &, uiEvent &) override { log << "up"; }
};

// A rectangle with a text: its editor.
struct textRect : rectObject {
    std::shared_ptr<loggingEditor> editor = std::make_shared<loggingEditor>();
    // Returning an editor is what lets the text tool, and a double click, work on this rectangle.
    uiEditorPtr hasEditor(uiEvent &) override { return editor; }
};

} // namespace

TEST_F(ToolsInAView, TheTextToolSelectsTheObjectAloneAndItsEditorTakesThePress) {
    auto other = f.put(300, 300, 40, 40);
    auto text = std::make_shared<textRect>();
    text->centre->becomes(100, 100);
    text->size->becomes(40, 40);
    f.view()->contentObjectInsert(text, -1);
    click(300, 300);
    ASSERT_TRUE(other->selected());

    theTools::setTool(theTools::theEditing);
    f.now += 2e6;
    f.redraw();
    f.press(100, 100);
    // The text tool selects the object alone, and its editor gets the press, the drag and the
    // release.
    EXPECT_TRUE(text->selected());
    EXPECT_FALSE(other->selected());
    EXPECT_EQ(f.canvas->theEditor(), text->editor);
    f.dragTo(110, 100);
    f.release(110, 100);
    EXPECT_EQ(text->editor->log, QStringList({"down", "drag 110", "up"}));
}

TEST_F(ToolsInAView, ADoubleClickWithTheSelectionToolOpensTheEditorAndChoosesTheTextTool) {
    auto text = std::make_shared<textRect>();
    text->centre->becomes(100, 100);
    text->size->becomes(40, 40);
    f.view()->contentObjectInsert(text, -1);
    f.now += 2e6;
    f.redraw();
    f.press(100, 100);
    f.release(100, 100);
    // The press times add up to 0.32 s after the first press (0.02 s for the release, 0.3 s for
    // this press), and this counts as a double click.
    f.press(100, 100); // within the double-click delay
    f.release(100, 100);
    EXPECT_TRUE(text->selected());
    EXPECT_EQ(f.canvas->theEditor(), text->editor);
    // The editor sees only the second click; the first only selected the rectangle.
    EXPECT_EQ(text->editor->log, QStringList({"down", "up"})) << "the click is given to the editor";
    EXPECT_EQ(theTools::curTool(), theTools::theEditing);
}

TEST_F(ToolsInAView, EachToolShowsItsCursor) {
    theCursorUTILS::cursLinkToBuggyRessource();
    f.put(100, 100, 40, 40);
    f.redraw();
    struct Case {
        uiSpritePtr tool;
        bool option;
        QPoint at;
        std::optional<QCursor> cursor;
        const char *what;
    };
    const Case cases[] = {
        {theTools::theSelecting, false, {400, 400}, theCursorUTILS::cursFleche, "select, nothing"},
        {theTools::theEditing, false, {400, 400}, theCursorUTILS::cursTexte, "text"},
        {theTools::theSelecting, false, {100, 100}, theCursorUTILS::cursFleche, "select, object"},
        {theTools::theZooming, false, {400, 400}, theCursorUTILS::cursZoomIn, "zoom in"},
        {theTools::theZooming, true, {400, 410}, theCursorUTILS::cursZoomOut, "zoom out"},
        {theTools::thePanning, false, {400, 400}, theCursorUTILS::cursPrends, "pan"},
        {theTools::theCentering, false, {400, 400}, theCursorUTILS::curs4arrows, "centre, nothing"},
        {theTools::theCentering, false, {100, 100}, theCursorUTILS::cursCenter, "centre, object"},
        {theTools::theCreateSet[2], false, {400, 400}, theCursorUTILS::cursGrid, "create"},
        {theTools::theNULL, false, {400, 410}, theCursorUTILS::cursDoigt, "no tool"},
    };
    // Two cursors are the same when both are set and their shapes match, and, for bitmap cursors,
    // when their pixmaps share a cache key.
    const auto same = [](const std::optional<QCursor> &a, const std::optional<QCursor> &b) {
        return a && b && a->shape() == b->shape() &&
               (a->shape() != Qt::BitmapCursor || a->pixmap().cacheKey() == b->pixmap().cacheKey());
    };
    for (const auto &k : cases) {
        ASSERT_TRUE(k.cursor) << k.what;
        // Choosing theNULL by instance is ignored, so the placeholder is chosen by index 0.
        if (k.tool == theTools::theNULL)
            theTools::setTool(0);
        else
            theTools::setTool(k.tool);
        f.canvas->platform.optionDown = k.option;
        f.canvas->MouseMove(k.at.x() + 1, k.at.y()); // a move over the same place and one more
        f.canvas->MouseMove(k.at.x(), k.at.y());
        EXPECT_TRUE(same(f.canvas->lastCursor, k.cursor)) << k.what;
    }
}
