// The linking-words tables: the compiled table's content in both languages, and the reader on
// small tables made here.
#include "workspace/linking/linkingWordsTable.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct LanguageCounts {
    int language;
    const char *name;
    std::vector<int> words; // per section
};
const LanguageCounts languages[] = {
    {0, "English", {12, 9, 12, 10, 11, 12, 11, 12, 12, 12, 11, 12}},
    {1, "French", {12, 9, 12, 9, 11, 12, 11, 12, 12, 12, 10, 12}},
};

// Builds the label for a failure message from the language name, the section index and an optional
// word; with no word the label ends in a space, as in "English section 3 ".
QString where(const LanguageCounts &l, size_t section, const QString &word = {}) {
    return QString("%1 section %2 %3").arg(l.name).arg(section).arg(word);
}

// The example must use the word as a whole word (each half of a two-part word such as "If…then"),
// whatever its case and whichever apostrophe it is written with.
bool usesWord(const QString &example, const QString &word) {
    // The lambda takes its string by value, so only its own copy has each U+2019 curly apostrophe
    // replaced by a straight one. This is how "D’où" matches "d'où".
    auto plain = [](QString s) { return s.replace(QChar(0x2019), u'\''); };
    const QString text = plain(example);
    // Splitting on U+2026 (the ellipsis) turns "If…then" into "If" and "then". SkipEmptyParts
    // drops the empty pieces around a leading or trailing ellipsis, so an empty word gives no
    // halves and is rejected.
    const QStringList halves = plain(word).split(QChar(0x2026), Qt::SkipEmptyParts);
    if (halves.isEmpty()) return false;
    for (const QString &half : halves) {
        // Each half is trimmed, so "If… then" still looks for "then", and escaped so its
        // characters are matched literally. The Unicode option lets \b treat accented letters as
        // word letters, which keeps "À côté" whole. "So" fails in "Soon" because no word boundary
        // follows its "o".
        const QRegularExpression pattern("\\b" + QRegularExpression::escape(half.trimmed()) + "\\b",
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        // The halves are searched separately, so they may appear in either order; one missing half
        // rejects the example.
        if (!text.contains(pattern)) return false;
    }
    return true;
}

TEST(LinkingWordsTable, EachLanguageHasItsWordsInEverySectionAndNoUnreadableRow) {
    for (const auto &l : languages) {
        int skipped = -1;
        // skipped starts at -1, so a load that never writes the count fails the check against 0.
        const auto sections = linkingWords::load(l.language, &skipped);
        EXPECT_EQ(skipped, 0) << l.name;
        // An ASSERT failure here leaves the whole test, so the loop below never reads l.words past
        // its end.
        ASSERT_EQ(sections.size(), l.words.size()) << l.name;
        for (size_t s = 0; s < sections.size(); ++s) {
            EXPECT_EQ(int(sections[s].entries.size()), l.words[s]) << qPrintable(where(l, s));
            EXPECT_FALSE(sections[s].title.trimmed().isEmpty()) << qPrintable(where(l, s));
            EXPECT_FALSE(sections[s].purpose.trimmed().isEmpty()) << qPrintable(where(l, s));
        }
    }
}

TEST(LinkingWordsTable, EveryExampleIsShortAndUsesItsWordOnceListed) {
    for (const auto &l : languages) {
        const auto sections = linkingWords::load(l.language);
        for (size_t s = 0; s < sections.size(); ++s) {
            // Duplicates are looked for only within one section and after case folding: "So" and
            // "so" clash, but the same word may appear in two sections.
            QSet<QString> seen;
            for (const auto &e : sections[s].entries) {
                const QString at = where(l, s, e.word);
                EXPECT_FALSE(e.example.trimmed().isEmpty()) << qPrintable(at);
                // QString::size counts UTF-16 code units, not visible characters.
                EXPECT_LE(e.example.size(), 100) << qPrintable(at);
                EXPECT_TRUE(usesWord(e.example, e.word)) << qPrintable(at + ": " + e.example);
                EXPECT_FALSE(seen.contains(e.word.toCaseFolded())) << qPrintable(at + ": listed twice");
                seen.insert(e.word.toCaseFolded());
            }
        }
    }
}

// French typography: the curly apostrophe, French quotation marks, and a no-break space (plain or
// narrow) before ; : ! ? » and after «.
QString frenchTypographyFault(const QString &text) {
    // Both patterns are static, so they are built once. spaceBefore flags any character other than
    // U+00A0 or U+202F directly before one of ; : ! ? », so a mark at the very start of the text
    // is not flagged. spaceAfter flags a « followed by anything but those two spaces.
    static const QRegularExpression spaceBefore(QString::fromUtf8("[^\\x{00A0}\\x{202F}][;:!?»]")),
        spaceAfter(QString::fromUtf8("«[^\\x{00A0}\\x{202F}]"));
    // The first fault found is the one returned; an empty string means the text passed every
    // check.
    if (text.contains(u'\'')) return "a straight apostrophe";
    if (text.contains(u'"')) return "straight quotation marks";
    if (text.contains(spaceBefore)) return "no no-break space before ; : ! ? »";
    if (text.contains(spaceAfter)) return "no no-break space after «";
    return {};
}

TEST(LinkingWordsTable, FrenchTextsFollowFrenchTypography) {
    const auto sections = linkingWords::load(1);
    for (size_t s = 0; s < sections.size(); ++s) {
        QStringList texts{sections[s].title, sections[s].purpose};
        for (const auto &e : sections[s].entries)
            texts << e.word << e.example;
        for (const QString &t : texts)
            EXPECT_EQ(frenchTypographyFault(t), QString()) << s << ": " << t.toStdString();
    }
    // These two lines check the checker itself: plain spaces around the marks are a fault, while a
    // no-break space and a narrow no-break space are accepted.
    EXPECT_FALSE(frenchTypographyFault(QString::fromUtf8("Vite ! « Oui »")).isEmpty());
    EXPECT_TRUE(frenchTypographyFault(QString::fromUtf8("Vite\u00a0! «\u00a0Oui\u202f»")).isEmpty());
}

TEST(LinkingWordsTable, TheWordCheckWantsWholeWordsAndBothHalves) {
    EXPECT_TRUE(usesWord("If the sun shines, then we swim.", "If…then"));
    EXPECT_FALSE(usesWord("If the sun shines, we swim.", "If… then"));
    EXPECT_TRUE(usesWord("d'où les miettes.", "D’où"));
    EXPECT_TRUE(usesWord("Le chat est à côté.", "À côté"));
    EXPECT_FALSE(usesWord("Soon it will rain.", "So"));
}

TEST(LinkingWordsTable, UnreadableRowsAreLeftOutAndCounted) {
    // The rows have four tab-separated columns: language code, section index, then a word or
    // #title/#purpose, then its text. CRLF endings are accepted. The comment line, the blank line
    // and the French row are not counted as skipped when parsing English. The eight skipped rows
    // are the seven marked below plus the thirteenth Word row.
    QString table = "# a comment\r\n"
                    "en\t0\t#title\tPlace\r\n"
                    "en\t0\t#purpose\tWhere things are.\n"
                    "\n"
                    "en\t0\tUnder\tThe cat sleeps under the bed.\n"
                    "en\t0\tOn\n"                              // too few columns
                    "en\t0\tOver\tA bird flies over.\textra\n" // too many
                    "de\t0\tUnter\tDie Katze schläft.\n"       // unknown language
                    "en\t12\tAbove\tThe moon is above.\n"      // no such section
                    "en\tx\tAbove\tThe moon is above.\n"       // section not a number
                    "en\t0\t\tAn example without its word.\n"  // no word
                    "en\t0\t#note\tA kind of row the table does not have.\n"
                    "fr\t0\tSous\tLe chat dort sous le lit.\n";
    // Thirteen words go to section 1. Only the first twelve are kept, in file order, so the last
    // kept word is Word11 and Word12 is counted as skipped.
    for (int i = 0; i < 13; ++i)
        table += QString("en\t1\tWord%1\tAn example with Word%1.\n").arg(i); // the thirteenth is one too many

    int skipped = -1;
    const auto english = linkingWords::parse(table, 0, &skipped);
    EXPECT_EQ(skipped, 8);
    // parse always returns sectionCount sections, even when most of them receive no rows.
    ASSERT_EQ(english.size(), size_t(linkingWords::sectionCount));
    EXPECT_EQ(english[0].title, "Place");
    EXPECT_EQ(english[0].purpose, "Where things are.");
    ASSERT_EQ(english[0].entries.size(), 1u);
    EXPECT_EQ(english[0].entries[0].word, "Under");
    EXPECT_EQ(english[1].entries.size(), size_t(linkingWords::maxWordsPerSection));
    EXPECT_EQ(english[1].entries.back().word, "Word11");

    const auto french = linkingWords::parse(table, 1);
    ASSERT_EQ(french[0].entries.size(), 1u);
    EXPECT_EQ(french[0].entries[0].word, "Sous");
    // Language 7 has no rows of its own, so the English rows are used.
    EXPECT_EQ(linkingWords::parse(table, 7)[0].entries[0].word, "Under"); // any other language: English
}

TEST(LinkingWordsTable, AnEmptyOrBrokenTableGivesEmptySections) {
    // The second case has two unreadable lines: the line of three tabs (four empty columns) and
    // the final lone tab. The empty line between them is not counted. The third case is one line
    // of five columns.
    const std::pair<QString, int> cases[] = {{"", 0}, {"\t\t\t\n\n\t", 2}, {"en\ten\ten\ten\ten", 1}};
    for (const auto &[table, unreadable] : cases) {
        int skipped = -1;
        const auto sections = linkingWords::parse(table, 0, &skipped);
        EXPECT_EQ(skipped, unreadable) << qPrintable(table);
        ASSERT_EQ(sections.size(), size_t(linkingWords::sectionCount));
        for (const auto &s : sections)
            EXPECT_TRUE(s.entries.empty() && s.title.isEmpty());
    }
}

} // namespace
