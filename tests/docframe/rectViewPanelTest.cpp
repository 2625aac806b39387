// The test view with its tool bar panel and scroll bars, all driven through the canvas: the edit,
// undo and recentre buttons act on the view shown, a hovered button shows its hint, the bars scroll
// the view, and a tool button chooses its tool.
#include "rectViewPanel.h"
#include "rectView.h"

#include "canvas/undos.h"
#include "support/testFolders.h"

#include <gtest/gtest.h>

namespace {

struct PanelView : ::testing::Test {
    programPictures pictures{testFolders::sourceRoot()};
    rectFixture f;
    std::unique_ptr<rectViewPanel> around;

    void SetUp() override {
        ASSERT_TRUE(pictures.ok) << pictures.why.toStdString();
        theTools::initTheTools();
        theTools::install(); // the fixture put a stand-in tool centre in its place
        theTools::setTool(theTools::theSelecting);
        around = std::make_unique<rectViewPanel>(f.canvas);
        beat();
    }
    void TearDown() override { around.reset(); }
    void beat() {
        f.now += 50000;
        f.canvas->havingBadDreams = false;
        f.canvas->nextFrame();
        f.canvas->havingBadDreams = true;
        f.redraw();
    }
    // A pixel of the canvas where the finder finds the sprite.
    QPoint whereIs(const uiSpritePtr &s) {
        for (int y = 0; y < f.canvas->height(); y += 2)
            for (int x = 0; x < f.canvas->width(); x += 2)
                if (f.canvas->locateInFinder(x, y) == s) return {x, y};
        return {-1, -1};
    }
    void click(const uiSpritePtr &s) {
        const QPoint p = whereIs(s);
        ASSERT_GE(p.x(), 0) << "not on the canvas";
        f.canvas->MouseMove(p.x(), p.y());
        f.press(p.x(), p.y());
        f.release(p.x(), p.y());
        beat();
    }
};

} // namespace

TEST_F(PanelView, TheEditUndoAndRecentreButtonsActOnTheViewShown) {
    auto a = f.put(100, 100), b = f.put(200, 150);
    uiEvent e = f.event();
    beat();
    EXPECT_TRUE(around->cut->inactif) << "nothing selected";
    EXPECT_TRUE(around->undo->inactif) << "nothing done";
    f.view()->selectAll(e);
    beat();
    EXPECT_FALSE(around->cut->inactif);

    click(around->cut);
    EXPECT_TRUE(f.view()->content->spList.empty());
    EXPECT_EQ(f.history().undoGetText(), undos::countLabel("undoObCut", 2, "undoObj?"));
    EXPECT_FALSE(around->paste->inactif) << "something to paste";
    click(around->undo);
    EXPECT_EQ(f.order(), QStringList({"100,100", "200,150"}));
    click(around->paste);
    EXPECT_EQ(f.view()->content->spList.size(), 4u);

    f.view()->scrollTo(e, 500, 400, false);
    click(around->recentre);
    EXPECT_NE(f.view()->ctx->sx, 500);
}

TEST_F(PanelView, AHoveredButtonShowsItsHintUnderThePanel) {
    const QPoint p = whereIs(around->copy);
    ASSERT_GE(p.x(), 0);
    f.canvas->MouseMove(p.x(), p.y());
    beat();
    const auto hint = globWksp::ROtoptoolDisplay;
    EXPECT_EQ(f.canvas->theRollOver.lock(), hint);
    EXPECT_EQ(hint->metrics.tData, globWksp::MU("ro copy"));
    EXPECT_GE(hint->loc.y, around->panel->height()) << "in the document area, under the panel";
}

TEST_F(PanelView, TheBarsScrollTheViewAndAToolButtonChoosesItsTool) {
    f.put(0, 0);
    f.put(3000, 2000);
    beat();
    const QPoint before(f.view()->ctx->sx, f.view()->ctx->sy);
    const int w = f.canvas->width(), h = f.canvas->height();
    // The far end zones: one line further down, one line further right.
    f.press(w - 8, h - 24);
    f.release(w - 8, h - 24);
    f.press(w - 30, h - 8);
    f.release(w - 30, h - 8);
    EXPECT_LT(f.view()->ctx->sy, before.y());
    EXPECT_LT(f.view()->ctx->sx, before.x());

    click(around->panning);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    EXPECT_EQ(around->panning->state, 1);
    EXPECT_EQ(around->selecting->state, 0);
}
