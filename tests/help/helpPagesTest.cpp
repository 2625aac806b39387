// The help pages compiled into the program, in both languages: every page there, readable, linked and
// reachable from the index, with the same links in English and French and French typography.
#include <gtest/gtest.h>

#include <QSet>

#include "base/globWksp.h"
#include "help/helpSource.h"

namespace {

using helpSource::Page;

// Checks the help pages compiled into the program: that the map holds exactly the expected 79
// codes, and that each code reads without problems in English and French. The suite setup reads
// every page once into one map per language, and each test then walks those maps: titles and
// styles, parent pages, links that lead to a page or a PDF, identical page links in both
// languages, reachability from the index page, and the typography of every paragraph. A few tests
// call helpSource directly to check lookup by lower-case code, out-of-range languages and unknown
// codes.
const char *languageName(int language) { return language == 1 ? "French" : "English"; }

// The 79 codes Tadou’s pages answer to.
QStringList expectedCodes() {
    // Builds the codes independently of helpSource, so the map is compared with a fixed list and
    // not with itself.
    QStringList codes;
    // Counts of T pages per stage 0 to 6, 60 in all; with I00, the eight I0- codes, the six
    // IG/IL/IS codes and the four PI codes that makes 79.
    const int lastOfStage[] = {3, 28, 11, 8, 5, 3, 2};
    for (int stage = 0; stage <= 6; ++stage)
        for (int n = 1; n <= lastOfStage[stage]; ++n)
            codes.append(QString("T%1-%2").arg(stage).arg(n, 2, 10, QChar('0')));
    codes.append("I00");
    for (int n = 0; n <= 7; ++n)
        codes.append(QString("I0-%1").arg(n));
    codes << "IG-1"
          << "IG-2"
          << "IG-3"
          << "IL-1"
          << "IL-2"
          << "IS-1";
    for (int n = 0; n <= 3; ++n)
        codes.append(QString("PI-%1").arg(n));
    return codes;
}

// Joins the runs' text and drops their link destinations, giving the words a reader sees.
QString paragraphText(const helpSource::Paragraph &paragraph) {
    QString text;
    for (const auto &run : paragraph.runs)
        text += run.text;
    return text;
}

// Only runs with a destination count; a page linking twice to one code yields it once.
QSet<QString> pageLinks(const Page &page) {
    QSet<QString> links;
    for (const auto &paragraph : page.paragraphs)
        for (const auto &run : paragraph.runs)
            if (!run.dest.isEmpty()) links.insert(run.dest);
    return links;
}

class HelpPages : public ::testing::Test {
protected:
    // A page that fails to read is left out of the map, which the 79-page check then reports; its
    // problems are still collected for that language.
    static void SetUpTestSuite() {
        for (int language = 0; language <= 1; ++language)
            for (const QString &code : helpSource::codes()) {
                QStringList problems;
                const auto page = helpSource::page(code, language, &problems);
                if (page) pages[language].insert(code, *page);
                for (const QString &problem : problems)
                    readingProblems[language].append(problem);
            }
    }
    static inline QHash<QString, Page> pages[2];
    static inline QStringList readingProblems[2];
};

TEST_F(HelpPages, TheMapHoldsTheSeventyNineCodesWithoutProblems) {
    EXPECT_TRUE(helpSource::mapProblems().isEmpty()) << helpSource::mapProblems().join("\n").toStdString();
    const QStringList codes = helpSource::codes();
    EXPECT_EQ(codes.size(), 79);
    const QStringList expected = expectedCodes();
    ASSERT_EQ(expected.size(), 79);
    // Compared as sets so order is ignored; the size checks above catch duplicates a set would
    // hide.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()), QSet<QString>(expected.begin(), expected.end()));
}

TEST_F(HelpPages, EveryPageReadsWithoutProblemsInBothLanguages) {
    for (int language = 0; language <= 1; ++language) {
        EXPECT_TRUE(readingProblems[language].isEmpty())
            << languageName(language) << ":\n"
            << readingProblems[language].join("\n").toStdString();
        EXPECT_EQ(pages[language].size(), 79) << languageName(language);
    }
}

TEST_F(HelpPages, EveryPageHasATitleTextKnownStylesAndAnExistingParent) {
    const QStringList &styles = helpSource::styleNames();
    for (int language = 0; language <= 1; ++language)
        for (const Page &page : std::as_const(pages[language])) {
            const std::string where = page.code.toStdString() + " (" + languageName(language) + ")";
            EXPECT_FALSE(page.title.trimmed().isEmpty()) << where;
            ASSERT_FALSE(page.paragraphs.empty()) << where;
            // The first paragraph must read exactly as the page title.
            EXPECT_EQ(paragraphText(page.paragraphs.front()), page.title)
                << where << ": title paragraph first";
            bool hasBody = false;
            // Starts at 1 because the title paragraph is not checked against the style list;
            // hasBody needs at least one later paragraph with non-blank text.
            for (size_t i = 1; i < page.paragraphs.size(); ++i) {
                EXPECT_TRUE(styles.contains(page.paragraphs[i].style))
                    << where << ": " << page.paragraphs[i].style.toStdString();
                hasBody = hasBody || !paragraphText(page.paragraphs[i]).trimmed().isEmpty();
            }
            EXPECT_TRUE(hasBody) << where << ": the page says nothing";
            // Only the index page has no parent; every other parent must be a page read in the
            // same language.
            if (page.code == helpSource::indexCode) {
                EXPECT_TRUE(page.parent.isEmpty()) << where;
            } else {
                EXPECT_TRUE(pages[language].contains(page.parent))
                    << where << ": parent " << page.parent.toStdString();
            }
        }
}

TEST_F(HelpPages, EveryLinkLeadsToAPageOrAPdfGuideAndBothLanguagesLinkAlike) {
    for (int language = 0; language <= 1; ++language)
        for (const Page &page : std::as_const(pages[language]))
            for (const QString &dest : pageLinks(page)) {
                // A link is valid if it names a PDF by prefix and .pdf ending, or a code read in
                // that language.
                const bool pdf = dest.startsWith(helpSource::pdfPrefix) && dest.endsWith(".pdf");
                EXPECT_TRUE(pdf || pages[language].contains(dest))
                    << page.code.toStdString() << " (" << languageName(language) << ") links to "
                    << dest.toStdString();
            }
    // PDF links are left out of the comparison because their file names are translated, as the
    // user guide name in a later test is.
    for (const Page &page : std::as_const(pages[0])) {
        QSet<QString> english, french;
        for (const QString &dest : pageLinks(page))
            if (!dest.startsWith(helpSource::pdfPrefix)) english.insert(dest);
        // value() returns an empty Page for a code missing in French, which then has no links to
        // compare.
        for (const QString &dest : pageLinks(pages[1].value(page.code)))
            if (!dest.startsWith(helpSource::pdfPrefix)) french.insert(dest);
        EXPECT_EQ(english, french) << page.code.toStdString() << ": English and French link to other pages";
    }
}

TEST_F(HelpPages, EveryPageIsReachableFromTheIndexAndListedByAnIndexPage) {
    for (int language = 0; language <= 1; ++language) {
        QSet<QString> reached = {helpSource::indexCode};
        QStringList toVisit = {helpSource::indexCode};
        QSet<QString> listed;
        // takeLast makes this a depth-first walk; only links to pages that exist are followed, so
        // PDF destinations are never visited.
        while (!toVisit.isEmpty()) {
            const QString code = toVisit.takeLast();
            const QSet<QString> links = pageLinks(pages[language].value(code));
            // Links found on the index page or on any I0- page count as listed.
            if (code == helpSource::indexCode || code.startsWith("I0-")) listed.unite(links);
            for (const QString &dest : links)
                if (!reached.contains(dest) && pages[language].contains(dest)) {
                    reached.insert(dest);
                    toVisit.append(dest);
                }
        }
        for (const QString &code : helpSource::codes()) {
            EXPECT_TRUE(reached.contains(code))
                << code.toStdString() << " (" << languageName(language) << ") unreachable";
            // The index page itself needs no listing, only to be reached.
            if (code != helpSource::indexCode) {
                EXPECT_TRUE(listed.contains(code))
                    << code.toStdString() << " (" << languageName(language) << ") in no index page";
            }
        }
    }
}

TEST_F(HelpPages, StagePagesBelongToTheirStageAndTheAssistantsPagesAreWhereItLooks) {
    for (const Page &page : std::as_const(pages[0]))
        if (page.code.startsWith('T')) {
            // The group must equal the stage digit: "T1-10" gives mid(1, 1) = "1", so group 1.
            EXPECT_EQ(page.group, page.code.mid(1, 1).toInt()) << page.code.toStdString();
        }
    // A lower-case code is looked up and returned in capitals.
    const auto fairytale = helpSource::page("t1-10", 0);
    ASSERT_TRUE(fairytale);
    EXPECT_EQ(fairytale->code, "T1-10");
    EXPECT_EQ(fairytale->parent, "T1-09");
    EXPECT_EQ(fairytale->title, "Fairytale");
    EXPECT_EQ(helpSource::page("T1-10", 1)->title, QString::fromUtf8("Conte de fées"));
    EXPECT_EQ(helpSource::page("T1-10", 7)->title, QString::fromUtf8("Conte de fées"))
        << "languages above 1 read as French";
    EXPECT_EQ(helpSource::page("T1-10", -1)->title, "Fairytale") << "languages below 0 read as English";
    EXPECT_EQ(helpSource::page("I00", 0)->paragraphs.front().style, "bulle TITRE-INDEX");
    EXPECT_EQ(helpSource::page("T1-10", 0)->paragraphs.front().style, "bulle TITRE");
    EXPECT_FALSE(helpSource::page("T9-99", 0));
    EXPECT_FALSE(helpSource::page("", 0));
}

TEST_F(HelpPages, TheUsersGuideLinkNamesTheGuideOfTheHelpMenu) {
    // This suite does not load the dictionary in its setup, so this test loads it itself.
    ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    for (int language = 0; language <= 1; ++language) {
        // The expected link is pdfPrefix followed by the translated guide file name from the
        // dictionary.
        const QString guide = helpSource::pdfPrefix + globWksp::MU("UserGuidePDF", language);
        EXPECT_TRUE(pageLinks(pages[language].value("PI-1")).contains(guide))
            << languageName(language) << ": " << guide.toStdString();
    }
}

// French: a no-break space before : ; ! ? and » and after «; both languages: the typographic apostrophe.
QStringList typographyFaults(const QString &text, bool french) {
    QStringList faults;
    const auto around = [&text](qsizetype i) {
        // Shows 16 characters starting 12 before i, clamped at 0: for i = 5 that is mid(0, 16), so
        // the faulty character is in view.
        return "\"" + text.mid(qMax<qsizetype>(0, i - 12), 16) + "\"";
    };
    // Both the no-break space and the narrow no-break space are accepted.
    const auto isNoBreak = [](QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Straight single and double quotes are rejected in both languages.
        if (c == u'\'' || c == u'"') faults.append("straight quote in " + around(i));
        if (!french) continue;
        if (QStringLiteral(":;!?»").contains(c)) {
            // Two cases are allowed without a space: the one program name that ends in "!", and a
            // mark right after ! or ?, as in "?!".
            const bool programName = c == u'!' && text.mid(i - 3, 4) == "Pim!";
            const bool afterMark = i > 0 && QStringLiteral("!?").contains(text.at(i - 1));
            if (!programName && !afterMark && (i == 0 || !isNoBreak(text.at(i - 1))))
                faults.append(QString("no no-break space before ") + c + " in " + around(i));
        }
        // « at the very end of the text is flagged, since nothing follows it.
        if (c == u'«' && (i + 1 >= text.size() || !isNoBreak(text.at(i + 1))))
            faults.append("no no-break space after « in " + around(i));
    }
    return faults;
}

TEST_F(HelpPages, TextsFollowTheTypographyOfTheirLanguage) {
    for (int language = 0; language <= 1; ++language)
        for (const Page &page : std::as_const(pages[language]))
            for (const auto &paragraph : page.paragraphs) {
                // Each paragraph is checked on its own so the message names the page the problem
                // is on.
                const QStringList faults = typographyFaults(paragraphText(paragraph), language == 1);
                EXPECT_TRUE(faults.isEmpty()) << page.code.toStdString() << " (" << languageName(language)
                                              << "): " << faults.join("; ").toStdString();
            }
}

} // namespace
