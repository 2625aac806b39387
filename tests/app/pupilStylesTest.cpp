// The manuscript's paragraph styles as a pupil meets them in a real window: bold, italic and underline
// change the characters only, a return after a heading starts body text, and a paragraph style put on
// again keeps what the pupil emphasised by hand.
#include "pupilFixture.h"
#include "text/paragStyle.h"
#include "text/textStyle.h"

#include <QTest>

namespace {
class PupilStyles : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        theTools::setTool(theTools::theEditing);
    }
    textObj &text() { return *manuscript->thePage->myEditor->src; }
    uiTextEditor &editor() { return *manuscript->thePage->myEditor; }
    // "My Title", a return, the body; the heading in the chapter style, chosen from the menu with
    // the caret in it.
    bool writeTitleAndBody() {
        if (!openManuscript()) return false;
        QTest::keyClicks(widget, "My Title");
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClicks(widget, "This is the body text of my story.");
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(3));
        return window->handleCommand("EditApplyStyleChapter", 0) && text().chops.size() == 2;
    }
    QString nameOf(int paragraph) { return text().paragStyleOf(paragraph)->name; }
    // The character style of character ch (1-based) of the story.
    textStyle styleAt(int ch) {
        int pos = ch + 1; // the style of the character before position pos
        const int i = text().findChop(pos);
        const auto s = text().chops[size_t(i)]->styleAt(pos);
        return s ? *s : *text().defaultTextStyle;
    }
    // The paragraph styles as the menu gives them, read back from the paragraphs.
    void expectHeadingAndBody(const char *when) {
        const auto heading = text().paragStyleOf(0), body = text().paragStyleOf(1);
        EXPECT_EQ(heading->name, "chapitre") << when;
        EXPECT_EQ(heading->align, 2) << when;
        EXPECT_TRUE(heading->pageFeed) << when;
        EXPECT_EQ(heading->dyBefore, 32) << when;
        EXPECT_EQ(body->name, "texte") << when;
        EXPECT_EQ(body->align, 1) << when;
        EXPECT_FALSE(body->pageFeed) << when;
        EXPECT_EQ(body->dxFirst, 36) << when;
        for (int ch = 1; ch <= 8; ++ch)
            EXPECT_EQ(styleAt(ch).tSize, 32) << when << ", heading character " << ch;
        for (int ch = 10; ch <= text().length(); ++ch)
            EXPECT_EQ(styleAt(ch).tSize, 16) << when << ", body character " << ch;
    }
};

// Bold, Italic and Underline over the whole story, from the menu, change the characters' look only.
TEST_F(PupilStyles, CharacterStylesOverTheWholeStoryKeepEveryParagraphsStyle) {
    ASSERT_TRUE(writeTitleAndBody());
    expectHeadingAndBody("after the chapter style");
    const struct {
        const char *command;
        bool textStyle::*flag;
    } cases[] = {{"StyleBold", &textStyle::tBold},
                 {"StyleItalic", &textStyle::tItalic},
                 {"StyleUnderline", &textStyle::tUnderline}};
    for (const auto &c : cases) {
        ASSERT_TRUE(window->handleCommand("EditSelectAll", 0));
        ASSERT_TRUE(window->handleCommand(c.command, 0)) << c.command;
        expectHeadingAndBody(c.command);
        for (int ch = 1; ch <= text().length(); ++ch) {
            if (ch == 9) continue; // the heading's end mark
            EXPECT_TRUE(styleAt(ch).*c.flag) << c.command << ", character " << ch;
        }
    }
    ASSERT_TRUE(window->handleCommand("StylePlaintext", 0));
    expectHeadingAndBody("plain text");
    EXPECT_FALSE(styleAt(3).tBold);
    EXPECT_FALSE(styleAt(20).tItalic);
    EXPECT_EQ(story().toStdString(), "My Title\rThis is the body text of my story.");
}

// Italic from inside the heading to the middle of the body: only the selected characters change.
TEST_F(PupilStyles, ACharacterStyleAcrossAParagraphEndChangesOnlyTheSelectedCharacters) {
    ASSERT_TRUE(writeTitleAndBody());
    editor().selectText(4, 20); // "Title", the end mark, "This is the"
    ASSERT_TRUE(window->handleCommand("StyleItalic", 0));
    expectHeadingAndBody("italic across the paragraph end");
    for (int ch = 1; ch <= text().length(); ++ch)
        EXPECT_EQ(styleAt(ch).tItalic, ch >= 4 && ch < 20) << "character " << ch;
}

// A return at the end of a heading starts a paragraph of body text; in the middle of a heading it
// splits the heading.
TEST_F(PupilStyles, AReturnAtTheEndOfAHeadingStartsBodyText) {
    ASSERT_TRUE(writeTitleAndBody());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(9)); // after "My Title"
    ASSERT_EQ(editor().chBegin.ch, 9);
    QTest::keyClick(widget, Qt::Key_Return);
    QTest::keyClicks(widget, "Once");
    ASSERT_EQ(text().chops.size(), 3u);
    EXPECT_EQ(nameOf(0), "chapitre");
    EXPECT_EQ(nameOf(1), "texte");
    EXPECT_FALSE(text().paragStyleOf(1)->pageFeed);
    EXPECT_EQ(styleAt(10).tSize, 16);
    EXPECT_EQ(story().toStdString(), "My Title\rOnce\rThis is the body text of my story.");
    // Undone, the return and its style go together; redone, they come back together.
    ASSERT_TRUE(window->handleCommand("EditUndo", 0));
    ASSERT_TRUE(window->handleCommand("EditUndo", 0));
    EXPECT_EQ(story().toStdString(), "My Title\rThis is the body text of my story.");
    expectHeadingAndBody("after undo");
    ASSERT_TRUE(window->handleCommand("EditRedo", 0));
    ASSERT_EQ(text().chops.size(), 3u);
    EXPECT_EQ(nameOf(1), "texte");
    // In the middle of the heading, both halves stay headings.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(3));
    QTest::keyClick(widget, Qt::Key_Return);
    EXPECT_EQ(nameOf(0), "chapitre");
    EXPECT_EQ(nameOf(1), "chapitre");
}

// Text style over an excerpt takes the excerpt's italics away and keeps the pupil's own bold.
TEST_F(PupilStyles, TheTextStyleOverAnExcerptKeepsOnlyWhatThePupilEmphasised) {
    ASSERT_TRUE(writeTitleAndBody());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointOfChar(15));
    ASSERT_TRUE(window->handleCommand("EditApplyStyleCitation", 0));
    EXPECT_EQ(nameOf(1), "extrait");
    EXPECT_TRUE(styleAt(15).tItalic);
    editor().selectText(18, 22); // "is"
    ASSERT_TRUE(window->handleCommand("StyleBold", 0));
    ASSERT_TRUE(window->handleCommand("EditApplyStyleMainText", 0));
    EXPECT_EQ(nameOf(0), "chapitre");
    expectHeadingAndBody("text style again");
    for (int ch = 10; ch <= text().length(); ++ch) {
        EXPECT_FALSE(styleAt(ch).tItalic) << "character " << ch;
        EXPECT_EQ(styleAt(ch).tBold, ch >= 18 && ch < 22) << "character " << ch;
    }
}
} // namespace
