// Moving around a long story in a real window, as a pupil does: Home, End, Page Up and Page Down
// (with Ctrl, with Shift) in the manuscript, a note and a card field; the wheel, a touchpad,
// Shift and Ctrl with the wheel; the scroll bar's thumb and track; a note made on the desk; the
// elastickers' labels while the story scrolls.
#include "canvas/globWkspDisplays.h"
#include "canvas/uiScroller.h"
#include "docframe/zunField.h"
#include "docframe/zunRecord.h"
#include "geometry/mathAndGraphics.h"
#include "pupilFixture.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/wkspDocument.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

namespace {
class PupilNavigation : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        theTools::setTool(theTools::theEditing);
    }
    uiTextEditor &editor() { return *manuscript->thePage->myEditor; }
    // A manuscript of many paragraphs of two display lines each, the caret at its start.
    bool openLongStory(int paragraphs = 60) {
        if (!openManuscript()) return false;
        window->resize(767, 615);
        QStringList lines;
        for (int i = 1; i <= paragraphs; ++i)
            lines << QStringLiteral("Paragraph %1 of the story, long enough to show a line or two of text on "
                                    "the page of the manuscript.")
                         .arg(i);
        uiEvent none(widget->canvas());
        editor().changeSrcData(none, lines.join(QChar(u'\r')));
        manuscript->thePage->recalcBounds();
        manuscript->recalcBounds();
        redraw();
        return true;
    }
    int paragraphStart(int n) const { return int(story().indexOf(QStringLiteral("Paragraph %1 ").arg(n))) + 1; }
    const bGContext &ctx() const { return *manuscript->ctx; }
    // Where the caret of an editor drawn in the manuscript's world stands on the widget (its middle).
    QPointF caretOnScreen(uiTextEditor &ed) const {
        bPoint p(ed.topX + ed.chBegin.x, ed.topY + ed.chBegin.y + ed.chBegin.h / 2);
        mathAndGraphics::world2pix(p, doc->view()->ctx.get());
        return {p.x, p.y};
    }
    // Between the tool bar and the zone bar, left of the vertical scroll bar.
    bool onScreen(QPointF p) const {
        return p.y() > globWksp::topPanelHeight && p.y() < widget->height() - globWksp::botPanelHeight &&
               p.x() > 0 && p.x() < widget->width() - 16;
    }
    double lineY(uiTextEditor &ed, int ch) const {
        textLocator at;
        ed.src->char2Loc(ch, at);
        return at.y;
    }
    // Height of the part of the view between the panels, in pixels.
    int visibleHeight() const {
        return widget->height() - globWksp::topPanelHeight - globWksp::botPanelHeight;
    }
    void wheel(QPoint angle, QPoint pixels = QPoint(), Qt::KeyboardModifiers mods = Qt::NoModifier,
               QPointF at = QPointF(300, 300)) {
        QWheelEvent e(at, widget->mapToGlobal(at), pixels, angle, Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &e);
        redraw();
    }
    // A double click as X11 gives it: the second press comes as the double-click event.
    void doubleClick(QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &second);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // The caret keys of an editor holding several display lines, its caret somewhere inside.
    void expectCaretKeys(uiTextEditor &ed, const char *where) {
        const int length = ed.src->length();
        QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(ed.chBegin.ch, length + 1) << where << ": Ctrl+End";
        QTest::keyClick(widget, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(ed.chBegin.ch, 1) << where << ": Ctrl+Home";
        EXPECT_FALSE(ed.hasSelection()) << where;
        // End: the last place of the first display line, the next one on the line below.
        QTest::keyClick(widget, Qt::Key_End);
        const int end = ed.chBegin.ch;
        EXPECT_GT(end, 1) << where << ": End";
        EXPECT_EQ(lineY(ed, end), lineY(ed, 1)) << where << ": End stays on its line";
        EXPECT_GT(lineY(ed, end + 1), lineY(ed, 1)) << where << ": End reaches the line's end";
        // Home from the middle of the second line: its first place.
        ed.setCaret(end + 5);
        const double second = lineY(ed, end + 5);
        QTest::keyClick(widget, Qt::Key_Home);
        const int home = ed.chBegin.ch;
        EXPECT_EQ(lineY(ed, home), second) << where << ": Home stays on its line";
        EXPECT_LT(lineY(ed, home - 1), second) << where << ": Home reaches the line's start";
        // With Shift the keys select from where the caret was.
        QTest::keyClick(widget, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_TRUE(ed.hasSelection()) << where;
        EXPECT_EQ(ed.selStart(), home) << where << ": Shift+End";
        EXPECT_EQ(lineY(ed, ed.chBegin.ch), second) << where << ": Shift+End";
        QTest::keyClick(widget, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(ed.selStart(), 1) << where << ": Ctrl+Shift+Home";
        EXPECT_EQ(ed.selLength(), home - 1) << where << ": Ctrl+Shift+Home keeps the other end";
        QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(ed.selStart(), home) << where << ": Ctrl+Shift+End";
        EXPECT_EQ(ed.selLength(), length + 1 - home) << where << ": Ctrl+Shift+End";
        QTest::keyClick(widget, Qt::Key_Left);
        EXPECT_FALSE(ed.hasSelection()) << where;
    }
};

// Home and End go to the ends of the display line, Ctrl+Home and Ctrl+End to the ends of the story,
// and Shift makes each of them select; the caret stays in view.
TEST_F(PupilNavigation, HomeEndAndTheirCtrlAndShiftFormsInTheManuscript) {
    ASSERT_TRUE(openLongStory());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(paragraphStart(3) + 3));
    ASSERT_EQ(widget->canvas()->theEditor(), manuscript->thePage->myEditor);
    expectCaretKeys(editor(), "manuscript");
    // Far from the screen's part of the story, the keys bring the caret into view.
    QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(onScreen(caretOnScreen(editor()))) << "Ctrl+End";
    QTest::keyClick(widget, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(onScreen(caretOnScreen(editor()))) << "Ctrl+Home";
    EXPECT_EQ(editor().chBegin.ch, 1);
}

// Page Down moves the caret a screenful down the story and the page with it, so the caret keeps
// its place on the screen; Page Up comes back; with Shift they select.
TEST_F(PupilNavigation, PageDownAndPageUpMoveTheCaretAndThePageByAScreenful) {
    ASSERT_TRUE(openLongStory());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(paragraphStart(4) + 3));
    const int start = editor().chBegin.ch;
    const QPointF before = caretOnScreen(editor());
    const double sy = ctx().sy;
    QTest::keyClick(widget, Qt::Key_PageDown);
    const double moved = (lineY(editor(), editor().chBegin.ch) - lineY(editor(), start)) * ctx().z;
    EXPECT_GT(moved, 0.6 * visibleHeight());
    EXPECT_LE(moved, visibleHeight());
    EXPECT_NEAR(ctx().sy, sy - moved, 30) << "the page goes up as far as the caret goes down";
    EXPECT_TRUE(onScreen(caretOnScreen(editor())));
    EXPECT_NEAR(caretOnScreen(editor()).y(), before.y(), 30);
    QTest::keyClick(widget, Qt::Key_PageUp);
    EXPECT_EQ(lineY(editor(), editor().chBegin.ch), lineY(editor(), start));
    EXPECT_TRUE(onScreen(caretOnScreen(editor())));
    QTest::keyClick(widget, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_TRUE(editor().hasSelection());
    EXPECT_EQ(editor().selStart(), editor().chEnd.ch);
    EXPECT_GT(editor().selLength(), 40);
    // At the ends of the story: Page Up at the first line goes to the start, Page Down at the last
    // line to the end.
    QTest::keyClick(widget, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Right);
    QTest::keyClick(widget, Qt::Key_PageUp);
    EXPECT_EQ(editor().chBegin.ch, 1);
    QTest::keyClick(widget, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Left);
    QTest::keyClick(widget, Qt::Key_PageDown);
    EXPECT_EQ(editor().chBegin.ch, editor().src->length() + 1);
}

// The same keys in a note and in a card field.
TEST_F(PupilNavigation, HomeEndAndTheirFormsInANoteAndACardField) {
    ASSERT_TRUE(openLongStory(3));
    const auto note = manuscript->placeNewNoteThere(*widget->canvas()->eventDraw, 560, 40);
    ASSERT_TRUE(note);
    redraw();
    ASSERT_EQ(widget->canvas()->theEditor(), note->myEditor);
    QTest::keyClicks(widget, "A note long enough to take three or four lines in its little box.");
    expectCaretKeys(*note->myEditor, "note");

    ASSERT_TRUE(window->handleCommand("ZoneGo", 2)); // a character card
    auto cards = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
    ASSERT_TRUE(cards);
    cards->showRecord(0);
    redraw();
    std::shared_ptr<zunField> field;
    for (int i = 0; i < cards->currentRecord->fieldCount() && !field; ++i) {
        const auto f = cards->currentRecord->field(i);
        if (f && f->valueEditor() && f->bounds.w() > 200) field = f;
    }
    ASSERT_TRUE(field);
    clickIn(*cards, field->bounds);
    const auto ed = std::dynamic_pointer_cast<uiTextEditor>(widget->canvas()->theEditor());
    ASSERT_TRUE(ed);
    QTest::keyClicks(widget, "Sam lives by the sea with a dog, two cats and a grandmother who tells stories.");
    redraw();
    expectCaretKeys(*ed, "card field");
}

// One notch of the wheel scrolls about three lines of the story; a touchpad scrolls by its own
// pixels; Shift turns the wheel sideways; Ctrl zooms around the pointer.
TEST_F(PupilNavigation, TheWheelScrollsThreeLinesATouchpadItsPixelsShiftSidewaysCtrlZooms) {
    ASSERT_TRUE(openLongStory());
    const int p = paragraphStart(5);
    const double line = (lineY(editor(), p + 70) - lineY(editor(), p)) * ctx().z; // one display line
    ASSERT_GT(line, 10);
    double sy = ctx().sy;
    wheel(QPoint(0, -120));
    EXPECT_GT((sy - ctx().sy) / line, 2.5) << "one notch down";
    EXPECT_LT((sy - ctx().sy) / line, 3.5) << "one notch down";
    sy = ctx().sy;
    wheel(QPoint(0, 120));
    EXPECT_GT(ctx().sy, sy) << "one notch up";
    sy = ctx().sy;
    wheel(QPoint(0, -120));
    wheel(QPoint(0, -120));
    const double two = sy - ctx().sy;
    EXPECT_GT(two / line, 5) << "two notches";
    // A touchpad: its pixels, a few at a time, each scrolling at once; the third turn also
    // completes a notch, which scrolls nothing more.
    for (const int px : {7, 3, 12}) {
        sy = ctx().sy;
        wheel(QPoint(0, -40), QPoint(0, -px));
        EXPECT_EQ(ctx().sy, sy - px) << px << " pixels";
    }
    // Sideways with Shift, on a zoomed page wider than the window.
    manuscript->zoomDirectSet(nullptr, 4);
    redraw();
    const double sx = ctx().sx;
    sy = ctx().sy;
    wheel(QPoint(0, -120), QPoint(), Qt::ShiftModifier);
    EXPECT_EQ(ctx().sy, sy) << "Shift+wheel";
    EXPECT_LT(ctx().sx, sx) << "Shift+wheel";
    // Ctrl: one step of zoom out per notch towards the user, the point under the pointer kept.
    const QPointF at(250, 320);
    bPoint world(at.x(), at.y());
    mathAndGraphics::mouse2world(world, manuscript->ctx.get());
    wheel(QPoint(0, -120), QPoint(), Qt::ControlModifier, at);
    EXPECT_EQ(manuscript->curZoom, 3);
    EXPECT_DOUBLE_EQ(ctx().z, 7.0 / 6.0);
    bPoint still = world;
    mathAndGraphics::world2pix(still, manuscript->ctx.get());
    EXPECT_NEAR(still.x, at.x(), 1.5);
    EXPECT_NEAR(still.y, at.y(), 1.5);
    wheel(QPoint(0, 120), QPoint(), Qt::ControlModifier, at);
    EXPECT_EQ(manuscript->curZoom, 4);
}

// The thumb follows the pointer, one pixel of the track for one pixel of the pointer, and is big
// enough to take hold of even in a long story; a press in the track moves a screenful.
TEST_F(PupilNavigation, TheThumbFollowsThePointerAndTheTrackPages) {
    ASSERT_TRUE(openLongStory(400));
    const auto &bar = *doc->viewScroller()[1];
    const scrollMetrics &m = bar.helper;
    EXPECT_GE(m.tDim, 20) << "a thumb a pupil can take hold of";
    const int x = int(bar.loc.x + 8), less = 120;
    int y = less + m.tStart + m.tDim / 2;
    const double sy = ctx().sy;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    for (const int to : {y + 30, y + 120, y + 90}) {
        QTest::mouseMove(widget, QPoint(x, to));
        redraw();
        EXPECT_NEAR(less + m.tStart + m.tDim / 2.0, to, 1.5) << "the thumb stays under the pointer";
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y + 90));
    redraw();
    // The whole track stands for the whole story: 90 pixels of the track are that part of it.
    const double range = std::max(m.wStart + m.wDim, m.vStart + m.vDim) - std::min(m.wStart, m.vStart);
    const double perPixel = (range - m.vDim) / (m.sDim - m.tDim);
    EXPECT_NEAR((sy - ctx().sy) / ctx().z, 90 * perPixel, perPixel * 1.5);
    // A press on the track below the thumb: a screenful down, less a little to read on from.
    y = less + m.tStart + m.tDim + 20;
    const double sy2 = ctx().sy;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    redraw();
    EXPECT_GT(sy2 - ctx().sy, 0.75 * visibleHeight());
    EXPECT_LE(sy2 - ctx().sy, visibleHeight());
}

// A double click on the desk makes a note there and leaves the page where it was, near the panels
// and the scroll bar too.
TEST_F(PupilNavigation, ANoteMadeOnTheDeskLeavesThePageWhereItWas) {
    ASSERT_TRUE(openLongStory());
    wheel(QPoint(0, -600)); // into the story
    const struct {
        int x, y;
    } places[] = {{20, globWksp::topPanelHeight + 8}, {widget->width() - 30, 300}, {30, 300}};
    for (const auto &at : places) {
        const double sx = ctx().sx, sy = ctx().sy;
        doubleClick(QPoint(at.x, at.y));
        redraw();
        ASSERT_EQ(manuscript->noteList.size(), 1u) << at.x << "," << at.y;
        EXPECT_EQ(ctx().sx, sx) << at.x << "," << at.y;
        EXPECT_EQ(ctx().sy, sy) << at.x << "," << at.y;
        QTest::keyClick(widget, Qt::Key_Escape);
        ASSERT_TRUE(window->handleCommand("EditUndo", 0));
        theTools::setTool(theTools::theEditing);
        redraw();
    }
}

// The elastickers' labels stand beside their places in the story and scroll with it, one under
// another, none over another.
TEST_F(PupilNavigation, TheLabelsOfTheElastickersScrollWithTheStory) {
    ASSERT_TRUE(openLongStory());
    uiEvent &e = *widget->canvas()->eventDraw;
    for (const int n : {3, 4, 9, 9})
        manuscript->placeElastickerAt(e, paragraphStart(n) + 5);
    redraw();
    const auto labelsOnScreen = [&] {
        std::vector<double> ys;
        for (const auto &k : manuscript->elasLIST)
            ys.push_back(k->sideMiddle * ctx().z + ctx().sy);
        return ys;
    };
    const auto anchorOnScreen = [&](const wkspElastickerPtr &k) {
        return (manuscript->thePage->textTop() + k->attach.y + k->attach.h / 2) * ctx().z + ctx().sy;
    };
    const auto before = labelsOnScreen();
    EXPECT_NEAR(before[0], anchorOnScreen(manuscript->elasLIST[0]), 1) << "beside its place";
    EXPECT_NEAR(before[2], anchorOnScreen(manuscript->elasLIST[2]), 1) << "beside its place";
    EXPECT_GE(before[3] - before[2], globElastikers::siderH) << "two on one line: one under the other";
    const double sy = ctx().sy;
    wheel(QPoint(0, -360));
    const double scrolled = ctx().sy - sy;
    ASSERT_LT(scrolled, -20);
    const auto after = labelsOnScreen();
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_NEAR(after[i] - before[i], scrolled, 1) << "label " << i;
}
} // namespace
