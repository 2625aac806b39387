// Cards and their fields: stored and read back, found by label, copied for new cards, ticked,
// framed, and their words looked up in the story.
#include "docframe/zunFieldFactory.h"
#include "docframe/zunFldChoice.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"
#include "docframe/zunRecord.h"
#include "docframe/zunRecordOpener.h"
#include "docframe/zunStack.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/btnLiCircle.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "canvas/undoStack.h"
#include "store/ddFile.h"
#include "store/pPlainString.h"
#include "store/pValueTypes.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a 32-bit ARGB image whose pixel at (x, y) has red x mod 256, green y mod 256 and blue x·y
// mod 256. Two images of the same size made here are equal pixel for pixel, so a picture read back
// from a file can be compared exactly.
QImage filled(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return img;
}

// Each test gets its own scripted dialogs, an empty depot dd, an undo stack, an event with no
// canvas, and a temporary folder that is removed when the test ends.
struct RecordTest : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    ddDepotPtr dd = std::make_shared<ddDepot>();
    std::shared_ptr<undoStack> history = std::make_shared<undoStack>(16);
    uiEvent e{nullptr};
    QTemporaryDir dir;

    // The translation dictionary is global, so it is filled only when it holds no keys yet.
    // Language 0 and a fixed text measurer give every test the same labels and text sizes. The
    // value classes are registered before any stored value is read.
    void SetUp() override {
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        globWksp::theApplicationLanguage = 0;
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        textUtils::registerValueClasses();
        pValueTypes::registerAll();
    }
    // Puts back language 0, no measurer and the Qt dialogs, so nothing set by one test reaches the
    // next.
    void TearDown() override {
        globWksp::theApplicationLanguage = 0;
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // Makes a text field with the given key and value. A locked field comes out with dontEdit set,
    // which the template test checks on its copy.
    static zunFldTextPtr text(const QString &key, const QString &value, bool locked = false) {
        auto f = std::make_shared<zunFldText>();
        f->prepareNew(key, someParams(), value, someParams(), 200, locked);
        return f;
    }
    // Makes a picture field framed at the given width. With the default width of 200, a 400 × 300
    // picture gets a frame 150 high.
    static zunFldImagePtr picture(const QString &key, const QImage &img, double width = 200) {
        auto f = std::make_shared<zunFldImage>();
        f->prepareNew(key, someParams(), img, width, false);
        return f;
    }
    // A stack stored in dd holding the given cards.
    zunStackPtr storedStack(const std::vector<zunRecordPtr> &cards) {
        // The cards are added before the stack gets its ID, so giving the ID stores the cards and
        // their fields in dd. A card added after that needs its own setPID, as the template test
        // shows.
        auto stack = std::make_shared<zunStack>();
        for (const auto &c : cards)
            stack->addRecord(c);
        stack->setPID(dd->asIDsystem());
        return stack;
    }
    // Saves dd and reads the stack back from the file.
    zunStackPtr reopened(const zunStack &stack) {
        // Writes the whole depot to cards.pim and reads it into a new ddFile, kept in the fixture
        // so the read depot lives as long as the test. The returned stack is bound to the ID with
        // the same number in that depot.
        ddFile out(dd);
        out.linkDirect(dir.filePath("cards.pim"), "document/pim", ".pim");
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(out.write().isWritten());
        in = std::make_unique<ddFile>();
        EXPECT_TRUE(in->linkDirect(dir.filePath("cards.pim")));
        EXPECT_TRUE(in->read().isRead());
        auto again = std::make_shared<zunStack>();
        again->setPID(in->depot->toID(stack.pID()->no()));
        return again;
    }
    // The file last read by reopened; each call replaces it.
    std::unique_ptr<ddFile> in;
};

} // namespace

// Known codes give their own class, "mFLD" also gives a text field, and the record code, a
// lower-case code or an empty code give nothing. Every field made has category 3 and dontDrag set.
TEST_F(RecordTest, TheFactoryMakesAFieldOfTheClassItsCodeNames) {
    const struct {
        const char *code;
        const char *kind; // empty: none made
    } cases[] = {{"mFDT", "mFDT"}, {"mFLD", "mFDT"}, {"mFDC", "mFDC"}, {"mFDI", "mFDI"},
                 {"mREC", ""},     {"mfdt", ""},     {"", ""}};
    for (const auto &c : cases) {
        const zunFieldPtr f = zunFieldFactory::newField(c.code);
        // A null field compares as an empty QString, so the rows with an empty kind check that
        // nothing was made.
        EXPECT_EQ(f ? f->myKind()->k4() : QString(), QString(c.kind)) << c.code;
        if (f) {
            EXPECT_EQ(f->category, 3) << c.code;
            EXPECT_TRUE(f->dontDrag) << c.code;
        }
    }
}

// One card holds a text field, a locked check box and a picture; a second card holds only a name.
// After a save and a read, values, positions, flags, pan, squeeze mode and the frame all come
// back.
TEST_F(RecordTest, CardsAndTheirFieldsComeBackFromTheFileWithValuesAndProperties) {
    auto card = std::make_shared<zunRecord>();
    auto name = text("tplNom", "Lune");
    name->hidden = true;
    name->autoSearch = true;
    name->moveTo(30, 40);
    auto done = std::make_shared<zunFldChoice>();
    // The last argument locks the box; once read back it has dontEdit and dontSelect.
    done->prepareNew("z3 desc", someParams(), "x", someParams(), 20, true);
    auto photo = picture("z3 pho", filled(40, 30));
    photo->moveTo(300, 60);
    // On a picture field the value is its path text; the image stays the filled one, as the
    // read-back checks show.
    photo->setValue(e, "/pictures/lune.png");
    photo->pan->becomes(3, 4);
    card->addField(name);
    card->addField(done);
    card->addField(photo);
    // This first call comes before the field has a row in dd.
    photo->setSqueezed(false);
    auto second = std::make_shared<zunRecord>();
    second->addField(text("tplNom", "Soleil"));
    const zunStackPtr stack = storedStack({card, second});
    photo->setSqueezed(false); // bound now: the row takes it

    const zunStackPtr again = reopened(*stack);
    ASSERT_EQ(again->recordCount(), 2);
    const zunRecordPtr c = again->record(0);
    ASSERT_EQ(c->fieldCount(), 3);
    // The second card is read back through its key alone.
    EXPECT_EQ(again->record(1)->value("tplNom"), "Soleil");

    auto n = std::dynamic_pointer_cast<zunFldText>(c->field(0));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->value(), "Lune");
    // The label is the dictionary text of the key tplNom in language 0, set in SetUp.
    EXPECT_EQ(n->label(), "NAME");
    EXPECT_EQ(n->tag(), "tplNom");
    EXPECT_EQ(n->loc->x, 30);
    EXPECT_EQ(n->loc->y, 40);
    EXPECT_TRUE(n->hidden);
    EXPECT_TRUE(n->autoSearch);
    EXPECT_FALSE(n->dontEdit);
    // The editor of the read field is bound to the very text object stored under VALUE in its row.
    EXPECT_EQ(n->myValue->storedText(), ddStuff(n->pID()).at("VALUE").as<pTextPresenter>());

    auto d = std::dynamic_pointer_cast<zunFldChoice>(c->field(1));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->value(), "x");
    EXPECT_TRUE(d->dontEdit);
    EXPECT_TRUE(d->dontSelect);

    auto p = std::dynamic_pointer_cast<zunFldImage>(c->field(2));
    ASSERT_TRUE(p);
    // The read image is converted to ARGB32 before the compare, so only the pixels count and not
    // the format.
    EXPECT_EQ(p->image().convertToFormat(QImage::Format_ARGB32), filled(40, 30));
    EXPECT_EQ(p->value(), "/pictures/lune.png");
    EXPECT_EQ(p->tag(), "z3 pho");
    EXPECT_EQ(p->pan->x, 3);
    EXPECT_EQ(p->pan->y, 4);
    EXPECT_FALSE(p->squeezed());
    EXPECT_EQ(p->loc->x, 300);
    // 200 × 30 / 40 = 150.
    EXPECT_EQ(p->viewer.h(), 150); // the frame keeps the picture's proportions

    // The flags are written as five 0/1 entries: dontEdit, dontSelect, clear underneath, hidden, search.
    const auto flags = ddStuff(n->pID()).at("TXTFLDBOOLEANS").as<ddArray>();
    ASSERT_TRUE(flags);
    // Hidden and search are set on the name, so its last two entries are 1. The locked box below
    // has 1 for dontEdit and dontSelect.
    EXPECT_EQ(flags->a, (QList<qint32>{0, 0, 0, 1, 1}));
    EXPECT_EQ(ddStuff(d->pID()).at("TXTFLDBOOLEANS").as<ddArray>()->a, (QList<qint32>{1, 1, 0, 0, 0}));
}

// A row whose class the factory cannot make is dropped on reading, while the fields before and
// after it are kept in order. A flag list of two entries sets only dontEdit and dontSelect.
TEST_F(RecordTest, ACardSkipsStoredFieldsOfAnUnknownClassAndAShortFlagListSetsOnlyItsFlags) {
    auto card = std::make_shared<zunRecord>();
    card->addField(text("tplNom", "Lune"));
    const zunStackPtr stack = storedStack({card});
    // A field of a later version and a field whose flag list holds two entries.
    const ddIDPtr unknown = dd->asIDsystem();
    // The row holds nothing but a CLASS entry with a code the factory does not know.
    dd->directAdd(unknown, dd->asSYSID("CLASS"), std::make_shared<pClassID>(QStringLiteral("mZZZ")));
    auto shortFlags = text("z3 desc", "grand");
    shortFlags->setPID(dd->asIDsystem());
    auto two = std::make_shared<ddArray>();
    two->a = {1, 1};
    // Replaces the field's stored flag list with one of only two entries.
    ddStuff(shortFlags->pID()).setAt("TXTFLDBOOLEANS", two);
    // Appended straight to the card's list of contents, between the name and shortFlags, so three
    // IDs are stored and two fields come back.
    card->contentID->append(unknown);
    card->addField(shortFlags);

    const zunStackPtr again = reopened(*stack);
    const zunRecordPtr c = again->record(0);
    ASSERT_EQ(c->fieldCount(), 2);
    EXPECT_EQ(c->field(0)->value(), "Lune");
    const zunFieldPtr f = c->field(1);
    // The two entries given set the first two flags; the three flags with no entry stay false.
    EXPECT_TRUE(f->dontEdit);
    EXPECT_TRUE(f->dontSelect);
    EXPECT_FALSE(f->doClearUnderneath);
    EXPECT_FALSE(f->hidden);
    EXPECT_FALSE(f->autoSearch);
}

// A field is found by its key, by the label typed into it, and by the key's text in either
// language, whatever the current language is. The straight and the curly apostrophe match each
// other.
TEST_F(RecordTest, AFieldIsFoundByItsKeyItsLabelAndTheKeysTextInEitherLanguage) {
    auto card = std::make_shared<zunRecord>();
    auto name = text("tplNom", "Lune");
    name->myLabel->changeSrcData(e, QStringLiteral("Nom"));
    auto quoted = text("", "");
    // The label uses a curly apostrophe, and the search below also finds it with a straight one.
    quoted->myLabel->changeSrcData(e, QStringLiteral("L’ami du héros"));
    card->addField(text("z3 desc", "grand"));
    card->addField(name);
    card->addField(quoted);
    // The same lookups run in language 0 and in language 1.
    for (int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        for (const char *label : {"tplNom", "Nom", "NAME", "NOM"})
            EXPECT_EQ(card->findField(label), name) << label << " in " << language;
        // Searching with a straight apostrophe still finds a label typed with a curly one.
        EXPECT_EQ(card->findField("L'ami du héros"), quoted);
        EXPECT_EQ(card->findField("L’ami du héros"), quoted);
        EXPECT_EQ(card->findField("Nobody"), nullptr);
    }
    EXPECT_EQ(card->value("NAME"), "Lune");
    // Values are set through the label text as well.
    card->setValue(e, "NAME", "Soleil");
    EXPECT_EQ(name->value(), "Soleil");

    // A stack asks its cards in order; its value is the first one not empty.
    auto empty = std::make_shared<zunRecord>();
    // The first card's field is empty, so the field found and the value come from different cards.
    empty->addField(text("tplNom", ""));
    auto stack = std::make_shared<zunStack>();
    stack->addRecord(empty);
    stack->addRecord(card);
    // findField returns the first field with the key, even when it is empty; value passes over
    // empty ones.
    EXPECT_EQ(stack->findField("tplNom"), empty->field(0));
    EXPECT_EQ(stack->value("tplNom"), "Soleil");
}

TEST_F(RecordTest, AFieldNamedByItsKeyIsTheOneWithThatKeyEvenAfterAFieldBearingItsText) {
    // A pupil's own field labelled with the key's text comes first; the key still names its field.
    auto own = text("", "mine");
    // This field's own label is the text of the tplNom key in language 1.
    own->myLabel->changeSrcData(e, QStringLiteral("NOM"));
    auto keyed = text("tplNom", "Lune");
    auto card = std::make_shared<zunRecord>();
    card->addField(own);
    card->addField(keyed);
    for (int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        // In both languages the key finds the keyed field and not the earlier field that carries
        // its text.
        EXPECT_EQ(card->findField("tplNom"), keyed) << language;
        EXPECT_EQ(card->value("tplNom"), "Lune") << language;
    }
    globWksp::theApplicationLanguage = 1;
    EXPECT_EQ(card->findField("NOM"), own); // a text names the first field that bears it
    globWksp::theApplicationLanguage = 0;
}

// A field's tag is looked at again only when its label loses focus. It stays when the label is
// unchanged or shows the key's text in either language. It is cleared for a text that is not in
// the dictionary, and it becomes another key for that key's text.
TEST_F(RecordTest, LeavingALabelReTagsItOnlyWhenItsTextChangedToAnotherText) {
    const struct {
        const char *key;
        const char *typed; // empty: left as it was
        const char *tagAfter;
    } cases[] = {
        {"z3 desc", "", "z3 desc"},                       // a click in and out: the tag stays
        {"z3 desc", "Physical Description", "z3 desc"},   // retyped the same
        {"z3 desc", "Description physique", "z3 desc"},   // its text in the other language
        {"z3 desc", "My own words", ""},                  // a label the pupil made up
        {"z3 desc", "NAME", "tplNom"},                    // another dictionary text
    };
    // Each row starts from a new field, so no row depends on the rows before it.
    for (const auto &c : cases) {
        auto f = text(c.key, "");
        // An empty typed text leaves the label untouched, which is like a click in and out.
        if (*c.typed) f->myLabel->changeSrcData(e, c.typed);
        // Leaving the label is the point where its text is compared and the tag is set again.
        f->focusLoosing(e);
        EXPECT_EQ(f->tag(), QString(c.tagAfter)) << c.typed;
    }
    // Once its tag is cleared, the field is found only by the words typed, not by its old key or
    // that key's text.
    auto own = text("z3 desc", "");
    own->myLabel->changeSrcData(e, QStringLiteral("My own words"));
    own->focusLoosing(e);
    auto card = std::make_shared<zunRecord>();
    card->addField(own);
    EXPECT_EQ(card->findField("My own words"), own);
    EXPECT_EQ(card->findField("z3 desc"), nullptr);
    EXPECT_EQ(card->findField("Physical Description"), nullptr);
}

// cloneTemplate gives a new card with the same bounds and with fields of the same kinds, tags,
// labels and locks. The copy has no values, no picture and no IDs, and its fields belong to the
// copy.
TEST_F(RecordTest, ATemplateCopyIsANewEmptyCardWhoseFieldsGetIdentifiersOfTheirOwn) {
    auto tpl = std::make_shared<zunRecord>();
    tpl->bounds = bRect(0, 0, 400, 300);
    tpl->addField(text("tplNom", "Lune", true));
    auto box = std::make_shared<zunFldChoice>();
    box->prepareNew("z3 desc", someParams(), "x", someParams(), 20, false);
    tpl->addField(box);
    tpl->addField(picture("z3 pho", filled(400, 300)));
    // The template is stored first, so its fields have IDs to compare with the copy's.
    const zunStackPtr stack = storedStack({tpl});

    const zunRecordPtr copy = tpl->cloneTemplate();
    ASSERT_EQ(copy->fieldCount(), 3);
    EXPECT_EQ(copy->bounds.w(), 400);
    const QString kinds[] = {"mFDT", "mFDC", "mFDI"};
    for (int i = 0; i < 3; ++i) {
        const zunFieldPtr f = copy->field(i);
        EXPECT_EQ(f->myKind()->k4(), kinds[i]);
        EXPECT_EQ(f->tag(), tpl->field(i)->tag());
        EXPECT_EQ(f->label(), tpl->field(i)->label());
        EXPECT_EQ(f->value(), "");
        EXPECT_EQ(f->pID(), nullptr);
        EXPECT_EQ(f->container(), copy);
    }
    EXPECT_TRUE(copy->field(0)->dontEdit);
    EXPECT_FALSE(std::static_pointer_cast<zunFldImage>(copy->field(2))->hasPicture());
    // With no picture, a frame 200 wide gets the portrait height of 250, as in the frame test's
    // cases.
    EXPECT_EQ(copy->field(2)->getBounds()->h(), 250);

    // The copy joins a stack that is already stored, so it gets its ID by hand. That gives each of
    // its fields a new row, with a number different from the template's.
    stack->addRecord(copy);
    copy->setPID(dd->asIDsystem());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(copy->field(i)->pID());
        EXPECT_NE(copy->field(i)->pID()->no(), tpl->field(i)->pID()->no());
    }
    // The copy's value is its own; the template keeps "Lune".
    copy->field(0)->setValue(e, "Soleil");
    EXPECT_EQ(tpl->field(0)->value(), "Lune");

    // The copy was added second, so it is read back as record 1.
    const zunStackPtr again = reopened(*stack);
    ASSERT_EQ(again->recordCount(), 2);
    EXPECT_EQ(again->record(1)->value("tplNom"), "Soleil");
    EXPECT_EQ(again->record(0)->value("tplNom"), "Lune");

    // A plain copy keeps the values.
    const auto clone = std::static_pointer_cast<zunRecord>(tpl->clone());
    // Unlike cloneTemplate, clone keeps the text, the box value and the picture.
    EXPECT_EQ(clone->value("tplNom"), "Lune");
    EXPECT_EQ(clone->field(1)->value(), "x");
    EXPECT_TRUE(std::static_pointer_cast<zunFldImage>(clone->field(2))->hasPicture());
}

// Of these values only "x" and "1" tick the box. A click on an unlocked box is taken on mouse-down
// and toggles on mouse-up: "" becomes "x", then "x" becomes " ", each step in the attached
// history.
TEST_F(RecordTest, ACheckBoxIsTickedByItsValueAndAClickTogglesItUndoably) {
    const struct {
        const char *value;
        bool ticked;
    } cases[] = {{"", false}, {"0", false}, {" ", false}, {"-", false}, {"x", true}, {"1", true}};
    // Empty, "0", space and "-" do not tick; "x" and "1" do.
    for (const auto &c : cases)
        EXPECT_EQ(zunFldChoice::isTicked(c.value), c.ticked) << c.value;

    auto box = std::make_shared<zunFldChoice>();
    box->prepareNew("z3 desc", someParams(), "", someParams(), 20, false);
    // With the history attached, each toggle can be undone.
    box->myValue->history = history;
    EXPECT_TRUE(box->mouseDown(e));
    box->mouseUp(e, e);
    EXPECT_EQ(box->value(), "x");
    box->mouseUp(e, e);
    EXPECT_EQ(box->value(), " ");
    // After an undo the next click decides from the value, not from the last drawing.
    box->checked = false;
    // checked was just made false while the value is " ". The undo brings "x" back, so a toggle
    // that read checked would write "x" again, whereas the value gives " ".
    history->undo(e);
    EXPECT_EQ(box->value(), "x");
    box->mouseUp(e, e);
    EXPECT_EQ(box->value(), " ");
}

// toggleLabelKey names the undo entry of each click and is kept by cloneTemplate. Two clicks make
// two separate entries, undone in reverse order.
TEST_F(RecordTest, EachClickOnACheckBoxIsOneStepUnderTheLabelItWasGiven) {
    auto box = std::make_shared<zunFldChoice>();
    box->prepareNew("z6 fait", someParams(), "", someParams(), 20, false);
    box->toggleLabelKey = "undoWPchk";
    auto copy = std::static_pointer_cast<zunFldChoice>(box->cloneTemplate());
    EXPECT_EQ(copy->toggleLabelKey, "undoWPchk");
    box->myValue->history = history;
    box->mouseUp(e, e); // an empty box: typing "x" must not stay open for what comes next
    box->mouseUp(e, e);
    // Two clicks make two entries, and the top one is shown under the text of toggleLabelKey.
    ASSERT_EQ(history->undoList.size(), 2u);
    EXPECT_EQ(history->undoGetText(), "Check Task");
    history->undo(e);
    EXPECT_EQ(box->value(), "x");
    EXPECT_EQ(history->redoGetText(), "Check Task");
    history->undo(e);
    EXPECT_EQ(box->value(), "");
}

// A 400 × 300 picture at width 200 gets 150, and 300 × 400 at width 150 gets 200. No picture, or a
// zero width or height, gives the portrait height of 250, and a minimum of 300 raises that 250 to
// 300.
TEST_F(RecordTest, APictureFrameKeepsThePicturesProportionsAndIsPortraitWithout) {
    const struct {
        int pw, ph;    // 0 × 0: no picture
        double width;  // asked
        double minimum;
        double height; // given
    } cases[] = {
        {0, 0, 200, 0, 250},   {400, 300, 200, 0, 150}, {0, 300, 200, 0, 250}, // zero width: none
        {400, 0, 200, 0, 250}, {0, 0, 200, 300, 300},   {300, 400, 150, 0, 200},
    };
    // A Qt image with a zero width or height is a null image, so those rows behave as if there
    // were no picture.
    for (const auto &c : cases) {
        auto f = std::make_shared<zunFldImage>();
        f->minHeight = c.minimum;
        // minHeight is set before setPicture, so the frame is first computed with it.
        f->setPicture(e, QImage(c.pw, c.ph, QImage::Format_RGB32));
        // moveAndResize returns the height it gave; x and width are kept as asked.
        EXPECT_EQ(f->moveAndResize(10, 20, c.width, 0), c.height) << c.pw << "x" << c.ph;
        EXPECT_EQ(f->getBounds()->x(), 10);
        EXPECT_EQ(f->getBounds()->w(), c.width);
    }
    // Every change of picture re-frames it; a huge picture is scaled down on entry.
    auto f = picture("z3 pho", filled(400, 300), 200);
    EXPECT_EQ(f->viewer.h(), 150);
    // The width 3000 is scaled down to 2000. The frame is 200 × 1000 / 3000 = 66.7, which becomes
    // 67.
    f->setPicture(e, filled(3000, 1000));
    EXPECT_EQ(f->image().width(), 2000);
    EXPECT_EQ(f->viewer.h(), 67);
    // Taking the picture away brings back the portrait height of 250.
    f->setPicture(e, QImage());
    EXPECT_EQ(f->viewer.h(), 250);
}

// The value is split at commas and each item is trimmed. Matches ignore case and do not overlap.
// Hits are (start, end) pairs with the end excluded, listed item by item, and the search stops at
// the first empty item.
TEST_F(RecordTest, AutoSearchFindsEachItemInTheStoryUntilAnEmptyItem) {
    const struct {
        const char *value;
        const char *story;
        QList<QPair<int, int>> hits;
    } cases[] = {
        {"chat, , chien", "Le chat et le chien", {{3, 7}}},
        {"Chat", "chat CHAT", {{0, 4}, {5, 9}}},
        {"aa", "aaaaa", {{0, 2}, {2, 4}}},
        {" loup , ours", "ours loup", {{5, 9}, {0, 4}}},
        {"", "tout", {}},
    };
    // "chat" is found at 3 to 7, and the empty item that follows stops the search before "chien".
    // "aa" in "aaaaa" gives 0–2 and 2–4, leaving the last "a". " loup " is trimmed and its hit 5–9
    // comes before the hit 0–4 for "ours", because hits follow the order of the items.
    for (const auto &c : cases)
        EXPECT_EQ(zunFldText::autoSearchHits(c.value, c.story), c.hits) << c.value;

    // The story holds "chat" twice, so starting the search adds one small button for each hit.
    auto story = std::make_shared<zunTextObjectPart>(someParams(), bPoint());
    story->changeSrcData(e, QStringLiteral("Le chat voit un chat."));
    auto f = text("z3 desc", "chat");
    f->startAutoSearch(e, story);
    ASSERT_EQ(f->btnLittle.size(), 2u);
}

// The file dialog answers a readable picture, then a cancel, then a file that is not a picture.
// Only the first answer changes the field and its stored PICTURE, and only the unreadable file
// brings up an alert.
TEST_F(RecordTest, ThePictureButtonPutsTheChosenPictureInAndAFileThatCannotBeReadChangesNothing) {
    const QString good = dir.filePath("lune.png"), bad = dir.filePath("broken.png");
    ASSERT_TRUE(filled(400, 300).save(good));
    QFile broken(bad);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    auto f = picture("z3 pho", QImage(), 200);
    // The field is bound to a row first, so the chosen picture is stored there as well.
    f->setPID(dd->asIDsystem());
    dialogs->fileAnswers = {good, "", bad};
    // Called with no button, the action asks the file dialog for a picture and takes the next
    // scripted answer.
    f->action(e, nullptr, QVariant());
    EXPECT_EQ(f->image().width(), 400);
    EXPECT_EQ(f->viewer.h(), 150);
    // The stored PICTURE is the same bitmap object the field shows.
    EXPECT_EQ(ddStuff(f->pID()).at("PICTURE").as<pBitmap>(), f->picture());
    for (int cancelledThenBroken = 0; cancelledThenBroken < 2; ++cancelledThenBroken) {
        f->action(e, nullptr, QVariant());
        EXPECT_EQ(f->image().width(), 400);
    }
    // The cancel raises no alert; the unreadable file raises one.
    EXPECT_EQ(dialogs->count("alert"), 1);

    // The "i" button's neighbour of index 1 squeezes the picture in or lets it out, stored.
    auto squeeze = std::make_shared<btnLiCircle>(f, 1, 14, QStringLiteral("s"), 0, 0);
    // A new picture field starts squeezed.
    EXPECT_TRUE(f->squeezed());
    f->action(e, squeeze.get(), QVariant());
    EXPECT_FALSE(f->squeezed());
    // Letting the picture out is written at once into the x of the stored MODE&ANCHOR.
    EXPECT_EQ(ddStuff(f->pID()).at("MODE&ANCHOR").as<pPoint>()->x, 0);
}

// The opener calls its callback only when the mouse is released over a card. A release over one of
// the card's fields, or over nothing, opens nothing.
TEST_F(RecordTest, TheOpenerOpensTheCardReleasedOverAndNothingElse) {
    std::vector<zunRecordPtr> opened;
    auto opener = std::make_shared<zunRecordOpener>([&](uiEvent &, const zunRecordPtr &r) { opened.push_back(r); });
    auto card = std::make_shared<zunRecord>();
    auto field = text("tplNom", "Lune");
    card->addField(field);
    // Mouse-down is taken, so the release that follows comes to the opener.
    EXPECT_TRUE(opener->mouseDown(e));
    for (const uiSpritePtr &over : std::vector<uiSpritePtr>{field, nullptr, card}) {
        uiEvent click(nullptr);
        // sp is the sprite the release happens over.
        click.sp = over;
        opener->mouseUp(click, click);
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], card);
}

TEST_F(RecordTest, DrawingTicksACheckedBoxShowsTheSqueezedPictureAndAHiddenFieldDrawsNothing) {
    // Draws the field on a new 300 × 300 white picture and returns the pixels.
    const auto draw = [&](zunField &f) {
        auto pic = bPicture::create(300, 300);
        bGraphics g(pic->surface());
        g.setForeColor(QColor(Qt::white));
        g.fillRect(0, 0, 300, 300);
        f.draw(e, g, nullptr);
        return pic->image();
    };
    // A pixel counts as dark when its grey level is below 64.
    const auto dark = [](QRgb c) { return qGray(c) < 64; };
    for (const char *value : {"x", " "}) {
        auto box = std::make_shared<zunFldChoice>();
        box->prepareNew("z3 desc", someParams(), value, someParams(), 20, false);
        box->moveTo(20, 40);
        // h is the height of the box's value editor, which the tick's place depends on.
        const double h = box->myValue->getBounds().h();
        const QImage img = draw(*box);
        // The tick runs through the middle of its first stroke.
        const bool ticked = *value == 'x';
        // Drawing sets checked from the value, so "x" is checked and " " is not.
        EXPECT_EQ(box->checked, ticked) << value;
        // The y reduces to 40 + h / 2, the box's middle height. The x lies halfway between 6 and h
        // / 2 + 2 to the right of the box's left edge at 20.
        EXPECT_EQ(dark(img.pixel(int(20 + (6 + h / 2 + 2) / 2), int(40 + (6 + h - 6) / 2))), ticked) << value;
    }
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // At width 200 the 40 × 30 picture gets a 200 × 150 frame. Moved to (10, 100), the frame
    // covers x 10–210 and y 100–250.
    auto f = picture("z3 pho", red, 200);
    f->moveTo(10, 100);
    EXPECT_EQ(draw(*f).pixel(190, 230), QColor(Qt::red).rgb()); // squeezed: the whole picture area
    f->setSqueezed(false);
    // Unsqueezed, the 40 × 30 picture is centred at (110, 175) and covers x 90–130 and y 160–190,
    // so (190, 230) is white while (110, 175) is red.
    EXPECT_EQ(draw(*f).pixel(190, 230), QColor(Qt::white).rgb()) << "actual size: 40 x 30 only";
    EXPECT_EQ(draw(*f).pixel(110, 175), QColor(Qt::red).rgb()) << "in the middle of the frame";
    f->hidden = true;
    // A hidden field leaves even the picture's centre white.
    EXPECT_EQ(draw(*f).pixel(110, 175), QColor(Qt::white).rgb());
}

// Each keystroke in the value editor sets the field's height to the editor's height. Undoing the
// new line and the letter gives back both the text and the height.
TEST_F(RecordTest, TypingInAFieldAndUndoingItReframeTheField) {
    auto f = text("z3 desc", "one");
    f->myValue->history = history;
    // The editor gets the focus and the caret goes to the end, so the new line comes after "one".
    f->myValue->focusGetting(e);
    f->myValue->selectCaretAtEnd();
    const double before = f->bounds.h();
    f->myValue->keyDown(e, keyText(uiKey::Return));
    f->myValue->keyDown(e, QStringLiteral("t"));
    // A new line with a letter on it adds a line, so the field grows and matches its editor.
    EXPECT_GT(f->bounds.h(), before);
    EXPECT_EQ(f->bounds.h(), f->myValue->getBounds().h());
    history->undo(e); // the letter
    history->undo(e); // the new line
    EXPECT_EQ(f->value(), "one");
    EXPECT_EQ(f->bounds.h(), before);
    // Copies keep editors that tell their own field.
    auto copy = std::static_pointer_cast<zunFldText>(f->clone());
    copy->myValue->focusGetting(e);
    copy->myValue->selectCaretAtEnd();
    copy->myValue->keyDown(e, keyText(uiKey::Return));
    copy->myValue->keyDown(e, QStringLiteral("u"));
    EXPECT_GT(copy->bounds.h(), before);
    EXPECT_EQ(f->bounds.h(), before);
}
