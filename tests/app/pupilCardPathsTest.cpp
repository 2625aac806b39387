// What a pupil does on the card views of a real window, with clicks and keys: Tab from field to
// field, past the picture fields; a field the keyboard goes to comes into view.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/btnTool.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "docframe/zunField.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunRecord.h"
#include "geometry/bGContext.h"
#include "pupilFixture.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspEditView.h"
#include "workspace/wkspNote.h"
#include "workspace/wkspLiDBView.h"

#include <QTest>

namespace {
class PupilCards : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        ASSERT_TRUE(openDocument());
        window->resize(767, 615); // the window as it first opens
    }
    // The first card of a section's card view, drawn.
    std::shared_ptr<wkspLiDBView> showFirstCard(int zone) {
        EXPECT_TRUE(window->handleCommand("ZoneGo", zone));
        auto view = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        if (!view) return view;
        view->showRecord(0);
        redraw();
        return view;
    }
};

// Tab from the field before a picture stops on the picture (where a paste would go) and the next
// Tab goes on to the field after it, which takes the typing.
TEST_F(PupilCards, TabGoesOnPastAPictureField) {
    theTools::setTool(theTools::theEditing);
    for (const int zone : {1, 2}) { // the project sheet's story card, a character card
        auto view = showFirstCard(zone);
        ASSERT_TRUE(view) << zone;
        const auto card = view->currentRecord;
        int picture = -1;
        for (int i = 1; i + 1 < card->fieldCount() && picture < 0; ++i)
            if (std::dynamic_pointer_cast<zunFldImage>(card->field(i))) picture = i;
        ASSERT_GT(picture, 0) << zone;
        const auto after = card->field(picture + 1);
        const QString before = after->value();
        clickIn(*view, card->field(picture - 1)->bounds, 0.95);
        QTest::keyClick(widget, Qt::Key_Tab);
        EXPECT_EQ(widget->canvas()->theEditor(), card->field(picture)->valueEditor()) << zone;
        QTest::keyClick(widget, Qt::Key_Tab);
        QTest::keyClicks(widget, "Go");
        EXPECT_EQ(after->value().toStdString(), (before + "Go").toStdString()) << zone;
    }
}
// At the window's first size a character card goes on below its edge: the field that "Add a Field"
// makes at its foot, and the last field reached with Tab, come into view.
TEST_F(PupilCards, TheFieldTheKeyboardGoesToComesIntoView) {
    theTools::setTool(theTools::theEditing);
    for (const bool byTab : {false, true}) {
        auto view = showFirstCard(2);
        ASSERT_TRUE(view);
        const auto card = view->currentRecord;
        if (byTab) {
            clickIn(*view, card->field(card->fieldCount() - 2)->bounds, 0.95);
            QTest::keyClick(widget, Qt::Key_Tab);
        } else {
            // The button's own press (its picture, the hit area, is not loaded here).
            uiEvent press(widget->canvas());
            view->btnAddField->action(press, view->btnAddField.get(), QVariant());
            ASSERT_EQ(card->fieldCount(), 12) << "a field was added";
        }
        redraw();
        bRect shown = card->field(card->fieldCount() - 1)->bounds;
        mathAndGraphics::world2pixRect(shown, view->ctx.get());
        EXPECT_GE(shown.y(), globWksp::topPanelHeight) << byTab;
        EXPECT_LE(shown.y() + shown.h(), widget->height() - globWksp::botPanelHeight) << byTab;
    }
}
// A title typed long enough to take two lines keeps to its column: what is lit while it is edited
// stays left of the cover beside it.
TEST_F(PupilCards, ALongTitleKeepsToItsColumn) {
    theTools::setTool(theTools::theEditing);
    auto view = showFirstCard(1);
    ASSERT_TRUE(view);
    const auto card = view->currentRecord;
    const auto title = card->field(0);
    const auto cover = card->findField("tplIMA1");
    ASSERT_TRUE(title && cover);
    clickIn(*view, title->bounds, 0.5);
    QTest::keyClicks(widget, "A long title that needs two lines here");
    redraw();
    ASSERT_GT(title->bounds.h(), 60) << "the title wraps";
    const auto editor = title->valueEditor();
    EXPECT_LT(editor->topX + editor->topW, cover->bounds.x());
}

// A story beginning dealt at the window's first size lands in a new note that is wholly in view.
TEST_F(PupilCards, AnIdeaNoteBesideTheManuscriptIsInView) {
    ASSERT_TRUE(window->handleCommand("ZoneGo", 5));
    redraw();
    uiEvent &event = *widget->canvas()->eventDraw;
    ASSERT_TRUE(doc->hazardHasHappened(event, 5, "A", {"The door was open."}, {nullptr}, {}));
    const auto manuscript = std::dynamic_pointer_cast<wkspEditView>(doc->view());
    ASSERT_TRUE(manuscript);
    ASSERT_EQ(manuscript->noteList.size(), 1u);
    redraw();
    bRect shown = *manuscript->noteList.front()->getBounds();
    mathAndGraphics::world2pixRect(shown, manuscript->ctx.get());
    EXPECT_GE(shown.x(), 0);
    EXPECT_LE(shown.x() + shown.w(), widget->width());
    EXPECT_GE(shown.y(), globWksp::topPanelHeight);
    EXPECT_LE(shown.y() + shown.h(), widget->height() - globWksp::botPanelHeight);
}

// With no text being edited, the Edit menu acts on the view: a note selected in the manuscript is
// copied, pasted and deleted with Edit ▸ Copy, Paste and Delete, as with the tool bar's buttons.
TEST_F(PupilCards, TheEditMenuActsOnTheSelectedObjectsWhenNoTextIsBeingEdited) {
    ASSERT_TRUE(window->handleCommand("ZoneGo", 5));
    const auto manuscript = std::dynamic_pointer_cast<wkspEditView>(doc->view());
    ASSERT_TRUE(manuscript);
    redraw();
    uiEvent &event = *widget->canvas()->eventDraw;
    const auto note = manuscript->placeNewNoteThere(event, 0, 0);
    ASSERT_TRUE(note);
    widget->canvas()->activateEditor(event, nullptr); // the note's text no longer edited
    manuscript->selectAddAlone(note);
    ASSERT_FALSE(widget->canvas()->theEditor());
    const auto notes = [&] {
        int n = 0;
        for (const auto &s : manuscript->content->spList)
            n += bool(std::dynamic_pointer_cast<wkspNote>(s));
        return n;
    };
    EXPECT_TRUE(window->handleCommand("EditCopy", 0));
    EXPECT_TRUE(window->handleCommand("EditPaste", 0));
    EXPECT_EQ(notes(), 2) << "the copy pasted";
    EXPECT_TRUE(window->handleCommand("EditClear", 0));
    EXPECT_EQ(notes(), 1) << "the pasted note, selected, deleted";
}
} // namespace
