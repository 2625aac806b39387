// The work schedule: the default tasks by stage, adding a task from the menu, ticking tasks off,
// tab order, the text export, and the page drawn with its stage blocks and check boxes.
#include "workspace/schedule/wkspWPview.h"
#include "canvas/menuPopupText.h"
#include "canvas/undos.h"
#include "docframe/zunFldChoice.h"
#include "geometry/bPicture.h"
#include "text/textStore.h"
#include "../wkspFixture.h"

namespace {

// Builds the work schedule on the workspace fixture. open() sets the application and interface
// language before the document is made, so the default task texts come out in that language.
// TearDown puts both back to 0 before the fixture's own clean-up, so later tests start in English.
class WorkSchedule : public WorkspaceFixture {
protected:
    std::shared_ptr<wkspDocument> doc;
    wkspWPviewPtr wp;
    void open(int language) {
        textUtils::registerValueClasses();
        globWksp::theApplicationLanguage = language;
        docTexts::setInterfaceLanguage(language);
        doc = newDocument();
        // Finds the schedule through its zone key "zon6". The dynamic cast gives null when that
        // view is missing or of another class, and the assertion then records a fatal failure.
        wp = std::dynamic_pointer_cast<wkspWPview>(doc->viewByID(doc->viewByName("zon6")));
        ASSERT_TRUE(wp);
    }
    void TearDown() override {
        globWksp::theApplicationLanguage = 0;
        docTexts::setInterfaceLanguage(0);
        WorkspaceFixture::TearDown();
    }
    // The task texts of each stage, as the page shows them.
    std::vector<QStringList> stages() {
        // showIndex runs first so the stage lists match the stack's current records. The check
        // after moving record 0 to stage "7" relies on this.
        wp->showIndex();
        std::vector<QStringList> out;
        // Stages are numbered 1 to 6 in steps, so entry s of steps holds stage s, and the result's
        // index s − 1 holds its task texts.
        for (int s = 1; s <= 6; ++s) {
            QStringList tasks;
            for (const auto &t : wp->stages()->steps[size_t(s)]->tasks)
                tasks << t->value(wkspWPview::TASKTAG);
            out.push_back(tasks);
        }
        return out;
    }
    // Returns the task's check box: the field under DONETAG, or null when that field is not a
    // zunFldChoice.
    zunFldChoicePtr box(const zunRecordPtr &task) {
        return std::dynamic_pointer_cast<zunFldChoice>(task->findField(wkspWPview::DONETAG));
    }
};

} // namespace

// Stage one holds 4 tasks and each other stage 3, so 4 + 5 × 3 = 19 records. filled gives how many
// leading tasks of each stage have text; stage 1, for example, has 3 texts and then one empty
// task.
TEST_F(WorkSchedule, ANewScheduleHoldsNineteenTasksFourThenThreePerStageEmptyOnesLast) {
    open(0);
    const auto s = stages();
    const std::vector<int> counts{4, 3, 3, 3, 3, 3};
    const std::vector<int> filled{3, 1, 2, 1, 2, 1};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(s[i].size(), counts[i]) << i + 1;
        for (int t = 0; t < counts[i]; ++t)
            EXPECT_EQ(s[i][t].isEmpty(), t >= filled[i]) << i + 1 << "." << t;
    }
    EXPECT_EQ(s[0][0], "I define my narrative project.");
    EXPECT_TRUE(s[1][0].contains("first draft"));
    EXPECT_EQ(wp->stack->recordCount(), 19);
    // A task whose stage field names no stage stays in the stack, off the page.
    wp->stack->record(0)->setValue(event(), wkspWPview::STEPTAG, "7");
    // With record 0 moved to stage "7", stage 1 shows 3 tasks while the count stays 19.
    EXPECT_EQ(stages()[0].size(), 3);
    EXPECT_EQ(wp->stack->recordCount(), 19);
}

TEST_F(WorkSchedule, TheExportWritesTheHeadingsThenEachStageWithOneTabBeforeEachValue) {
    const struct {
        int language;
        const char *begins;
    } cases[] = {
        {0, "\tTask\tDate\tDone\n1.Prewriting\n\tI define my narrative project.\t\t\n"},
        {1, "\tTâche\tDate\tFait\n1.Planification\n\tJe définis mon projet de récit.\t\t\n"},
    };
    // Each language gets its own new document. The export must begin with its own header, then the
    // tab-led column headings, the first stage's title, and the first task with empty date and
    // done columns. Exactly one line starts the sixth stage.
    for (const auto &c : cases) {
        open(c.language);
        const QString header = wp->makeExportTXTHeader(event());
        const QString text = wp->exportAsTXT(event());
        ASSERT_TRUE(text.startsWith(header));
        EXPECT_TRUE(text.mid(header.size()).startsWith(QString::fromUtf8(c.begins))) << text.mid(header.size(), 120).toStdString();
        EXPECT_EQ(text.count("\n6."), 1);
    }
    // A value on two lines keeps its column.
    wp->stack->record(1)->setValue(event(), wkspWPview::TASKTAG, "one\rtwo");
    // The carriage return inside the value becomes a newline plus a tab, so "two" starts in the
    // task column. This check runs on the French document left by the last case.
    EXPECT_TRUE(wp->exportAsTXT(event()).contains("\tone\n\ttwo\t\t\n"));
}

TEST_F(WorkSchedule, AddingARevisingTaskPutsAnEmptyTaskAtTheEndOfStageThreeWithTheCaretInIt) {
    open(0);
    QStringList menu;
    // Only menuPopupText entries are counted, so items of other kinds are left out. The six
    // entries are one per stage, keyed by stage number.
    for (const auto &s : wp->menuTask->items->spList)
        if (auto entry = std::dynamic_pointer_cast<menuPopupText>(s)) menu << entry->myKey + " " + entry->myText;
    ASSERT_EQ(menu.size(), 6);
    EXPECT_EQ(menu[2], "3 Add a Revising Task");
    ASSERT_TRUE(wp->btnMenu);
    EXPECT_EQ(wp->myButtons->spList.size(), 1u); // the only tool bar button: no new field

    uiEvent &e = event();
    // addTask(e, 3) appends a record to stage three and makes its task text the canvas's active
    // editor. Its undo entry is "New File Card", and undo then redo takes stage three from 4 to 3
    // and back to 4 tasks.
    const auto task = wp->addTask(e, 3);
    ASSERT_TRUE(task);
    auto s = stages();
    ASSERT_EQ(s[2].size(), 4);
    EXPECT_EQ(wp->stages()->steps[3]->tasks.back(), task);
    EXPECT_EQ(canvas->theEditor(), task->findField(wkspWPview::TASKTAG)->valueEditor());
    EXPECT_EQ(undos::doUndoGetText(e), "New File Card");
    undos::doUndo(e);
    EXPECT_EQ(stages()[2].size(), 3);
    undos::doRedo(e);
    EXPECT_EQ(stages()[2].size(), 4);
    // The schedule takes no new fields: addNewField gives null.
    EXPECT_EQ(wp->addNewField(e), nullptr);
}

TEST_F(WorkSchedule, ACheckBoxClickDecidesFromTheValueAndIsOneUndoStepNamedCheckTask) {
    open(0);
    uiEvent &e = event();
    const auto done = box(wp->stack->record(0));
    ASSERT_TRUE(done);
    // The first click on the empty value gives "x" and the second gives " ". Each click is its own
    // undo step named "Check Task".
    done->mouseUp(e, e);
    EXPECT_EQ(done->value(), "x");
    EXPECT_EQ(undos::doUndoGetText(e), "Check Task");
    done->mouseUp(e, e);
    EXPECT_EQ(done->value(), " ");
    undos::doUndo(e);
    EXPECT_EQ(done->value(), "x");
    // checked is set false while the value is still "x". The next click still gives " ", which
    // shows that the click reads the value and not the drawn state.
    done->checked = false; // as drawn before the undo: the value decides
    done->mouseUp(e, e);
    EXPECT_EQ(done->value(), " ");
    // These two undos remove the third click and then the first, leaving the original empty value.
    undos::doUndo(e);
    undos::doUndo(e);
    EXPECT_EQ(done->value(), "");
}

TEST_F(WorkSchedule, TabFollowsThePageStageByStageAndWrapsToTheFirstTask) {
    open(0);
    uiEvent &e = event();
    // A task added to the first stage comes after that stage's tasks, before the second stage's.
    const auto late = wp->addTask(e, 1);
    // Clearing the active editor lets the walk start from nothing, so getNextObject(e, null) gives
    // the first field.
    canvas->activateEditor(e, nullptr);
    std::vector<zunObjectPtr> walk;
    zunObjectPtr at;
    // 20 tasks with three stops each (text, date, check box) make 60 stops, and the 61st step
    // checks the wrap. Stage one's four default tasks take stops 0 to 11, so the added task's text
    // is stop 4 × 3 = 12.
    for (int i = 0; i < 20 * 3 + 1; ++i) {
        at = wp->getNextObject(e, at);
        ASSERT_TRUE(at);
        walk.push_back(at);
    }
    const auto first = wp->stack->record(0);
    EXPECT_EQ(walk[0], first->findField(wkspWPview::TASKTAG));
    EXPECT_EQ(walk[1], first->findField(wkspWPview::DATETAG));
    EXPECT_EQ(walk[2], box(first));
    EXPECT_EQ(walk[4 * 3], late->findField(wkspWPview::TASKTAG));
    EXPECT_EQ(walk[20 * 3], walk[0]); // after the last check box, the first task again
    // No stop lands on a hidden field.
    for (const auto &o : walk)
        EXPECT_FALSE(std::static_pointer_cast<zunField>(o)->hidden);
}

TEST_F(WorkSchedule, ThePageShowsTheStageBlocksAndTheCheckBoxes) {
    open(0);
    uiEvent &e = event();
    // Ticks the first task so its box is drawn checked.
    box(wp->stack->record(0))->setValue(e, "x");
    auto pic = bPicture::create(1000, 1200);
    auto ctx = std::make_shared<bGContext>();
    // at() reads the 1000 × 1200 picture at a page point plus the same 500 and 400 given to the
    // context as sx and sy.
    ctx->sx = 500;
    ctx->sy = 400;
    bGraphics g(pic->surface(), ctx);
    wp->showIndex();
    // The stage blocks are drawn first, then every task field over them.
    wp->stkDecorator->draw(e, g, nullptr);
    for (const auto &f : wp->taskFields->spList)
        f->draw(e, g, nullptr);
    const QImage img = pic->image();
    const auto at = [&](double x, double y) { return img.pixelColor(int(x + 500), int(y + 400)); };
    const auto pal = wp->myPalette;
    for (int s = 1; s <= 6; ++s) {
        const bRect b = wp->stages()->steps[size_t(s)]->block;
        // Each block is taller than 60. A pixel 2 in from its left and 3 up from its bottom has
        // the block colour.
        EXPECT_GT(b.h(), 60) << s;
        EXPECT_EQ(at(b.x() + 2, b.y() + b.h() - 3), pal->blockColor) << s;
    }
    const auto first = box(wp->stack->record(0)), second = box(wp->stack->record(1));
    const bRect r1 = first->myValue->getBounds(), r2 = second->myValue->getBounds();
    // Near the top-left corner of the second, unticked box's value, the frame shows in the block
    // colour.
    EXPECT_EQ(at(r2.x() + 3, r2.y() + 2), pal->blockColor) << "the box's frame";
    EXPECT_TRUE(first->checked);
    EXPECT_FALSE(second->checked);
    (void)r1;
}

TEST_F(WorkSchedule, AddedAndTickedTasksComeBackFromTheFile) {
    open(0);
    uiEvent &e = event();
    // Adds a task to stage five with text, a date and a tick, and ticks record 0. The document is
    // then saved and reopened.
    const auto task = wp->addTask(e, 5);
    task->setValue(e, wkspWPview::TASKTAG, "Read it to my class.");
    task->setValue(e, wkspWPview::DATETAG, "June 3");
    box(task)->mouseUp(e, e);
    box(wp->stack->record(0))->mouseUp(e, e);
    const QString before = wp->exportAsTXT(e);
    const QString path = saveAs(*doc, "schedule.pim");
    auto again = WorkspaceFixture::open(path);
    auto view = std::dynamic_pointer_cast<wkspWPview>(again->viewByID(again->viewByName("zon6")));
    ASSERT_TRUE(view);
    // The 19 default records plus the added one.
    EXPECT_EQ(view->stack->recordCount(), 20);
    const QString after = view->exportAsTXT(e);
    // Everything from the first column heading on must match. The text before it is left out of
    // the comparison.
    EXPECT_EQ(after.mid(after.indexOf("\tTask")), before.mid(before.indexOf("\tTask")));
    // The added task keeps its text, date and "x" in three tab-separated columns.
    EXPECT_TRUE(after.contains("\tRead it to my class.\tJune 3\tx\n"));
}
