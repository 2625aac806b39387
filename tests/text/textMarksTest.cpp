// textMarksTest.cpp — marks under words are drawn on screen only: never when printing (picture
// exports draw as printing does), and not at all while they are switched off.
#include "geometry/bGraphics.h"
#include "geometry/recordingSurface.h"
#include "text/paragObj.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "textTestSupport.h"

namespace {

// A test double: marksOf hands back the same fixed list and counts each call in asked, and shown
// drives marksShown. The spelling, suggestion and idle members do nothing.
class fixedMarks : public textMarksABLE {
public:
    std::vector<textMark> marks;
    bool shown = true;
    int asked = 0;
    bool marksShown() const override { return shown; }
    const std::vector<textMark> &marksOf(const paragObj &) override {
        ++asked;
        return marks;
    }
    bool idleStep(const textObj &, const std::function<bool()> &) override { return false; }
    QStringList suggestions(const QString &) override { return {}; }
    void addToMyWords(const QString &) override {}
    void ignore(const QString &) override {}
    QString whyNoMarks() const override { return {}; }
};

// Each test starts with one paragraph, "The dogg barked", wrapped at 300, and a mark over "dogg".
// That word starts at position 5 ("The " fills 1 to 4) and is 4 characters long.
class TextMarks : public FixedWidthText {
protected:
    std::shared_ptr<textPresenter> t = std::make_shared<textPresenter>();
    std::shared_ptr<fixedMarks> marks = std::make_shared<fixedMarks>();
    std::shared_ptr<recordingSurface> surface = std::make_shared<recordingSurface>(400, 200);
    void SetUp() override {
        FixedWidthText::SetUp();
        t->chopInParags("The dogg barked");
        t->setWrapAndWidth(300, true);
        marks->marks = {{5, 4, "dogg"}};
        t->marks = marks;
    }
    // The red lines that reached the surface, as "x1-x2".
    QStringList redSpans() const {
        // Every red line recorded on the surface is folded into one span, from the smallest first
        // x to the largest second x. The result therefore holds at most one span, and it is empty
        // when hi is still -1, meaning no red line was drawn.
        QStringList spans;
        int lo = 1 << 30, hi = -1;
        for (const QString &c : surface->calls) {
            if (!c.startsWith("line ") || !c.endsWith("#d81e1e")) continue;
            const QStringList p = c.split(' ');
            lo = std::min(lo, p[1].toInt());
            hi = std::max(hi, p[3].toInt());
        }
        if (hi >= 0) spans << QString("%1-%2").arg(lo).arg(hi);
        return spans;
    }
};

TEST_F(TextMarks, AreDrawnUnderTheirWordOnScreenOnly) {
    struct Case {
        const char *name;
        bool printing, shown;
        QStringList spans;
    };
    // On screen, "dogg" covers the characters at x 40 to 80. That is 10 units each, starting after
    // the 4 characters "The ".
    const Case cases[] = {
        {"screen", false, true, {"40-80"}},
        {"printing", true, true, {}},
        {"switched off", false, false, {}},
    };
    for (const auto &c : cases) {
        // The recorded calls are cleared each pass, so a span from an earlier case cannot leak
        // into a later one.
        surface->calls.clear();
        marks->shown = c.shown;
        bGraphics g(surface);
        g.forPrinting = c.printing;
        t->draw(g, 0, 0);
        EXPECT_EQ(redSpans(), c.spans) << c.name;
    }
}

// When printing page by page, the marks provider is not even consulted: asked stays 0, so printing
// does not depend on the marks being up to date.
TEST_F(TextMarks, PrintingPageByPageNeverAsksForThem) {
    bGraphics g(surface);
    g.forPrinting = true;
    textLocator page;
    t->drawInto(&g, 0, 0, 1000, page);
    EXPECT_EQ(marks->asked, 0);
    EXPECT_TRUE(redSpans().isEmpty());
}

// The mark starts at 1 and spans all 16 letters of the single word.
TEST_F(TextMarks, AWordBrokenAcrossLinesIsMarkedOnBoth) {
    t->chopInParags("abcdefghijklmnop");
    // At width 100, "abcdefghij" fills the first line and "klmnop" wraps onto the second.
    t->setWrapAndWidth(100, true); // ten characters a line: the word breaks after "j"
    marks->marks = {{1, 16, "abcdefghijklmnop"}};
    bGraphics g(surface);
    t->draw(g, 0, 0);
    int first = 0, second = 0;
    for (const QString &c : surface->calls) {
        if (!c.startsWith("line ") || !c.endsWith("#d81e1e")) continue;
        // The third field of a line call is its y. Red lines above 16 belong to the first text
        // line, and the rest to the second.
        const int y = c.split(' ')[2].toInt();
        (y < 16 ? first : second)++;
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

} // namespace
