// scrollerTest.cpp — scroll bars: which zone a press falls in, the repeat of a held press on the
// canvas's clock, dragging the thumb, and bars that have no room or nothing to scroll.
#include "canvas/btnScroller.h"
#include "canvas/uiScroller.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double ms = 1000; // µs

// A view 250 high over a world 1000 high from 0, scrolled to vStart; logs what the bar asks.
struct fakeScrolled : fakeLayer, scrollABLE {
    explicit fakeScrolled(Log l) : fakeLayer("view", l) {}
    double vStart = 0;
    void scrollDirectThumb(uiEvent &, double position, int axis) override {
        put(QString("thumb %1 %2").arg(position).arg(axis));
    }
    void getScrollData(scrollMetrics &m, int) override { m.worldChanged(0, 1000, vStart, 250); }
    void scrollDeltaLine(uiEvent &, scrollMetrics &, double delta, int axis) override {
        put(QString("line %1 %2").arg(delta).arg(axis));
    }
    void scrollDeltaPage(uiEvent &, scrollMetrics &, double delta, int axis) override {
        put(QString("page %1 %2").arg(delta).arg(axis));
    }
};

struct ScrollerTest : ::testing::Test {
    widgetFixture f{200, 200};
    std::shared_ptr<fakeScrolled> view = std::make_shared<fakeScrolled>(f.log);
    // Vertical, at the right edge, end zones 20 and 20: the track is 160 long, the thumb 40.
    std::shared_ptr<uiScroller> bar =
        f.put(std::make_shared<uiScroller>(std::weak_ptr<scrollABLE>(), 20, 20, 1));

    void SetUp() override {
        view->setSpriteVisible(f.content);
        f.canvas->theDocument = view;
        bar->setBounds(185, 0, 16, 200);
        view->vStart = 400; // the thumb runs from 64 to 104 on the track: 84 ... 124 on the bar
        f.redraw();
    }
    void hold(int x, int y) {
        f.canvas->platform.mouseX = x, f.canvas->platform.mouseY = y;
        f.press(x, y);
    }
};

struct ZoneCase {
    int y;
    int zone;
    QString first; // what the press asks at once
};

} // namespace

TEST_F(ScrollerTest, APressScrollsByTheZoneItFallsIn) {
    const ZoneCase cases[] = {{5, uiScroller::lessEnd, "view line -1 1"},
                              {195, uiScroller::moreEnd, "view line 1 1"},
                              {40, uiScroller::trackBefore, "view page -1 1"},
                              {160, uiScroller::trackAfter, "view page 1 1"},
                              {100, uiScroller::thumb, ""}};
    for (const auto &c : cases) {
        hold(190, c.y);
        EXPECT_EQ(bar->zone, c.zone) << c.y;
        EXPECT_EQ(f.take().join(""), c.first) << c.y;
        f.release(190, c.y);
        f.now += 1000 * ms;
    }
}

TEST_F(ScrollerTest, AHeldPressRepeatsEveryFifthOfASecondWhileOverTheBar) {
    hold(190, 5);
    EXPECT_EQ(f.take(), QStringList({"view line -1 1"}));
    f.after(150 * ms);
    EXPECT_TRUE(f.take().isEmpty());
    f.after(50 * ms);
    EXPECT_EQ(f.take(), QStringList({"view line -1 1"}));
    f.after(200 * ms);
    EXPECT_EQ(f.take(), QStringList({"view line -1 1"}));
    f.canvas->MouseDrag(100, 5); // off the bar: the repeat waits
    f.after(200 * ms);
    f.after(200 * ms);
    EXPECT_TRUE(f.take().isEmpty());
    f.canvas->MouseDrag(190, 150); // back over the bar: the zone of the press goes on
    EXPECT_EQ(f.take(), QStringList({"view line -1 1"}));
    f.release(190, 150);
    f.after(200 * ms);
    EXPECT_TRUE(f.take().isEmpty());
}

TEST_F(ScrollerTest, TheThumbFollowsThePointer) {
    hold(190, 100);
    f.canvas->MouseDrag(190, 110);
    // 10 pixels of a 160-pixel track over 1000 units: 62.5 units further down.
    EXPECT_EQ(f.take(), QStringList({"view thumb 462.5 1"}));
    f.canvas->MouseDrag(190, 110);
    EXPECT_TRUE(f.take().isEmpty()) << "no move, no scroll";
    f.release(190, 110);
}

TEST_F(ScrollerTest, ABarWithoutRoomForItsTrackDrawsNothingAndTakesNoPress) {
    bar->setBounds(185, 0, 16, 40); // end zones 20 + 20: no track
    f.redraw();
    EXPECT_FALSE(bar->isShown());
    EXPECT_EQ(f.finderAt(190, 10), nullptr);
    EXPECT_EQ(f.viewAt(190, 10), QColor(0xffffff));
    hold(190, 10);
    f.release(190, 10);
    EXPECT_FALSE(f.take().join(" ").contains("line"));
    EXPECT_FALSE(bar->mouseDown(*f.canvas->eventClic)) << "not even when the finder is stale";
}

TEST_F(ScrollerTest, ABarWithNothingToScrollDrawsNothing) {
    f.canvas->theDocument = std::make_shared<fakeLayer>("plain", f.log); // scrolls nothing
    f.redraw();
    EXPECT_EQ(f.finderAt(190, 10), nullptr);
    f.canvas->theDocument = view;
    bar->hideWhenFull = true;
    view->vStart = 0;
    f.redraw();
    EXPECT_EQ(f.finderAt(190, 10), bar);
    struct allInView : fakeScrolled {
        using fakeScrolled::fakeScrolled;
        void getScrollData(scrollMetrics &m, int) override { m.worldChanged(0, 1000, 0, 1000); }
    };
    auto all = std::make_shared<allInView>(f.log);
    bar->resp = all; // its own responder, showing the whole world
    f.redraw();
    EXPECT_EQ(f.finderAt(190, 10), nullptr);
}

TEST(PictureScroller, DrawsItsPicturesAlongTheBar) {
    testLibrary lib({{"fond scrollerV", 16, 16, "#aaaaaa"},
                     {"creux scrollerV", 16, 16, "#555555"},
                     {"ico arrowup", 14, 14, "#ff0000"},
                     {"ico arrowdown", 14, 14, "#00ff00"},
                     {"ico scrollergripV", 8, 6, "#0000ff"}});
    ASSERT_TRUE(lib.ok);
    widgetFixture f(200, 200);
    auto view = std::make_shared<fakeScrolled>(f.log);
    view->vStart = 400;
    f.canvas->theDocument = view;
    auto bar = f.put(std::make_shared<btnScroller>(std::weak_ptr<scrollABLE>(), 20, 20, 1));
    bar->setBounds(185, 0, 16, 200);
    f.redraw();
    EXPECT_EQ(f.viewAt(192, 3), QColor(0xaaaaaa)) << "the background in the less zone";
    EXPECT_EQ(f.viewAt(192, 12), QColor(0xff0000))
        << "the up arrow next to the track: 20 - 14 - 1 = 5 ... 19";
    EXPECT_EQ(f.viewAt(192, 28), QColor(0x555555)) << "the hollow track";
    EXPECT_EQ(f.viewAt(192, 90), QColor(0xaaaaaa)) << "the thumb";
    EXPECT_EQ(f.viewAt(190, 104), QColor(0x0000ff)) << "its grip at its centre";
    EXPECT_EQ(f.viewAt(192, 186), QColor(0x00ff00)) << "the down arrow: 181 ... 194";
    EXPECT_EQ(f.finderAt(192, 28), bar);
}
