// What a pupil does on the card views of a real window, with clicks and keys: Tab and Shift+Tab from
// field to field, past the picture fields, from a field's name to its value; what is typed on a card
// stays, saved and read back; a field the keyboard goes to comes into view; an idea from the magic
// hat goes after the pupil's text.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "canvas/btnTool.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "docframe/theTools.h"
#include "docframe/zunField.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunRecord.h"
#include "geometry/bGContext.h"
#include "pupilFixture.h"
#include "text/textStore.h"
#include "textedit/uiTextEditor.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/wkspDocument.h"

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
    // The first picture field of a card with a field before and after it; -1 when none.
    static int pictureBetweenFields(const zunRecord &card) {
        for (int i = 1; i + 1 < card.fieldCount(); ++i)
            if (std::dynamic_pointer_cast<zunFldImage>(card.field(i))) return i;
        return -1;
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
        const int picture = pictureBetweenFields(*card);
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
// A pupil who types on after Tab stopped on a picture is writing in the next field: the text goes
// there, none of it is swallowed by the picture.
TEST_F(PupilCards, TypingOnAfterTabStoppedOnAPictureWritesInTheNextField) {
    theTools::setTool(theTools::theEditing);
    for (const int zone : {1, 2}) { // the project sheet's story card, a character card
        auto view = showFirstCard(zone);
        ASSERT_TRUE(view) << zone;
        const auto card = view->currentRecord;
        const int picture = pictureBetweenFields(*card);
        ASSERT_GT(picture, 0) << zone;
        const auto before = card->field(picture - 1), after = card->field(picture + 1);
        clickIn(*view, before->bounds, 0.95);
        QTest::keyClicks(widget, "Tall.");
        QTest::keyClick(widget, Qt::Key_Tab);
        ASSERT_EQ(widget->canvas()->theEditor(), card->field(picture)->valueEditor()) << zone;
        QTest::keyClicks(widget, "Green eyes");
        EXPECT_TRUE(before->value().endsWith("Tall.")) << zone;
        EXPECT_EQ(after->value().toStdString(), "Green eyes") << zone;
        EXPECT_EQ(widget->canvas()->theEditor(), after->valueEditor()) << zone;
    }
}
// A sentence typed on a card stays where it was typed, and in the saved document, however the
// keyboard leaves: Tab, Shift+Tab, a click on another field, another section, saving. Typed in a
// field's value it stays the value; typed after the field's name (a click on the name), it stays
// in the name, which from then on is the pupil's own (no longer the template's).
TEST_F(PupilCards, WhatIsTypedOnACardStaysHoweverTheKeyboardLeavesIt) {
    struct leaveCase {
        const char *name;
        std::function<void(wkspLiDBView &)> leave;
    };
    const leaveCase leaves[] = {
        {"Tab", [this](wkspLiDBView &) { QTest::keyClick(widget, Qt::Key_Tab); }},
        {"Shift+Tab",
         [this](wkspLiDBView &) { QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on another field",
         [this](wkspLiDBView &view) { clickIn(view, view.currentRecord->findField("z3 qua")->bounds, 0.5); }},
        {"another section", [this](wkspLiDBView &) { EXPECT_TRUE(window->handleCommand("ZoneGo", 5)); }},
        {"saving", [](wkspLiDBView &) {}},
    };
    textUtils::registerValueClasses(); // the stored texts, read back
    int n = 0;
    for (const bool inLabel : {false, true})
        for (const auto &c : leaves) {
            const std::string name = std::string(c.name) + (inLabel ? ", in the name" : ", in the value");
            theTools::setTool(theTools::theEditing);
            ASSERT_TRUE(openDocument());
            auto view = showFirstCard(2);
            ASSERT_TRUE(view) << name;
            const zunFieldPtr field = view->currentRecord->findField("z3 desc");
            ASSERT_TRUE(field) << name;
            const QString label = field->label();
            clickIn(*view, inLabel ? field->myLabel->getBounds() : field->bounds, inLabel ? 0.98 : 0.5);
            QTest::keyClicks(widget, "Tall and thin.");
            c.leave(*view);
            const QString wantLabel = inLabel ? label + "Tall and thin." : label;
            const QString wantValue = inLabel ? QString() : QStringLiteral("Tall and thin.");
            EXPECT_EQ(field->label().toStdString(), wantLabel.toStdString()) << name;
            EXPECT_EQ(field->value().toStdString(), wantValue.toStdString()) << name;
            const QString file = path(QStringLiteral("leave%1.pim").arg(n++));
            script->fileAnswers.push_back(file);
            ASSERT_TRUE(window->handleCommand("FileSave", 0)) << name;
            EXPECT_EQ(field->tag().toStdString(), inLabel ? "" : "z3 desc") << name;
            ASSERT_TRUE(window->handleCommand("FileClose", 0)) << name;
            const auto again = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentOpen(file));
            ASSERT_TRUE(again) << name;
            const auto characters = wkspCards::cardView(*again, QStringLiteral("zon3a"));
            ASSERT_TRUE(characters) << name;
            const zunFieldPtr read = characters->stack->record(0)->field(1);
            ASSERT_TRUE(read) << name;
            EXPECT_EQ(read->label().toStdString(), wantLabel.toStdString()) << name;
            EXPECT_EQ(read->value().toStdString(), wantValue.toStdString()) << name;
            EXPECT_EQ(read->tag().toStdString(), inLabel ? "" : "z3 desc") << name;
        }
}
// Tab from a field's name goes on to its value, also from the name of a field the pupil just added;
// Shift+Tab goes back to the field before. Nothing typed on the way is lost.
TEST_F(PupilCards, TabFromAFieldsNameGoesToItsValue) {
    theTools::setTool(theTools::theEditing);
    auto view = showFirstCard(2);
    ASSERT_TRUE(view);
    const auto card = view->currentRecord;
    uiEvent press(widget->canvas()); // the button's own press (its picture, the hit area, is not loaded here)
    view->btnAddField->action(press, view->btnAddField.get(), QVariant());
    ASSERT_EQ(card->fieldCount(), 12) << "a field was added";
    const zunFieldPtr added = card->field(11);
    QTest::keyClicks(widget, "Hobbies");
    QTest::keyClick(widget, Qt::Key_Tab);
    EXPECT_EQ(widget->canvas()->theEditor(), added->valueEditor());
    QTest::keyClicks(widget, "Chess");
    QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(widget->canvas()->theEditor(), card->field(10)->valueEditor()) << "the role, before it";
    QTest::keyClicks(widget, "The hero");
    // A name typed over a name: Tab goes to the value, and typing goes after what it holds.
    const zunFieldPtr likes = card->findField("z3 aim");
    redraw(); // the card as laid out with its new field
    clickIn(*view, likes->myLabel->getBounds(), 0.98);
    ASSERT_EQ(widget->canvas()->theEditor(), likes->myLabel);
    QTest::keyClicks(widget, " to eat");
    QTest::keyClick(widget, Qt::Key_Tab);
    QTest::keyClicks(widget, "Pears");
    QTest::keyClick(widget, Qt::Key_Tab);
    QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(widget, " and figs");
    EXPECT_EQ(added->label().toStdString(), "Hobbies");
    EXPECT_EQ(added->value().toStdString(), "Chess");
    EXPECT_EQ(card->field(10)->value().toStdString(), "The hero");
    EXPECT_EQ(likes->label().toStdString(), "Likes to eat");
    EXPECT_EQ(likes->value().toStdString(), "Pears and figs");
    EXPECT_TRUE(card->findField("Hobbies") == added) << "the new name names the field";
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

// An idea from the magic hat goes after what the pupil already wrote in a project sheet field, kept
// apart as the field wants (a space in the title, a new line in the summary). The caret then waits
// after the idea with nothing selected: the next key adds to the text and replaces nothing.
TEST_F(PupilCards, AnIdeaGoesAfterThePupilsTextAndTheNextKeyAddsToIt) {
    theTools::setTool(theTools::theEditing);
    struct ideaCase {
        const char *tag, *typed;
        QStringList texts;
        const char *after; // once "!" is typed
    };
    const QStringList tale = {"a fox", "an owl", "a storm", "a key", "a river"};
    const QStringList labels = {"Hero: ", "Friend: ", "Enemy: ", "Quest: ", "Obstacle: "};
    const ideaCase cases[] = {
        {"tplTit", "My", {"The Lost Kite"}, "My The Lost Kite!"},
        {"tplAbs", "It starts.", tale,
         "It starts.\nHero: a fox\nFriend: an owl\nEnemy: a storm\nQuest: a key\nObstacle: a river!"},
        {"tplSuj", "", {"A new pupil"}, "A new pupil!"},
    };
    for (const auto &c : cases) {
        auto view = showFirstCard(1);
        ASSERT_TRUE(view) << c.tag;
        const zunFieldPtr field = view->currentRecord->findField(c.tag);
        ASSERT_TRUE(field) << c.tag;
        clickIn(*view, field->bounds, 0.5);
        QTest::keyClicks(widget, c.typed);
        ASSERT_EQ(field->value().toStdString(), c.typed) << c.tag;
        uiEvent &event = *widget->canvas()->eventDraw;
        const std::vector<std::shared_ptr<picFile>> pictures(size_t(c.texts.size()));
        ASSERT_TRUE(doc->hazardHasHappened(event, 1, c.tag, c.texts, pictures, labels)) << c.tag;
        const auto editor = std::dynamic_pointer_cast<uiTextEditor>(field->valueEditor());
        ASSERT_TRUE(editor) << c.tag;
        EXPECT_EQ(widget->canvas()->theEditor(), editor) << c.tag;
        EXPECT_FALSE(editor->hasSelection()) << c.tag;
        QTest::keyClicks(widget, "!");
        EXPECT_EQ(field->value().replace(u'\r', u'\n').toStdString(), c.after) << c.tag;
    }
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
