// contentEnglishTest.cpp — the English texts shipped for pupils (idea banks, help pages and titles,
// linking words, vocabulary and strategy cards, the interface's texts), read from the source folder: every word is one the
// program's own checker accepts with the American dictionary (which it tries first), or one of the
// few invented words listed in allowed-en.txt beside this file; quotes and apostrophes are curly.
#include "help/helpSource.h"
#include "spellTestSupport.h"
#include "support/testFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Text {
    QString where; // file:line, for the failure message
    QString text;
};

QString sourcePath(const QString &relative) { return QDir(testFolders::sourceRoot()).filePath(relative); }

QString readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

// As the text tables read an escaped cell: \n, \t and \\ stand for a line end, a tab and a backslash.
QString unescaped(const QString &cell) {
    QString out;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] == u'\\' && i + 1 < cell.size()) {
            const QChar next = cell[++i];
            out += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// Every non-comment row of a tab-separated table, split into its cells, with its line number.
template <typename Use> void forEachRow(const QString &relative, Use use) {
    const QStringList lines = readAll(sourcePath(relative)).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty() && !lines[i].startsWith(u'#'))
            use(lines[i].split(u'\t'), QFileInfo(relative).fileName() + ":" + QString::number(i + 1));
}

std::vector<Text> englishTexts() {
    std::vector<Text> texts;
    // Idea banks: the first column of every line (the second names a picture file).
    const QDir ideas(sourcePath("resources/ideas/en"));
    for (const QString &name : ideas.entryList({"*.u8"}, QDir::Files, QDir::Name)) {
        const QStringList lines = readAll(ideas.filePath(name)).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (const QString text = lines[i].section(u'\t', 0, 0).trimmed(); !text.isEmpty())
                texts.push_back({name + ":" + QString::number(i + 1), text});
    }
    // Help: the page titles, then every paragraph as the help reads it (a link shows its words).
    const auto map = helpSource::readMap(readAll(sourcePath("resources/help/pagemap.tsv")), "pagemap.tsv", nullptr);
    QHash<QString, QString> titles;
    for (const auto &entry : map) {
        titles.insert(entry.code, entry.title[0]);
        texts.push_back({"pagemap.tsv " + entry.code, entry.title[0]});
    }
    const QDir help(sourcePath("resources/help/en"));
    for (const QString &name : help.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
        const auto paragraphs = helpSource::readParagraphs(readAll(help.filePath(name)), name, titles, nullptr);
        for (size_t p = 0; p < paragraphs.size(); ++p) {
            QString text;
            for (const auto &run : paragraphs[p].runs)
                text += run.text;
            texts.push_back({name + " paragraph " + QString::number(p + 1), text});
        }
    }
    // Linking words: the English rows' word (or #title / #purpose) and example.
    forEachRow("resources/texts/linkingWords.tsv", [&](const QStringList &cells, const QString &where) {
        if (cells.size() < 4 || cells[0] != u"en") return;
        if (!cells[2].startsWith(u'#')) texts.push_back({where, cells[2]});
        texts.push_back({where, cells[3]});
    });
    // The interface: the English column, but for the names of files and pictures the program looks
    // for as they are (the user's guide, the idea decks, the linking words' buttons).
    const auto isFileName = [](const QString &key) {
        return key == u"UserGuidePDF" || key.startsWith(u"hzdf ") || key == u"WORELA" || key == u"BOITUN";
    };
    forEachRow("resources/texts/texts.tsv", [&](const QStringList &cells, const QString &where) {
        if (cells.size() >= 2 && !cells[0].startsWith(u'@') && !isFileName(cells[0]))
            texts.push_back({where, unescaped(cells[1])});
    });
    // Vocabulary and strategy cards: the English column.
    for (const char *table : {"resources/texts/lexique.tsv", "resources/texts/strategies.tsv"})
        forEachRow(table, [&](const QStringList &cells, const QString &where) {
            if (cells.size() >= 2 && !cells[0].startsWith(u"theStrategieHeads", Qt::CaseInsensitive))
                texts.push_back({where, unescaped(cells[1])});
        });
    return texts;
}

QStringList allowedWords() {
    QStringList words;
    for (const QString &line : readAll(sourcePath("tests/spell/allowed-en.txt")).split(u'\n'))
        if (const QString word = line.trimmed(); !word.isEmpty() && !word.startsWith(u'#')) words << word;
    return words;
}

class EnglishContent : public SpellTest {
protected:
    QTemporaryDir dictionaries;
    std::vector<Text> texts;
    // The American dictionary alone, whatever else this computer has.
    void SetUp() override {
        SpellTest::SetUp();
        for (const char *folder : {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"}) {
            const QDir from(folder);
            if (QFile::copy(from.filePath("en_US.aff"), QDir(dictionaries.path()).filePath("en_US.aff")) &&
                QFile::copy(from.filePath("en_US.dic"), QDir(dictionaries.path()).filePath("en_US.dic")))
                break;
        }
        spellChecker::setDictionaryFolders({dictionaries.path()});
        ASSERT_TRUE(spellChecker::forLanguage(0)->hasDictionary()) << "the en_US Hunspell dictionary is missing";
        texts = englishTexts();
        ASSERT_GT(texts.size(), 1500u) << "the English texts were not found under "
                                       << testFolders::sourceRoot().toStdString();
    }
};

} // namespace

TEST_F(EnglishContent, EveryWordIsAcceptedByTheAmericanDictionaryOrAllowed) {
    const QStringList allowed = allowedWords();
    const QSet<QString> allowedSet(allowed.begin(), allowed.end());
    QSet<QString> used;
    for (const Text &t : texts)
        for (const QString &word : flagged(0, t.text)) {
            if (allowedSet.contains(word)) {
                used.insert(word);
                continue;
            }
            ADD_FAILURE() << t.where.toStdString() << ": \"" << word.toStdString() << "\" in "
                          << t.text.toStdString();
        }
    // The list stays short: each word in it is one the dictionary rejects and the texts still use.
    for (const QString &word : allowed)
        EXPECT_TRUE(used.contains(word)) << word.toStdString() << " is allowed but no longer needed";
}

TEST_F(EnglishContent, QuotesAndApostrophesAreCurlyAndNoDotsLeadToANumber) {
    for (const Text &t : texts) {
        const std::string where = t.where.toStdString() + ": " + t.text.toStdString();
        EXPECT_FALSE(t.text.contains(u'\'')) << where;
        EXPECT_FALSE(t.text.contains(u'"')) << where;
        EXPECT_FALSE(t.text.contains(QChar(0x2018))) << where; // no single quotation marks either
        EXPECT_FALSE(t.text.contains("....")) << "leader dots line up in no proportional type: " << where;
        // Double quotation marks open and close in turn.
        bool open = false;
        for (const QChar c : t.text) {
            if (c == QChar(0x201C)) {
                EXPECT_FALSE(open) << "“ inside a quotation: " << where;
                open = true;
            } else if (c == QChar(0x201D)) {
                EXPECT_TRUE(open) << "” with no “ before it: " << where;
                open = false;
            }
        }
        EXPECT_FALSE(open) << "“ never closed: " << where;
    }
}
