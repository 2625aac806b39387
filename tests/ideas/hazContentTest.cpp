// The idea banks shipped beside the program, in each language: enough ideas in every list, a picture
// for every cover idea, whole records, and field names that the card templates answer to.
#include "base/globWksp.h"
#include "ideas/hazMachine.h"
#include "support/testFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Language {
    int index;
    QString folder; // "en" or "fr"; both ship
};
const Language languages[] = {{0, "en"}, {1, "fr"}};
void PrintTo(const Language &language, std::ostream *out) { *out << language.folder.toStdString(); }

QString builtDataFolder(const Language &language) {
    return QDir(QStringLiteral(PIM_BUILD_DIR)).filePath("haz/" + language.folder);
}
QString sourceFolder(const Language &language) {
    return QDir(testFolders::sourceRoot()).filePath("resources/ideas/" + language.folder);
}

// The fields of each record deck's card template, by key, name field first; never the image.
const std::map<int, QStringList> templateKeys = {
    {5,
     {"z3newlb", "z3 desc", "z3 sitper", "z3 qua", "z3 def", "z3 aim", "z3 aimpa", "z3 carpar", "z3 evepas",
      "z3 rol"}},
    {6, {"z3newlb", "z3 desc", "z3 hist", "z3 carpar", "z3 rol"}},
    {7, {"z3newlb", "z3 sitgeo", "z3 desc", "z3 atmos", "z3 carpar", "z3 rol"}},
};

// As a card field recognises its label: the label itself (a typographic apostrophe on either side
// read as a plain one), or a text whose dictionary key is the field's key.
bool answersTo(const QString &name, const QString &key, int language) {
    // The lambda takes its string by value and replaces U+2019 with a plain apostrophe on that
    // copy, so a label and a name that differ only in apostrophe style still compare equal.
    const auto straight = [](QString s) { return s.replace(QChar(0x2019), u'\''); };
    // The translated label of the key in the given language is compared first, case-insensitively;
    // only if that fails is the name looked up in reverse, as a dictionary text whose key must
    // equal the field key.
    const QString label = globWksp::MU(key, language);
    if (straight(name).compare(straight(label), Qt::CaseInsensitive) == 0) return true;
    return globWksp::getTagDictionary(name, language).compare(key, Qt::CaseInsensitive) == 0;
}

// The non-blank line counts of the blocks between blank lines of a source file.
std::vector<int> blockSizes(const QString &path) {
    // An unreadable file gives no blocks, so the record test then reports a count mismatch rather
    // than crashing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    // CR LF and lone CR both become line feeds, so files saved by any editor split into the same
    // lines.
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    std::vector<int> sizes;
    int current = 0;
    for (const QString &line : text.split(u'\n')) {
        // A line of only spaces or tabs ends a block like an empty one, and several blank lines in
        // a row push nothing more because current is already zero. Example: "a\nb\n\n \nc" gives
        // {2, 1}.
        if (line.trimmed().isEmpty()) {
            if (current > 0) sizes.push_back(current);
            current = 0;
        } else {
            ++current;
        }
    }
    // This flushes the last block when the file does not end with a blank line.
    if (current > 0) sizes.push_back(current);
    return sizes;
}

class Banks : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        // The translation dictionary is global and is loaded only once per test process; later
        // tests see its keys and skip the reload.
        if (globWksp::dictionaryKeyCount() == 0) {
            ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        }
        const Language &language = GetParam();
        ASSERT_TRUE(QFileInfo(sourceFolder(language)).isDir())
            << "no idea banks in " << sourceFolder(language).toStdString();
        ASSERT_TRUE(QFileInfo(builtDataFolder(language)).isDir()) << builtDataFolder(language).toStdString();
        // This rebuilds the global decks from the built folder, in the parameter's language,
        // before each test.
        globWksp::initHasardSystem(builtDataFolder(language), language.index);
        // The tests below index decks 0 to 11, so anything other than twelve decks stops the test
        // here.
        ASSERT_EQ(globWksp::hazMachine.size(), 12u);
    }
    int lang() const { return GetParam().index; }
    // This joins the deck's file names with commas; it is used only to name the deck in failure
    // messages.
    QString deckName(int index) const {
        return globWksp::hazDeckFiles(globWksp::hazDeckTable()[size_t(index)], lang()).join(",");
    }
};

} // namespace

TEST_P(Banks, EveryListHoldsAtLeastFortyDifferentIdeas) {
    // Index 4 (covers) and indices 5 to 7 (the record decks in templateKeys) are checked by their
    // own tests.
    for (const int index : {0, 1, 2, 3, 8, 9, 10, 11}) {
        const auto deck = globWksp::hazDeckAt(index);
        // A kind 5 deck holds five lists in d[0] to d[4]; every other deck here is checked only in
        // d[0].
        const int lists = deck->kind == 5 ? 5 : 1;
        for (int list = 0; list < lists; ++list) {
            const auto &cards = deck->d[size_t(list)];
            const std::string name = deckName(index).toStdString() + " list " + std::to_string(list + 1);
            EXPECT_GE(cards.size(), 40u) << name;
            QSet<QString> seen;
            for (const hazCard &card : cards) {
                // uBoundText 0 means the card holds exactly one text.
                EXPECT_EQ(card.uBoundText(), 0) << name;
                EXPECT_FALSE(card.text().isEmpty()) << name;
                // Ideas are compared case-folded, so "Dragon" and "dragon" count as the same idea.
                EXPECT_FALSE(seen.contains(card.text().toCaseFolded()))
                    << name << ": " << card.text().toStdString();
                seen.insert(card.text().toCaseFolded());
            }
        }
    }
}

TEST_P(Banks, EveryCoverIdeaHasItsOwnPicture) {
    const auto covers = globWksp::hazDeckAt(4);
    EXPECT_GE(covers->d[0].size(), 15u);
    QSet<QString> pictures;
    for (const hazCard &card : covers->d[0]) {
        const std::string text = card.text().toStdString();
        EXPECT_FALSE(card.text().isEmpty());
        const picFilePtr picture = card.image();
        // This is an ASSERT because the picture is dereferenced on the next line; the test stops
        // at the first cover without one.
        ASSERT_TRUE(picture) << text << ": no picture in " << covers->imaFolder.toStdString();
        EXPECT_FALSE(picture->picture().isNull()) << text << ": " << picture->fItem.toStdString();
        // Only file names are compared, so the same file reached from two cover lines is reported
        // as used twice.
        const QString name = QFileInfo(picture->fItem).fileName();
        EXPECT_FALSE(pictures.contains(name)) << text << ": " << name.toStdString() << " used twice";
        pictures.insert(name);
    }
}

TEST_P(Banks, EveryRecordIsWholeAndEveryFieldNameIsAFieldOfItsCard) {
    for (const auto &[index, keys] : templateKeys) {
        const auto deck = globWksp::hazDeckAt(index);
        const QString name = deckName(index);
        const std::string deckText = name.toStdString();
        // A record deck needs at least two fields (uBoundText 1), the name and one more.
        ASSERT_GE(deck->fields.uBoundText(), 1) << deckText;
        EXPECT_EQ(deck->fields.text(0), globWksp::MU("z3newlb", lang())) << deckText;
        QSet<QString> used;
        for (const QString &field : deck->fields.txt) {
            // No field may answer to the image key, in either apostrophe form or through the
            // dictionary.
            EXPECT_FALSE(answersTo(field, "z3 pho", lang())) << deckText << ": the image field";
            const bool known = std::any_of(keys.begin(), keys.end(),
                                           [&](const QString &key) { return answersTo(field, key, lang()); });
            EXPECT_TRUE(known) << deckText << ": " << field.toStdString() << " is no field of the card";
            // Field names are compared exactly here, not case-folded.
            EXPECT_FALSE(used.contains(field)) << deckText << ": " << field.toStdString() << " twice";
            used.insert(field);
        }
        EXPECT_GE(deck->d[0].size(), 15u) << deckText;
        // Each record is n lines long, one per field. Example: 5 fields give uBoundText 4 and n 5.
        const int n = deck->fields.uBoundText() + 1;
        // The deck's second file name, with ".u8" added, is read from the source folder to count
        // its records.
        const QString recordFile =
            globWksp::hazDeckFiles(globWksp::hazDeckTable()[size_t(index)], lang()).at(1);
        const std::vector<int> blocks =
            blockSizes(QDir(sourceFolder(GetParam())).filePath(recordFile + ".u8"));
        // The loader drops an incomplete record, so a short block in the source shows up here as a
        // count mismatch.
        EXPECT_EQ(blocks.size(), deck->d[0].size()) << deckText;
        for (size_t b = 0; b < blocks.size(); ++b)
            EXPECT_EQ(blocks[b], n) << deckText << " record " << b + 1;
        // An empty value would also leave an empty text on the card; every text of every record
        // must be filled.
        for (const hazCard &card : deck->d[0])
            for (const QString &value : card.txt)
                EXPECT_FALSE(value.isEmpty()) << deckText << ": " << card.text().toStdString();
    }
}

// French texts pupils read in the idea banks and the dialog are written with the typographic
// apostrophe (’), never the straight one.
TEST(BanksFrench, UseTheTypographicApostrophe) {
    if (globWksp::dictionaryKeyCount() == 0) {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    }
    // languages[1] is the "fr" entry.
    const QDir folder(sourceFolder(languages[1]));
    const QStringList files = folder.entryList({"*.u8"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << folder.path().toStdString();
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // Lines are split on line feeds only, so a CR left at the end of a line does not affect
        // the apostrophe search.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_FALSE(lines[i].contains(u'\''))
                << name.toStdString() << ":" << i + 1 << ": " << lines[i].toStdString();
    }
    QStringList keys = {"HazSECT0",   "HazSECT1", "HazSECT2", "HazSECT3", "errHaz",
                        "hazMissing", "ro haz",   "B annul",  "B index",  "B inser"};
    // Bucket labels Haz1-1 to Haz3-5 are checked only when they have French text; keys with no
    // translation are skipped.
    for (const char *group : {"Haz1-%1", "Haz2-%1", "Haz3-%1"})
        for (int i = 1; i <= 5; ++i)
            if (const QString key = QString(group).arg(i); !globWksp::MU(key, 1).isEmpty()) keys << key;
    for (const QString &key : keys)
        EXPECT_FALSE(globWksp::MU(key, 1).contains(u'\''))
            << key.toStdString() << ": " << globWksp::MU(key, 1).toStdString();
}

// Parameter names come from the folder, so the tests are named ".../en" and ".../fr".
INSTANTIATE_TEST_SUITE_P(Languages, Banks, ::testing::ValuesIn(languages),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             return info.param.folder.toStdString();
                         });
