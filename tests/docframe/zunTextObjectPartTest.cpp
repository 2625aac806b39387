// A text editor that is part of a document object: bound to the text stored in its owner's rows,
// edited in place, saved with the store, copied as a value.
#include "docframe/zunTextObjectPart.h"
#include "docframe/zunObject.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "store/ddFile.h"
#include "store/ddRawBlock.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets scripted dialogs, an empty depot and an event with no canvas. The dictionary is
// filled once, since it is global.
struct TextPartTest : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    ddDepotPtr dd = std::make_shared<ddDepot>();
    uiEvent e{nullptr};

    void SetUp() override {
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        textUtils::registerValueClasses();
    }
    // Removes the measurer and puts back the Qt dialogs, so later tests start clean.
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // A stored object (a field) with its value editor.
    std::pair<zunObjectPtr, zunTextObjectPartPtr> field(const ddIDPtr &id, const someParams &params = {}) {
        // The owner is bound to the given ID, and the editor sends its text to the owner's rows
        // through resp. The editor starts at (5, 6) until linkStuff moves it.
        auto owner = std::make_shared<zunObject>();
        owner->setPID(id);
        auto ed = std::make_shared<zunTextObjectPart>(params, bPoint(5, 6));
        ed->resp = owner;
        return {owner, ed};
    }
    // Gives the editor the focus, then sends the text one character at a time, each as its own
    // key.
    void type(zunTextObjectPart &ed, const QString &text) {
        ed.focusGetting(e);
        for (QChar c : text)
            ed.keyDown(e, QString(c));
    }
    static QString storedText(const ddIDPtr &id, const QString &name) {
        auto text = ddStuff(id).at(name).as<pTextPresenter>();
        return text ? text->xtractData() : QStringLiteral("<none>");
    }
};

} // namespace

// With no text under VALUE yet, binding creates one in the editor's style (size 18, bold) holding
// "before". It moves the editor's top to (40, 50) and sets CLKID.
TEST_F(TextPartTest, BindingToNewRowsStoresATextInTheGivenStyleTakingWhatTheEditorHeld) {
    const ddIDPtr id = dd->asIDsystem();
    auto [owner, ed] = field(id, someParams({"size", 18, "bold", true}));
    ed->changeSrcData(e, "before");
    ASSERT_TRUE(ed->linkStuff("VALUE", bPoint(40, 50)));
    auto stored = ddStuff(id).at("VALUE").as<pTextPresenter>();
    ASSERT_TRUE(stored);
    // The editor and the row share one text object, so later edits need no copying.
    EXPECT_EQ(ed->storedText(), stored);
    EXPECT_EQ(stored->xtractData(), "before");
    EXPECT_EQ(stored->defaultTextStyle->tSize, 18);
    EXPECT_TRUE(stored->defaultTextStyle->tBold);
    EXPECT_EQ(ed->topX, 40);
    EXPECT_EQ(ed->topY, 50);
    EXPECT_TRUE(ed->CLKID);
}

TEST_F(TextPartTest, TypingChangesTheStoredTextInPlaceAndTheSavedFileHoldsIt) {
    QTemporaryDir dir;
    const ddIDPtr id = dd->asIDsystem();
    auto [owner, ed] = field(id);
    ASSERT_TRUE(ed->linkStuff("VALUE", bPoint()));
    // "Lune" and a Backspace leave "Lun" in the row at once, before any save.
    type(*ed, "Lune");
    ed->keyDown(e, keyText(uiKey::Backspace));
    EXPECT_EQ(storedText(id, "VALUE"), "Lun");

    ddFile out(dd);
    out.linkDirect(dir.filePath("card.pim"), "document/pim", ".pim");
    ASSERT_TRUE(out.write().isWritten());
    ddFile in;
    ASSERT_TRUE(in.linkDirect(dir.filePath("card.pim")));
    ASSERT_TRUE(in.read().isRead());

    // Opened again: the field shows the saved text and keeps editing the same stored value.
    const ddIDPtr again = in.depot->toID(id->no());
    ASSERT_TRUE(again);
    auto [reopened, ed2] = field(again);
    ASSERT_TRUE(ed2->linkStuff("VALUE", bPoint()));
    // Binding to a row that exists shows the stored text.
    EXPECT_EQ(ed2->text(), "Lun");
    type(*ed2, "e");
    EXPECT_EQ(storedText(again, "VALUE"), "Lune");
    // The rebound editor holds the depot's own object, so typing after a reopen keeps changing the
    // stored value in place.
    EXPECT_EQ(ddStuff(again).at("VALUE").as<pTextPresenter>(), ed2->storedText());
}

// A text already stored under LABEL replaces "template text", which the editor held before
// binding. A second editor bound to VALUE on the same owner writes only its own row.
TEST_F(TextPartTest, AStoredTextWinsOverTheEditorsOwnAndEachNameIsItsOwnText) {
    const ddIDPtr id = dd->asIDsystem();
    auto stored = std::make_shared<pTextPresenter>();
    stored->chopInParags("saved label");
    dd->directAdd(id, dd->asSYSID("LABEL"), stored);
    auto [owner, label] = field(id);
    label->changeSrcData(e, "template text");
    ASSERT_TRUE(label->linkStuff("LABEL", bPoint()));
    EXPECT_EQ(label->storedText(), stored);
    EXPECT_EQ(label->text(), "saved label");

    auto value = std::make_shared<zunTextObjectPart>(someParams(), bPoint());
    value->resp = owner;
    ASSERT_TRUE(value->linkStuff("VALUE", bPoint()));
    type(*value, "v");
    // Typing "v" into the value editor leaves the stored label as it was.
    EXPECT_EQ(storedText(id, "LABEL"), "saved label");
    EXPECT_EQ(storedText(id, "VALUE"), "v");
}

// With no owner, or with an owner that has no ID, binding fails and nothing is stored. Over a row
// holding something other than a text object, binding also fails, and typing leaves that row's
// object untouched.
TEST_F(TextPartTest, WithoutAStoredOwnerOrOverSomethingElseTheEditorStaysUnbound) {
    auto loose = std::make_shared<zunTextObjectPart>(someParams(), bPoint());
    EXPECT_FALSE(loose->linkStuff("VALUE", bPoint()));
    loose->resp = std::make_shared<zunObject>(); // not stored
    EXPECT_FALSE(loose->linkStuff("VALUE", bPoint()));
    EXPECT_EQ(loose->storedText(), nullptr);

    const ddIDPtr id = dd->asIDsystem();
    // A text block of a later version, kept as its bytes.
    const auto later =
        std::make_shared<ddRawBlock>(pTextPresenter::typeCode, QByteArray("\x00\x00\x00\x66", 4));
    dd->directAdd(id, dd->asSYSID("VALUE"), later);
    auto [owner, ed] = field(id);
    // The row holds a raw block and not a text object, so binding fails.
    EXPECT_FALSE(ed->linkStuff("VALUE", bPoint()));
    type(*ed, "x");
    EXPECT_EQ(ddStuff(id).at("VALUE").object(), later);
}

// The copy keeps the text, the position, the maximum length and the owner. It has no stored text,
// is not in edition, and its typing does not reach the original's row.
TEST_F(TextPartTest, ACloneHasAnUnboundTextOfItsOwn) {
    const ddIDPtr id = dd->asIDsystem();
    auto [owner, ed] = field(id);
    ASSERT_TRUE(ed->linkStuff("VALUE", bPoint(7, 8)));
    type(*ed, "one");
    ed->fieldMaximumLength = 9;

    auto copy = ed->clone();
    EXPECT_EQ(copy->text(), "one");
    EXPECT_EQ(copy->storedText(), nullptr);
    EXPECT_FALSE(copy->inEdition);
    EXPECT_EQ(copy->topX, 7);
    EXPECT_EQ(copy->fieldMaximumLength, 9);
    EXPECT_EQ(copy->resp.lock(), owner);
    type(*copy, " two");
    EXPECT_EQ(copy->text(), "one two");
    EXPECT_EQ(storedText(id, "VALUE"), "one");
}

// The editor has no history of its own, so typing goes into the history of the canvas's undo host
// and marks that host changed. The two keystrokes make one typing entry, and one undo removes
// both.
TEST_F(TextPartTest, WithoutAHistoryOfItsOwnTheEditsGoToTheDocumentOfTheCanvas) {
    struct host : undoHistoryHost {
        undoStack history{8};
        bool changed = false;
        // The host gives its own undo stack and records each changed flag it is sent.
        undoStack &undoHistory() override { return history; }
        void undoSetChanged(bool c) override { changed = c; }
    };
    auto doc = std::make_shared<host>();
    auto canvas = std::make_shared<uiCanvas>();
    canvas->undoHost = doc;
    // From here on the event carries the canvas, which is how the editor reaches the host.
    e = uiEvent(canvas);
    auto [owner, ed] = field(dd->asIDsystem());
    ASSERT_TRUE(ed->linkStuff("VALUE", bPoint()));
    type(*ed, "ab");
    EXPECT_EQ(doc->history.undoGetText(), globWksp::MU("undoTyp"));
    EXPECT_TRUE(doc->changed);
    doc->history.undo(e);
    // One undo takes back "ab" whole.
    EXPECT_EQ(ed->text(), "");
}
