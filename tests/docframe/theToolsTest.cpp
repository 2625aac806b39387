// The tool centre: its table of tools, choosing the current tool (by instance, by index, by a tool
// button, for as long as a tool button is held), the tool buttons it makes, the pass-through tool
// and the hand-over handle.
#include "docframe/theTools.h"
#include "docframe/btnHandOverToTool.h"
#include "docframe/delegateToolChanger.h"
#include "docframe/toolCenter.h"
#include "docframe/toolClick.h"
#include "docframe/toolCreate.h"
#include "docframe/toolPan.h"
#include "docframe/toolSelect.h"
#include "docframe/toolTextedit.h"
#include "docframe/toolZoom.h"
#include "docframe/uiTool.h"

#include "base/trace.h"
#include "canvas/toolCentreABLE.h"
#include "canvas/widgetFixture.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// The trace lines written while it lives.
struct traceLines {
    // Filled by the trace's screen-list callback while this struct lives.
    QStringList lines;
    // Tracing is switched on and its lines go to the list; the destructor removes the callback.
    traceLines() {
        trace::setPUTTRACEOFF(false);
        trace::setScreenList([this](const QString &line) { lines << line; });
    }
    ~traceLines() { trace::setScreenList({}); }
};

// Each test starts with the selection tool current, whatever the last test chose.
struct TheTools : ::testing::Test {
    void SetUp() override {
        theTools::initTheTools(); // once per program: later calls only trace
        theTools::setTool(theTools::theSelecting);
    }
};

} // namespace

// There are 19 tools. Each listed index must give an instance of exactly that class; typeid on the
// dereferenced pointer compares dynamic types.
TEST_F(TheTools, BuildsTheToolsAtTheirIndexesOnce) {
    const std::pair<int, const std::type_info *> table[] = {
        {0, &typeid(toolClick)},  {1, &typeid(toolSelect)},  {2, &typeid(toolTextedit)},
        {3, &typeid(toolClick)},  {4, &typeid(toolClick)},   {5, &typeid(toolClick)},
        {6, &typeid(toolClick)},  {7, &typeid(toolCenter)},  {8, &typeid(toolZoom)},
        {9, &typeid(toolPan)},    {10, &typeid(toolClick)},  {11, &typeid(toolClick)},
        {12, &typeid(toolClick)}, {13, &typeid(toolCreate)}, {18, &typeid(toolCreate)},
    };
    ASSERT_EQ(theTools::toolCount(), 19);
    for (const auto &[index, type] : table) {
        theTools::setTool(index);
        const uiSpritePtr tool = theTools::curTool();
        ASSERT_TRUE(tool) << index;
        EXPECT_EQ(typeid(*tool), *type) << index;
    }
    // The named tools in index order, so each one's registered index equals its place here:
    // theNULL 0 up to theElasCreator 12.
    const uiSpritePtr named[] = {theTools::theNULL,       theTools::theSelecting,  theTools::theEditing,
                                 theTools::theBoxEditing, theTools::theLinking,    theTools::theSpacing,
                                 theTools::theClicking,   theTools::theCentering,  theTools::theZooming,
                                 theTools::thePanning,    theTools::theElasticker, theTools::theNotetaking,
                                 theTools::theElasCreator};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(theTools::isToolRegistered(named[i]), i);
    ASSERT_EQ(theTools::theCreateSet.size(), 6u);
    // The six creation tools hold which 1 … 6 and sit at indexes 13 … 18; for example, which 1 is
    // at 13 and which 6 is at 18.
    for (int which = 1; which <= 6; ++which) {
        const auto create = std::dynamic_pointer_cast<toolCreate>(theTools::theCreateSet[size_t(which - 1)]);
        ASSERT_TRUE(create);
        EXPECT_EQ(create->which, which);
        EXPECT_EQ(theTools::isToolRegistered(create), 12 + which);
    }
    // The installed tool centre reports the same current index as theTools.
    EXPECT_EQ(toolCentreABLE::installed()->curToolIndex(), theTools::curToolIndex());

    // A second init only traces one line and leaves the table at 19 tools.
    traceLines traced;
    theTools::initTheTools();
    EXPECT_EQ(traced.lines, QStringList({"tools ARE ALREADY inited"}));
    EXPECT_EQ(theTools::toolCount(), 19);
}

TEST_F(TheTools, ThePlaceholderIsChosenByIndexOnlyAndNoToolIsRefused) {
    // Index 0 is the only way to make the placeholder current.
    theTools::setTool(0);
    EXPECT_EQ(theTools::curToolIndex(), 0);
    EXPECT_EQ(theTools::curTool(), theTools::theNULL);
    theTools::setTool(theTools::thePanning);
    theTools::setTool(theTools::theNULL);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning) << "the placeholder instance is ignored";

    traceLines traced;
    // A null tool, an unregistered one, index 19 (one past the last) and -1 all leave panning
    // current. Between them they trace exactly one line, a warning.
    theTools::setTool(uiSpritePtr());
    theTools::setTool(std::make_shared<toolClick>()); // not registered
    theTools::setTool(19);
    theTools::setTool(-1);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    EXPECT_EQ(traced.lines.size(), 1);
    EXPECT_TRUE(traced.lines.value(0).startsWith("WARNING")) << traced.lines.value(0).toStdString();
}

TEST_F(TheTools, NoToolWhileAButtonIsHeldAndTheSavedOneComesBackUnlessAnotherWasChosen) {
    theTools::setTool(theTools::theZooming);
    // The current tool is saved and index 0 is made current while a button is held.
    theTools::temporaryNone();
    EXPECT_EQ(theTools::curToolIndex(), 0);
    theTools::temporaryBack();
    EXPECT_EQ(theTools::curTool(), theTools::theZooming);

    theTools::temporaryNone();
    // A tool chosen while the saved one waits wins over it when temporaryBack runs.
    theTools::setTool(theTools::thePanning);
    theTools::temporaryBack();
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);

    // With the placeholder current, nothing is saved, so temporaryBack leaves index 0.
    theTools::setTool(0);
    theTools::temporaryNone(); // nothing was current: nothing comes back
    theTools::temporaryBack();
    EXPECT_EQ(theTools::curToolIndex(), 0);
}

TEST_F(TheTools, MakesToggingButtonsForRegisteredToolsOnly) {
    const auto button = theTools::newBtnForTool("mode PAN", theTools::thePanning, nullptr, "Pan");
    ASSERT_TRUE(button);
    // The button holds its tool's index, can be toggled, and answers to the shared
    // delegateChanger.
    EXPECT_EQ(button->toolRepresented, theTools::indexPanning);
    EXPECT_TRUE(button->canBeToggled);
    EXPECT_EQ(button->resp.lock(), theTools::delegateChanger);
    EXPECT_EQ(button->rollOverText, "Pan");

    traceLines traced;
    // An unregistered tool gets no button, and one error line is traced.
    EXPECT_EQ(theTools::newBtnForTool("mode NONE", std::make_shared<toolClick>(), nullptr, ""), nullptr);
    EXPECT_EQ(traced.lines, QStringList({"ERREUR :: tool nonexistant ???,  WHEN toolname=mode NONE"}));
}

namespace {

// Pictures for the test library, with their names and sizes, so the tool buttons have something to
// draw.
const std::vector<testPicture> toolPictures = {{"btn tool 0", 30, 30}, {"hi tool 0", 30, 30},
                                               {"btn tool 1", 30, 30}, {"hi tool 1", 30, 30},
                                               {"mode PAN", 10, 10},   {"mode PAN ina", 10, 10}};

struct ToolButtons : TheTools {
    testLibrary lib{toolPictures};
    widgetFixture f{200, 100};
    btnToolPtr button;

    // The button is put on a 200 × 100 widget canvas at (50, 50) and drawn, so the press at (50,
    // 50) lands on it.
    void SetUp() override {
        TheTools::SetUp();
        ASSERT_TRUE(lib.ok) << lib.why.toStdString();
        button = f.put(theTools::newBtnForTool("mode PAN", theTools::thePanning, nullptr, ""));
        ASSERT_TRUE(button);
        button->moveTo(50, 50);
        f.redraw();
    }
};

} // namespace

TEST_F(ToolButtons, HeldDownNoToolActsAndReleasedOverItChoosesItsTool) {
    // While the button is held, the placeholder (index 0) is current, so no tool acts.
    f.press(50, 50);
    EXPECT_EQ(theTools::curToolIndex(), 0);
    f.release(50, 50);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
    f.beat();
    // After a beat, the button's state follows the current tool: 1 while panning is current, 0
    // after another tool is chosen.
    EXPECT_EQ(button->state, 1) << "the button shows its tool is current";
    theTools::setTool(theTools::theSelecting);
    f.beat();
    EXPECT_EQ(button->state, 0);
}

TEST_F(ToolButtons, ReleasedOffItselfItStillChoosesItsTool) {
    f.press(50, 50);
    f.canvas->MouseDrag(150, 90);
    f.release(150, 90);
    EXPECT_EQ(theTools::curTool(), theTools::thePanning);
}

// With fastResponse off, a release off the button gives back the tool that was current before the
// press.
TEST_F(ToolButtons, AButtonThatDoesNotActOffItselfGivesThePreviousToolBack) {
    button->fastResponse = false;
    f.press(50, 50);
    EXPECT_EQ(theTools::curToolIndex(), 0);
    f.canvas->MouseDrag(150, 90);
    f.release(150, 90);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
}

TEST_F(ToolButtons, TheDelegateIgnoresAnythingButAToolButton) {
    uiSprite other;
    // The delegate only reacts to tool buttons; another sprite or a null sender changes nothing.
    theTools::delegateChanger->action(*f.canvas->eventDraw, &other, QVariant());
    theTools::delegateChanger->action(*f.canvas->eventDraw, nullptr, QVariant());
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
}

TEST(uiTool, PassesThePressToTheObjectUnderTheMouseWhichThenGetsTheWholePress) {
    canvasFixture f;
    auto tool = std::make_shared<uiTool>();
    f.document->theTool = tool;
    auto sheep = f.add("sheep", 10, 10, 40, 40);
    // toolSheep makes the bare uiTool pass the press to this object; with takesPress off, the
    // object refuses it.
    sheep->toolSheep = true;
    f.redraw();
    f.canvas->platform.mouseDown = true;
    EXPECT_TRUE(f.canvas->MouseDown(20, 20));
    EXPECT_EQ(f.canvas->eventClic->receiver(), sheep);
    f.canvas->MouseDrag(30, 25);
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(30, 25);
    // The object gets the whole press (down, drag and up), and the up lands over it.
    EXPECT_EQ(f.take(), QStringList({"sheep down 0", "sheep drag 30,25", "sheep up over"}));

    sheep->takesPress = false;
    // A refused press and a press over empty canvas both make MouseDown return false.
    EXPECT_FALSE(f.canvas->MouseDown(20, 20)) << "a press the object refuses is refused";
    EXPECT_FALSE(f.canvas->MouseDown(150, 80)) << "nothing under the mouse: nothing to pass";
}

namespace {
// What an object does for its handle: paints the handle's hit area in the handle's colour.
struct handleDrawer : uiSprite {
    std::shared_ptr<btnHandOverToTool> handle;
    void draw(uiEvent &, bGraphics &, bGraphics *finder) override {
        if (!finder) return;
        finder->setForeColor(handle->CLKID->c);
        // Fills 10 … 20 × 10 … 20 in the handle's colour, so pixel (15, 15) finds the handle even
        // though the object sits at (100, 10).
        finder->fillRect(10, 10, 10, 10);
    }
};
} // namespace

TEST(btnHandOverToTool, StartsTheToolsWorkAsIfTheObjectWerePressed) {
    canvasFixture f;
    auto object = f.add("object", 100, 10, 20, 20);
    auto tool = std::make_shared<fakeSprite>("tool", f.log, 0, 0, 0, 0);
    auto handle = std::make_shared<btnHandOverToTool>(object, tool);
    auto drawer = std::make_shared<handleDrawer>();
    drawer->handle = handle;
    f.content->add(drawer);
    f.redraw();
    ASSERT_EQ(f.canvas->locateInFinder(15, 15), handle);
    f.canvas->platform.mouseDown = true;
    EXPECT_TRUE(f.canvas->MouseDown(15, 15));
    // The press is taken as a press on the object, not on the handle, and the tool gets its down,
    // drag and up; the up is away from the object.
    EXPECT_EQ(f.canvas->eventClic->sprite(), object);
    f.canvas->MouseDrag(40, 40);
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(40, 40);
    EXPECT_EQ(f.take(), QStringList({"tool down 0", "tool drag 40,40", "tool up away"}));
}
