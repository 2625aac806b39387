// The booklet printed from the console: the sides printed for all, fronts and backs, the paper of
// the page setup, the pages on the left and right halves of each side, and the layout as text.
#include "app/devConsole.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "booklet/booklet.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/pdfReading.h"
#include "docframe/viewPrinting.h"
#include "docframe/zun.h"
#include "support/requiredTool.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QPageSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Exit code plus everything one in-process console run wrote to its output and error streams.
struct Result {
    int code;
    QString out, err;
};

// Page n of the story opens with openings[n-1]; the booklet test finds which story page landed on
// a half by looking for that word.
const QStringList openings = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};

// Each test gets a fresh temporary folder holding two saves of the same six-page story. "bare" is
// saved before any page setup. "project" is saved after the layout is set to Letter landscape, two
// pages per side, both sides and covers.
struct BookletConsole : ::testing::Test {
    QTemporaryDir dir;
    QString project, bare;

    void SetUp() override {
        // The translation dictionary is loaded only once per process; after the first test its key
        // count stays above zero.
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        docTexts::setInterfaceLanguage(0);
        // Scripted dialogs keep any dialog the console raises from blocking the run; TearDown puts
        // the Qt dialogs back.
        dialogs::install(std::make_shared<ScriptedDialogs>());
        zun::hooks() = {};
        booklet::install();
        // The title and name keys get fixed answers that the cover check at the end looks for;
        // every other key reads as empty. TearDown clears this reader.
        wkspDocument::setSheetReader([](wkspDocument &, const QString &key) {
            return key == "tplTit" ? QString("The Sea") : key == "tplNom" ? QString("Zoe") : QString();
        });
        // Six story pages, one per page break, two per sheet on Letter landscape, both sides, covers.
        project = dir.filePath("story.pim");
        bare = dir.filePath("bare.pim");
        auto doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        auto edit = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(edit);
        uiEvent e(nullptr);
        QStringList parags;
        for (const QString &word : openings)
            parags << word + " went to the sea.";
        // Each sentence ends with a paragraph end and a page break, so the six sentences become
        // six story pages in the order of openings.
        edit->thePage->myEditor->typeText(e, parags.join("\r\f"));
        // Saved before the layout view is touched, so bare.pim carries no page setup; the Letter
        // portrait test relies on that.
        ASSERT_TRUE(doc->saveAsPath(bare));
        auto layout = std::dynamic_pointer_cast<wkspLayoutView>(doc->layoutView());
        ASSERT_TRUE(layout);
        // Letter landscape is 792 by 612 points, the page size the first test expects for every
        // printed side.
        const QPageLayout setup(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18),
                                QPageLayout::Point);
        // The page setup is stored as text in the saved printer settings, and that text is what
        // the console reads back from the file.
        layout->printerSettingsSaved->text = viewPrinting::pageLayoutText(setup);
        // With covers and six story pages, the layout command is expected to total 8 pages on 3
        // sheets.
        layout->infoLayout->pagesBySheet = 2;
        layout->infoLayout->rectoVerso = true;
        layout->infoLayout->withCover = layout->infoLayout->withBack = true;
        ASSERT_TRUE(doc->saveAsPath(project));
    }
    void TearDown() override {
        wkspDocument::setSheetReader({});
        dialogs::installQtDialogs();
    }
    // Calls the console directly in this process with string-backed streams, so code, output and
    // errors can be checked without starting a program.
    Result run(const QStringList &args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = devConsole::run(args, o, e);
        return {code, out, err};
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

// Tests that read words out of a PDF are skipped, or partly skipped, when pdftotext is not on the
// PATH.
bool hasPoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The words of one half of a side ("left" or "right"), in reading order.
QString half(const pdfReading::page &p, bool left) {
    // A word belongs to the left half when its box centre lies strictly left of the middle. On a
    // 792-point side, a word centred at x = 396 counts as right.
    QStringList words;
    for (const auto &w : p.words)
        if ((w.box.center().x() < p.size.width() / 2) == left) words << w.text;
    return words.join(' ');
}
} // namespace

TEST_F(BookletConsole, AllFrontsOrBacksPrintTheirSidesWithTheRightPagesOnEachHalf) {
    PIM_NEEDS_TOOL(hasPoppler(), "pdftotext is not installed (poppler-utils)");
    // Half values: a positive number is the story page that must appear there, -1 a half that must
    // be blank, and 0 a half left unchecked because the cover sheet is tested below. The fronts
    // are sides 0, 1 and 3 of the full run; the backs are sides 2 and 4.
    struct Case {
        const char *option;
        // each printed side: the left half's and the right half's page number, 0 for a cover half
        std::vector<std::pair<int, int>> sides;
    } cases[] = {
        {nullptr, {{0, 0}, {4, 1}, {2, 3}, {-1, 5}, {6, -1}}},
        {"--fronts", {{0, 0}, {4, 1}, {-1, 5}}},
        {"--backs", {{2, 3}, {6, -1}}},
    };
    for (const auto &c : cases) {
        // The option is appended to the file name, so each case writes its own PDF ("out.pdf",
        // "out--fronts.pdf", "out--backs.pdf").
        const QString pdf = path(QString("out%1.pdf").arg(c.option ? c.option : ""));
        QStringList args{"booklet", project, pdf};
        if (c.option) args << c.option;
        const Result r = run(args);
        ASSERT_EQ(r.code, 0) << c.option << r.err.toStdString();
        // Only the backs run is expected to tell the user to turn over the remaining sheets; the
        // other two must not say it.
        EXPECT_EQ(r.err.contains("turn over the remaining sheets"), QString(c.option ? c.option : "") == "--backs")
            << r.err.toStdString();
        const auto pages = pdfReading::words(pdf);
        // One PDF page per printed side, so the full run has five pages, fronts three and backs
        // two.
        ASSERT_EQ(pages.size(), qsizetype(c.sides.size())) << c.option;
        for (size_t s = 0; s < c.sides.size(); ++s) {
            const auto &p = pages[qsizetype(s)];
            EXPECT_NEAR(p.size.width(), 792, 1);
            EXPECT_NEAR(p.size.height(), 612, 1);
            for (const bool left : {true, false}) {
                const int book = left ? c.sides[s].first : c.sides[s].second;
                const QString words = half(p, left);
                if (book > 0) {
                    // The half must hold both the page's opening word and its page number as a
                    // word of its own. For the (4|1) side, the left half needs "Delta" and "4".
                    EXPECT_TRUE(words.contains(openings[book - 1])) << c.option << " side " << s << ": " << words.toStdString();
                    EXPECT_TRUE(words.split(' ').contains(QString::number(book))) << words.toStdString();
                } else if (book < 0) {
                    EXPECT_TRUE(words.isEmpty()) << c.option << " side " << s << ": " << words.toStdString();
                }
            }
        }
        // The cover sheet: the back cover on the left, the cover with its title on the right.
        if (!c.option || QString(c.option) == "--fronts") {
            // The right half of the cover sheet shows the title "The Sea" and the name from the
            // sheet reader written in capitals.
            EXPECT_TRUE(half(pages[0], false).contains("Sea")) << half(pages[0], false).toStdString();
            EXPECT_TRUE(half(pages[0], false).contains("ZOE"));
        }
    }
}

// bare.pim has no saved page setup, so the console falls back to Letter portrait and says so on
// the error stream. The message is checked always; the PDF only when pdftotext exists, expecting
// six pages 612 points wide.
TEST_F(BookletConsole, WithoutAPageSetupLetterPortraitIsUsedAndSaid) {
    const QString pdf = path("bare.pdf");
    const Result r = run({"booklet", bare, pdf});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("US Letter portrait")) << r.err.toStdString();
    if (hasPoppler()) {
        const auto pages = pdfReading::words(pdf);
        ASSERT_EQ(pages.size(), 6);
        EXPECT_NEAR(pages[0].size.width(), 612, 1);
    }
}

TEST_F(BookletConsole, NothingToPrintLeavesNoFileAndWrongArgumentsSayHow) {
    // One side per sheet prints every side whatever the choice; with nothing laid out there is nothing.
    const Result none = run({"booklet", path("missing.pim"), path("x.pdf")});
    // A story that cannot be read answers 1 and must not leave an output file behind.
    EXPECT_EQ(none.code, 1);
    EXPECT_FALSE(QFile::exists(path("x.pdf")));
    // A missing output path and an unknown option are usage errors, answered with 2.
    EXPECT_EQ(run({"booklet", project}).code, 2);
    EXPECT_EQ(run({"booklet", project, path("x.pdf"), "--sideways"}).code, 2);
}

// Each side is printed as "(left|right)" with "-" for a blank half, and sides are numbered from 1.
// Side 2 is the (4|1) side and side 5 the (6|-) side of the first test.
TEST_F(BookletConsole, TheLayoutAsTextEndsWithTheTotals) {
    const Result r = run({"layout", project});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("side 2: (4|1)")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("side 5: (6|-)")) << r.out.toStdString();
    EXPECT_TRUE(r.out.trimmed().endsWith("Total: 8 pages, 3 sheets")) << r.out.toStdString();
}
