// spellMarksTest.cpp — a text's misspelled words as its presenter asks for them: a few paragraphs
// when first shown, the rest in idle time paragraph by paragraph, only the edited paragraph again
// after a keystroke; words added or ignored lose their marks; drawn under the word on screen.
#include "spell/spellMarks.h"
#include "geometry/bGraphics.h"
#include "geometry/recordingSurface.h"
#include "spellTestSupport.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"
#include "text/textTestSupport.h"

namespace {

// Each test builds its text with make, which attaches the marks. wordsOf then asks for a
// paragraph's marks the way the presenter does when showing it, and that request can itself
// trigger a check.
class SpellMarks : public SpellTest {
protected:
    std::shared_ptr<textPresenter> t = std::make_shared<textPresenter>();
    std::shared_ptr<spellMarks> marks;
    void SetUp() override {
        SpellTest::SetUp();
        // Each character is 10 units wide here, so the x positions tested below are character
        // counts times 10.
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    }
    void TearDown() override {
        // The measurer is reset so that later tests do not keep the fixed widths.
        textUtils::setMeasurer(nullptr);
        SpellTest::TearDown();
    }
    void make(const QStringList &paragraphs, int language = 0) {
        // Paragraphs are joined with '\r', and the presenter's chops are indexed by paragraph in
        // wordsOf.
        t->chopInParags(paragraphs.join('\r'));
        t->setWrapAndWidth(1000, true);
        marks = spellMarks::attach(*t, language);
    }
    QStringList wordsOf(int i) {
        QStringList w;
        for (const auto &m : marks->marksOf(*t->chops[size_t(i)]))
            w << m.word;
        return w;
    }
    // This builds an idle budget that answers true n times, then false. For example, paragraphs(1)
    // answers 1 > 0 first, then 0 > 0. The counter is shared, so copies of the lambda draw on one
    // budget.
    static std::function<bool()> paragraphs(int n) {
        auto left = std::make_shared<int>(n);
        return [left] { return (*left)-- > 0; };
    }
};

TEST_F(SpellMarks, AFrenchStoryIsCheckedInFrenchWhateverTheInterface) {
    globWksp::theApplicationLanguage = 0;
    make({"Il était une foix"}, 1);
    EXPECT_EQ(wordsOf(0), QStringList{"foix"});
}

TEST_F(SpellMarks, AWholeTextIsCheckedParagraphByParagraphInIdleTime) {
    make({"The dogg", "a catt", "fine", "the ende"});
    // With no budget nothing is checked and false comes back. With a budget of one, one paragraph
    // is checked and true comes back.
    EXPECT_FALSE(marks->idleStep(*t, paragraphs(0)));
    EXPECT_EQ(marks->paragraphsChecked(), 0);
    EXPECT_TRUE(marks->idleStep(*t, paragraphs(1)));
    EXPECT_EQ(marks->paragraphsChecked(), 1);
    marks->idleStep(*t, paragraphs(100));
    EXPECT_TRUE(marks->wholeTextChecked());
    EXPECT_EQ(marks->paragraphsChecked(), 4);
    EXPECT_EQ(wordsOf(3), QStringList{"ende"});
    // Asking for marks after idle time reuses the stored results.
    EXPECT_EQ(marks->paragraphsChecked(), 4) << "shown after idle time: nothing checked again";
}

TEST_F(SpellMarks, AfterAKeystrokeOnlyTheEditedParagraphIsCheckedAgain) {
    make({"The dogg", "a cat", "fine"});
    marks->idleStep(*t, paragraphs(100));
    const int before = marks->paragraphsChecked();
    t->paste(t->chopStart(1) + 5, 0, "t", nullptr); // "a catt"
    // All three paragraphs are asked for, as a redraw would do, yet only the edited one is counted
    // as checked again.
    for (int i = 0; i < 3; ++i)
        wordsOf(i);
    EXPECT_EQ(marks->paragraphsChecked(), before + 1);
    EXPECT_EQ(wordsOf(1), QStringList{"catt"});
}

TEST_F(SpellMarks, AnEditedParagraphIsMarkedAsIfCheckedWhole) {
    // at counts from 1, removed is a number of characters, and inserted is the new text.
    struct Edit {
        int at, removed;
        QString inserted;
    };
    // Each edit starts from a fresh "The dogg barked at the catt". Position 13 is the k of
    // "barked" and position 9 is the space after "dogg".
    const Edit edits[] = {
        {13, 0, "x"},          // inside "barked": "barxked"
        {9, 1, ""},            // the space goes: "doggbarked"
        {9, 0, "'s"},          // "dogg's"
        {1, 0, "Yesterday, "}, // at the very start
        {5, 4, "dog"},         // the misspelled word corrected
        {1, 100, "All new tekst"},
        {14, 0, "z"},         // at the very end
        {4, 0, "-catt-"},     // hyphens join nothing
        {1, 3, "L'horizzon"}, // an apostrophe joins pieces
    };
    for (const Edit &e : edits) {
        make({"The dogg barked at the catt"});
        wordsOf(0);
        // The removal is clamped to what lies from at onwards, so {1, 100, ...} replaces the text
        // from its start.
        t->paste(e.at, std::min(e.removed, t->length() - e.at + 1), e.inserted, nullptr);
        // The paragraph's full text is checked from scratch, and the marks kept after the edit
        // must equal that result.
        const auto whole = marks->checker()->misspelled(t->chops[0]->xtractData());
        EXPECT_EQ(marks->marksOf(*t->chops[0]), whole) << t->chops[0]->xtractData().toStdString();
    }
}

TEST_F(SpellMarks, ParagraphsFirstShownAreCheckedAFewAtATimeTheRestInIdleTime) {
    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << "word" + QString(i, 'x') + " dogg";
    make(many);
    int marked = 0;
    for (int i = 0; i < 10; ++i)
        marked += wordsOf(i).contains("dogg");
    // Only checkedWhenShown paragraphs get their marks on first request. The rest wait for idle
    // time.
    EXPECT_EQ(marked, spellMarks::checkedWhenShown);
    EXPECT_TRUE(marks->idleStep(*t, paragraphs(100)));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(wordsOf(i).contains("dogg")) << i;
}

TEST_F(SpellMarks, AddedAndIgnoredWordsLoseTheirMarksWithoutACheck) {
    make({"The dogg and the catt"});
    EXPECT_EQ(wordsOf(0), (QStringList{"dogg", "catt"}));
    const int before = marks->paragraphsChecked();
    // Adding a word or ignoring one drops its marks, and the unchanged check count shows no
    // paragraph was checked again.
    marks->addToMyWords("dogg");
    EXPECT_EQ(wordsOf(0), QStringList{"catt"});
    marks->ignore("catt");
    EXPECT_TRUE(wordsOf(0).isEmpty());
    EXPECT_EQ(marks->paragraphsChecked(), before);
}

TEST_F(SpellMarks, NothingIsMarkedWhenSwitchedOffOrWithoutDictionary) {
    make({"The dogg"});
    // Underlining is switched through spellWords rather than this marks object, so it is turned
    // back on before the test goes on.
    spellWords::setUnderlining(false);
    EXPECT_FALSE(marks->marksShown());
    EXPECT_TRUE(wordsOf(0).isEmpty());
    spellWords::setUnderlining(true);
    EXPECT_EQ(wordsOf(0), QStringList{"dogg"});

    QTemporaryDir empty;
    spellChecker::setDictionaryFolders({empty.path()});
    // The marks are attached again so that they pick up the empty dictionary folder.
    marks = spellMarks::attach(*t, 0);
    EXPECT_FALSE(marks->marksShown());
    EXPECT_TRUE(wordsOf(0).isEmpty());
    EXPECT_FALSE(marks->whyNoMarks().isEmpty());
}

TEST_F(SpellMarks, TheRedLineRunsUnderTheMisspelledWordOnScreenOnly) {
    make({"The dogg barked"});
    auto surface = std::make_shared<recordingSurface>(400, 100);
    for (bool printing : {false, true}) {
        surface->calls.clear();
        bGraphics g(surface);
        g.forPrinting = printing;
        t->draw(g, 0, 0);
        // hi stays -1 when no red line is drawn, which is what printing expects.
        int lo = 1000, hi = -1;
        for (const QString &c : surface->calls)
            if (c.startsWith("line ") && c.endsWith("#d81e1e")) {
                // The second and fourth fields of a recorded red line give its horizontal start
                // and end.
                lo = std::min(lo, c.split(' ')[1].toInt());
                hi = std::max(hi, c.split(' ')[3].toInt());
            }
        if (printing) {
            EXPECT_EQ(hi, -1);
        } else {
            // "dogg" spans characters 5 to 8, so (5 − 1) × 10 = 40 and 8 × 10 = 80.
            EXPECT_EQ(lo, 40); // "dogg": characters 5 to 8, 10 units each
            EXPECT_EQ(hi, 80);
        }
    }
}

} // namespace
