// The presenter's helpers: several locators at once, the styles at a position, the style shared by
// a range, and laying out again after a paragraph style changed in place.
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/someParams.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "textTestSupport.h"

namespace {

// "aaAA" (AA bold) in paragraph style "chapitre", then "bbbb" in "texte", plain; width 1000.
struct TwoParags {
    std::shared_ptr<textPresenter> t = std::make_shared<textPresenter>();
    std::shared_ptr<paragStyle> chap = std::make_shared<paragStyle>(), text = std::make_shared<paragStyle>();
    std::shared_ptr<textStyle> plain = std::make_shared<textStyle>(), bold = std::make_shared<textStyle>();
    TwoParags() {
        chap->name = "chapitre";
        text->name = "texte";
        bold->tBold = true;
        t->addQuick("aaAA", chap, plain);
        t->addQuick("bbbb", text, plain);
        t->setWrapAndWidth(1000, true);
        t->styleApply(3, 2, nullptr, bold);
    }
};

TEST_F(FixedWidthText, SeveralLocatorsArePlacedFromTheirCharacters) {
    TwoParags f;
    textLocator a, b, c;
    a.setCH(3), b.setCH(7), c.setCH(99);
    f.t->char2Loc({a, b, c});
    const struct {
        const textLocator &loc;
        int ch, parag;
        double x, y;
    } cases[] = {{a, 3, 0, 20, 0}, {b, 7, 1, 10, 16}, {c, 10, 1, 40, 16}};
    for (const auto &k : cases) {
        EXPECT_EQ(k.loc.ch, k.ch);
        EXPECT_EQ(k.loc.pgiNo, k.parag) << k.ch;
        EXPECT_DOUBLE_EQ(k.loc.x, k.x) << k.ch;
        EXPECT_DOUBLE_EQ(k.loc.y, k.y) << k.ch;
        EXPECT_EQ(k.loc.pleaseRefresh, 0);
    }
}

TEST_F(FixedWidthText, PeekGivesTheStylesTypingOrTheSelectionFinds) {
    TwoParags f;
    const struct {
        int at, n;
        bool bold;
        std::shared_ptr<paragStyle> parag;
    } cases[] = {
        {3, 0, false, f.chap}, // the caret after "aa" types plain
        {3, 1, true, f.chap},  // the first selected character is bold
        {5, 0, true, f.chap},  // the end of the paragraph follows a bold run
        {6, 0, false, f.text},
    };
    for (const auto &c : cases) {
        const textLocator l = f.t->peekAt(c.at, c.n);
        ASSERT_TRUE(l.peekTxStyle) << c.at;
        EXPECT_EQ(l.peekTxStyle->tBold, c.bold) << c.at << "," << c.n;
        EXPECT_EQ(l.peekPgStyle, c.parag) << c.at << "," << c.n;
        EXPECT_EQ(l.ch, c.at);
    }
    textPresenter empty;
    const textLocator l = empty.peekAt(1, 0);
    EXPECT_TRUE(l.peekTxStyle && l.peekPgStyle);
}

TEST_F(FixedWidthText, WholeStyleKeepsOnlyTheKeysTheRangeAgreesOn) {
    TwoParags f;
    const struct {
        int at, n;
        bool same, hasBold, bold;
        QString name; // empty: names differ
    } cases[] = {
        {3, 2, true, true, true, "chapitre"},    {1, 2, true, true, false, "chapitre"},
        {2, 2, false, false, false, "chapitre"}, {1, 9, false, false, false, ""},
        {6, 4, true, true, false, "texte"},      {5, 1, true, true, true, "chapitre"}, // only a paragraph end
        {6, 0, true, true, false, "texte"},
    };
    for (const auto &c : cases) {
        someParams p;
        EXPECT_EQ(f.t->wholeStyle(c.at, c.n, p), c.same) << c.at << "," << c.n;
        EXPECT_EQ(p.has("bold"), c.hasBold) << c.at << "," << c.n;
        if (c.hasBold) {
            EXPECT_EQ(p.value("bold").toBool(), c.bold) << c.at << "," << c.n;
        }
        EXPECT_EQ(p.has("name"), !c.name.isEmpty()) << c.at << "," << c.n;
        if (!c.name.isEmpty()) {
            EXPECT_EQ(p.value("name").toString(), c.name);
        }
        EXPECT_TRUE(p.has("size")) << c.at << "," << c.n;
    }
}

TEST_F(FixedWidthText, AParagraphStyleChangedInPlaceIsLaidOutAgain) {
    TwoParags f;
    const double h = f.t->height;
    f.text->dyBefore = 10;
    f.t->paragStyleApplyToAll(f.text);
    EXPECT_DOUBLE_EQ(f.t->height, h + 10);
    EXPECT_DOUBLE_EQ(f.t->chops[0]->presenterData->height, 16); // untouched
    f.chap->dyBefore = 4;
    f.t->paragStyleApply(0);
    EXPECT_DOUBLE_EQ(f.t->height, h + 14);
    f.t->paragStyleApply(7); // out of range: nothing
    f.chap->dyBefore = 0, f.text->dyBefore = 0;
    f.t->paragStyleApplyToAll(nullptr);
    EXPECT_DOUBLE_EQ(f.t->height, h);
}

} // namespace
