// The help page reader: paragraphs, styles and links of a page text, and what it does with damaged markup.
#include <gtest/gtest.h>

#include "help/helpSource.h"

namespace {

// Feeds small page texts and map files to helpSource's readers and compares the paragraphs, runs,
// entries and problem messages they return with tables of expected results. Each table row names
// its case so a failure points at it; a row with an empty problem expects none, otherwise exactly
// one problem holding that text. The titles map stands in the page list for readParagraphs: only
// its two codes are known pages, and their titles fill links given without words.
const QHash<QString, QString> titles = {{"T1-10", "Fairytale"}, {"T1-11", "Adventure story"}};

// A paragraph written compactly: the style tag, then its runs as text or "text->DEST".
struct Expected {
    // Written without the "bulle " prefix; the test adds it before comparing.
    QString style;
    QStringList runs;
};

QString describe(const helpSource::Run &run) {
    // Plain runs show as their text, links as "text->DEST", so a whole paragraph compares as a
    // list of strings.
    return run.dest.isEmpty() ? run.text : run.text + "->" + run.dest;
}

struct ReadCase {
    const char *name;
    QString source;
    std::vector<Expected> paragraphs;
    // Only a substring is compared, so the exact wording of the message can change.
    QString problem; // empty: none expected; otherwise a part of the only problem reported
};

// Each source shows one reading rule: tags and codes ignore case but come back canonical ("listec"
// gives LISTEc, t1-11 gives T1-11); lines starting with blanks join the previous paragraph with
// one space and \r is dropped; damaged or unknown markup keeps the reader's words as text with one
// problem, and a line with an unknown style becomes a TEXTE paragraph holding the whole line.
const ReadCase readCases[] = {
    {"plain and link runs",
     "TEXTE Read about [[T1-10|fairy tales]] first!",
     {{"TEXTE", {"Read about ", "fairy tales->T1-10", " first!"}}},
     {}},
    {"a link without words shows the page title", "LISTE [[T1-10]]", {{"LISTE", {"Fairytale->T1-10"}}}, {}},
    {"codes and style tags ignore letter case", "listec [[t1-11|go]]", {{"LISTEc", {"go->T1-11"}}}, {}},
    {"comments and blank lines are skipped, blank-led lines continue",
     "# about this page\n\nTEXTE one\n   two\r\nRETRAIT2 three\n",
     {{"TEXTE", {"one two"}}, {"RETRAIT2", {"three"}}},
     {}},
    {"a tab may follow the style", "LISTE2\tindented", {{"LISTE2", {"indented"}}}, {}},
    {"a PDF guide link",
     "TEXTE [[pdf:My guide.pdf|the guide]]",
     {{"TEXTE", {"the guide->pdf:My guide.pdf"}}},
     {}},
    {"the large empty line holds no text",
     "GRDLIGNVID\nTITLIGNVID Next",
     {{"GRDLIGNVID", {}}, {"TITLIGNVID", {"Next"}}},
     {}},
    {"an unclosed link stays as text",
     "TEXTE see [[T1-10|fairy tales",
     {{"TEXTE", {"see [[T1-10|fairy tales"}}},
     "unclosed"},
    {"a link opened inside a link",
     "TEXTE [[T1-10|a [[T1-11|b]] c",
     {{"TEXTE", {"[[T1-10|a ", "b->T1-11", " c"}}},
     "inside a link"},
    {"a link to an unknown page keeps its words",
     "TEXTE go [[X9|there]]",
     {{"TEXTE", {"go there"}}},
     "unknown page X9"},
    {"a link without a page code", "TEXTE [[|nowhere]]", {{"TEXTE", {"nowhere"}}}, "without a page code"},
    {"a link with an empty text shows the title",
     "TEXTE [[T1-10|]]",
     {{"TEXTE", {"Fairytale->T1-10"}}},
     "without words"},
    {"a closing mark without opening", "TEXTE oops]] here", {{"TEXTE", {"oops]] here"}}}, "without"},
    {"a PDF link needs a .pdf name", "TEXTE [[pdf:guide|read]]", {{"TEXTE", {"read"}}}, "PDF link"},
    {"an unknown style keeps the whole line as text",
     "LISTE3 an item",
     {{"TEXTE", {"LISTE3 an item"}}},
     "unknown style LISTE3"},
    {"a paragraph without text is left out", "TEXTE\nLISTE item", {{"LISTE", {"item"}}}, "empty paragraph"},
    {"text on the large empty line is reported", "GRDLIGNVID words", {{"GRDLIGNVID", {}}}, "GRDLIGNVID"},
    {"a continuation before any paragraph", "  lonely words", {{"TEXTE", {"lonely words"}}}, "continuation"},
};

TEST(HelpPageReading, ReadsParagraphsAndLinksAndKeepsDamagedMarkupAsText) {
    for (const auto &c : readCases) {
        QStringList problems;
        const auto paragraphs = helpSource::readParagraphs(c.source, "page.txt", titles, &problems);
        ASSERT_EQ(paragraphs.size(), c.paragraphs.size()) << c.name;
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            // The reader returns full style names, which are the tag with "bulle " in front.
            EXPECT_EQ(paragraphs[i].style, "bulle " + c.paragraphs[i].style) << c.name;
            QStringList runs;
            for (const auto &run : paragraphs[i].runs)
                runs.append(describe(run));
            EXPECT_EQ(runs, c.paragraphs[i].runs) << c.name;
        }
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join(" / ").toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join(" / ").toStdString();
            EXPECT_TRUE(problems[0].contains(c.problem)) << c.name << ": " << problems[0].toStdString();
            // Every problem must start with the file name given to the reader.
            EXPECT_TRUE(problems[0].startsWith("page.txt:")) << c.name << ": names the file and line";
        }
    }
}

TEST(HelpPageReading, AProblemNamesItsLine) {
    QStringList problems;
    helpSource::readParagraphs("# comment\nTEXTE fine\n\nTEXTE [[T1-10|broken\n", "fr/T1-09.txt", titles,
                               &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith("fr/T1-09.txt:4: ")) << problems[0].toStdString();
}

TEST(HelpPageReading, TheElevenStylesAnswerToTheirTags) {
    const QStringList &names = helpSource::styleNames();
    // There are eleven styles, "bulle TITRE" first.
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(names.first(), "bulle TITRE");
    for (const QString &name : names)
        EXPECT_EQ(helpSource::styleForTag(name.mid(6)), name);
    EXPECT_EQ(helpSource::styleForTag("titre-index"), "bulle TITRE-INDEX");
    // A hyphen and a space are not interchangeable in a tag, and an empty tag yields an empty
    // style.
    EXPECT_TRUE(helpSource::styleForTag("TITRE INDEX").isEmpty());
    EXPECT_TRUE(helpSource::styleForTag("").isEmpty());
}

struct MapCase {
    const char *name;
    QString source;
    size_t entries;
    QString problem;
};

// Rows are tab-separated: code, parent, group number, English title, French title. entries is how
// many rows are kept: a duplicate code (matched without case) or a malformed row is dropped, while
// an unknown parent, a missing parent, a page that is its own parent or no index page still keeps
// the row and reports it.
const MapCase mapCases[] = {
    {"a good map", "# c\nI00\t\t8\tIndex\tIndex\nT1-10\tI00\t1\tFairytale\tConte de fées\n", 2, {}},
    {"a row without five columns", "I00\t\t8\tIndex\tIndex\nT1-10\tI00\t1\tFairytale\n", 1, "expected code"},
    {"a code given twice", "I00\t\t8\tIndex\tIndex\ni00\t\t8\tAgain\tEncore\n", 1, "already on line 1"},
    {"an unknown parent", "I00\t\t8\tIndex\tIndex\nT1-10\tT1-09\t1\tFairytale\tConte\n", 2,
     "unknown parent T1-09"},
    {"a page without parent", "I00\t\t8\tIndex\tIndex\nT1-10\t\t1\tFairytale\tConte\n", 2, "no parent"},
    {"a group that is not a number", "I00\t\tindex\tIndex\tIndex\n", 1, "not a number"},
    {"a missing title", "I00\t\t8\tIndex\t\n", 1, "title is missing"},
    {"a page that is its own parent", "I00\t\t8\tIndex\tIndex\nT1-10\tT1-10\t1\tF\tC\n", 2, "circle"},
    {"no index page", "T1-10\tT1-10\t1\tFairytale\tConte\n", 1, "no index page"},
};

TEST(HelpPageMap, ReadsRowsAndReportsBadOnes) {
    for (const auto &c : mapCases) {
        QStringList problems;
        // Each bad map must give exactly one problem holding the expected words.
        const auto entries = helpSource::readMap(c.source, "map.tsv", &problems);
        EXPECT_EQ(entries.size(), c.entries) << c.name;
        if (c.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join(" / ").toStdString();
        } else {
            ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join(" / ").toStdString();
            EXPECT_TRUE(problems[0].contains(c.problem)) << c.name << ": " << problems[0].toStdString();
        }
    }
}

TEST(HelpPageMap, CodesAreKeptInCapitals) {
    const auto entries =
        helpSource::readMap("i00\t\t8\tIndex\tIndex\nt1-10\ti00\t1\tFairytale\tConte\n", "m", nullptr);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].code, "T1-10");
    EXPECT_EQ(entries[1].parent, "I00");
    EXPECT_EQ(entries[1].title[1], "Conte");
}

} // namespace
