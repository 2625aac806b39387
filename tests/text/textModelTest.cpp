// The styled text model: positions, editing primitives, styled and plain paste, HTML fragments.
#include "text/paragStyle.h"
#include "text/someParams.h"
#include "text/textObj.h"
#include "text/textStyle.h"
#include "textTestSupport.h"

namespace {

// A new textStyle is built on every call, so two results never share an object even when they look
// the same. Only bold, italic and underline are set.
std::shared_ptr<textStyle> styled(bool bold, bool italic = false, bool underline = false) {
    auto s = std::make_shared<textStyle>();
    s->tBold = bold;
    s->tItalic = italic;
    s->tUnderline = underline;
    return s;
}

// Runs of every paragraph as "text|text" with a * after bold runs, paragraphs separated by " / ".
QString shape(const textObj &t) {
    QStringList parags;
    for (const auto &p : t.chops) {
        QStringList runs;
        for (const auto &r : p->tString)
            runs << r->tData + (r->tStyle && r->tStyle->tBold ? "*" : "");
        parags << runs.join('|');
    }
    return parags.join(" / ");
}

// Positions are 1-based, and each paragraph end between paragraphs takes one position. "ab\rcd"
// therefore has length 5, and c sits at position 4. findChop rewrites the position in place to the
// one inside the paragraph it returns. Positions past the end clamp to just after "cd" (99 →
// paragraph 1, local 3), and 0 clamps to the start. An empty text has no paragraph and returns -1.
TEST(TextModel, PositionsCountEachParagraphEndAsOne) {
    textObj t;
    t.chopInParags("ab\rcd");
    EXPECT_EQ(t.length(), 5);
    struct Case {
        int pos, chop, local;
    };
    const Case cases[] = {{1, 0, 1}, {3, 0, 3}, {4, 1, 1}, {5, 1, 2}, {6, 1, 3}, {99, 1, 3}, {0, 0, 1}};
    for (const auto &c : cases) {
        int p = c.pos;
        EXPECT_EQ(t.findChop(p), c.chop) << c.pos;
        EXPECT_EQ(p, c.local) << c.pos;
    }
    textObj empty;
    int p = 1;
    EXPECT_EQ(empty.findChop(p), -1);
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(t.xtractData(), "ab\rcd");
    // The paragraph ends are written as \r unless another separator is given.
    EXPECT_EQ(t.xtractData("\n"), "ab\ncd");
}

// Before the pastes the runs are "bold"* and "plain". Position 6 follows the 5 letters of "Bbold",
// so the x joins the bold run, just as the B did at the start. length()+1 lands after the last
// character and extends the plain run.
TEST(TextModel, TypedTextContinuesTheStyleOfThePrecedingCharacter) {
    textObj t;
    t.chopInParags("plain");
    t.chops[0]->tString.insert(t.chops[0]->tString.begin(),
                               std::make_shared<textString>("bold", styled(true)));
    t.paste(1, 0, "B", nullptr); // at the paragraph start: the first run
    t.paste(6, 0, "x", nullptr); // right after the bold run, before the plain one
    EXPECT_EQ(shape(t), "Bboldx*|plain");
    t.paste(t.length() + 1, 0, "y", nullptr);
    EXPECT_EQ(shape(t), "Bboldx*|plainy");
}

TEST(TextModel, PastingTwoReturnsIntoAParagraphMakesThree) {
    textObj t;
    t.chopInParags("abcd");
    auto chap = std::make_shared<paragStyle>();
    chap->name = "chapitre";
    t.chops[0]->pStyle = chap;
    // Pasting at 3 falls between b and c. The paste brings two paragraph ends, giving three
    // paragraphs, and each new paragraph takes the split paragraph's style. The length is "ab1" 3
    // + end 1 + "2" 1 + end 1 + "3cd" 3 = 9.
    t.paste(3, 0, "1\r2\r3", nullptr);
    EXPECT_EQ(shape(t), "ab1 / 2 / 3cd");
    for (const auto &p : t.chops)
        EXPECT_EQ(p->pStyle, chap);
    EXPECT_EQ(t.length(), 9);
}

TEST(TextModel, StyledPasteAcrossParagraphsKeepsRunStyles) {
    textObj src;
    src.chopInParags("one\rtwo");
    src.chops[1]->tString[0]->pasteStyle(styled(true));
    textObj t;
    t.chopInParags("[]");
    // copy(2, 5) takes 5 positions from 2. Pasting them at 2, between the brackets, splits "[]".
    // Each piece keeps its run style, so only "tw" is bold.
    t.paste(2, 0, *src.copy(2, 5), false); // "ne", end mark, "tw"
    EXPECT_EQ(shape(t), "[ne / tw*|]");
}

TEST(TextModel, DeletingAcrossParagraphsKeepsTheFirstStyle) {
    textObj t;
    t.chopInParags("abc\rdef\rghi");
    auto s1 = std::make_shared<paragStyle>(), s3 = std::make_shared<paragStyle>();
    t.chops[0]->pStyle = s1;
    t.chops[2]->pStyle = s3;
    // The 8 cleared positions are b, c, end, d, e, f, end, g. What remains, "a" and "hi", joins
    // into paragraph 0, which keeps its own style s1.
    t.clear(2, 8); // "bc", end, "def", end, "g"
    EXPECT_EQ(shape(t), "ahi");
    EXPECT_EQ(t.chops[0]->pStyle, s1);
    EXPECT_EQ(t.length(), 3);
}

TEST(TextModel, AnEmptiedParagraphKeepsOneRunWithItsStyle) {
    textObj t;
    t.chopInParags("abc\rdef");
    auto bold = styled(true);
    t.chops[0]->tString[0]->pasteStyle(bold);
    // Clearing all of "abc" still leaves one empty run carrying the bold style. The length is 0 +
    // end + "def" = 4, and the x typed there comes out bold.
    t.clear(1, 3);
    ASSERT_EQ(t.chops[0]->tString.size(), 1u);
    EXPECT_EQ(t.chops[0]->tString[0]->tStyle, bold);
    EXPECT_EQ(t.length(), 4);
    t.paste(1, 0, "x", nullptr);
    EXPECT_EQ(shape(t), "x* / def");
}

TEST(TextModel, ReturnSplitsAndSingleLineTextsRefuseIt) {
    textObj t;
    t.chopInParags("abcd");
    t.paste(3, 0, "\r", nullptr);
    EXPECT_EQ(shape(t), "ab / cd");
    t.paste(5, 0, "\r", nullptr); // "cd" starts at 4: position 5 is between its two letters
    EXPECT_EQ(shape(t), "ab / c / d");
    textObj line;
    line.singleLineOnly = true;
    // Only the first paragraph is kept in a single-line text, and a pasted return is ignored.
    line.chopInParags("a\rb");
    EXPECT_EQ(shape(line), "a");
    line.paste(2, 0, "\r", nullptr);
    EXPECT_EQ(shape(line), "a");
}

TEST(TextModel, StyleApplySplitsRunsAndSimplifies) {
    textObj t;
    t.chopInParags("abcdef\rghi");
    auto bold = styled(true);
    // Bolding positions 3 and 4 splits "abcdef" into three runs.
    t.styleApply(3, 2, nullptr, bold);
    EXPECT_EQ(shape(t), "ab|cd*|ef / ghi");
    t.styleApply(5, 5, nullptr, bold); // "ef", end mark, "gh"
    // The new bold "ef" merges with the bold "cd" next to it.
    EXPECT_EQ(shape(t), "ab|cdef* / gh*|i");
    t.styleApply(1, 6, nullptr, std::make_shared<textStyle>(*bold)); // same look, other object
    // Runs merge by how they look, not by object identity, so the bold copy fuses with the
    // existing bold runs into one.
    EXPECT_EQ(shape(t), "abcdef* / gh*|i");
}

TEST(TextModel, PasteStyleChangesOnlyTheNamedAttributes) {
    textObj t;
    t.chopInParags("abcdef");
    t.styleApply(1, 6, nullptr, styled(false, true));
    someParams bold(QVariantList{"bold", true});
    // Bolding positions 2 and 3 splits the text into a|bc|def. The middle run gains bold and keeps
    // the italic it already had.
    t.pasteStyle(2, 2, &bold);
    ASSERT_EQ(t.chops[0]->tString.size(), 3u);
    EXPECT_TRUE(t.chops[0]->tString[1]->tStyle->tBold);
    EXPECT_TRUE(t.chops[0]->tString[1]->tStyle->tItalic);
    t.setLockStyle(2); // bold, italic and underline locked
    someParams plain(QVariantList{"bold", false});
    // This request to clear bold over the whole text changes nothing, since bold is locked. Run 1
    // stays bold.
    t.pasteStyle(1, 6, &plain);
    EXPECT_TRUE(t.chops[0]->tString[1]->tStyle->tBold);
}

TEST(TextModel, TypingWithAPendingStyleGivesAStyledRun) {
    textObj t;
    t.chopInParags("xy");
    someParams bold(QVariantList{"bold", true});
    // A pending style makes the typed text a run of its own between x and y, instead of joining a
    // neighbour.
    t.paste(2, 0, "ab", &bold);
    EXPECT_EQ(shape(t), "x|ab*|y");
}

TEST(TextModel, StyleExtractReadsTheStylesAtThePosition) {
    textObj t;
    t.chopInParags("ab");
    t.styleApply(1, 1, nullptr, styled(true));
    // Position 2 reports the bold "a" and position 3 the plain "b".
    EXPECT_TRUE(t.styleExtract(2).value("bold").toBool());
    EXPECT_FALSE(t.styleExtract(3).value("bold").toBool());
    EXPECT_EQ(t.styleExtract(1).value("align").toInt(), 1);
}

TEST(TextModel, HtmlOfRunsAndParagraphs) {
    textString run("a<b> & \"c\"", styled(true, false, true));
    // The special characters are escaped, and underline wraps outside bold. With "StoryText", the
    // underline tag is left out.
    EXPECT_EQ(run.toHtml(""), "<u><b>a&lt;b&gt; &amp; &quot;c&quot;</b></u>");
    EXPECT_EQ(run.toHtml("StoryText"), "<b>a&lt;b&gt; &amp; &quot;c&quot;</b>");
    // A leading character 12 is dropped from the HTML whether or not the run is styled.
    EXPECT_EQ(textString(QString(QChar(12)) + "x", nullptr).toHtml(""), "x");
    EXPECT_EQ(textString(QString(QChar(12)) + "x", styled(true)).toHtml(""), "<b>x</b>");
    // An empty run gives &nbsp; only with "StoryText", and nothing otherwise.
    EXPECT_EQ(textString("", styled(false)).toHtml("StoryText"), "&nbsp;");
    EXPECT_EQ(textString("", styled(false)).toHtml(""), "");
    EXPECT_EQ(textString("it", styled(false, true)).toHtml(""), "<i>it</i>");
}

TEST(TextModel, RunsMergeWhenTheyLookTheSame) {
    auto a = styled(true), b = styled(true);
    b->ID = 7;
    textString r1("a", a), r2("b", b), r3("c", nullptr);
    // b has a different ID but the same look, so it merges.
    EXPECT_TRUE(r1.merge(r2, true));
    EXPECT_EQ(r1.tData, "ab");
    EXPECT_FALSE(r3.merge(r1, true)); // a run without style never absorbs a styled run
    EXPECT_FALSE(r1.merge(r3, true));
    // When the flag is false, a styled run may take in an unstyled one.
    EXPECT_TRUE(r1.merge(r3, false));
}

} // namespace
