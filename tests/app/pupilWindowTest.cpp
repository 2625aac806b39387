// The workspace driven as a pupil drives it: presses, drags and keys reach a real document window's
// canvas, and what they do is read back from the document.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "app/menuEnabling.h"
#include "app/recentList.h"
#include "app/windowPlace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/theTools.h"
#include "geometry/bGContext.h"
#include "geometry/mathAndGraphics.h"
#include "pupilFixture.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/plan/wkspPlan.h"
#include "workspace/plan/wkspPlanView.h"
#include "workspace/wkspDocument.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {
class PupilWindow : public PupilFixture {};

// In the manuscript, whatever the view's scroll: a click puts the caret where it is, a drag or a
// shift-click selects from there, and what is typed goes in that place.
TEST_F(PupilWindow, TheMouseSetsTheCaretAndTheSelectionInTheStory) {
    ASSERT_TRUE(openManuscript());
    theTools::setTool(theTools::theEditing);
    struct gestureCase {
        const char *name;
        int from, to; // characters of "The cat sat." (1: before the first)
        enum { click, drag, shiftClick } how;
        const char *after; // once "#" is typed
    };
    const gestureCase cases[] = {
        {"click", 5, 5, gestureCase::click, "The #cat sat."},
        {"click at the start", 1, 1, gestureCase::click, "#The cat sat."},
        {"drag", 5, 8, gestureCase::drag, "The # sat."},
        {"drag backwards", 12, 9, gestureCase::drag, "The cat #."},
        {"shift-click", 5, 9, gestureCase::shiftClick, "The #sat."},
    };
    for (const auto &c : cases) {
        uiEvent none(widget->canvas());
        manuscript->thePage->myEditor->changeSrcData(none, "The cat sat.");
        redraw();
        const QPoint from = pointOfChar(c.from), to = pointOfChar(c.to);
        switch (c.how) {
        case gestureCase::click:
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, from);
            break;
        case gestureCase::drag:
            QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseMove(widget, to);
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
            break;
        case gestureCase::shiftClick:
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, from);
            QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, to);
            break;
        }
        QTest::keyClicks(widget, "#");
        EXPECT_EQ(story().toStdString(), c.after) << c.name;
    }
}

// On a character's card, a click at the start of a field's value puts the caret before its text.
TEST_F(PupilWindow, AClickAtTheStartOfACardFieldTypesBeforeItsText) {
    ASSERT_TRUE(openManuscript());
    const zunFieldPtr field = clickFirstCardsFirstField();
    ASSERT_TRUE(field);
    QTest::keyClicks(widget, "Lila");
    const QString typed = field->value();
    ASSERT_TRUE(typed.endsWith("Lila"));
    redraw();
    const auto editor = std::dynamic_pointer_cast<uiTextEditor>(field->valueEditor());
    ASSERT_TRUE(editor);
    textLocator first;
    editor->src->char2Loc(1, first);
    bRect start(editor->topX + first.x, editor->topY + first.y, 1, first.h);
    mathAndGraphics::world2pixRect(start, cards->ctx.get());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(start.x()) + 1, int(start.y() + start.h() / 2)));
    QTest::keyClicks(widget, "#");
    EXPECT_EQ(field->value().toStdString(), ("#" + typed).toStdString());
}

// In the storyline at the window's first size, writing in a column keeps the plan where it is: the
// view moves no more than it takes to show the whole column, whichever column is written in.
TEST_F(PupilWindow, WritingInAPlanColumnKeepsThePlanInPlace) {
    theTools::setTool(theTools::theEditing);
    // The window where a pupil left it at 767 x 615 (a new window's size depends on the screen).
    windowPlace::remember(globApp::recentsFolder(), {QRect(0, 0, 767, 615), false});
    for (const int stage : {0, 2, 4}) {
        ASSERT_TRUE(openManuscript()); // a new document each time, its plan as the pupil first sees it
        ASSERT_TRUE(window->handleCommand("ZoneGo", 4));
        auto view = std::dynamic_pointer_cast<wkspPlanView>(doc->view());
        ASSERT_TRUE(view && view->thePlan);
        redraw();
        const auto &ed = view->thePlan->myEditor[size_t(stage)];
        bRect column(ed->topX, ed->topY, view->thePlan->textColWidth(stage), 20);
        mathAndGraphics::world2pixRect(column, view->ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(column.x() + column.w() / 2), int(column.y() + column.h() / 2)));
        const double before = view->ctx->sx;
        QTest::keyClicks(widget, "Lila lives by the sea.");
        redraw();
        EXPECT_TRUE(ed->text().endsWith("Lila lives by the sea.")) << stage;
        EXPECT_LE(std::abs(view->ctx->sx - before), 40) << "stage " << stage;
        column = bRect(ed->topX, ed->topY, view->thePlan->textColWidth(stage), 20);
        mathAndGraphics::world2pixRect(column, view->ctx.get());
        EXPECT_GE(column.x(), 0) << "stage " << stage;
        EXPECT_LE(column.x() + column.w(), widget->width()) << "stage " << stage;
        // A long column: the caret's line stays in sight as the text grows down.
        for (int line = 0; line < 30; ++line)
            QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, "The end.");
        redraw();
        bRect caret(ed->topX + ed->caret()->x, ed->topY + ed->caret()->y, 1, ed->caret()->h);
        mathAndGraphics::world2pixRect(caret, view->ctx.get());
        EXPECT_GE(caret.y(), globWksp::topPanelHeight) << "stage " << stage;
        EXPECT_LE(caret.y() + caret.h(), widget->height() - globWksp::botPanelHeight) << "stage " << stage;
    }
}
} // namespace
namespace {
// The ruled paper of the plan's columns has one rule per line of writing: the rules are as far
// apart as the wrapped lines of a column's text.
TEST_F(PupilWindow, ThePlanRulesAreAsFarApartAsTheLinesWritten) {
    theTools::setTool(theTools::theEditing);
    ASSERT_TRUE(openManuscript());
    ASSERT_TRUE(window->handleCommand("ZoneGo", 4));
    auto view = std::dynamic_pointer_cast<wkspPlanView>(doc->view());
    ASSERT_TRUE(view && view->thePlan);
    const auto &ed = view->thePlan->myEditor[0];
    uiEvent none(widget->canvas());
    ed->changeSrcData(none, "Lila lives by the sea with her grandfather. They have a small boat.");
    redraw();
    textLocator first, next;
    ed->src->char2Loc(1, first);
    ed->src->char2Loc(ed->src->lineStart(0, 1), next);
    const double written = (next.y - first.y) * view->ctx->z;
    ASSERT_GT(written, 0);
    // Down the middle of an empty column: the rows where a rule darkens the paper, one per rule.
    const QImage shot = widget->grab().toImage();
    const auto &empty = view->thePlan->myEditor[3];
    bRect column(empty->topX, empty->topY, view->thePlan->textColWidth(3), 1);
    mathAndGraphics::world2pixRect(column, view->ctx.get());
    const int x = int(column.x() + column.w() / 2);
    const QRgb paper = shot.pixel(x, int(column.y()) + 2);
    std::vector<int> rows;
    for (int y = int(column.y()) + 2; y < shot.height() - globWksp::botPanelHeight; ++y)
        if (shot.pixel(x, y) != paper && shot.pixel(x, y - 1) == paper) rows.push_back(y);
    rows.pop_back(); // the foot of the column
    ASSERT_GE(rows.size(), 3u);
    for (size_t k = 1; k < rows.size(); ++k)
        EXPECT_NEAR(rows[k] - rows[k - 1], written, 1.0) << "between rules " << k - 1 << " and " << k;
}
} // namespace
namespace {
// An elasticker's tab straddles the page's left edge. Once the pupil has clicked in the story (the
// page is then selected and in front), a click anywhere on the tab still picks the elasticker up.
TEST_F(PupilWindow, AClickOnAnElastickersTabPicksItUpAfterTheStoryWasClicked) {
    for (const double across : {0.15, 0.5, 0.85}) { // from the tab's left end (0) to its right end (1)
        theTools::setTool(theTools::theEditing);
        ASSERT_TRUE(openManuscript());
        QTest::keyClicks(widget, "One night a wave came.");
        uiEvent event(widget->canvas());
        const auto sticker = manuscript->newElastickerObject(event, &manuscript->thePage->myEditor->chBegin);
        ASSERT_TRUE(sticker);
        manuscript->actionInsert(event, sticker, "");
        redraw();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(5));
        redraw();
        ASSERT_EQ(manuscript->elasLIST.size(), 1u);
        bRect tab(manuscript->thePage->paper().x() - globElastikers::tinyWidth / 3, 0,
                  globElastikers::tinyWidth, 1);
        mathAndGraphics::world2pixRect(tab, manuscript->ctx.get());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(tab.x() + tab.w() * across), pointOfChar(1).y()));
        EXPECT_TRUE(manuscript->elasLIST.empty()) << across;
        EXPECT_TRUE(manuscript->floatSticker() == sticker) << across;
    }
}
} // namespace
namespace {
// With the arrow the pupil selects the page with a note; the keys, the tool bar and the Edit menu
// then act on the note (the menu on the view's objects when no text is edited), while the story's
// page is never deleted, cut or duplicated.
TEST_F(PupilWindow, TheStorysPageCannotBeDeletedCutOrDuplicated) {
    struct commandCase {
        const char *name;
        std::function<void()> act;
        size_t notes; // after it
    };
    const auto command = [this](const char *name) {
        return [this, name] { EXPECT_TRUE(window->handleCommand(name, 0)) << name; };
    };
    const commandCase cases[] = {
        {"Delete key", [this] { QTest::keyClick(widget, Qt::Key_Delete); }, 0},
        {"Backspace key", [this] { QTest::keyClick(widget, Qt::Key_Backspace); }, 0},
        {"Edit > Delete", command("EditClear"), 0},
        {"Edit > Cut", command("EditCut"), 0},
        {"Edit > Duplicate", command("EditDuplicate"), 2},
        {"Edit > Copy, then Paste",
         [this] {
             EXPECT_TRUE(window->handleCommand("EditCopy", 0));
             EXPECT_TRUE(window->handleCommand("EditPaste", 0));
         },
         2},
    };
    for (const auto &c : cases) {
        theTools::setTool(theTools::theEditing);
        ASSERT_TRUE(openManuscript());
        QTest::keyClicks(widget, "Once upon a time.");
        uiEvent event(widget->canvas());
        ASSERT_TRUE(manuscript->placeNewNoteThere(event, 0, 0));
        theTools::setTool(theTools::theSelecting);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(3)); // the page, with the arrow
        ASSERT_TRUE(window->handleCommand("EditSelectAll", 0));
        ASSERT_TRUE(manuscript->thePage->selected()) << c.name;
        MenuState state;
        window->fillMenuState(state);
        EXPECT_TRUE(state.hasSelection) << c.name;
        c.act();
        EXPECT_EQ(manuscript->noteList.size(), c.notes) << c.name;
        int pages = 0;
        for (const auto &s : manuscript->content->spList)
            pages += std::dynamic_pointer_cast<wkspPage>(s) ? 1 : 0;
        EXPECT_EQ(pages, 1) << c.name;
        EXPECT_GE(manuscript->content->has(manuscript->thePage), 0) << c.name;
        EXPECT_EQ(story().toStdString(), "Once upon a time.") << c.name;
    }
}
} // namespace

namespace {
void moveOver(uiCanvasWidget &w, QPoint at, Qt::KeyboardModifiers held) {
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, held);
    QApplication::sendEvent(&w, &move);
}
void takeKeyboard(uiCanvasWidget &w) {
    QApplication::setActiveWindow(w.window());
    w.setFocus(Qt::OtherFocusReason);
}

// Holding Ctrl lends the arrow to the text tool for a moment. Once Ctrl is no longer held (its release
// seen or not, in this window or another), a press in the story places the caret: the other window
// never adopts the lent arrow, and this one gives it back before its next press.
TEST_F(PupilWindow, AnArrowLentByCtrlIsGivenBackInEveryWindow) {
    ASSERT_TRUE(openManuscript());
    const auto first = manuscript;
    uiCanvasWidget *firstWidget = widget;
    uiEvent none(widget->canvas());
    first->thePage->myEditor->changeSrcData(none, "The cat sat.");
    redraw();
    const QPoint firstText = pointOfChar(5);
    ASSERT_TRUE(openManuscript());
    manuscript->thePage->myEditor->changeSrcData(none, "A dog ran.");
    redraw();
    const QPoint secondText = pointOfChar(1);
    theTools::setTool(theTools::theEditing);

    takeKeyboard(*firstWidget);
    moveOver(*firstWidget, firstText, Qt::ControlModifier);
    ASSERT_EQ(theTools::curTool(), theTools::theSelecting) << "Ctrl lends the arrow";
    // The pupil goes to the other window, Ctrl released out of this one's sight.
    takeKeyboard(*widget);
    moveOver(*widget, secondText, Qt::NoModifier);
    EXPECT_EQ(theTools::curTool(), theTools::theEditing) << "the other window keeps its own tool";
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, secondText);
    QTest::keyClicks(widget, "#");
    EXPECT_EQ(story().toStdString(), "#A dog ran.");

    // Back in the first window: Ctrl held over the story, then a plain press with no move between.
    takeKeyboard(*firstWidget);
    moveOver(*firstWidget, firstText, Qt::ControlModifier);
    ASSERT_EQ(theTools::curTool(), theTools::theSelecting);
    QTest::mouseClick(firstWidget, Qt::LeftButton, Qt::NoModifier, firstText);
    QTest::keyClicks(firstWidget, "#");
    EXPECT_EQ(first->thePage->myEditor->text().toStdString(), "The #cat sat.");
}
} // namespace

namespace {
// A new story opens with the section's title and the top of its page just under the tool bar, not
// half a window lower.
TEST_F(PupilWindow, ANewStoryOpensWithTheTopOfItsPageInSight) {
    ASSERT_TRUE(openManuscript());
    const double titleTop = mathAndGraphics::world2pixValue(manuscript->thePage->paper().y() - 80,
                                                            manuscript->ctx->sy, manuscript->ctx->z);
    EXPECT_GE(titleTop, globWksp::topPanelHeight);
    EXPECT_LE(titleTop, globWksp::topPanelHeight + 40);
}
} // namespace
