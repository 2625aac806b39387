// contentFrenchTest.cpp — every French text the program ships, read from the source folder, is set
// in French typography (typographic apostrophe, a no-break space before ; : ! ? and inside « »,
// the ellipsis character) and spelled as the French dictionary spells it, but for the few words
// listed in allowed-fr.txt beside this file.
#include "spellTestSupport.h"
#include "support/testFolders.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// One French text and where it comes from ("help/fr/T1-05.txt:3").
struct FrenchText {
    QString where;
    QString text;
};

QStringList linesOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QString resources() { return testFolders::sourceRoot() + QStringLiteral("/resources/"); }

// The rows of a table in the texts' format: the French column, its escapes read.
void addTable(std::vector<FrenchText> &out, const QString &name) {
    const QStringList lines = linesOf(resources() + "texts/" + name);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'#') || lines[i].startsWith(u'@')) continue;
        const QStringList cells = lines[i].split(u'\t');
        if (cells.size() < 3 || cells[2].isEmpty()) continue;
        QString text = cells[2];
        text.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\t"), QStringLiteral(" "));
        out.push_back({name + ":" + QString::number(i + 1), text});
    }
}

// Every French text: the interface's and the cards' tables, the linking words, the idea banks,
// the help pages (their links read as what they show) and the installed desktop entries.
std::vector<FrenchText> frenchTexts() {
    std::vector<FrenchText> out;
    for (const char *table : {"texts.tsv", "lexique.tsv", "strategies.tsv"}) addTable(out, table);
    const QStringList words = linesOf(resources() + "texts/linkingWords.tsv");
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QStringList cells = words[i].split(u'\t');
        if (cells.size() < 4 || cells[0] != QLatin1String("fr")) continue;
        const QString where = "linkingWords.tsv:" + QString::number(i + 1);
        if (!cells[2].startsWith(u'#')) out.push_back({where, cells[2]});
        out.push_back({where, cells[3]});
    }
    static const QRegularExpression link(QStringLiteral("\\[\\[([^\\]|]*)\\|?([^\\]]*)\\]\\]"));
    static const QRegularExpression keyword(QStringLiteral("^[A-Za-z0-9]+( |$)"));
    for (const char *folder : {"ideas/fr", "help/fr"}) {
        const QDir dir(resources() + folder);
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
            const QStringList lines = linesOf(dir.filePath(name));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QString text = lines[i];
                if (QLatin1String(folder) == QLatin1String("help/fr")) {
                    text.remove(keyword);
                    // A link shows its own words, or the linked page's title: a word stands for it.
                    text.replace(link, QStringLiteral("\\2"));
                    if (text.trimmed().isEmpty()) continue;
                }
                if (!text.isEmpty()) out.push_back({QString(folder) + "/" + name + ":" + QString::number(i + 1), text});
            }
        }
    }
    for (const QString &line : linesOf(resources() + "install/pim-zuzevuv.desktop"))
        if (line.contains(QLatin1String("[fr]=")) && !line.startsWith(QLatin1String("Keywords")))
            out.push_back({"pim-zuzevuv.desktop", line.section(u'=', 1)});
    static const QRegularExpression mimeComment(QStringLiteral("xml:lang=\"fr\">([^<]*)<"));
    for (const QString &line : linesOf(resources() + "install/pim-zuzevuv.xml"))
        if (const auto found = mimeComment.match(line); found.hasMatch())
            out.push_back({"pim-zuzevuv.xml", found.captured(1)});
    return out;
}

// What breaks French typography in a text, or an empty string. The program's name keeps its "!".
QString typographyFault(QString text) {
    text.replace(QStringLiteral("Pim! Zuzevuv"), QStringLiteral("Pim Zuzevuv"));
    static const QRegularExpression noSpaceBefore(QStringLiteral("(^|[^\\x{00a0}\\x{202f}])[;:!?]"));
    static const QRegularExpression openQuote(QStringLiteral("«(?![\\x{00a0}\\x{202f}])"));
    static const QRegularExpression closeQuote(QStringLiteral("(^|[^\\x{00a0}\\x{202f}])»"));
    static const QRegularExpression url(QStringLiteral("[a-z]+://\\S*"));
    text.remove(url);
    if (text.contains(u'\'')) return QStringLiteral("a straight apostrophe");
    if (text.contains(u'"')) return QStringLiteral("straight quotation marks");
    if (text.contains(QLatin1String(".."))) return QStringLiteral("dots for an ellipsis");
    if (const auto found = noSpaceBefore.match(text); found.hasMatch())
        return "no no-break space before \"" + found.captured().right(1) + "\"";
    if (openQuote.match(text).hasMatch()) return QStringLiteral("no no-break space after «");
    if (closeQuote.match(text).hasMatch()) return QStringLiteral("no no-break space before »");
    return {};
}

QSet<QString> allowedWords() {
    QSet<QString> words;
    for (const QString &line : linesOf(testFolders::sourceRoot() + "/tests/spell/allowed-fr.txt"))
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#')) words.insert(line.trimmed());
    return words;
}

TEST(FrenchContent, TypographyCatchesTheFaultsItIsFor) {
    const struct {
        const char *text;
        const char *fault;
    } cases[] = {
        {"Clique sur l’onglet\u00a0!", ""},
        {"Pim! Zuzevuv a gardé une copie\u00a0:", ""},
        {"Voir https://www.zuzevuv.example", ""},
        {"«\u00a0Réglages\u00a0»\u202f?", ""},
        {"Clique sur l'onglet", "a straight apostrophe"},
        {"\"Sans titre 1\" a été modifié", "straight quotation marks"},
        {"Rien à calculer...", "dots for an ellipsis"},
        {"Total : 3", "no no-break space before \":\""},
        {"Veux-tu la récupérer?", "no no-break space before \"?\""},
        {"le bouton « Réglages\u00a0»", "no no-break space after «"},
        {"le bouton «\u00a0Réglages »", "no no-break space before »"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typographyFault(QString::fromUtf8(c.text)), QString::fromUtf8(c.fault)) << c.text;
}

TEST(FrenchContent, EveryFrenchTextIsSetInFrenchTypography) {
    const std::vector<FrenchText> texts = frenchTexts();
    ASSERT_GT(texts.size(), 2000u) << "the French texts were not found under " << resources().toStdString();
    for (const FrenchText &t : texts) {
        const QString fault = typographyFault(t.text);
        EXPECT_TRUE(fault.isEmpty()) << t.where.toStdString() << ": " << fault.toStdString() << " in \""
                                     << t.text.toStdString() << "\"";
    }
}

using FrenchSpelling = SpellTest;

TEST_F(FrenchSpelling, EveryFrenchTextIsSpelledAsTheDictionarySpellsIt) {
    const auto checker = spellChecker::forLanguage(1);
    ASSERT_TRUE(checker->hasDictionary()) << checker->whyNoDictionary().toStdString();
    const QSet<QString> allowed = allowedWords();
    ASSERT_FALSE(allowed.isEmpty()) << "allowed-fr.txt was not found";
    // File names, addresses and e-mail addresses are not words of the language.
    static const QRegularExpression notWords(
        QStringLiteral("\\S+@\\S+|[a-z]+://\\S*|www\\.\\S+|\\S+\\.(png|pdf|svg)\\b"));
    QSet<QString> used;
    for (const FrenchText &t : frenchTexts())
        for (const textMark &mark : checker->misspelled(QString(t.text).replace(notWords, QStringLiteral(" ")))) {
            used.insert(mark.word);
            EXPECT_TRUE(allowed.contains(mark.word))
                << t.where.toStdString() << ": \"" << mark.word.toStdString() << "\" in \"" << t.text.toStdString()
                << "\"";
        }
    // A word no text uses any more leaves the list, so that it stays short and true.
    for (const QString &word : allowed)
        EXPECT_TRUE(used.contains(word)) << "\"" << word.toStdString() << "\" is allowed but no French text uses it";
}

} // namespace
