// menuPopupTest.cpp — popup menus driven through the canvas: click-then-click, press-drag-release,
// a long still press, presses outside, entries that choose nothing, placement, edge scrolling and
// one open menu at a time. Every character is 10 pixels wide and every entry 18 pixels high.
#include "canvas/menuPopup.h"
#include "canvas/btnPopMenu.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopupText.h"
#include "canvas/popSystem.h"
#include "canvasFixture.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"

#include <gtest/gtest.h>

namespace {

// Owns a popup button whose hit area it paints at the canvas's top right, and logs the choices.
struct opener : uiSprite, menuPopupTriggable {
    opener(QString n, Log l, int top) : name(std::move(n)), log(std::move(l)), top(top) {}
    QString name;
    Log log;
    int top; // of its button's hit area
    std::shared_ptr<btnPopMenu> btn;
    void draw(uiEvent &, bGraphics &, bGraphics *finder) override {
        if (!finder) return;
        finder->setForeColor(btn->CLKID->c);
        finder->fillRect(270, top, 30, 10);
    }
    void popupSelect(uiEvent &, menuPopup *, menuPopupable *item) override {
        auto *entry = dynamic_cast<menuPopupText *>(item);
        *log << name + " " + (entry ? entry->myKey : QString("nil"));
    }
    bool popupShow(uiEvent &event, double x, double y) override {
        btn->menu->myResp = std::dynamic_pointer_cast<menuPopupTriggable>(shared_from_this());
        return btn->menu->popupShow(event, x, y);
    }
};

struct MenuTest : ::testing::Test {
    canvasFixture f;
    std::shared_ptr<opener> first = make("first");

    void SetUp() override {
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        f.canvas->setSize(300, 200);
        // Opens at (20, 16): the items' area starts at (28, 20); rows are 18 high.
        first->btn->moveTo(24, 6);
        auto &anchor = *first->btn->menu;
        anchor.addSimple("alpha", "a");                // rows 20 ... 38
        anchor.addSimple("beta", "b")->inactif = true; // 38 ... 56
        anchor.addSection();                           // 56 ... 65
        anchor.addSimple("gamma", "c");                // 65 ... 83
        f.redraw();
    }
    void TearDown() override { textUtils::setMeasurer(nullptr); }

    std::shared_ptr<opener> make(const QString &name, int top = 0) {
        auto o = std::make_shared<opener>(name, f.log, top);
        o->btn = std::make_shared<btnPopMenu>(o, std::make_shared<menuAnchor>());
        f.content->add(o);
        return o;
    }
    menuPopup &menu() { return *first->btn->menu->menu; }
    bool isOpen() const { return f.canvas->thePopup() != nullptr; }
    void press(int x, int y) {
        f.now += 100000;
        f.canvas->platform.mouseDown = true;
        f.canvas->MouseDown(x, y);
        f.beat(); // the menu is drawn: its entries and shield can be hit
    }
    void release(int x, int y) {
        f.canvas->platform.mouseDown = false;
        f.canvas->MouseUp(x, y);
        f.beat();
    }
    void makeTall() {
        auto &anchor = *first->btn->menu;
        anchor.addStart(nullptr, false);
        for (int i = 0; i < 30; ++i)
            anchor.addSimple("item", i); // 548 high
    }
    void hover(int x, int y) {
        f.canvas->platform.mouseX = x, f.canvas->platform.mouseY = y;
        f.canvas->MouseMove(x, y);
    }
    void openByClick() {
        press(285, 5);
        release(285, 5);
        ASSERT_TRUE(isOpen());
    }
};

TEST_F(MenuTest, AClickOpensTheMenuAndASecondClickOnAnEntryChoosesIt) {
    openByClick();
    EXPECT_EQ(menu().outBounds.x(), 20);
    EXPECT_EQ(menu().outBounds.y(), 16);
    EXPECT_TRUE(f.take().isEmpty());
    press(50, 75);
    release(50, 75);
    EXPECT_EQ(f.take(), QStringList({"first c"}));
    EXPECT_FALSE(isOpen());
}

// From the keyboard: down and up go past the greyed entry and the separator, round the ends;
// Return chooses, Escape closes without a choice; the canvas's keys for the arrows and Return.
TEST_F(MenuTest, TheArrowsGoPastGreyedEntriesReturnChoosesAndEscapeClosesWithoutChoice) {
    const QString down(QChar(31)), up(QChar(30)), ret(QChar(13)), esc(QChar(27));
    openByClick();
    f.canvas->KeyDown(down);
    f.canvas->KeyDown(down); // past "beta" (greyed) and the separator
    f.canvas->KeyDown(ret);
    EXPECT_EQ(f.take(), QStringList({"first c"}));
    EXPECT_FALSE(isOpen());

    f.beat();         // the closed menu is no longer what a click hits
    f.now += 1000000; // not a double click
    openByClick();
    f.canvas->KeyDown(up);   // from nothing highlighted, up is the last entry
    f.canvas->KeyDown(down); // round to the first
    f.canvas->KeyDown(ret);
    EXPECT_EQ(f.take(), QStringList({"first a"}));

    f.beat();
    f.now += 1000000;
    openByClick();
    f.canvas->KeyDown(down);
    f.canvas->KeyDown(esc);
    EXPECT_EQ(f.take(), QStringList({"first nil"}));
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuTest, AStillPressHeldThreeSecondsClosesWithoutChoice) {
    press(285, 5);
    f.now += 3100000;
    release(285, 5);
    EXPECT_EQ(f.take(), QStringList({"first nil"}));
    EXPECT_FALSE(isOpen());
}

struct DragCase {
    const char *name;
    QPoint to;
    QString told; // empty: the menu stays open for a click
};
const DragCase dragCases[] = {
    {"onto an entry", {50, 29}, "first a"},      {"outside the menu", {150, 120}, "first nil"},
    {"onto a separator", {50, 60}, "first nil"}, {"onto a deactivated entry", {50, 47}, "first nil"},
    {"within six pixels", {281, 9}, ""},
};

TEST_F(MenuTest, PressDragReleaseChoosesTheEntryUnderTheRelease) {
    for (const auto &c : dragCases) {
        press(285, 5);
        f.canvas->MouseDrag(c.to.x(), c.to.y());
        release(c.to.x(), c.to.y());
        EXPECT_EQ(f.take(), c.told.isEmpty() ? QStringList() : QStringList({c.told})) << c.name;
        EXPECT_EQ(isOpen(), c.told.isEmpty()) << c.name;
        popSystem::hidePop(*f.canvas->eventDraw);
        f.take();
    }
}

TEST_F(MenuTest, APressOutsideClosesTheMenuWithoutChoiceEvenWithAnEntryHighlighted) {
    openByClick();
    hover(50, 29);
    EXPECT_NE(menu().currentSelected.lock(), nullptr);
    press(150, 150);
    EXPECT_EQ(f.take(), QStringList({"first nil"}));
    EXPECT_FALSE(isOpen());
}

TEST_F(MenuTest, OpeningASecondMenuClosesTheFirstWhichTellsItsHighlightedEntryOrNothing) {
    auto second = make("second", 50);
    second->btn->menu->addSimple("one", 1);
    for (bool highlighted : {false, true}) {
        openByClick();
        if (highlighted) hover(50, 29);
        second->popupShow(*f.canvas->eventDraw, 100, 100);
        EXPECT_EQ(f.take(), QStringList({highlighted ? "first a" : "first nil"}));
        EXPECT_EQ(f.canvas->thePopup(), second->btn->menu->menu);
        popSystem::hidePop(*f.canvas->eventDraw);
        EXPECT_EQ(f.take(), QStringList({"second nil"}));
    }
}

struct PlaceCase {
    const char *name;
    QString entry; // one entry; "#20" for twenty short ones
    QPointF asked, placed;
};
const PlaceCase placeCases[] = {
    {"inside", "abc", {40, 50}, {40, 50}},
    {"near the top left", "abc", {3, 2}, {16, 16}},
    {"near the bottom right", "abc", {290, 190}, {300 - 16 - 46, 200 - 16 - 26}},
    {"wider than the canvas", QString(30, 'w'), {-5, 50}, {-5, 50}},
    {"taller than the canvas", "#20", {40, 120}, {40, 16}},
};

TEST_F(MenuTest, AMenuIsKeptSixteenPixelsFromTheEdgesUnlessItIsTooBig) {
    for (const auto &c : placeCases) {
        auto o = make("o");
        auto &anchor = *o->btn->menu;
        if (c.entry == "#20")
            for (int i = 0; i < 20; ++i)
                anchor.addSimple("item", i);
        else
            anchor.addSimple(c.entry, 1);
        o->popupShow(*f.canvas->eventDraw, c.asked.x(), c.asked.y());
        EXPECT_EQ(anchor.menu->outBounds.x(), c.placed.x()) << c.name;
        EXPECT_EQ(anchor.menu->outBounds.y(), c.placed.y()) << c.name;
        popSystem::hidePop(*f.canvas->eventDraw);
    }
}

struct ScrollCase {
    int y;    // where the pointer rests
    int step; // how far the menu moves each heartbeat (down positive)
};
const ScrollCase scrollCases[] = {
    {184, 0},    {185, -6}, {186, -12}, {188, -36}, {195, -72}, {196, -144},
    {199, -144}, {16, 0},   {15, 6},    {14, 12},   {4, 144},   {0, 144},
};

TEST_F(MenuTest, ATallMenuScrollsFasterDeeperInTheEdgeBandsAndStaysWithinSixteenPixels) {
    makeTall();
    const double lowest = 200 - 16 - 548;
    for (const auto &c : scrollCases) {
        openByClick();
        menu().moveBy(*f.canvas->eventDraw, int(-170 - menu().outBounds.y()), 1); // both bands live
        f.beat();
        const double before = menu().outBounds.y();
        hover(40, c.y);
        f.beat();
        EXPECT_EQ(menu().outBounds.y() - before, c.step) << c.y;
        for (int i = 0; i < 100; ++i)
            f.beat();
        const double top = menu().outBounds.y();
        EXPECT_TRUE(top >= lowest && top <= 16) << c.y << " " << top;
        if (c.step) {
            EXPECT_EQ(top, c.step > 0 ? 16 : lowest) << c.y;
        }
        popSystem::hidePop(*f.canvas->eventDraw);
        hover(285, 5);
    }
}

TEST_F(MenuTest, APressDraggedIntoABandScrollsOnEveryHeartbeatWhileHeld) {
    makeTall();
    press(285, 5);
    const double top = menu().outBounds.y();
    f.canvas->MouseDrag(40, 195); // 11 pixels deep: 72 a step
    EXPECT_EQ(menu().outBounds.y(), top - 72);
    f.beat(); // a real drag came since the last heartbeat
    f.beat();
    f.beat();
    EXPECT_EQ(menu().outBounds.y(), top - 3 * 72);
    release(40, 195);
    EXPECT_EQ(f.take(), QStringList({"first nil"}));
}

TEST_F(MenuTest, AnOpenMenuTakesTheWheelAndATallOneScrollsWithIt) {
    f.document->takesWheel = true;
    openByClick();
    f.canvas->MouseWheel(40, 60, 0, 1);
    EXPECT_EQ(menu().outBounds.y(), 16) << "a menu that fits stays where it was placed";
    popSystem::hidePop(*f.canvas->eventDraw);
    f.take();

    makeTall();
    openByClick();
    const double top = menu().outBounds.y();
    f.canvas->MouseWheel(40, 60, 0, 2); // towards the user: the menu's lower entries come up
    EXPECT_EQ(menu().outBounds.y(), top - 2 * menuPopup::wheelStep);
    f.canvas->MouseWheel(40, 60, 0, -100);
    EXPECT_EQ(menu().outBounds.y(), 16);
    EXPECT_FALSE(f.take().join(" ").contains("wheel")) << "nothing under the menu moved";
}

} // namespace
