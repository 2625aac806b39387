// The text editor: keys, clicks, pending style, clipboard, field limits and undo grouping.
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "text/bClipboard.h"
#include "text/paragStyle.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "textedit/bEContext.h"
#include "textedit/uiField.h"
#include "textedit/zunTextEditor.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// Named keys as the strings keyDown receives, so they can be sent like typed text.
const QString left = keyText(uiKey::Left), right = keyText(uiKey::Right), up = keyText(uiKey::Up),
              down = keyText(uiKey::Down), backspace = keyText(uiKey::Backspace),
              del = keyText(uiKey::Delete), ret = keyText(uiKey::Return), tab = keyText(uiKey::Tab),
              esc = keyText(uiKey::Escape);

struct EditorTest : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<undoStack> history = std::make_shared<undoStack>(50);
    uiEvent e{nullptr};
    std::shared_ptr<textPresenter> text = std::make_shared<textPresenter>();
    std::shared_ptr<zunTextEditor> ed;

    void SetUp() override {
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // Lays the text out at the given width, builds the editor on the shared history and gives it
    // focus. The caret then sits after the last character.
    void open(const QString &content, double width = 200) {
        text->chopInParags(content);
        text->setWrapAndWidth(width, true);
        ed = std::make_shared<zunTextEditor>(text, bPoint(), 0, history);
        ed->focusGetting(e);
    }
    // Sends one key per UTF-16 unit, so a surrogate pair arrives as two separate halves.
    void keys(const QString &s) {
        for (QChar c : s)
            ed->keyDown(e, QString(c));
    }
    // Shift is held only for this one key and released afterwards.
    void key(const QString &k, bool shift = false) {
        e.shiftDown = shift;
        ed->keyDown(e, k);
        e.shiftDown = false;
    }
};

TEST_F(EditorTest, TypingDeletingAndCaretLimits) {
    open("abc");
    EXPECT_EQ(ed->chBegin.ch, 4); // opens after the last character
    keys("de");
    EXPECT_EQ(ed->text(), "abcde");
    key(left);
    key(left);
    // After two lefts the caret is at 4, between "c" and "d". Backspace removes the "c", and
    // Delete then removes the "d".
    key(backspace);
    EXPECT_EQ(ed->text(), "abde");
    key(del);
    EXPECT_EQ(ed->text(), "abe");
    ed->setCaret(1);
    key(backspace); // nothing before the first character
    key(left);
    EXPECT_EQ(ed->text(), "abe");
    EXPECT_EQ(ed->chBegin.ch, 1);
    ed->setCaret(4);
    key(del); // nothing after the last
    key(right);
    EXPECT_EQ(ed->text(), "abe");
    EXPECT_EQ(ed->chBegin.ch, 4);
}

TEST_F(EditorTest, SelectionCollapsesOrIsReplaced) {
    open("hello world");
    ed->setCaret(1);
    key(right, true);
    key(right, true);
    EXPECT_EQ(ed->selStart(), 1);
    EXPECT_EQ(ed->selLength(), 2);
    key(right); // collapses to its end
    EXPECT_FALSE(ed->hasSelection());
    EXPECT_EQ(ed->chBegin.ch, 3);
    // Positions 1 to 6 select "hello". Typing over the selection is recorded as one combined step.
    ed->selectText(1, 6);
    keys("J");
    EXPECT_EQ(ed->text(), "J world");
    EXPECT_EQ(history->undoGetText(), "Delete & Insert Text");
}

TEST_F(EditorTest, ReturnSplitsAndUpDownFollowLines) {
    open("abcd");
    ed->setCaret(3);
    key(ret);
    EXPECT_EQ(text->chops.size(), 2u);
    // Splitting "abcd" at 3 gives "ab", whose end is ch 3, and "cd" starting at ch 4.
    EXPECT_EQ(ed->chBegin.ch, 4);
    key(up);
    EXPECT_EQ(ed->chBegin.ch, 1);
    key(down);
    EXPECT_EQ(ed->chBegin.ch, 4);
    // A return followed by a form feed opens a paragraph whose first run starts with a page break.
    ed->keyDown(e, ret + QChar(u'\f')); // a return that starts a new page
    EXPECT_TRUE(text->chops.back()->tString.front()->startsWithFormFeed());
}

TEST_F(EditorTest, PageDownMovesTheCaretAndTypesNothing) {
    open("ab");
    ed->setCaret(1);
    EXPECT_TRUE(ed->keyDown(e, keyText(uiKey::PageDown)));
    EXPECT_EQ(ed->text(), "ab");
    // On a single line, Page Down moves the caret to the end, ch 3. It adds no character and
    // leaves no undo record.
    EXPECT_EQ(ed->chBegin.ch, 3) << "one line: to its end";
    EXPECT_TRUE(history->undoList.empty());
}

TEST_F(EditorTest, AccentsAndSurrogatePairs) {
    open("");
    keys(QString::fromUtf8("é"));
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 halves, typed one by one
    keys(smile);
    keys("x");
    EXPECT_EQ(ed->text(), QString::fromUtf8("é") + smile + "x");
    key(left);
    // The text is é (1 unit), the pair (2 units) and x, so the end is 5. The first left goes to 4,
    // and the second crosses both halves to 2.
    key(left); // over the whole pair
    EXPECT_EQ(ed->chBegin.ch, 2);
    key(del);
    EXPECT_EQ(ed->text(), QString::fromUtf8("éx"));
    ed->setCaret(2);
    // Typing a pair and pressing backspace removes both of its halves.
    keys(smile);
    key(backspace);
    EXPECT_EQ(ed->text(), QString::fromUtf8("éx"));
}

TEST_F(EditorTest, APairInALaterParagraphIsCrossedAndDeletedWhole) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    open("ab\rc" + smile + "d");
    ed->setCaret(5); // after "c"
    key(right);
    // In "ab\rc…", c is ch 4, so the caret after it is 5. Right crosses both halves of the pair
    // and lands on 7.
    EXPECT_EQ(ed->chBegin.ch, 7);
    key(left);
    EXPECT_EQ(ed->chBegin.ch, 5);
    key(del);
    EXPECT_EQ(ed->text(), "ab\rcd");
    keys(smile);
    key(backspace);
    EXPECT_EQ(ed->text(), "ab\rcd");
}

TEST_F(EditorTest, PendingStyleGivesTheNextTypedCharactersTheirStyle) {
    open("xy");
    ed->setCaret(2);
    someParams bold(QVariantList{"bold", true});
    // With no selection, the style waits at the caret and applies to what is typed next.
    ed->styleApply(e, bold);
    keys("ab");
    const auto &runs = text->chops[0]->tString;
    // Typing "ab" between "x" and "y" splits the paragraph into three runs, with the bold run in
    // the middle.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1]->tData, "ab");
    EXPECT_TRUE(runs[1]->tStyle->tBold);
    EXPECT_FALSE(runs[0]->tStyle && runs[0]->tStyle->tBold);
    someParams q;
    EXPECT_TRUE(ed->styleExtract(e, q).value("bold").toBool());
}

TEST_F(EditorTest, DoubleAndTripleClickSelectWordAndParagraph) {
    open("say l'avion. now\rnext");
    ed->setCaret(7);
    ed->mouseUpDouble(e, e);
    // A word takes its apostrophe and full stop with it, so "l'avion." runs from 5 for 8
    // characters.
    EXPECT_EQ(ed->selStart(), 5);
    EXPECT_EQ(ed->selLength(), 8); // "l'avion." with its apostrophe and stop
    ed->mouseUpTriple(e, e);
    EXPECT_EQ(ed->selStart(), 1);
    // A triple click selects the whole first paragraph, "say l'avion. now", 16 characters.
    EXPECT_EQ(ed->selLength(), 16);
}

TEST_F(EditorTest, ClicksPlaceTheCaretAndShiftExtends) {
    open("aaaa bbbb cccc", 85);
    e.mousex = 21;
    e.mousey = 20;
    ed->mouseDown(e);
    // The point (21, 20) falls on the second line, "bbbb ", and x 21 is nearest column 2, so ch =
    // 6 + 2 = 8.
    EXPECT_EQ(ed->chBegin.ch, 8);
    e.mousex = 0;
    e.mousey = 0;
    e.shiftDown = true;
    // A shift-click at the origin extends the selection from 1 to the earlier caret at 8, a length
    // of 7.
    ed->mouseDown(e);
    EXPECT_EQ(ed->selStart(), 1);
    EXPECT_EQ(ed->selLength(), 7);
}

TEST_F(EditorTest, UndoGroupsTypingUntilTheCaretMoves) {
    open("");
    keys("abc");
    key(left);
    keys("X");
    EXPECT_EQ(ed->text(), "abXc");
    // Moving the caret closed the "abc" typing group, so "X" became a second record.
    ASSERT_EQ(history->undoList.size(), 2u);
    EXPECT_EQ(history->undoGetText(), "Insert Text");
    history->undo(e);
    EXPECT_EQ(ed->text(), "abc");
    EXPECT_EQ(ed->chBegin.ch, 3);
    history->undo(e);
    EXPECT_EQ(ed->text(), "");
    history->redo(e);
    EXPECT_EQ(ed->text(), "abc");
    EXPECT_EQ(ed->chBegin.ch, 4);
}

// Typing or deleting on after a save, or after another step was recorded, starts a record of its
// own: the document leaves its save point, and undo takes the steps back in the order they came.
TEST_F(EditorTest, AnEditAfterASaveOrAnotherStepStartsANewRecord) {
    struct Between {
        const char *name;
        std::function<void(undoStack &)> step;
        size_t records;
    };
    // A save splits the typing into two records. A foreign step recorded in between makes three:
    // first typing, the step, then the second typing.
    const Between betweens[] = {
        {"save", [](undoStack &h) { h.markSaved(); }, 2},
        {"other step", [](undoStack &h) { h.add(std::make_shared<undoContext>(nullptr)); }, 3},
    };
    struct Edit {
        QString content, first, then, undone;
    };
    // Typing "ab" then "c" is undone back to "ab". Two separate backspaces on "abcd" are undone
    // back to "abc".
    const Edit edits[] = {{"", "ab", "c", "ab"}, {"abcd", backspace, backspace, "abc"}};
    for (const auto &b : betweens)
        for (const auto &x : edits) {
            // Each combination starts with a fresh history and text, so earlier runs leave no
            // records behind.
            history = std::make_shared<undoStack>(50);
            text = std::make_shared<textPresenter>();
            open(x.content);
            keys(x.first);
            b.step(*history);
            keys(x.then);
            EXPECT_FALSE(history->atSavePoint()) << b.name;
            EXPECT_EQ(history->undoList.size(), b.records) << b.name;
            history->undo(e);
            EXPECT_EQ(ed->text(), x.undone) << b.name;
        }
}

TEST_F(EditorTest, UndoGoesBackToTheTextItWasMadeOnAfterTheEditorMovesToAnother) {
    open("abc");
    keys("de");
    auto other = std::make_shared<textPresenter>();
    other->chopInParags("xyz");
    ed->changeSrc(e, other);
    // The record stays bound to the text it was made on. Undo and redo change that text while the
    // editor keeps showing the other one.
    history->undo(e);
    EXPECT_EQ(text->chops[0]->tString[0]->tData, "abc");
    EXPECT_EQ(ed->text(), "xyz");
    history->redo(e);
    EXPECT_EQ(text->chops[0]->tString[0]->tData, "abcde");
    EXPECT_EQ(ed->text(), "xyz");
}

TEST_F(EditorTest, AnEditorGivenNoTextEditsAnEmptyOne) {
    open("abc");
    // With no text, the editor works on an empty one of its own, and every call below runs on that
    // text.
    ed->changeSrc(e, nullptr);
    ed->selectOnOpeningStyle = 1;
    ed->focusGetting(e);
    ed->selectAll(e);
    someParams bold(QVariantList{"bold", true});
    ed->styleApply(e, bold);
    ed->styleExtract(e, bold);
    ed->clipPaste(e);
    keys("x");
    EXPECT_TRUE(ed->text().endsWith("x")); // after whatever the clipboard held
}

TEST_F(EditorTest, UndoGroupsDeletionsAndRestoresStyles) {
    open("abcdef");
    // "bc" (ch 2, length 2) becomes an italic run of its own.
    text->styleApply(2, 2, nullptr, std::make_shared<textStyle>([] {
                         textStyle s;
                         s.tItalic = true;
                         return s;
                     }()));
    ed->setCaret(5);
    // From ch 5, three backspaces delete "d", "c" and "b". They are grouped into one "Delete Text"
    // record, and undoing it restores the italic run.
    key(backspace);
    key(backspace);
    key(backspace);
    EXPECT_EQ(ed->text(), "aef");
    ASSERT_EQ(history->undoList.size(), 1u);
    EXPECT_EQ(history->undoGetText(), "Delete Text");
    history->undo(e);
    EXPECT_EQ(ed->text(), "abcdef");
    EXPECT_TRUE(text->chops[0]->tString[1]->tStyle->tItalic);
    EXPECT_EQ(text->chops[0]->tString[1]->tData, "bc");
    // Positions 1 to 7 cover all of "abcdef". Undoing the bold step leaves no run bold.
    ed->selectText(1, 7);
    someParams bold(QVariantList{"bold", true});
    ed->styleApply(e, bold);
    EXPECT_EQ(history->undoGetText(), "Apply Style to Text");
    history->undo(e);
    for (const auto &r : text->chops[0]->tString)
        EXPECT_FALSE(r->tStyle && r->tStyle->tBold);
}

TEST_F(EditorTest, ClipboardCutAndPaste) {
    open("one two");
    // Positions 1 to 5 select "one ", which is cut. Pasting it at 4, the end of "two", gives
    // "twoone ".
    ed->selectText(1, 5);
    ed->clipCut(e);
    EXPECT_EQ(ed->text(), "two");
    EXPECT_EQ(history->undoGetText(), "Cut Text");
    EXPECT_TRUE(bClipboard::theClipboard().isFromEditor(ed));
    ed->setCaret(4);
    ed->clipPaste(e);
    EXPECT_EQ(ed->text(), "twoone ");
    EXPECT_EQ(history->undoGetText(), "Paste Text");
    // After open() the clipboard has nothing to paste, so the paste only beeps.
    bClipboard::theClipboard().open();
    ed->clipPaste(e); // nothing to paste
    EXPECT_EQ(dialogs->beeps, 1);
}

struct Boss : ActionnABLE {
    int calls = 0;
    void action(uiEvent &, uiSprite *, const QVariant &) override { ++calls; }
};

TEST_F(EditorTest, FieldsLimitLengthAndHandTabToTheirOwner) {
    auto boss = std::make_shared<Boss>();
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("0123456789");
    auto f = std::make_shared<uiField>(t, bPoint(), 0, boss);
    f->fieldMaximumLength = 10;
    f->focusGetting(e);
    // The field is already at its 10-character limit, so a new character is refused with a beep.
    f->keyDown(e, "x");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(f->text(), "0123456789");
    f->selectText(1, 2);
    // Replacing one selected character keeps the length at 10 and is accepted.
    f->keyDown(e, "x");
    EXPECT_EQ(f->text(), "x123456789");
    f->keyDown(e, tab);
    f->keyDown(e, ret);
    // Tab and Return are each handed to the owner once, and Return does not split the paragraph.
    EXPECT_EQ(boss->calls, 2);
    EXPECT_EQ(t->chops.size(), 1u);
}

TEST_F(EditorTest, FieldsLimitWidthForWhatIsTypedOrPasted) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("abcd"); // 40 wide
    t->setWrapAndWidth(500, false);
    auto f = std::make_shared<zunTextEditor>(t, bPoint(), 0, history);
    // "abcd" is 40 wide, so "e" and "f" reach exactly 60 and fit. "g" would make 70 and is
    // refused.
    f->fieldMaximumWidth = 60;
    f->focusGetting(e);
    f->keyDown(e, "e");
    f->keyDown(e, "f");
    EXPECT_EQ(f->text(), "abcdef");
    const size_t records = history->undoList.size();
    f->keyDown(e, "g");
    EXPECT_EQ(dialogs->beeps, 1);
    EXPECT_EQ(f->text(), "abcdef");
    EXPECT_EQ(f->chBegin.ch, 7);
    EXPECT_EQ(history->undoList.size(), records) << "the refused key left no record";
    f->keyDown(e, backspace);
    f->keyDown(e, "g");
    EXPECT_EQ(f->text(), "abcdeg") << "the limit is measured afresh after a deletion";
    bClipboard::theClipboard().open();
    bClipboard::theClipboard().cString = "xyz";
    f->selectText(1, 2);
    // Replacing one character with "xyz" would give 60 - 10 + 30 = 80, which is over 60.
    f->clipPaste(e);
    EXPECT_EQ(f->text(), "abcdeg") << "a paste that would be 80 wide";
    EXPECT_EQ(dialogs->beeps, 2);
    // A text already wider than the limit may still be edited, as long as an edit does not make it
    // wider.
    f->fieldMaximumWidth = 30; // a text already wider may be edited without growing
    f->selectText(1, 2);
    f->keyDown(e, "z");
    EXPECT_EQ(f->text(), "zbcdeg");
    // The clipboard is emptied again so later tests do not paste "xyz".
    bClipboard::theClipboard().open();
}

TEST_F(EditorTest, SelectionMementoPutsTheSelectionBack) {
    open("abcdef");
    ed->selectText(2, 4);
    // The memento records the selection from 2 to 4 and later puts it back after the caret has
    // moved.
    bEContext memo(ed);
    ed->setCaret(1);
    memo.apply(*ed);
    EXPECT_EQ(ed->selStart(), 2);
    EXPECT_EQ(ed->selLength(), 2);
}

TEST_F(EditorTest, ForcedStyleTakesWholeParagraphs) {
    open("one\rtwo\rthree");
    // "two" is ch 5 to 7, so the selection lies inside paragraph 1 only.
    ed->selectText(6, 7); // inside "two"
    someParams chapter(QVariantList{"name", "chapitre", "dyBefore", 12});
    // A forced style takes every paragraph the selection touches, here only paragraph 1, and the
    // selection stays where it was.
    ed->styleForce(e, chapter);
    EXPECT_FALSE(text->chops[0]->pStyle && text->chops[0]->pStyle->name == "chapitre");
    ASSERT_TRUE(text->chops[1]->pStyle);
    EXPECT_EQ(text->chops[1]->pStyle->name, "chapitre");
    EXPECT_EQ(text->chops[1]->pStyle->dyBefore, 12);
    EXPECT_EQ(ed->selStart(), 6);
    history->undo(e);
    EXPECT_FALSE(text->chops[1]->pStyle && text->chops[1]->pStyle->name == "chapitre");
}

TEST_F(EditorTest, CaretBlinksOnTicksOnly) {
    open("a");
    for (int i = 0; i < 3; ++i)
        ed->nextBlinking(e, true);
    EXPECT_FALSE(ed->blinkVisible);
    ed->nextBlinking(e, false);
    EXPECT_TRUE(ed->blinkVisible);
}

} // namespace
