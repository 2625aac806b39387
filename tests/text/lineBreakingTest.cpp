// Line breaking with every character 10 units wide.
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "textTestSupport.h"
#include <QStringList>
#include <new>

namespace {

std::shared_ptr<textPresenter> laidOut(const QString &text, double width) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(text);
    t->setWrapAndWidth(width, true);
    t->recalcAfter(true);
    return t;
}

// The display lines of paragraph i as text.
QStringList linesOf(textPresenter &t, int i = 0) {
    QStringList out;
    paragPresenter &pp = t.layoutOf(i);
    for (int l = 0; l < pp.lineCount(); ++l) {
        QString s;
        for (int g = pp.firstSeg(l); g <= pp.lnWRAP[l]; ++g)
            s += t.chops[size_t(i)]->tString[size_t(pp.segTS[g])]->tData.mid(pp.segAT[g] - 1, pp.segLON[g]);
        out << s;
    }
    return out;
}

struct BreakCase {
    QString text;
    double width;
    QStringList lines;
};

const BreakCase breakCases[] = {
    {"aaaa bbbb cccc", 140, {"aaaa bbbb cccc"}},
    {"aaaa bbbb cccc", 85, {"aaaa ", "bbbb ", "cccc"}},
    {"well-known fact", 75, {"well-", "known ", "fact"}},
    // a word that fits stays on the line although the space after it does not
    {"aaaa bbbb cc", 95, {"aaaa bbbb ", "cc"}},
    // one character too long breaks at the last space, the space ending the first line
    {"aaaa bbbbb", 95, {"aaaa ", "bbbbb"}},
    // a word longer than the line is cut inside, one character more than fits strictly
    {"abcdefghijkl", 45, {"abcde", "fghij", "kl"}},
    // a cut that ends at the paragraph's end adds no empty line
    {"abcdefghi", 85, {"abcdefghi"}},
    // no width left at all still advances one character a line
    {"abc", 0.5, {"a", "b", "c"}},
};

TEST_F(FixedWidthText, BreaksAfterTheLastSpaceOrHyphenThatFits) {
    for (const auto &c : breakCases) {
        auto t = laidOut(c.text, c.width);
        EXPECT_EQ(linesOf(*t), c.lines) << c.text.toStdString() << " at " << c.width;
    }
}

TEST_F(FixedWidthText, AnEarlierRunEndingWithASpaceTakesTheBreak) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("aaa ");
    auto bold = std::make_shared<textStyle>();
    bold->tBold = true;
    t->chops[0]->tString.push_back(std::make_shared<textString>("bbbbbbbb", bold));
    t->setWrapAndWidth(75, true);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaa ", "bbbbbbbb"})); // the overflowing character stays
}

TEST_F(FixedWidthText, ALongParagraphBreaksEveryLine) {
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += "word ";
    auto t = laidOut(text, 200);
    const QStringList lines = linesOf(*t);
    ASSERT_EQ(lines.size(), 500);
    for (const QString &l : lines)
        ASSERT_EQ(l, "word word word word ");
}

TEST_F(FixedWidthText, ParagraphHeightCountsSpacingAndLines) {
    auto t = laidOut("aaaa bbbb cccc", 85);
    auto s = std::make_shared<paragStyle>();
    s->set(0, 0, 0, 10.7, 5, 2, 1, false);
    t->chops[0]->pStyle = s;
    t->chops[0]->dirtyAt = 1;
    t->recalcAfter(true);
    EXPECT_DOUBLE_EQ(t->layoutOf(0).height, 10.7 + 5 + 3 * (16 + 2));
    EXPECT_DOUBLE_EQ(t->height, t->layoutOf(0).height);
    // the first line sits 10 units below the origin: the space before is drawn as a whole number
    textLocator loc;
    t->char2Loc(1, loc);
    EXPECT_DOUBLE_EQ(loc.y, 10);
    t->char2Loc(6, loc);
    EXPECT_DOUBLE_EQ(loc.y, 10 + 16 + 2);
}

TEST_F(FixedWidthText, IndentsAlignmentAndUnwrappedLayout) {
    auto t = laidOut("aaaa bbbb cccc", 100);
    auto s = std::make_shared<paragStyle>();
    s->dxFirst = 20;
    t->chops[0]->pStyle = s;
    t->recalcAfter(true);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa ", "bbbb cccc"})); // only the first line is narrower
    textLocator loc;
    t->char2Loc(1, loc);
    EXPECT_DOUBLE_EQ(loc.x, 20);
    s->align = 2; // centred: the first line is centred without the indent
    t->recalcAfter(true);
    t->char2Loc(1, loc);
    EXPECT_DOUBLE_EQ(loc.x, (100 - 40) / 2.0);
    t->setWrap(false);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa bbbb cccc"}));
    EXPECT_DOUBLE_EQ(t->biggestWidth, 140);
}

// Widths follow the style's size and, as a hinted font does, the zoom: a character is tSize
// units wide at zoom 1 and one and a half times that at any other zoom.
class ZoomedSizeMeasurer : public textMeasurer {
public:
    double width(const textStyle &s, QStringView text, double zoom) override {
        return double(text.size()) * s.tSize * (zoom == 1 ? 1.0 : 1.5);
    }
    double lineHeight(const textStyle &) override { return 16; }
    double ascent(const textStyle &) override { return 12; }
};

TEST(LayoutWidths, RunsAreMeasuredAgainInAnotherZoomOrDefaultStyle) {
    textUtils::setMeasurer(std::make_shared<ZoomedSizeMeasurer>());
    auto t = std::make_shared<textPresenter>();
    t->defaultTextStyle->tSize = 10;
    t->chopInParags("aaaa bbbb");
    t->setWrapAndWidth(100, true);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa bbbb"}));
    t->setZoom(2); // 15 units a character now
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa ", "bbbb"}));
    textLocator loc;
    t->char2Loc(3, loc);
    EXPECT_DOUBLE_EQ(loc.x, 30);
    // A run without style, measured in its text's default, pasted into a text of a bigger default.
    auto big = std::make_shared<textPresenter>();
    big->defaultTextStyle->tSize = 20;
    big->chopInParags("xy");
    big->chops[0]->tString[0]->pasteStyle(std::make_shared<textStyle>(*big->defaultTextStyle));
    big->setWrapAndWidth(1000, true);
    auto small = std::make_shared<textPresenter>();
    small->defaultTextStyle->tSize = 10;
    small->chopInParags("abc");
    small->setWrapAndWidth(1000, true);
    big->paste(3, 0, *small, false);
    EXPECT_EQ(big->chops[0]->tString.size(), 2u);
    EXPECT_DOUBLE_EQ(big->biggestWidth, 5 * 20);
    textUtils::setMeasurer(nullptr);
}

// A style freed and another made where it lay, as an allocator that hands a freed block straight back
// places it: the runs measured in the first must be measured again in the second.
TEST(LayoutWidths, AStyleMadeWhereAFreedOneLayIsMeasuredAgain) {
    textUtils::setMeasurer(std::make_shared<ZoomedSizeMeasurer>());
    alignas(textStyle) unsigned char block[sizeof(textStyle)];
    const auto styleInBlock = [&block](int size) {
        auto style = std::shared_ptr<textStyle>(new (block) textStyle, [](textStyle *s) { s->~textStyle(); });
        style->tSize = size;
        return style;
    };
    auto t = std::make_shared<textPresenter>();
    t->chopInParags("aaaa bbbb cccc"); // runs without a style of their own: measured in the default
    t->defaultTextStyle = styleInBlock(5);
    t->setWrapAndWidth(100, true);
    t->recalcAfter(true);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa bbbb cccc"}));
    ASSERT_EQ(t->defaultTextStyle.use_count(), 1); // nothing else holds it: resetting frees it
    t->defaultTextStyle.reset();
    t->defaultTextStyle = styleInBlock(10);
    ASSERT_EQ(static_cast<void *>(t->defaultTextStyle.get()), static_cast<void *>(block));
    t->recalcAfter(true);
    EXPECT_EQ(linesOf(*t), (QStringList{"aaaa bbbb ", "cccc"}));
    t.reset();
    textUtils::setMeasurer(nullptr);
}

} // namespace
