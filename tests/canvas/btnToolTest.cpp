// btnToolTest.cpp — tool buttons: the frame shown on hover, the sinking icon, acting on the release
// of their own press wherever it is, the state of the tool they stand for, the disabled look.
#include "canvas/btnTool.h"
#include "canvas/toolCentreABLE.h"
#include "widgetFixture.h"

#include <gtest/gtest.h>

namespace {

// A tool centre whose current tool the test sets; logs what the buttons ask.
struct fakeTools : toolCentreABLE {
    explicit fakeTools(Log l) : log(std::move(l)) {}
    Log log;
    // The centre starts with tool 1 current and nothing saved, so a button standing for tool 3
    // starts off, and a restore before any temporaryNone changes nothing.
    int current = 1, saved = 0;
    int curToolIndex() const override { return current; }
    // While a tool button is held, the press test reads current as 0: the current tool is parked
    // in saved and no tool is current.
    void temporaryNone() override {
        *log << "tools none";
        saved = current;
        current = 0;
    }
    // Restores only a parked tool (saved above 0) and only when no tool became current meanwhile;
    // e.g. saved 1, current 0 gives 1, but if the delegate had already set 3 it stays 3.
    void temporaryBack() override {
        *log << "tools back";
        if (saved > 0 && current < 1) current = saved;
    }
};

// The tool centre's delegate: a tool button's action makes its tool current.
struct fakeDelegate : ActionnABLE {
    explicit fakeDelegate(std::shared_ptr<fakeTools> t) : tools(std::move(t)) {}
    std::shared_ptr<fakeTools> tools;
    bool chooses = true;
    // Chooses only when the sender really is a btnTool and chooses is true; otherwise it only
    // logs, which lets a test make a click that picks no tool.
    void action(uiEvent &, uiSprite *sender, const QVariant &) override {
        *tools->log << "chosen";
        if (auto *b = dynamic_cast<btnTool *>(sender); b && chooses) tools->current = b->toolRepresented;
    }
};

// Frame pictures for tool 0 are blue and for tool 1 green; the icon is red, with its orange
// disabled version under the "ina" name.
const std::vector<testPicture> toolPictures = {
    {"btn tool 0", 30, 30, "#0000ff"}, {"hi tool 0", 30, 30, "#000080"}, {"btn tool 1", 30, 30, "#00ff00"},
    {"hi tool 1", 30, 30, "#008000"},  {"ico A", 10, 10, "#ff0000"},     {"ico A ina", 10, 10, "#ffcc00"}};

struct ToolButtonTest : ::testing::Test {
    testLibrary lib{toolPictures};
    widgetFixture f{200, 100};
    std::shared_ptr<fakeTools> tools = std::make_shared<fakeTools>(f.log);
    std::shared_ptr<fakeDelegate> delegate = std::make_shared<fakeDelegate>(tools);

    void SetUp() override {
        ASSERT_TRUE(lib.ok) << lib.why.toStdString();
        toolCentreABLE::install(tools);
    }
    // Uninstalling keeps later tests from reaching this fixture's fake centre once the fixture is
    // gone.
    void TearDown() override { toolCentreABLE::install(nullptr); }
    std::shared_ptr<btnTool> button(bool toggles, int tool = -1) {
        auto b = f.put(std::make_shared<btnTool>(delegate, "tool", "ico A", toggles, false));
        b->toolRepresented = tool;
        // The tests treat (50, 50) as inside the button and probe 14 pixels left of it for the
        // frame; the redraw puts its hit area in the finder before any press.
        b->moveTo(50, 50);
        f.redraw();
        return b;
    }
};

} // namespace

TEST_F(ToolButtonTest, ActsOnTheReleaseOfItsOwnPressEvenOffItself) {
    auto b = button(false);
    f.press(50, 50);
    EXPECT_EQ(b->icon[0]->loc(), bPoint(50, 51)) << "the icon sinks while pressed over the button";
    f.canvas->MouseDrag(150, 90);
    EXPECT_EQ(b->mOver, 0);
    EXPECT_EQ(b->icon[0]->loc(), bPoint(50, 50));
    // The release lands 100 pixels away, yet the action runs; the next test turns fastResponse off
    // and the same moves log nothing.
    f.release(150, 90);
    EXPECT_EQ(f.take(), QStringList({"chosen"}));
    EXPECT_FALSE(b->pressed);
    EXPECT_EQ(b->mOver, 0);
    EXPECT_EQ(f.canvas->eventOver->sprite(), nullptr) << "the hover that follows sees where the pointer is";
}

TEST_F(ToolButtonTest, APlainButtonReleasedOffItselfOnlyDropsItsPressedLook) {
    auto b = button(false);
    b->fastResponse = false;
    f.press(50, 50);
    f.canvas->MouseDrag(150, 90);
    f.release(150, 90);
    EXPECT_TRUE(f.take().isEmpty());
    EXPECT_FALSE(b->pressed);
}

TEST_F(ToolButtonTest, WhileHeldNoToolActsAndReleasedOffItStillChoosesItsTool) {
    // Tool 3 while tool 1 is current, so the log order matters: back restores 1 first, then chosen
    // sets 3.
    auto b = button(true, 3);
    f.press(50, 50);
    EXPECT_EQ(tools->current, 0);
    f.release(150, 90);
    EXPECT_EQ(f.take(), QStringList({"tools none", "tools back", "chosen"}));
    EXPECT_EQ(tools->current, 3);
    EXPECT_EQ(b->state, 1);
    f.beat();
    EXPECT_EQ(b->state, 1);
}

TEST_F(ToolButtonTest, AClickThatChoosesNothingIsUndoneByTheNextHeartbeat) {
    auto b = button(true, 3);
    // The click flips the button on while the centre keeps tool 1, so the two disagree until a
    // heartbeat.
    delegate->chooses = false;
    f.click(50, 50);
    EXPECT_EQ(b->state, 1) << "the click flips the state";
    EXPECT_EQ(tools->current, 1);
    f.beat();
    EXPECT_EQ(b->state, 0) << "the heartbeat shows the current tool again";
    tools->current = 3;
    f.beat();
    EXPECT_EQ(b->state, 1);
}

TEST_F(ToolButtonTest, ItsFrameShowsOnlyWhileHoveredPressedOrOn) {
    auto b = button(true, 3);
    EXPECT_EQ(f.viewAt(36, 50), QColor(0xffffff)) << "at rest only the icon shows";
    EXPECT_EQ(f.viewAt(50, 50), QColor(0xff0000));
    EXPECT_EQ(f.finderAt(38, 50), b) << "its hit area is there all the same";
    // Hovering shows the first frame picture (blue); being on without hover shows the second
    // (green).
    f.canvas->MouseMove(40, 40);
    f.redraw();
    EXPECT_EQ(f.viewAt(36, 50), QColor(0x0000ff));
    f.canvas->MouseMove(150, 90);
    tools->current = 3;
    f.beat();
    f.redraw();
    EXPECT_EQ(f.viewAt(36, 50), QColor(0x00ff00)) << "on: its tool is the current one";
}

struct IconCase {
    const char *name;
    bool inactive, dialog;
    quint32 icon;
};

TEST_F(ToolButtonTest, ShowsItsDisabledIconWhenInactiveOrUnderADialog) {
    const IconCase cases[] = {{"active", false, false, 0xff0000},
                              {"inactive", true, false, 0xffcc00},
                              {"under a dialog", false, true, 0xffcc00}};
    auto b = button(false);
    for (const auto &c : cases) {
        b->inactif = c.inactive;
        f.canvas->showDialog(c.dialog ? std::make_shared<uiSprite>() : nullptr);
        f.redraw();
        EXPECT_EQ(f.viewAt(50, 50), QColor(c.icon)) << c.name;
    }
    // The dialog is removed first so that only inactif can be what refuses the click.
    f.canvas->showDialog(nullptr);
    b->inactif = true;
    f.click(50, 50);
    EXPECT_FALSE(f.take().contains("chosen")) << "an inactive button takes no press";
}

TEST_F(ToolButtonTest, WithoutPicturesItIsTwoByTwoAndCannotBeHit) {
    // Neither "nothing" nor "no icon" names a picture in toolPictures, which hold only the "tool"
    // frames and the "ico A" icons.
    auto b = f.put(std::make_shared<btnTool>(delegate, "nothing", "no icon", false, true));
    b->moveTo(150, 50);
    f.redraw();
    EXPECT_EQ(b->width, 2);
    EXPECT_EQ(b->height, 2);
    EXPECT_EQ(f.finderAt(150, 50), nullptr);
    EXPECT_EQ(b->rollOverX, 150);
}
