// The storyline plan: its columns, the stage of a position, the labels' order and numbers (left of
// the middle too), dragging, the plan and markers that nothing can remove, the text export, and
// what saving keeps.
#include "../storyTestSetUp.h"
#include "support/storeRoundTrip.h"
#include "workspace/plan/wkspPlanView.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/menuAnchor.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/toolSelect.h"
#include "docframe/toolTextedit.h"
#include "docframe/zun.h"
#include "docframe/zunViewTools.h"
#include "store/pValueTypes.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/globPlan.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each test gets a fresh one-section document, its plan view, a clock the test moves by hand, and
// two tools the view can ask for by name.
struct PlanView : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    uiCanvasPtr canvas = uiCanvas::create(900, 600);
    std::shared_ptr<wkspDocument> doc;
    wkspPlanViewPtr view;
    QTemporaryDir dir;

    void SetUp() override {
        prepareStoryTest(dialogs);
        canvas->sleep();
        docTexts::setInterfaceLanguage(0);
        doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        view = wkspPlanView::of(*doc);
        ASSERT_TRUE(view);
        // The canvas reads time from now, so click() decides how far apart presses are and can
        // make a double click on purpose.
        canvas->setClock([this] { return now; });
        using zunViewTools::named;
        // The three callbacks read the current tool, replace it, and look a tool up by name. Any
        // name other than selecting or editing gets null.
        zunViewTools::install({[this] { return current; }, [this](const uiSpritePtr &t) { current = t; },
                               [this](named n) -> uiSpritePtr {
                                   return n == named::selecting ? selecting
                                          : n == named::editing ? editing
                                                                : nullptr;
                               }});
        current = editing;
    }
    uiSpritePtr selecting = std::make_shared<toolSelect>(), editing = std::make_shared<toolTextedit>(), current;
    double now = 1e9;
    // The clock moves by gap before the press and by 20000 between press and release. A smaller
    // gap, as in the double-click test, brings the second press closer to the first.
    void click(int x, int y, double gap = 300000) {
        now += gap;
        canvas->platform.mouseDown = true;
        canvas->MouseDown(x, y);
        now += 20000;
        canvas->platform.mouseDown = false;
        canvas->MouseUp(x, y);
    }
    // A full draw lays the view out, so its ctx holds the zoom and offsets that pixel() needs.
    void redraw() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    // Canvas pixels of a world point.
    QPoint pixel(double x, double y) const {
        // World to canvas is x · z + sx and y · z + sy, rounded. With z 1 and sx 450, world x -200
        // lands on pixel 250.
        return QPoint(int(std::lround(x * view->ctx->z + view->ctx->sx)), int(std::lround(y * view->ctx->z + view->ctx->sy)));
    }
    void TearDown() override {
        zunViewTools::install({});
        textUtils::setMeasurer(nullptr);
        docTexts::setInterfaceLanguage(0);
        dialogs::installQtDialogs();
    }
    uiEvent show(const wkspPlanViewPtr &v) {
        canvas->theDocument = v;
        canvas->undoHost = doc;
        uiEvent e(canvas);
        v->viewEntering(e);
        return e;
    }
    // The label is created at height -100, above the plan. Its text is typed one key at a time
    // into its editor, which creating the label makes the active one.
    wkspElastiPlanPtr pin(uiEvent &e, double x, const QString &text = QString()) {
        auto label = view->newElasPlanObject(e, x, -100);
        for (QChar c : text)
            label->myEditor->keyDown(e, QString(c));
        return label;
    }
    static QStringList numbers(const std::vector<wkspElastiPlanPtr> &labels) {
        QStringList n;
        for (const auto &l : labels)
            n << l->number;
        return n;
    }
    // The calls go select, begin, move, end, the same order a real drag takes. Only a horizontal
    // move dx is given.
    void drag(uiEvent &e, const wkspElastiPlanPtr &label, double dx) {
        view->selectAddAlone(label);
        view->toolSelectDragBegin(e);
        view->toolSelectDragDuring(e, bPoint(), bPoint(), dx, 0, label);
        view->toolSelectDragEnd(e);
    }
    // The document saved and opened again; its plan view.
    wkspPlanViewPtr savedAndReopened() {
        dialogs->fileAnswers.push_back(dir.filePath("plan.pim"));
        EXPECT_TRUE(doc->saveAs());
        auto again = std::make_shared<wkspDocument>();
        EXPECT_TRUE(again->constructOpen(dir.filePath("plan.pim")));
        // Kept here so each reopened document lives until the fixture ends.
        reopened.push_back(again);
        return wkspPlanView::of(*again);
    }
    std::vector<std::shared_ptr<wkspDocument>> reopened;
    // Markers are the labels with quiet set, and each one adds one.
    int markers(const wkspPlanViewPtr &v) const {
        int n = 0;
        for (const auto &l : v->sortedLabels())
            n += l->quiet;
        return n;
    }
};
} // namespace

// The widths sum to 750, and each of the five quiet markers sits at the left edge of its own zone.
// labels() leaves the markers out, while sortedLabels() includes them.
TEST_F(PlanView, ANewPlanHasFiveEmptyColumnsTheirMarkersAndNoVisibleLabel) {
    ASSERT_TRUE(view->thePlan);
    EXPECT_EQ(view->thePlan->colWidth, (std::array<double, 5>{120, 120, 270, 120, 120}));
    EXPECT_TRUE(view->labels().empty());
    const auto all = view->sortedLabels();
    ASSERT_EQ(all.size(), 5u);
    for (int z = 0; z < 5; ++z) {
        EXPECT_TRUE(all[size_t(z)]->quiet);
        EXPECT_EQ(all[size_t(z)]->zone, z);
        EXPECT_EQ(all[size_t(z)]->x(), view->thePlan->stageLeft(z));
        EXPECT_TRUE(view->thePlan->stageText(z).isEmpty());
    }
}

// The cases imply columns from -375 to 375, with edges at -255, -135, 135 and 255. An edge belongs
// to the column on its right: -255 falls in 1 but -255.5 in 0, and 135 in 3. Positions past either
// end go to the outer columns, so -900 goes to 0 and 375 or 900 to 4.
TEST(PlanStages, APositionFallsInTheFirstColumnWhoseRightSideLiesBeyondIt) {
    const auto widths = globPlan::columnWidths(750);
    const std::pair<double, int> cases[] = {{-375, 0}, {-255, 1}, {-136, 1}, {0, 2},   {135, 3},
                                            {374, 4},  {-900, 0}, {375, 4},  {900, 4}, {-255.5, 0}};
    for (const auto &[x, zone] : cases)
        EXPECT_EQ(globPlan::whichZone(x, widths), zone) << x;
}

// Order by the whole part of x, markers first at the same place, then the order given.
TEST(PlanStages, LabelsAreNumberedByStageFromLeftToRightAlsoLeftOfTheMiddle) {
    using P = globPlan::labelPlace;
    const std::vector<P> markers = {{-375, 0, true}, {-255, 1, true}, {-135, 2, true}, {135, 3, true},
                                    {255, 4, true}};
    struct Case {
        std::vector<P> labels;
        QStringList numbers;
    };
    // Numbers are stage.rank, where the stage is the label's zone field + 1. In the first case
    // zone 2 holds 0 and -100, so -100 comes first as 3.1. In the third case, -301.5 has the
    // smallest whole part and comes first, while -300.5 and -300.2 share theirs and keep the given
    // order.
    const Case cases[] = {
        {{{-300, 0, false}, {0, 2, false}, {-100, 2, false}, {-200, 1, false}}, {"1.1", "3.2", "3.1", "2.1"}},
        {{{-300.2, 0, false}, {-300.5, 0, false}}, {"1.1", "1.2"}},
        {{{-300.5, 0, false}, {-300.2, 0, false}, {-301.5, 0, false}}, {"2", "3", "1"}},
        {{{-254.5, 1, false}, {300, 4, false}}, {"2.1", "5.1"}},
    };
    for (const auto &c : cases) {
        std::vector<P> all = markers;
        all.insert(all.end(), c.labels.begin(), c.labels.end());
        const auto got = globPlan::planNumbers(all);
        QStringList labelNumbers;
        for (size_t i = markers.size(); i < got.size(); ++i)
            labelNumbers << got[i];
        // Expected numbers written without a stage are in stage 1, so "2" stands for "1.2".
        QStringList expected = c.numbers;
        for (auto &n : expected)
            if (!n.contains('.')) n = "1." + n;
        EXPECT_EQ(labelNumbers, expected) << c.numbers.join(' ').toStdString();
        // The markers come first in the input and get no number.
        for (size_t i = 0; i < markers.size(); ++i)
            EXPECT_TRUE(got[i].isEmpty());
    }
}

TEST_F(PlanView, PinnedLabelsAreNumberedAndADraggedOneTakesItsNewStage) {
    uiEvent e = show(view);
    // The zones are 0, 2, 2 and 1, so a is 1.1 and d is 2.1, and c at -100 comes before b at 0 in
    // stage 3.
    const auto a = pin(e, -300), b = pin(e, 0), c = pin(e, -100), d = pin(e, -200);
    EXPECT_EQ(numbers({a, b, c, d}), QStringList({"1.1", "3.2", "3.1", "2.1"}));
    EXPECT_EQ(undos::doUndoGetText(e), "New Elasticker");
    EXPECT_EQ(canvas->theEditor(), d->myEditor); // the new label is written in at once
    EXPECT_FALSE(d->selected());
    // c moves to x -150, left of the edge at -135. It joins zone 1 behind d at -200, and b is left
    // alone in stage 3.
    drag(e, c, -50);
    EXPECT_EQ(c->zone, 1);
    EXPECT_EQ(numbers({a, b, c, d}), QStringList({"1.1", "3.1", "2.2", "2.1"}));
    // The first undo reverses the drag.
    undos::doUndo(e);
    EXPECT_EQ(c->x(), -100);
    EXPECT_EQ(numbers({a, b, c, d}), QStringList({"1.1", "3.2", "3.1", "2.1"}));
    // Undoing a creation takes the label out and renumbers the others.
    undos::doUndo(e);
    EXPECT_EQ(view->labels().size(), 3u);
    EXPECT_EQ(numbers({a, b, c}), QStringList({"1.1", "3.2", "3.1"}));
}

TEST_F(PlanView, LabelsAtTheSameWholeXKeepTheirCreationOrder) {
    uiEvent e = show(view);
    // Both x values share a whole part, so creation order decides the numbers.
    const auto first = pin(e, -300.2), second = pin(e, -300.5);
    EXPECT_EQ(numbers({first, second}), QStringList({"1.1", "1.2"}));
    // Pressing the second one (which brings objects to the front elsewhere) keeps the numbers.
    view->selectAddAlone(second);
    view->selectionToFront(*view->selection);
    view->sortElastiPlan();
    EXPECT_EQ(numbers({first, second}), QStringList({"1.1", "1.2"}));
}

TEST_F(PlanView, ALabelStaysOverThePlanAndAboveTheBand) {
    uiEvent e = show(view);
    const auto label = pin(e, 0);
    const double top = view->thePlan->yEchelle() - 20;
    // x is held between -375 and 375, the plan's outer edges. y is held no lower than 20 above
    // yEchelle(), and a y already at that limit is kept.
    const struct {
        double x, y, wantX, wantY;
    } cases[] = {{-900, -100, -375, -100}, {900, -100, 375, -100}, {0, 400, 0, top}, {10, top, 10, top}};
    for (const auto &c : cases) {
        label->moveTo(c.x, c.y);
        EXPECT_EQ(label->x(), c.wantX) << c.x;
        EXPECT_EQ(label->y(), c.wantY) << c.y;
    }
}

TEST_F(PlanView, SelectAllThenDeleteTakesTheLabelsAndLeavesThePlanAndItsMarkers) {
    uiEvent e = show(view);
    pin(e, -300, "Once");
    pin(e, 200, "Then");
    view->selectAll(e);
    EXPECT_EQ(view->selection->spList.size(), 2u);
    view->clipClear(e);
    EXPECT_TRUE(view->labels().empty());
    EXPECT_EQ(markers(view), 5);
    EXPECT_GE(view->content->has(view->thePlan), 0);
    // Nothing else takes them out either.
    view->contentObjectRemove(view->thePlan);
    view->contentObjectRemove(view->sortedLabels().front());
    // Six objects remain: the plan and its five markers.
    EXPECT_EQ(view->content->spList.size(), 6u);
    // Undo brings back the deleted labels. 200 lies between 135 and 255, in zone 3, so its number
    // is 4.1.
    undos::doUndo(e);
    EXPECT_EQ(numbers(view->labels()), QStringList({"1.1", "4.1"}));
}

TEST_F(PlanView, TabGoesToTheNextColumnAndLeavesTheLastOne) {
    uiEvent e = show(view);
    const auto &plan = view->thePlan;
    canvas->activateEditor(e, plan->myEditor[0]);
    for (int from = 0; from < 4; ++from) {
        EXPECT_TRUE(plan->myEditor[size_t(from)]->keyDown(e, "\t")) << from;
        EXPECT_EQ(canvas->theEditor(), plan->myEditor[size_t(from + 1)]) << from;
    }
    // In the last column Tab is not handled, and it leaves that column's text empty and lastEdited
    // at 0.
    EXPECT_FALSE(plan->myEditor[4]->keyDown(e, "\t"));
    EXPECT_EQ(plan->lastEdited, 0);
    EXPECT_TRUE(plan->stageText(4).isEmpty());
}

TEST_F(PlanView, TheExportListsEveryStageWithItsTextAndLabels) {
    uiEvent e = show(view);
    const QString header = view->makeExportTXTHeader(e);
    // With nothing written, each stage is its number and name followed by a blank line, and the
    // last stage has one line end.
    EXPECT_EQ(view->exportAsTXT(e), header + "1. Exposition\n\n2. Trigger\n\n3. Rising Action and Climax\n\n"
                                             "4. Falling Action\n\n5. Denouement\n");
    // The \r typed into column 0 starts a second line, so "A girl" and "lives" are indented as two
    // lines, followed by the stage's labels with their numbers. Labels go under the stage of their
    // zone, not in creation order.
    for (QChar c : QString("A girl\rlives"))
        view->thePlan->myEditor[0]->keyDown(e, QString(c));
    pin(e, 0, "The storm");
    pin(e, -300, "Home");
    EXPECT_EQ(view->exportAsTXT(e), header + "1. Exposition\n\tA girl\n\tlives\n\t1.1 Home\n\n2. Trigger\n\n"
                                             "3. Rising Action and Climax\n\t3.1 The storm\n\n"
                                             "4. Falling Action\n\n5. Denouement\n");
}

TEST_F(PlanView, SavingKeepsThePlanItsLabelsAndTheSelection) {
    uiEvent e = show(view);
    for (QChar c : QString("Night"))
        view->thePlan->myEditor[2]->keyDown(e, QString(c));
    pin(e, -300, "Home");
    const auto storm = pin(e, 0, "Storm");
    view->selectAddAlone(storm);
    auto again = savedAndReopened();
    ASSERT_TRUE(again && again->thePlan);
    EXPECT_EQ(again->thePlan->stageText(2), "Night");
    EXPECT_EQ(markers(again), 5);
    const auto labels = again->labels();
    ASSERT_EQ(labels.size(), 2u);
    // Storm, at 0 in zone 2, keeps its number 3.1, its position and its place as the only selected
    // object.
    EXPECT_EQ(labels[1]->text(), "Storm");
    EXPECT_EQ(labels[1]->number, "3.1");
    EXPECT_EQ(labels[1]->x(), 0);
    EXPECT_EQ(labels[1]->y(), -100);
    ASSERT_EQ(again->selection->spList.size(), 1u);
    EXPECT_EQ(again->selection->getObj(0), labels[1]);
}

TEST_F(PlanView, AStoredViewWithoutItsPlanKeepsItsLabelsOnANewOne) {
    uiEvent e = show(view);
    pin(e, -200, "Trigger");
    // Object numbers are read before saving so they can be struck from the stored list.
    const qint32 planNo = view->thePlan->pID()->no();
    const qint32 markerNo = view->sortedLabels().front()->pID()->no();
    // The view's stored list loses the plan and a marker before the view reads it again.
    const auto back = savedAndReadBack(doc->depot(), dir.filePath("plan.pim"));
    const ddIDPtr viewID = back->toID(view->pID());
    ASSERT_TRUE(viewID);
    // The view's stored CONTENT array lists object numbers. Removing the plan and one marker
    // leaves a view that must rebuild them.
    auto list = ddStuff(viewID).at("CONTENT").as<ddArray>();
    ASSERT_TRUE(list);
    list->a.removeAll(planNo);
    list->a.removeAll(markerNo);
    // A view created from the altered record makes a new plan with a new number and five markers
    // again. The label at -200 keeps its text and stage 2.
    auto again = zunView::create<wkspPlanView>(viewID);
    ASSERT_TRUE(again && again->thePlan);
    EXPECT_NE(again->thePlan->pID()->no(), planNo);
    EXPECT_EQ(markers(again), 5);
    ASSERT_EQ(again->labels().size(), 1u);
    EXPECT_EQ(again->labels()[0]->text(), "Trigger");
    EXPECT_EQ(again->labels()[0]->number, "2.1");
}

TEST_F(PlanView, ADoubleClickAboveThePlanPinsALabelAndAClickInAColumnWritesThere) {
    uiEvent e = show(view);
    canvas->iHaveTheFocus = true;
    // The focus and a draw come first, so clicks reach the canvas and pixel() uses the current
    // layout.
    redraw();
    const QPoint above = pixel(-200, -120);
    // Two presses at world (-200, -120), above the plan, with the second close to the first, pin
    // one label at -200 in zone 1.
    click(above.x(), above.y());
    click(above.x(), above.y(), 100000);
    ASSERT_EQ(view->labels().size(), 1u);
    EXPECT_EQ(view->labels()[0]->number, "2.1");
    EXPECT_EQ(canvas->theEditor(), view->labels()[0]->myEditor);
    redraw();
    // World (0, 150) lies in column 2, and one click there makes that column's editor the active
    // one.
    const QPoint column = pixel(0, 150);
    click(column.x(), column.y());
    EXPECT_EQ(canvas->theEditor(), view->thePlan->myEditor[2]);
}

TEST_F(PlanView, WritingInAColumnInViewKeepsTheViewStill) {
    uiEvent e = show(view);
    canvas->iHaveTheFocus = true;
    redraw();
    // The scroll offsets are read before typing and must not change as text is typed.
    const double sx = view->ctx->sx, sy = view->ctx->sy;
    const QPoint column = pixel(-300, 100);
    click(column.x(), column.y());
    ASSERT_EQ(canvas->theEditor(), view->thePlan->myEditor[0]);
    for (QChar c : QString("Mia and her cat"))
        view->thePlan->myEditor[0]->keyDown(e, QString(c));
    EXPECT_EQ(view->ctx->sx, sx);
    EXPECT_EQ(view->ctx->sy, sy);
}

TEST_F(PlanView, ScrollingUpAndDownKeepsTheRange) {
    uiEvent e = show(view);
    pin(e, -300, "Home");
    // Moving Storm to -900 makes the content reach above the window, so there is room to scroll.
    pin(e, 200, "Storm")->moveTo(200, -900); // a plan taller than the window
    redraw();
    scrollMetrics before, after;
    view->getScrollData(before, 1);
    // The loop scrolls twenty steps up, then twenty down. Scrolling up must move vStart, and after
    // both passes the world's start and size are what they were.
    for (const double step : {-40.0, 40.0}) {
        for (int i = 0; i < 20; ++i) {
            scrollMetrics m;
            m.scrollerChanged(500);
            view->scrollDeltaLine(e, m, step, 1);
            redraw();
        }
        view->getScrollData(after, 1);
        if (step < 0) {
            EXPECT_NE(after.vStart, before.vStart); // it did scroll
        }
    }
    EXPECT_EQ(after.wStart, before.wStart);
    EXPECT_EQ(after.wDim, before.wDim);
}

TEST_F(PlanView, APastedLabelStandsALittleAboveItsSourceAndIsNumbered) {
    uiEvent e = show(view);
    const auto storm = pin(e, 0, "Storm");
    view->selectAddAlone(storm);
    view->clipCopy(e);
    view->clipPaste(e);
    const auto labels = view->labels();
    ASSERT_EQ(labels.size(), 2u);
    // The copy is whichever label is not the original, so no order of labels() is assumed.
    const auto copy = labels[0] == storm ? labels[1] : labels[0];
    EXPECT_EQ(copy->text(), "Storm");
    EXPECT_EQ(copy->x(), storm->x());
    // The copy sits 14 above its source at the same x, so both are in zone 2 and the source, made
    // first, is numbered first. The copy gets its own object number.
    EXPECT_EQ(copy->y(), storm->y() - 14);
    EXPECT_EQ(numbers({storm, copy}), QStringList({"3.1", "3.2"}));
    EXPECT_NE(copy->pID()->no(), storm->pID()->no());
}

TEST_F(PlanView, ALabelPlacedInTheManuscriptIsLinkedAndItsClickGoesToItsPlace) {
    uiEvent e = show(view);
    const auto home = pin(e, -300, "Home"), storm = pin(e, 0, "Storm");
    const auto manuscript = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
    ASSERT_TRUE(manuscript);
    canvas->theDocument = manuscript;
    manuscript->viewEntering(e);
    manuscript->thePage->myEditor->typeText(e, "It rains. The sea roars.");
    // The Elasticker menu is searched for the entry whose elastiPlanID matches Storm, and that
    // entry is placed at text position 11.
    manuscript->prepareElasMenu(e);
    const auto &items = manuscript->menuElas->items->spList;
    const auto entry = std::find_if(items.begin(), items.end(), [&](const uiSpritePtr &s) {
        const auto m = std::dynamic_pointer_cast<wkspElasticker>(s);
        return m && sameID(m->elastiPlanID, storm->pID());
    });
    ASSERT_NE(entry, items.end());
    manuscript->popupSelectElas(e, nullptr, std::dynamic_pointer_cast<wkspElasticker>(*entry).get());
    manuscript->placeElastickerAt(e, 11);
    // The caret moves to 1 so that the later click can be seen moving it back.
    manuscript->thePage->myEditor->setCaret(1);
    show(view);
    EXPECT_TRUE(storm->linked());
    EXPECT_FALSE(home->linked());
    // Only the label placed in the manuscript is linked. Its click returns true and puts the
    // manuscript's caret at 11, where it was placed.
    EXPECT_FALSE(home->mouseDown(e)) << "an unlinked label takes no click";
    EXPECT_TRUE(storm->mouseDown(e));
    EXPECT_EQ(manuscript->thePage->myEditor->chBegin.ch, 11);
}
