// A run keeps the running widths of its characters: a piece measured from them must be the width the
// measurer gives the piece's text alone, and an edit, a new style or a new zoom must never leave the
// old widths in use.
#include "text/paragPresenter.h"
#include "text/textLocator.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textString.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "textTestSupport.h"
#include <functional>

namespace {

TEST(KeptWidths, APieceOfARunMeasuresAsItsTextAlone) {
    textUtils::setMeasurer(nullptr);
    qtTextMeasurer m;
    // Page-break marks (first, and within), accents, a dash, and a pair of surrogates that no piece
    // may split.
    const QString text = QStringLiteral("\fLe caf\u00e9 d'\u00e9t\u00e9 \u2014 na\u00efve ") +
                         QString::fromUcs4(U"\U0001F600") + QStringLiteral(" fin\f-du-jour WAVE");
    auto style = std::make_shared<textStyle>();
    style->tBold = true;
    textMeasurer::runningWidths kept;
    ASSERT_TRUE(m.keepWidths(*style, text, 1.5, kept)) << "the platform's font keeps no widths";
    for (const double zoom : {1.0, 1.5, 0.8, 2.25}) {
        textString run(text, style);
        const int n = run.length();
        for (int at = 1; at <= n + 1; ++at)
            for (int len = 0; at - 1 + len <= n; ++len)
                EXPECT_EQ(run.vWidth(m, *style, zoom, at, len),
                          len > 0 ? m.width(*style, QStringView(text).mid(at - 1, len), zoom) : 0.0)
                    << "zoom " << zoom << ", " << len << " characters from " << at;
    }
}

// Lines, segments and caret places of a paragraph in the platform's font.
struct layoutFigures {
    QList<double> lnW, lnASC, lnH, segW;
    QList<int> segTS, segAT, segLON;
    std::vector<double> caretX;
    bool operator==(const layoutFigures &) const = default;
};

layoutFigures figuresOf(textPresenter &t) {
    paragPresenter &p = t.layoutOf(0);
    layoutFigures f{p.lnW, p.lnASC, p.lnH, p.segW, p.segTS, p.segAT, p.segLON, {}};
    textLocator loc;
    for (int ch = 1; ch <= t.length() + 1; ++ch) {
        t.char2Loc(ch, loc);
        f.caretX.push_back(loc.x);
    }
    return f;
}

const QString story = QStringLiteral(
    "The little dragon walked slowly towards a mysterious castle, where nobody had ever returned. "
    "Suddenly well-known voices whispered and everything changed forever.");

std::shared_ptr<textStyle> boldStyle() {
    auto s = std::make_shared<textStyle>();
    s->tBold = true;
    return s;
}
std::shared_ptr<textStyle> bigStyle() {
    auto s = std::make_shared<textStyle>();
    s->tSize = 22;
    return s;
}

// An edit made on a text whose widths are all kept (laid out, every caret place measured), and the
// same result made afresh: the text it ends with and what is done to it before its first layout.
struct EditCase {
    const char *name;
    std::function<void(textPresenter &)> edit;
    QString fresh;
    std::function<void(textPresenter &)> freshSteps;
};

TEST(KeptWidths, AnEditedTextLaysOutAsTheSameTextMadeAfresh) {
    textUtils::setMeasurer(nullptr);
    const auto none = [](textPresenter &) {};
    const EditCase cases[] = {
        {"typing inside the run", [](textPresenter &t) { t.paste(20, 0, "WWWW ", nullptr); },
         story.left(19) + "WWWW " + story.mid(19), none},
        {"deleting inside the run", [](textPresenter &t) { t.clear(10, 12); }, story.left(9) + story.mid(21),
         none},
        {"a piece made bold", [](textPresenter &t) { t.styleApply(30, 40, nullptr, boldStyle()); }, story,
         [](textPresenter &t) { t.styleApply(30, 40, nullptr, boldStyle()); }},
        {"the whole run made bigger",
         [](textPresenter &t) { t.styleApply(1, int(story.size()), nullptr, bigStyle()); }, story,
         [](textPresenter &t) { t.styleApply(1, int(story.size()), nullptr, bigStyle()); }},
        {"the run's style replaced in place",
         [](textPresenter &t) {
             t.chops[0]->tString[0]->pasteStyle(boldStyle());
             t.recalcAfter(true);
         },
         story, [](textPresenter &t) { t.chops[0]->tString[0]->pasteStyle(boldStyle()); }},
        {"another zoom", [](textPresenter &t) { t.setZoom(1.5); }, story,
         [](textPresenter &t) { t.setZoom(1.5); }},
    };
    for (const auto &c : cases) {
        auto edited = std::make_shared<textPresenter>();
        edited->chopInParags(story);
        edited->setWrapAndWidth(200, true);
        ASSERT_GT(edited->layoutOf(0).lineCount(), 2) << "the paragraph should wrap";
        figuresOf(*edited); // every width kept
        c.edit(*edited);

        auto fresh = std::make_shared<textPresenter>();
        fresh->chopInParags(c.fresh);
        c.freshSteps(*fresh);
        fresh->setWrapAndWidth(200, true);
        EXPECT_EQ(edited->xtractData(), fresh->xtractData()) << c.name;
        EXPECT_TRUE(figuresOf(*edited) == figuresOf(*fresh)) << c.name;
    }
}

} // namespace
