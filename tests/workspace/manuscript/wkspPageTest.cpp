// The manuscript page: its size, the three paragraph styles and the page break, and the styles
// kept under "STYLES" (rebuilt when damaged, the pupil's edits kept across saving).
#include "workspace/manuscript/wkspPage.h"
#include "support/storeRoundTrip.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "store/ddFile.h"
#include "store/pValueTypes.h"
#include "text/paragStyle.h"
#include "text/textMeasurer.h"
#include "text/textStore.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct ManuscriptPage : ::testing::Test {
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    ddDepotPtr dd = std::make_shared<ddDepot>();
    uiEvent e{nullptr};
    QTemporaryDir dir;

    void SetUp() override {
        dialogs::install(dialogs);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        pValueTypes::registerAll();
        textUtils::registerValueClasses();
        textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12));
    }
    void TearDown() override {
        textUtils::setMeasurer(nullptr);
        dialogs::installQtDialogs();
    }
    // Binds the page to the depot's PAGE rows, where the later tests look for STYLES and where a
    // reopened depot gives the saved page back.
    wkspPagePtr pageIn(const ddDepotPtr &depot) {
        auto page = std::make_shared<wkspPage>();
        page->setPID(depot->asIDsystem("PAGE"));
        return page;
    }
    // Gives the editor focus, then sends each UTF-16 unit as a key, so it suits text without
    // emoji; '\r' starts a new paragraph.
    void type(wkspPage &page, const QString &text) {
        page.myEditor->focusGetting(e);
        for (QChar c : text)
            page.myEditor->keyDown(e, QString(c));
    }
    ddDepotPtr saveAndReopen() {
        return savedAndReadBack(dd, dir.filePath("page.pim"));
    }
};
} // namespace

TEST_F(ManuscriptPage, ANewPageIs540WideAndAtLeast786HighCentredUnderItsPoint) {
    auto page = pageIn(dd);
    page->prepareNew(0, 0);
    const bRect paper = page->paper();
    EXPECT_EQ(paper.w(), 540);
    EXPECT_GE(paper.h(), 786);
    // Centred under its point: x is minus half of 540.
    EXPECT_EQ(paper.x(), -270);
    EXPECT_EQ(paper.y(), 2);
    // The text starts 36 in from the paper's left edge and is 468 wide, which leaves 36 on each
    // side: 36 + 468 + 36 = 540.
    EXPECT_EQ(page->myEditor->topX, -270 + 36);
    EXPECT_EQ(page->myEditor->src->width(), 468);
    EXPECT_EQ(page->myKind()->k4(), "mPAG");
    // A long text makes the page grow with it.
    type(*page, QString(200, 'x').replace(QRegularExpression("x{9}"), "xxxxxxxx\r"));
    EXPECT_GT(page->paper().h(), 786);
}

TEST_F(ManuscriptPage, EachStyleGivesItsSizeAlignmentAndPageStart) {
    struct StyleCase {
        int index;
        QString name;
        int size, align;
        bool italic, newPage;
    };
    // Index 7 is beyond the three styles and is expected to act as the chapter.
    const StyleCase cases[] = {
        {2, "chapitre", 32, 2, false, true},
        {1, "extrait", 16, 1, true, false},
        {0, "texte", 16, 1, false, false},
        {7, "chapitre", 32, 2, false, true}, // clamped to the chapter
    };
    for (const auto &c : cases) {
        auto page = pageIn(std::make_shared<ddDepot>());
        // The caret ends in "Titre", the second paragraph, so only that paragraph takes the style.
        type(*page, "Avant\rTitre");
        page->styleApplySpecial(e, c.index);
        const auto &text = *page->myEditor->src;
        ASSERT_EQ(text.chops.size(), 2u);
        const auto style = text.paragStyleOf(1);
        EXPECT_EQ(style->name, c.name) << c.index;
        EXPECT_EQ(style->align, c.align) << c.index;
        EXPECT_EQ(text.chops[1]->tString.front()->tStyle->tSize, c.size) << c.index;
        EXPECT_EQ(text.chops[1]->tString.front()->tStyle->tItalic, c.italic) << c.index;
        EXPECT_EQ(text.pageBreakBefore(1), c.newPage) << c.index;
        EXPECT_EQ(text.paragStyleOf(0)->name, "texte") << c.index; // the paragraph before is left alone
    }
}

TEST_F(ManuscriptPage, APageBreakIsAParagraphEndAndAFormFeedAtTheCaret) {
    auto page = pageIn(dd);
    type(*page, "abc");
    page->styleApplyPageBreak(e);
    type(*page, "def");
    const auto &text = *page->myEditor->src;
    // QChar(12) is the form feed. The break ends the paragraph holding "abc", and the one holding
    // the form feed and "def" starts a page.
    EXPECT_EQ(text.xtractData(), QString("abc\r") + QChar(12) + "def");
    EXPECT_TRUE(text.pageBreakBefore(1));
}

TEST_F(ManuscriptPage, StylesAreStoredAsTECAndTheEditedOnesSurviveSaving) {
    auto page = pageIn(dd);
    // A new page's rows already hold STYLES, one paragraph per style: T, E and C.
    auto saver = ddStuff(dd->asIDsystem("PAGE")).at("STYLES").as<pTextPresenter>();
    ASSERT_TRUE(saver);
    EXPECT_EQ(saver->xtractData("|"), "T|E|C");
    EXPECT_EQ(saver->chops[2]->pStyle->name, "chapitre");
    // The pupil makes excerpts larger.
    auto bigger = textStyle::copyOf(saver->chops[1]->tString.front()->tStyle.get());
    bigger->tSize = 20;
    saver->chops[1]->tString.front()->tStyle = bigger;
    type(*page, "Il pleut.");
    const auto back = saveAndReopen();
    auto again = pageIn(back);
    // After the round trip the page reads its styles back from STYLES: the edited excerpt keeps
    // 20, and the chapter keeps its 32.
    EXPECT_EQ(again->styles[1].value("size").toInt(), 20);
    EXPECT_EQ(again->styles[2].value("size").toInt(), 32);
    EXPECT_EQ(again->myEditor->src->xtractData(), "Il pleut.");
}

TEST_F(ManuscriptPage, MissingOrDamagedStylesBecomeTheDefaults) {
    struct Damage {
        const char *what;
        std::function<void(ddStuff &)> apply;
    };
    // Three kinds of damage: too few styles, a style paragraph with no run to carry its character
    // style, and a STYLES row that holds a number instead of text.
    const Damage damages[] = {
        {"two styles only",
         [](ddStuff &rows) {
             auto two = std::make_shared<pTextPresenter>();
             two->addQuick("T", std::make_shared<paragStyle>(), std::make_shared<textStyle>());
             two->addQuick("E", std::make_shared<paragStyle>(), std::make_shared<textStyle>());
             rows.setAt("STYLES", two);
         }},
        {"a style without character style",
         [](ddStuff &rows) {
             auto three = std::make_shared<pTextPresenter>();
             for (const char *n : {"T", "E", "C"})
                 three->addQuick(n, std::make_shared<paragStyle>(), std::make_shared<textStyle>());
             three->chops[1]->tString.clear();
             rows.setAt("STYLES", three);
         }},
        {"no text at all", [](ddStuff &rows) { rows.setAt("STYLES", 42); }},
    };
    for (const auto &d : damages) {
        auto depot = std::make_shared<ddDepot>();
        ddStuff rows(depot->asIDsystem("PAGE"));
        d.apply(rows);
        // Making a page over damaged rows must put the default styles in use and write STYLES back
        // as the three paragraphs T, E and C.
        auto page = pageIn(depot);
        EXPECT_EQ(page->styles[2].value("size").toInt(), 32) << d.what;
        EXPECT_EQ(page->styles[1].value("dxLeft").toInt(), 72) << d.what;
        auto saver = ddStuff(depot->asIDsystem("PAGE")).at("STYLES").as<pTextPresenter>();
        ASSERT_TRUE(saver) << d.what;
        EXPECT_EQ(saver->xtractData("|"), "T|E|C") << d.what;
    }
}

TEST_F(ManuscriptPage, TheFourStylesFollowThePageSettings) {
    // From a body size of 20, the chapter's size and its space before are both 40. Styles 2 and 3
    // both start a page, and style 3 keeps the body's first-line indent of 30.
    const auto s = wkspPage::defaultStyles(20, 5, 10, 30, "Serif");
    EXPECT_EQ(s[0].value("size").toInt(), 20);
    EXPECT_EQ(s[0].value("dxFirst").toInt(), 30);
    EXPECT_EQ(s[0].value("dyAfter").toInt(), 10);
    EXPECT_TRUE(s[0].has("noBIU"));
    EXPECT_EQ(s[1].value("dyLine").toInt(), 7);
    EXPECT_EQ(s[1].value("dyBefore").toInt(), 10);
    EXPECT_EQ(s[2].value("size").toInt(), 40);
    EXPECT_EQ(s[2].value("dyBefore").toInt(), 40);
    EXPECT_TRUE(s[2].value("pageFeed").toBool());
    EXPECT_EQ(s[3].value("dxFirst").toInt(), 30);
    EXPECT_TRUE(s[3].value("pageFeed").toBool());
}
