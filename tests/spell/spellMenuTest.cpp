// spellMenuTest.cpp — the menu on an underlined word of a text editor, driven through the canvas:
// a right click (or Ctrl+click) on the word opens it; a suggestion replaces the word in one undo
// step; "Add to my words" and "Ignore" take the underline away; elsewhere the click is a click.
// Every character is 10 pixels wide: "dogg" spans x 60 to 100 on the line from y 20 to 36.
#include "base/DialogService.h"
#include "canvas/canvasFixture.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopup.h"
#include "canvas/menuPopupText.h"
#include "spell/spellMarks.h"
#include "spellTestSupport.h"
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include "textedit/textMarksMenu.h"
#include "textedit/zunTextEditor.h"
#include <QFile>

namespace {

// Each test builds one editor on a fresh canvas with scripted dialogs, so the tests can look at
// the popup, the undo history and the marks without a real window.
class SpellMenu : public SpellTest {
protected:
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    canvasFixture f;
    std::shared_ptr<undoStack> history = std::make_shared<undoStack>(50);
    std::shared_ptr<textPresenter> text = std::make_shared<textPresenter>();
    std::shared_ptr<zunTextEditor> ed;

    void SetUp() override {
        SpellTest::SetUp();
        dialogs::install(dialogs);
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
        f.canvas->setSize(400, 300);
    }
    // Undoes SetUp in reverse order: no measurer, the real dialogs back, then the base class
    // restores the spell settings.
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
        SpellTest::TearDown();
    }
    // A new presenter on each call means no marks or chops from an earlier open() carry over. The
    // spell marks are attached before the editor is built, so the first redraw and beat already
    // show the underlines.
    void open(const QString &content, int language = 0) {
        f.content->removeAll();
        f.now += 1e6; // no double click with what came before
        text = std::make_shared<textPresenter>();
        text->chopInParags(content);
        text->setWrapAndWidth(300, true);
        spellMarks::attach(*text, language);
        // The text starts at (20, 20): "The " is 4 characters, or 40 pixels, so "dogg" runs from x
        // 60 to 100.
        ed = std::make_shared<zunTextEditor>(text, bPoint(20, 20), 0, history);
        ed->active();
        f.content->add(ed);
        f.canvas->activateEditor(*f.canvas->eventDraw, ed);
        f.redraw();
        f.beat();
    }
    bool isOpen() const { return f.canvas->thePopup() != nullptr; }
    // Without control this is a right-button click; with control it is a left click with the
    // command key held, the Ctrl+click path.
    void rightClick(int x, int y, bool control = false) {
        f.canvas->platform.rightMouse = !control;
        f.canvas->platform.commandDown = control;
        f.click(x, y);
        // Both flags are cleared so that later f.click calls in choose() arrive as plain left
        // clicks.
        f.canvas->platform.rightMouse = f.canvas->platform.commandDown = false;
        f.beat();
    }
    // Gives an empty list when no marks menu exists, so a failure message can still print it.
    QStringList entries() const { return ed->marksMenu ? ed->marksMenu->entries() : QStringList(); }
    // Clicks the menu entry with that text.
    void choose(const QString &entry) {
        ASSERT_TRUE(isOpen());
        const auto &anchor = *ed->marksMenu->anchor;
        for (const auto &s : anchor.items->spList) {
            const auto t = std::dynamic_pointer_cast<menuPopupText>(s);
            if (!t || t->myText != entry) continue;
            const bRect &area = anchor.menu->bounds;
            // Item bounds are relative to the menu, so adding the menu's origin gives a canvas
            // point: 4 pixels in from the entry's left edge, at its vertical middle.
            f.click(int(area.x() + t->bounds.x() + 4), int(area.y() + t->bounds.y() + t->bounds.h() / 2));
            f.beat();
            EXPECT_FALSE(isOpen()) << entry.toStdString();
            return;
        }
        FAIL() << "no entry " << entry.toStdString() << " in " << entries().join('|').toStdString();
    }
    QStringList underlined() {
        QStringList w;
        for (const auto &p : text->chops)
            for (const auto &m : text->marks->marksOf(*p))
                w << m.word;
        return w;
    }
};

TEST_F(SpellMenu, ASuggestionReplacesTheWordAndUndoBringsItBack) {
    open("The dogg barked");
    // x 75 and y 28 fall inside the "dogg" box, which spans 60 to 100 across and 20 to 36 down.
    rightClick(75, 28);
    ASSERT_TRUE(isOpen());
    const QStringList menu = entries();
    EXPECT_TRUE(menu.contains("dog")) << menu.join('|').toStdString();
    // "-" is the separator. An index of at most 6 allows no more than six suggestions above it.
    EXPECT_LE(menu.indexOf("-"), 6);
    EXPECT_EQ(menu.mid(menu.indexOf("-") + 1), (QStringList{"Add to My Words", "Ignore"}));
    choose("dog");
    EXPECT_EQ(ed->text(), "The dog barked");
    EXPECT_TRUE(underlined().isEmpty());
    // The replacement is a single undo step, and undoing it brings back both the old word and its
    // underline.
    ASSERT_EQ(history->undoList.size(), 1u);
    EXPECT_EQ(history->undoGetText(), "Correct Spelling");
    history->undo(*f.canvas->eventDraw);
    EXPECT_EQ(ed->text(), "The dogg barked");
    EXPECT_EQ(underlined(), QStringList{"dogg"});
}

TEST_F(SpellMenu, AddToMyWordsAndIgnoreTakeTheUnderlineAway) {
    struct Case {
        QString entry;
        bool keptAfterRestart;
    };
    for (const Case &c : {Case{"Add to My Words", true}, Case{"Ignore", false}}) {
        // The file is removed and the list reset so that a word added in the first case cannot
        // hide the underline in the second.
        QFile::remove(spellWords::listPath());
        spellWords::reset();
        open("The dogg barked");
        rightClick(75, 28, true); // Ctrl+click
        choose(c.entry);
        EXPECT_EQ(ed->text(), "The dogg barked") << c.entry.toStdString();
        EXPECT_TRUE(underlined().isEmpty()) << c.entry.toStdString();
        // Neither entry changes the text, so neither records an undo step.
        EXPECT_TRUE(history->undoList.empty());
        // Resetting stands in for a restart. The added word stays accepted, while the ignored word
        // is underlined again.
        spellWords::reset();
        open("The dogg barked");
        EXPECT_EQ(underlined().isEmpty(), c.keptAfterRestart) << c.entry.toStdString();
    }
}

TEST_F(SpellMenu, ARightClickAwayFromAnUnderlinedWordOpensNothing) {
    open("The dogg barked");
    // "The dogg " is 9 characters, so "barked" spans x 110 to 170. It is spelled correctly, so it
    // has no mark and the click opens no menu.
    rightClick(135, 28); // on "barked"
    EXPECT_FALSE(isOpen());
    // With underlining off, even a click on the misspelled word opens nothing.
    spellWords::setUnderlining(false);
    rightClick(75, 28);
    EXPECT_FALSE(isOpen());
}

TEST_F(SpellMenu, TheTextIsCheckedInTheHeartbeatsSpareTime) {
    QStringList many;
    for (int i = 0; i < 20; ++i)
        many << "a dogg";
    // Twenty lines of "a dogg" each hold one misspelled word, so a full check gives 20 marks.
    open(many.join('\r'));
    auto marks = std::static_pointer_cast<spellMarks>(text->marks);
    EXPECT_TRUE(marks->wholeTextChecked()); // the test's clock stands still: one beat is enough
    EXPECT_EQ(underlined().size(), 20);
}

} // namespace
