// rollOverTest.cpp — hints near hovered buttons: where the text goes, how long it stays on the
// canvas's clock, and what takes it away. Every character is 10 pixels wide, 16 high, ascent 12.
#include "base/appIdentity.h"
#include "canvas/btnTool.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/rollOverDisplay.h"
#include "canvas/viewABLE.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

// A layer that is also a viewABLE, whose centring does nothing. Set as the canvas's document, it
// places a hint at the top or bottom of the view instead of under its anchor.
struct fakeView : fakeLayer, viewABLE {
    explicit fakeView(Log l) : fakeLayer("view", l) {}
    void scrollCentered(uiEvent &) override {}
};

// Multiplying by this turns milliseconds into the canvas clock's units, so 4000 * ms is four
// seconds and a bare 1 is one tick past a limit.
constexpr double ms = 1000; // µs

// The shared display is built with place 1, align 0 and no offsets. These are the numbers the
// start-up test expects for the tool bars' display.
struct RollOverTest : ::testing::Test {
    widgetFixture f{800, 600};
    rollOverDisplayPtr display = std::make_shared<rollOverDisplay>(textMetrics(), 1, 0, 0, 0);

    void SetUp() override { textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12)); }
    // The measurer and the panel heights are global, so they are reset here to keep them from
    // leaking into other tests.
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        globWksp::topPanelHeight = globWksp::botPanelHeight = 0;
    }
    uiEvent &event() { return *f.canvas->eventDraw; }
    // The canvas holds its hint weakly, so a display it has let go of counts as not shown,
    // whatever its mode.
    bool shown() const { return f.canvas->theRollOver.lock() == display && display->mode != 0; }
};

// With align, the text's left edge sits at x (1), its centre at x (0) or its right edge at x (2);
// left is the expected loc.x.
struct PlaceCase {
    int align, x;
    double left;
};

} // namespace

TEST_F(RollOverTest, TheTextIsKeptFourPixelsInsideTheDocumentArea) {
    // The zone is 800 - 12 = 788 wide; the text "sixtyw" is 60 wide.
    const PlaceCase cases[] = {{0, 780, 724}, {0, 400, 370}, {0, 20, 4},   {1, 780, 724},
                               {1, 100, 100}, {2, 30, 4},    {2, 500, 440}};
    // For example, align 0 at 780 would start at 750, but the text must end by 788 - 4 = 784, so
    // it starts at 724. Align 2 at 30 would start at -30 and is pulled up to 4.
    for (const auto &c : cases) {
        auto d = std::make_shared<rollOverDisplay>(textMetrics(), 1, c.align, 0, 0);
        d->enterSprite(event(), "sixtyw", c.x, 0, 0);
        EXPECT_EQ(d->loc.x, c.left) << c.align << " at " << c.x;
    }
    auto wide = std::make_shared<rollOverDisplay>(textMetrics(), 1, 0, 0, 0);
    wide->enterSprite(event(), QString(100, 'w'), 400, 0, 0);
    EXPECT_EQ(wide->loc.x, 4) << "wider than the zone: from its left edge";
}

TEST_F(RollOverTest, GoesAtTheTopOrBottomOfTheViewOrUnderTheAnchor) {
    globWksp::topPanelHeight = 40;
    globWksp::botPanelHeight = 50;
    auto top = std::make_shared<rollOverDisplay>(textMetrics(), 1, 0, 0, 3);
    auto bottom = std::make_shared<rollOverDisplay>(textMetrics(), 2, 1, -24, 2);
    top->enterSprite(event(), "hint", 100, 200, 0);
    // With no document, the line is worked from the anchor's y of 200, the ascent of 12 and cy of
    // 3.
    EXPECT_EQ(top->loc.y, 200 + 12 + 3 - 16) << "over no view: under the anchor";
    f.canvas->theDocument = std::make_shared<fakeView>(f.log);
    top->enterSprite(event(), "hint", 100, 200, 0);
    bottom->enterSprite(event(), "hint", 100, 200, 0);
    // With a view, the top display sits under the 40-pixel top panel. The bottom one's zone is 600
    // less both panels and 12, which is 498, and its line goes 4 above that zone's foot plus cy 2.
    EXPECT_EQ(top->loc.y, 40 + 12 + 3);
    EXPECT_EQ(bottom->zone.h(), 600 - 50 - 40 - 12);
    EXPECT_EQ(bottom->loc.y, 40 + 498 - 4 + 2);
    EXPECT_EQ(bottom->loc.x, 76) << "from the anchor, 24 to the left";
}

TEST_F(RollOverTest, StartUpMakesTheToolBarsAndTheZoneBarsDisplaysInTheWritingFont) {
    // initRollOverDisplays reads the global writing font, so it is changed for the check and put
    // back afterwards.
    const QString keep = globWksp::theFontWriting;
    globWksp::theFontWriting = "DejaVu Serif";
    globWksp::initRollOverDisplays();
    const auto &tools = *globWksp::ROtoptoolDisplay, &zones = *globWksp::ROzoneDisplay;
    EXPECT_EQ(std::make_tuple(tools.place, tools.align, tools.cx, tools.cy), std::make_tuple(1, 0, 0, 0));
    EXPECT_EQ(std::make_tuple(zones.place, zones.align, zones.cx, zones.cy), std::make_tuple(2, 1, -24, 2));
    EXPECT_EQ(tools.metrics.tFont, "DejaVu Serif");
    EXPECT_EQ(tools.metrics.tSize, 16);
    EXPECT_TRUE(tools.metrics.tBold && !tools.metrics.tItalic);
    EXPECT_EQ(zones.metrics.tSize, 24);
    EXPECT_TRUE(zones.metrics.tBold && zones.metrics.tItalic);
    globWksp::theFontWriting = keep;
}

TEST_F(RollOverTest, AHoveredButtonShowsItsHintAtOnceForATenthAndFourSeconds) {
    testLibrary lib({{"btn tool 0", 30, 30}, {"ico A", 10, 10}});
    ASSERT_TRUE(lib.ok);
    auto b = f.put(std::make_shared<btnTool>(std::weak_ptr<ActionnABLE>(), "tool", "ico A", false, true,
                                             std::nullopt, display, "Cut"));
    b->moveTo(100, 100);
    f.redraw();
    f.canvas->MouseMove(100, 100);
    EXPECT_TRUE(shown());
    EXPECT_EQ(display->mode, rollOverDisplay::shownWaiting);
    EXPECT_EQ(display->metrics.tData, "Cut");
    EXPECT_EQ(b->rollOverTimes, 1);
    // The hint stays waiting through exactly 100 ms and turns shown one tick later. Four seconds
    // after that it is still up, and one more tick removes it.
    f.after(100 * ms);
    EXPECT_EQ(display->mode, rollOverDisplay::shownWaiting);
    f.after(1);
    EXPECT_EQ(display->mode, rollOverDisplay::shown);
    f.after(4000 * ms);
    EXPECT_TRUE(shown());
    f.after(1);
    EXPECT_FALSE(shown());
}

TEST_F(RollOverTest, FromTheFifthHoverOnAHintWaitsASecondAndAHalfBeforeItsFourSeconds) {
    int times = 0;
    for (int hover = 1; hover <= 4; ++hover) {
        // enterSprite returns the hover count it is given plus one, so feeding it back counts the
        // four hovers that come before the slower fifth.
        times = display->enterSprite(event(), "hint", 100, 0, times);
        display->leaveSprite(event(), true);
    }
    EXPECT_EQ(times, 4);
    display->enterSprite(event(), "hint", 100, 0, times);
    f.after(1500 * ms);
    EXPECT_EQ(display->mode, rollOverDisplay::shownWaiting);
    f.after(1);
    f.after(4000 * ms);
    EXPECT_TRUE(shown());
    f.after(1);
    EXPECT_FALSE(shown());
}

TEST_F(RollOverTest, LeavingKeepsTheHintOneSecondAndAnotherButtonTakesItBack) {
    display->enterSprite(event(), "first", 100, 0, 0);
    f.after(200 * ms);
    // Leaving without the quick flag starts a one-second fade. During that second, another
    // enterSprite shows the new text at once rather than waiting again.
    display->leaveSprite(event(), false);
    EXPECT_EQ(display->mode, rollOverDisplay::fadingOut);
    f.after(900 * ms);
    EXPECT_TRUE(shown());
    display->enterSprite(event(), "second", 300, 0, 3);
    EXPECT_EQ(display->mode, rollOverDisplay::shown) << "a hint still up is shown again at once";
    EXPECT_EQ(display->metrics.tData, "second");
    display->leaveSprite(event(), false);
    f.after(1000 * ms + 1);
    EXPECT_FALSE(shown());
}

TEST_F(RollOverTest, AButtonWithoutHintOrAPressTakesTheHintAwayAtOnce) {
    testLibrary lib({{"btn tool 0", 30, 30}, {"ico A", 10, 10}});
    ASSERT_TRUE(lib.ok);
    auto hinted = f.put(std::make_shared<btnTool>(std::weak_ptr<ActionnABLE>(), "tool", "ico A", false, true,
                                                  std::nullopt, display, "Cut"));
    auto plain = f.put(std::make_shared<btnTool>(std::weak_ptr<ActionnABLE>(), "tool", "ico A", false, true));
    hinted->moveTo(100, 100);
    plain->moveTo(140, 100);
    f.redraw();
    f.canvas->MouseMove(100, 100);
    EXPECT_TRUE(shown());
    // Moving onto a button with no hint hides the hint straight away, without fading. The later
    // press does the same, and the release keeps the press from being left held.
    f.canvas->MouseMove(140, 100);
    EXPECT_FALSE(shown());
    EXPECT_EQ(display->mode, rollOverDisplay::hidden);

    f.canvas->MouseMove(100, 100);
    EXPECT_TRUE(shown());
    f.press(100, 100);
    EXPECT_EQ(display->mode, rollOverDisplay::hidden);
    f.release(100, 100);
}
