// The Word Count window's figures on French and English texts.
#include "workspace/manuscript/wkspWordCount.h"

#include "base/globWksp.h"
#include "docframe/docTexts.h"
#include "text/paragStyle.h"
#include "text/textObj.h"

#include <gtest/gtest.h>

using namespace wkspWordCount;

namespace {
struct CountCase {
    QString text;
    int words, sentences;
};
// Hyphens and apostrophes split words, so the first line counts Il, était, une, fois, un, arc, en,
// ciel, et, l, horizon, Fin = 12. The paired lines check that a curly apostrophe, or a no-break or
// narrow no-break space before ? or !, counts the same as its plain form.
const CountCase cases[] = {
    {QString::fromUtf8("Il était une fois un arc-en-ciel et l'horizon. Fin!"), 12, 2},
    {QString::fromUtf8("Il était une fois un arc-en-ciel et l’horizon. Fin!"), 12, 2},
    {QString::fromUtf8("Tu viens ? Oui !"), 3, 2},
    {QString::fromUtf8("Tu viens\u00A0? Oui\u202F!"), 3, 2},
    {QString::fromUtf8("« Fin ! » Puis rien…"), 3, 2},
    {QString::fromUtf8("un café puis deux"), 4, 1}, // no end mark: one sentence
    {QString::fromUtf8("Il a 3.5 ans."), 4, 1},     // a decimal point ends nothing
    {QString::fromUtf8("Quoi ?! Non... Si."), 3, 3},
    {QString::fromUtf8(" - ! ? "), 0, 0}, // marks alone are no words
    {QString(), 0, 0},
};
} // namespace

// Each case goes through countPlain alone. A run of end marks after a word, such as ?! or ...,
// ends only one sentence, so "Quoi ?! Non... Si." counts three.
TEST(WordCount, WordsHoldALetterOrDigitAndSentencesEndAfterAWord) {
    for (const auto &c : cases) {
        const Stats s = countPlain(c.text);
        EXPECT_EQ(s.words, c.words) << c.text.toStdString();
        EXPECT_EQ(s.sentences, c.sentences) << c.text.toStdString();
        EXPECT_TRUE(s.error.isEmpty());
    }
}

TEST(WordCount, AnInvalidPatternCountsMinus999WithItsMessage) {
    QString error;
    // The pattern ends with an unclosed group and cannot compile, so the count is -999 and the
    // error text is filled.
    EXPECT_EQ(calculerUneStatistique("abc", "[^\\s-']+(", &error), -999);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(calculerUneStatistique("aaa", "a*"),
              2); // the run, then the empty match at the end: no endless loop
}

TEST(WordCount, ParagraphsAndChaptersOfAStyledTextAndTheChapterLineOnlyForTheManuscript) {
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    docTexts::setInterfaceLanguage(0);
    auto chapter = std::make_shared<paragStyle>();
    chapter->name = "chapitre";
    textObj text;
    text.addQuick("Chapitre un", chapter, nullptr);
    text.addQuick(QString::fromUtf8("Il était une fois un arc-en-ciel et l'horizon. Fin!"), nullptr, nullptr);
    // The 14 words are the two of the chapter paragraph plus the twelve of the story line. The
    // chapter paragraph is the only one styled "chapitre", which gives one chapter.
    const Stats manuscript = count(text, true);
    EXPECT_EQ(manuscript.words, 14);
    EXPECT_EQ(manuscript.sentences, 2);
    EXPECT_EQ(manuscript.paragraphs, 2);
    EXPECT_EQ(manuscript.chapters, 1);
    EXPECT_EQ(body(manuscript).split('\n').size(), 4);
    EXPECT_TRUE(body(manuscript).endsWith("1"));
    const Stats card = count(text, false);
    // Without the manuscript flag, chapters stay at -1 and the body loses one line, the one
    // holding the wordcount08 text.
    EXPECT_EQ(card.chapters, -1);
    EXPECT_EQ(body(card).split('\n').size(), 3);
    EXPECT_FALSE(body(card).contains(docTexts::text("wordcount08")));
}
