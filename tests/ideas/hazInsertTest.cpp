// Dealt ideas put into a document: appended to the project sheet's fields, a filled character card
// as one undo step, and nothing (no undo step) when the target field is gone; every idea still
// there after saving and reopening.
#include "ideas/hazDialog.h"
#include "ideas/hazMachine.h"
#include "workspace/cards/wkspCardViews.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/wkspFixture.h"

#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "docframe/zunFldImage.h"
#include "geometry/mathAndGraphics.h"
#include "text/textStore.h"

#include <QDir>
#include <QFile>

namespace {

// Each test gets a fresh temporary idea folder holding one title bank and one picture bank, a
// document opened on its first view, and a random generator seeded the same way, so every run
// deals the same ideas.
class HazInsert : public WorkspaceFixture {
protected:
    // The idea files are written before initHasardSystem is pointed at the folder. The seed and
    // the hooks are set before the document is made.
    void SetUp() override {
        WorkspaceFixture::SetUp();
        textUtils::registerValueClasses();
        ASSERT_TRUE(data.isValid());
        ASSERT_TRUE(QDir().mkpath(data.filePath("haz/en/images")));
        // The same title sits on both lines, so whichever line a deal picks, the inserted text is
        // "The Lost Kite".
        put("titles.u8", "The Lost Kite\nThe Lost Kite\n");
        // The 60 × 80 size is what the cover test checks, so it proves that this file, and no
        // other picture, reached the cover field.
        QImage picture(60, 80, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(data.filePath("haz/en/images/kite.png")));
        // A picture bank line is a caption, a tab, then a file name looked up in images/.
        put("images.u8", "A kite\tkite.png\n");
        globWksp::initHasardSystem(data.filePath("haz/en"), 0);
        mathAndGraphics::seedRandom(42);
        globWksp::installHazardHooks();
        doc = newDocument();
        doc->firstViewActivation();
    }
    // The document class's panel maker is cleared and the idea system is restarted on an empty
    // folder, so no later test sees this fixture's banks or dialog.
    void TearDown() override {
        wkspDocument::setHazPanelMaker(nullptr);
        globWksp::initHasardSystem(QString(), 0);
        WorkspaceFixture::TearDown();
    }
    // An ASSERT inside a void helper only returns from the helper, so a failed open leaves the
    // test running with the bank missing.
    void put(const QString &name, const QByteArray &bytes) {
        QFile f(data.filePath("haz/en/" + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Deals from a bucket through the dialog and inserts, as Return does.
    void dealAndInsert(const QString &bucket) {
        // The dialog is taken from the document before openHazard, so it must already exist once
        // the document is made.
        const auto dialog = std::dynamic_pointer_cast<hazDialog>(doc->hazPanel());
        ASSERT_TRUE(dialog);
        // Each step is followed by a redraw, as the running program draws between events. After
        // Return the canvas must hold no dialog, because inserting closes it.
        doc->openHazard(event());
        redraw();
        dialog->nextFrame(event());
        redraw();
        ASSERT_TRUE(dialog->choose(event(), bucket));
        redraw();
        dialog->keyDown(event(), QString(QChar(13)));
        ASSERT_FALSE(canvas->theDialog());
    }
    // Calls the document's insertion directly, without the dialog. It passes one empty picture per
    // text, and the names default to none. It returns whether anything was inserted.
    bool insert(int viewNo, const QString &tag, const QStringList &texts, const QStringList &names = {}) {
        return doc->hazardHasHappened(event(), viewNo, tag, texts,
                                      std::vector<std::shared_ptr<picFile>>(texts.size()), names);
    }
    QString sheet(const char *tag) { return wkspCards::sheetValue(*doc, tag); }

    // Declared before doc, so the folder outlives the document; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir data;
    std::shared_ptr<wkspDocument> doc;
};

// Text already in the field is kept and the idea follows it after a space: "My" plus "The Lost
// Kite" gives "My The Lost Kite". The view shown becomes zon1.
TEST_F(HazInsert, ATitleIsAppendedAfterTextAlreadyInTheField) {
    ASSERT_TRUE(wkspCards::setSheetValue(event(), *doc, "tplTit", "My"));
    dealAndInsert("Haz1-1");
    EXPECT_EQ(sheet("tplTit"), "My The Lost Kite");
    EXPECT_EQ(doc->viewFindName(), "zon1");
}

// One labels list goes to both rows, yet the single topic idea comes out bare, while the five tale
// ideas each take their label on a new line. For example, "It starts." plus five texts gives six
// lines.
TEST_F(HazInsert, SheetFieldsTakeTheirIdeas) {
    struct row {
        const char *tag;
        QString before;
        QStringList texts;
        QString after;
    };
    const QStringList tale = {"a fox", "an owl", "a storm", "a key", "a river"};
    const row rows[] = {
        {"tplSuj", "", {"A new pupil"}, "A new pupil"},
        {"tplAbs", "It starts.", tale,
         "It starts.\nHero: a fox\nFriend: an owl\nEnemy: a storm\nQuest: a key\nObstacle: a river"},
    };
    const QStringList labels = {"Hero: ", "Friend: ", "Enemy: ", "Quest: ", "Obstacle: "};
    for (const row &r : rows) {
        SCOPED_TRACE(r.tag);
        // An empty before means the field is left as the document made it.
        if (!r.before.isEmpty()) {
            ASSERT_TRUE(wkspCards::setSheetValue(event(), *doc, r.tag, r.before));
        }
        ASSERT_TRUE(insert(1, r.tag, r.texts, labels));
        // The field may hold '\r' line breaks, so they are turned into '\n' before comparing.
        EXPECT_EQ(sheet(r.tag).replace('\r', '\n'), r.after);
    }
}

TEST_F(HazInsert, ACoverPictureGoesIntoTheCoverField) {
    dealAndInsert("Haz1-5");
    EXPECT_EQ(wkspCards::sheetPicture(*doc, "tplIMA1").size(), QSize(60, 80));
}

// View 31 with tag "P" makes a character card. The names are the fields to fill, in the order of
// the texts.
TEST_F(HazInsert, ACharacterIsANewFilledCardAndOneUndoStep) {
    const auto characters = wkspCards::cardView(*doc, "zon3a");
    ASSERT_TRUE(characters);
    const int before = characters->stack->recordCount();
    ASSERT_TRUE(insert(31, "P", {"Lila", "a girl who talks to birds"}, {"NAME(S)", "Role in the Story"}));
    EXPECT_EQ(doc->viewFindName(), "zon3a");
    ASSERT_EQ(characters->stack->recordCount(), before + 1);
    // Index before is the appended card: with before = 3, the new card is record 3.
    const auto card = characters->stack->record(before);
    EXPECT_EQ(card->findField("NAME(S)")->value(), "Lila");
    EXPECT_EQ(card->findField("Role in the Story")->value(), "a girl who talks to birds");
    doc->undoHistory().undo(event());
    EXPECT_EQ(characters->stack->recordCount(), before) << "one undo removes the card and its values";
}

// A card idea becomes a new card of its own view (objects and places are "zon3c" and "zon3b"), shown,
// and fills every field its deck names, in either language ("Physical Description" is also the text of
// a vocabulary entry).
TEST_F(HazInsert, ACardIdeaFillsEveryFieldItsDeckNames) {
    struct deckCase {
        int language;
        const char *names; // the deck's field names, as the program ships them
        int viewNo;
        const char *zone;
    };
    const deckCase cases[] = {{0, "en/charFLD.u8", 31, "zon3a"}, {0, "en/objeFLD.u8", 32, "zon3c"},
                              {0, "en/placFLD.u8", 33, "zon3b"}, {1, "fr/persFLD.u8", 31, "zon3a"},
                              {1, "fr/objeFLD.u8", 32, "zon3c"}, {1, "fr/lieuFLD.u8", 33, "zon3b"}};
    for (const deckCase &c : cases) {
        SCOPED_TRACE(c.names);
        // The language is set before the document is made, so each new document takes that
        // language's decks.
        docTexts::setInterfaceLanguage(c.language);
        const auto d = newDocument();
        d->firstViewActivation();
        QFile file(QStringLiteral(PIM_SOURCE_DIR "/resources/ideas/") + c.names);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Empty lines are skipped, so a trailing newline adds no blank field name.
        const QStringList names = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(names.size(), 5);
        QStringList texts;
        // One distinct text per name ("idea 0", "idea 1"…), so a value landing in the wrong field
        // shows up.
        for (int i = 0; i < names.size(); ++i)
            texts << QString("idea %1").arg(i);
        ASSERT_TRUE(d->hazardHasHappened(event(), c.viewNo, "P", texts,
                                         std::vector<std::shared_ptr<picFile>>(texts.size()), names));
        EXPECT_EQ(d->viewFindName().toStdString(), c.zone);
        const auto view = wkspCards::cardView(*d, c.zone);
        ASSERT_TRUE(view);
        // The new card is the last record, and it must also be the one displayed.
        const auto card = view->stack->record(view->stack->recordCount() - 1);
        EXPECT_EQ(view->currentRecord, card) << "the new card is shown";
        for (int i = 0; i < names.size(); ++i) {
            const auto field = card->findField(names[i]);
            ASSERT_TRUE(field) << names[i].toStdString();
            EXPECT_EQ(field->value().toStdString(), texts[i].toStdString()) << names[i].toStdString();
        }
    }
    // Language 0 is restored so later tests start in the first language.
    docTexts::setInterfaceLanguage(0);
}

TEST_F(HazInsert, AStoryBeginningIsANewNoteAtTheTopOfThePage) {
    ASSERT_TRUE(insert(5, "A", {"The door was open."}));
    EXPECT_EQ(doc->viewFindName(), "zon5");
    const auto manuscript = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
    ASSERT_TRUE(manuscript);
    ASSERT_EQ(manuscript->noteList.size(), 1u);
    const auto note = manuscript->noteList.front();
    EXPECT_EQ(note->myEditor->text(), "The door was open.");
    // The Edit menu names the step once, as the note's creation.
    EXPECT_EQ(undos::doUndoGetText(event()), "New Note");
    doc->undoHistory().undo(event());
    EXPECT_EQ(undos::doRedoGetText(event()), "New Note");
    // The undo passes if the note is gone from the list or from the page content (has gives a
    // negative index).
    EXPECT_TRUE(manuscript->noteList.empty() || manuscript->content->has(manuscript->noteList.front()) < 0)
        << "one undo takes the note and its text away";
}

TEST_F(HazInsert, AFieldThatIsGoneTakesNothingAndLeavesNoUndoStep) {
    // Every failed insertion below must leave the top undo text exactly as it was.
    const QString before = doc->undoHistory().undoGetText();
    EXPECT_FALSE(insert(1, "noSuchTag", {"x"}));
    EXPECT_FALSE(doc->hazardHasHappened(event(), 1, "tplIMA1", {"A kite"}, {nullptr}, {}))
        << "a cover idea without its picture inserts nothing";
    // The sections no deck names (the plan, the vocabulary, the work schedule…) take no idea.
    for (const int viewNo : {0, 2, 4, 6, 34, 41})
        EXPECT_FALSE(insert(viewNo, "A", {"x"})) << viewNo;
    EXPECT_EQ(doc->undoHistory().undoGetText(), before);
}

TEST_F(HazInsert, IdeasAreKeptWhenTheDocumentIsSavedAndReopened) {
    dealAndInsert("Haz1-1");
    ASSERT_TRUE(insert(31, "P", {"Lila"}, {"NAME(S)"}));
    const QString path = saveAs(*doc, "ideas.pim");
    auto again = open(path);
    EXPECT_EQ(wkspCards::sheetValue(*again, "tplTit"), "The Lost Kite");
    const auto characters = wkspCards::cardView(*again, "zon3a");
    ASSERT_TRUE(characters);
    bool found = false;
    // Every card is searched, because the reopened stack may hold other cards before Lila's.
    for (int i = 0; i < characters->stack->recordCount(); ++i)
        if (const auto f = characters->stack->record(i)->findField("NAME(S)"); f && f->value() == "Lila")
            found = true;
    EXPECT_TRUE(found);
}

} // namespace
