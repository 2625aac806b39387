// The user guide as a reader gets it: read back by poppler's tools, as a PDF viewer reads it.
#include <gtest/gtest.h>

#include "base/globWksp.h"
#include "help/helpGuide.h"
#include "help/helpSource.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Writes the English and French user guides once into a temporary folder, then checks them as a
// reader sees them by running poppler's pdfinfo, pdftotext and pdftohtml and searching their
// output. Each guide's page count, title metadata, help titles, footer page numbers and contents
// links are compared with helpSource's pages and the translation dictionary. Two further tests
// write the checklist and planning sheets that pages PI-3 and PI-2 link to, then check their text.
// Shared state is static and set once before any test, and a guide that fails to write keeps its
// page count of -1, so the first three tests stop on it and print the reason.
QString tool(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    // A timeout of -1 waits as long as the tool runs; only standard output is returned, so stderr
    // and the exit status are ignored and a tool that cannot start yields an empty string.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// On one line, ligatures ("ﬁ") as their letters, as a reader's search finds them.
QString oneLine(const QString &text) {
    // Runs of whitespace, line breaks included, become one space, so a title that pdftotext wraps
    // across lines still matches the same title passed through this function.
    return text.normalized(QString::NormalizationForm_KC).replace(QRegularExpression("\\s+"), " ");
}

// Both guides, written once for every test.
class HelpGuide : public ::testing::Test {
protected:
    // Runs once before the suite; the dictionary must load first because the guide's text comes
    // from it, and a failing ASSERT here returns early, leaving both page counts at -1.
    static void SetUpTestSuite() {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        for (int language = 0; language <= 1; ++language) {
            path[language] = folder->filePath(helpGuide::fileName(language));
            // write returns the number of pages written and puts the reason for a failure in why.
            pages[language] = helpGuide::write(path[language], language, &why[language]);
        }
    }
    // Created at static initialisation and kept for the whole run, so every path stays valid
    // across tests and the checklist and sheets land beside the guides.
    static inline std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
    static inline QString path[2], why[2];
    // -1 marks a guide not yet written, which the tests' greater-than-zero checks reject.
    static inline int pages[2] = {-1, -1};
};

// Language 0 is English and any other value French, matching the loops that run over 0 and 1.
const char *languageName(int language) { return language ? "French" : "English"; }

} // namespace

TEST_F(HelpGuide, EveryPageTitleIsInTheContentsAndOnItsPageInTheGuidesLanguage) {
    for (int language = 0; language <= 1; ++language) {
        // An ASSERT failure ends the whole test, so if English fails French is not checked.
        ASSERT_GT(pages[language], 0) << why[language].toStdString();
        const QString info = tool("pdfinfo", {path[language]});
        // The page count pdfinfo reads must equal the count the writer returned, and the title
        // metadata must be the translated guide title.
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages[language]))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+" + globWksp::MU("guideTitle", language) + "\\n")))
            << info.toStdString();
        const QString text = oneLine(tool("pdftotext", {"-enc", "UTF-8", path[language], "-"}));
        EXPECT_TRUE(text.contains(globWksp::MU("guideTitle", language))) << languageName(language);
        // The other language's guide title must not appear anywhere, which catches a guide built
        // with text from the wrong language.
        EXPECT_FALSE(text.contains(globWksp::MU("guideTitle", 1 - language))) << languageName(language);
        for (const QString &code : helpSource::codes()) {
            const QString title = oneLine(helpSource::entry(code)->title[language]);
            // Two occurrences are the least allowed: one in the contents and one heading on the
            // entry's own page.
            EXPECT_GE(text.count(title), 2) << languageName(language) << " " << code.toStdString() << " "
                                            << title.toStdString() << ": in the contents and on its page";
        }
    }
}

TEST_F(HelpGuide, EveryPageAfterTheCoverShowsItsNumberAtTheFoot) {
    for (int language = 0; language <= 1; ++language) {
        // Integer division: with 79 codes, 79 / 4 is 19, so the guide needs at least 20 pages.
        ASSERT_GT(pages[language], helpSource::codes().size() / 4) << why[language].toStdString();
        const QStringList sheets = tool("pdftotext", {"-layout", "-enc", "UTF-8", path[language], "-"})
                                       .split(QChar('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(sheets.size(), pages[language]);
        // Starts at index 1 to skip the cover; sheets are indexed from 0 and pages from 1, so
        // sheets[1] must end with the line "2".
        for (int i = 1; i < sheets.size(); ++i)
            EXPECT_EQ(sheets[i].trimmed().split('\n').last().trimmed(), QString::number(i + 1))
                << languageName(language) << " page " << i + 1;
    }
}

TEST_F(HelpGuide, TheContentsAndThePagesLinksJumpToThePageTheyName) {
    // Only the French guide is checked here.
    const int language = 1;
    ASSERT_GT(pages[language], 0) << why[language].toStdString();
    // -i leaves out images and -q silences messages; the whole XML is NFKC-folded so its text
    // compares with titles passed through oneLine.
    const QString xml =
        tool("pdftohtml", {"-xml", "-i", "-q", "-stdout", path[language]}).normalized(QString::NormalizationForm_KC);
    // The text of every page, by number.
    QHash<int, QString> onPage;
    // Non-greedy with dot matching newlines, each match spans one whole page element: group 1 is
    // its number, group 2 its content.
    static const QRegularExpression pageRe("<page number=\"(\\d+)\"(.*?)</page>",
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = pageRe.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        // Tags are stripped so only the page's visible words remain for the title search.
        onPage[m.captured(1).toInt()] = oneLine(QString(m.captured(2)).remove(QRegularExpression("<[^>]*>")));
    }
    ASSERT_EQ(onPage.size(), pages[language]);
    // The contents: every title a link to the page where that title stands.
    int checked = 0;
    for (const QString &code : helpSource::codes()) {
        const QString title = oneLine(helpSource::entry(code)->title[language]);
        // The title is HTML-escaped as pdftohtml writes it, for example & as &amp;, then
        // regex-escaped; the first matching anchor is used and its #N gives the target page.
        const auto m = QRegularExpression("<a href=\"[^\"]*#(\\d+)\">" + QRegularExpression::escape(title.toHtmlEscaped()) + "</a>")
                           .match(xml);
        if (!m.hasMatch()) {
            ADD_FAILURE() << code.toStdString() << ": no link in the contents";
            continue;
        }
        const int target = m.captured(1).toInt();
        // No contents entry may point at page 1 or 2.
        EXPECT_GT(target, 2) << code.toStdString();
        EXPECT_TRUE(onPage.value(target).contains(title))
            << code.toStdString() << " leads to page " << target;
        ++checked;
    }
    EXPECT_EQ(checked, helpSource::codes().size());
    // Inside the pages too: the index page's links and the guide named by the PDF page.
    EXPECT_GT(xml.count(QRegularExpression("<a href=\"[^\"]*#\\d+\">")), 2 * checked);
    // A href ending in #1 points at the cover.
    const QRegularExpression toTheCover(QStringLiteral("<a href=\"[^\"]*#1\">"));
    EXPECT_TRUE(xml.contains(toTheCover)) << "the guide's own page opens the guide at its cover";
}

namespace {
// The PDF a help page links to, in a language.
QString guideLinkedBy(const QString &code, int language) {
    // Returns the file name after pdfPrefix from the first run that links to a PDF, or an empty
    // string when the page has none.
    const auto page = helpSource::page(code, language);
    for (const auto &paragraph : page->paragraphs)
        for (const auto &run : paragraph.runs)
            if (run.dest.startsWith(helpSource::pdfPrefix)) return run.dest.mid(helpSource::pdfPrefix.size());
    return {};
}
// Keeps fields 0 to count - 1, so with count 4 it returns the first four space-separated words
// after whitespace is collapsed.
QString firstWords(const QString &text, int count) { return oneLine(text).section(' ', 0, count - 1); }
} // namespace

TEST_F(HelpGuide, TheChecklistHoldsEveryItemToTickOfTheRevisingAndEditingPages) {
    for (int language = 0; language <= 1; ++language) {
        const QString name = guideLinkedBy("PI-3", language);
        // The name the helpGuide code gives the checklist must equal the file the PI-3 help page
        // links to, in each language.
        ASSERT_EQ(helpGuide::checklistName(language), name);
        const QString file = folder->filePath(name);
        QString problem;
        const int sheets = helpGuide::writeChecklist(file, language, &problem);
        ASSERT_GE(sheets, 1) << problem.toStdString();
        EXPECT_TRUE(tool("pdfinfo", {file}).contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(sheets))));
        const QString text = oneLine(tool("pdftotext", {"-enc", "UTF-8", file, "-"}));
        EXPECT_TRUE(text.contains(oneLine(helpSource::entry("PI-3")->title[language])));
        int items = 0;
        // Only paragraphs styled "bulle LISTEc" on these two pages count as items to tick; the
        // first four words of each must appear in the checklist, and items restarts at zero for
        // each language.
        for (const QString &code : {QString("T3-01"), QString("T4-04")}) {
            const auto page = helpSource::page(code, language);
            for (const auto &paragraph : page->paragraphs) {
                if (paragraph.style != "bulle LISTEc") continue;
                QString item;
                for (const auto &run : paragraph.runs)
                    item += run.text;
                EXPECT_TRUE(text.contains(firstWords(item, 4))) << languageName(language) << ": " << item.toStdString();
                ++items;
            }
        }
        // More than 8 items over both pages guards against the loop passing because it found
        // almost nothing.
        EXPECT_GT(items, 8);
    }
}

TEST_F(HelpGuide, ThePlanningSheetsAreACharacterAPlaceAndTheFiveStagesOfTheStoryline) {
    for (int language = 0; language <= 1; ++language) {
        const QString name = guideLinkedBy("PI-2", language);
        ASSERT_EQ(helpGuide::planningSheetsName(language), name);
        const QString file = folder->filePath(name);
        QString problem;
        // Exactly three sheets must be written, and pdfinfo must agree.
        ASSERT_EQ(helpGuide::writePlanningSheets(file, language, &problem), 3) << problem.toStdString();
        EXPECT_TRUE(tool("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+3\\n")));
        const QString text = oneLine(tool("pdftotext", {"-enc", "UTF-8", file, "-"}));
        // The three sheet headings and the five storyline stage texts, each taken from the
        // dictionary in the sheet's language, must all appear.
        for (const char *key : {"sheetCharacter", "sheetPlace", "sheetStoryline", "storyline01", "storyline02",
                                "storyline03", "storyline04", "storyline05"})
            EXPECT_TRUE(text.contains(oneLine(globWksp::MU(key, language))))
                << languageName(language) << " " << key;
    }
}
