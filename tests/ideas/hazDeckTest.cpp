// Idea decks: the hats, the three kinds of deal, reading list and record files from any editor, the
// picture beside its own text, and the twelve decks built with or without their data folder.
#include "ideas/hazDeck.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazCard.h"
#include "ideas/hazMachine.h"
#include "support/scratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A scratch program folder with the trace on and a data folder "haz/en" in it.
class Decks : public ::testing::Test {
protected:
    // Several tests read what the decks write to the trace, so the marker and trace file must be
    // ready before any deck is built.
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        ASSERT_TRUE(program.putTraceMarker());
        ASSERT_TRUE(trace::openTraceFile());
        if (globWksp::dictionaryKeyCount() == 0) {
            ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        }
        // Alerts go to the scripted service and are recorded in script->calls; several tests
        // require that none were made.
        dialogs::install(script);
        // This is the folder that initHasardSystem() finds without arguments for language 0, as
        // the twelve-decks test checks.
        data = program.filePath("haz/en");
        ASSERT_TRUE(QDir().mkpath(data));
    }
    // The dialog service and the application language are globals; they are reset so the next test
    // does not inherit this test's script or French.
    void TearDown() override {
        dialogs::install(std::make_shared<ScriptedDialogs>());
        globWksp::theApplicationLanguage = 0;
    }
    // WriteOnly truncates, so a loop can rewrite the same file for each case.
    void put(const QString &name, const QByteArray &bytes) const {
        QFile file(QDir(data).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // This writes a 4×4 red image into a subfolder of the data folder, for example
    // "covers/moon.png" beside the list "covers".
    void putPicture(const QString &folder, const QString &name) const {
        ASSERT_TRUE(QDir(data).mkpath(folder));
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QDir(data).filePath(folder + "/" + name)));
    }
    QStringList trace() const { return program.traceLines(); }
    bool traced(const QString &line) const { return trace().contains(line); }

    scratchProgramFolder program;
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QString data;
};

// A missing picture gives an empty name, which describe prints as a bare text.
QString pictureName(const picFilePtr &picture) {
    return picture ? QFileInfo(picture->fItem).fileName() : QString();
}

// A card as "text [picture]" pieces, for comparing whole deals.
QStringList describe(const hazCard &card) {
    QStringList parts;
    for (int i = 0; i <= card.uBoundText(); ++i) {
        const QString picture = pictureName(card.image(i));
        // Example: "Moon cats" with moon.png gives "Moon cats [moon.png]".
        parts << (picture.isEmpty() ? card.text(i) : card.text(i) + " [" + picture + "]");
    }
    return parts;
}

QStringList describe(const std::vector<hazCard> &cards) {
    QStringList all;
    for (const hazCard &card : cards)
        all << describe(card).join(" | ");
    return all;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The first text of each of n deals.
QStringList deal(hazDeck &deck, int n, int textIndex = 0) {
    QStringList texts;
    for (int i = 0; i < n; ++i) {
        const auto card = deck.pickOne();
        // "<nothing>" stands for an empty deal, so the list always holds n entries and can be
        // compared whole.
        texts << (card ? card->text(textIndex) : QString("<nothing>"));
    }
    return texts;
}

} // namespace

TEST_F(Decks, TheHatDealsEachRoundAsAPermutationAndASeedRepeatsTheDeal) {
    put("abc.u8", "A\nB\nC\n");
    for (const quint32 seed : {1u, 42u, 2024u}) {
        mathAndGraphics::seedRandom(seed);
        hazDeck deck(data, "abc");
        // uBound is the last card index: three cards give 2.
        ASSERT_EQ(deck.uBound(), 2);
        const QStringList dealt = deal(deck, 9);
        // Nine deals make three rounds of three; each round, sorted, must hold A, B and C once.
        for (int round = 0; round < 3; ++round)
            EXPECT_EQ(sorted(dealt.mid(round * 3, 3)), QStringList({"A", "B", "C"})) << "seed " << seed;

        // The same seed and a fresh deck must reproduce all nine deals in order.
        mathAndGraphics::seedRandom(seed);
        hazDeck again(data, "abc");
        EXPECT_EQ(deal(again, 9), dealt) << "seed " << seed;
    }
    // The trace counts the deals of the current round: the fourth deal is the first of a new one.
    const QStringList lines = trace().filter("----HAZARD PICKONE----");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), QStringList({"----HAZARD PICKONE----1 / 3", "----HAZARD PICKONE----2 / 3",
                                            "----HAZARD PICKONE----3 / 3", "----HAZARD PICKONE----1 / 3"}));
}

TEST_F(Decks, AFiveListDealAlwaysHoldsFiveTextsAndEachListKeepsItsOwnRounds) {
    std::array<QString, 5> names;
    const int lengths[] = {3, 4, 5, 6, 7};
    for (int list = 0; list < 5; ++list) {
        names[size_t(list)] = "tale" + QString::number(list + 1);
        QByteArray bytes;
        for (int card = 0; card < lengths[list]; ++card)
            bytes += QString("L%1-%2\n").arg(list + 1).arg(card).toUtf8();
        put(names[size_t(list)] + ".u8", bytes);
    }
    mathAndGraphics::seedRandom(7);
    hazDeck deck(data, names);
    EXPECT_EQ(deck.kind, 5);
    EXPECT_EQ(deck.uBound(), 2); // the shortest list

    // Forty-two deals. Only whole rounds are checked (start + n <= deals), e.g. ten rounds of four
    // for list 2 and eight rounds of five for list 3.
    const int deals = 2 * 7 * 3;
    std::array<QStringList, 5> perList;
    for (int i = 0; i < deals; ++i) {
        const auto card = deck.pickOne();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->uBoundText(), 4);
        for (int list = 0; list < 5; ++list)
            perList[size_t(list)] << card->text(list);
    }
    for (int list = 0; list < 5; ++list) {
        const int n = lengths[list];
        QStringList all;
        for (int card = 0; card < n; ++card)
            all << QString("L%1-%2").arg(list + 1).arg(card);
        // Each list's texts are taken at the same positions across the combined cards, so a list
        // reshuffles at the end of its own round whatever the other lists do.
        for (int start = 0; start + n <= deals; start += n)
            EXPECT_EQ(sorted(perList[size_t(list)].mid(start, n)), all)
                << "list " << list + 1 << " from " << start;
    }
}

TEST_F(Decks, AWordTrioHoldsThreeDifferentWordsEvenAcrossANewRound) {
    put("word1.u8", "map\ncompass\nrope\nlantern\n");
    mathAndGraphics::seedRandom(3);
    // The third argument makes a trio deck of kind 3, three words per deal.
    hazDeck deck(data, "word1", 3);
    EXPECT_EQ(deck.kind, 3);
    QStringList sequence;
    for (int i = 0; i < 40; ++i) {
        const auto card = deck.pickOne();
        ASSERT_TRUE(card);
        ASSERT_EQ(card->uBoundText(), 2);
        EXPECT_EQ(QSet<QString>(card->txt.begin(), card->txt.end()).size(), 3)
            << card->txt.join(",").toStdString();
        // The forty trios flatten into 120 words. Every window of four must be a full round,
        // including trios that straddle two rounds.
        sequence << card->txt;
    }
    // Every round of four still deals each word once.
    for (int start = 0; start + 4 <= sequence.size(); start += 4)
        EXPECT_EQ(sorted(sequence.mid(start, 4)), QStringList({"compass", "lantern", "map", "rope"}));
}

TEST_F(Decks, ListFilesFromAnyEditorGiveTheSameCards) {
    putPicture("covers", "moon.png");
    putPicture("covers", "key.png");
    const QStringList expected = {"A castle in the clouds", "The lost key [key.png]", "Moon cats [moon.png]",
                                  "Tea with a giant"};
    // Every case holds the same four ideas. A tab separates a text from its picture file; spaces
    // around columns, later columns, blank lines and a leading byte-order mark must not change the
    // cards.
    const std::pair<const char *, QByteArray> cases[] = {
        {"CR", "A castle in the clouds\rThe lost key\tkey.png\rMoon cats\tmoon.png\rTea with a giant"},
        {"LF", "A castle in the clouds\nThe lost key\tkey.png\nMoon cats\tmoon.png\nTea with a giant\n"},
        {"CR LF",
         "A castle in the clouds\r\nThe lost key\tkey.png\r\nMoon cats\tmoon.png\r\nTea with a giant\r\n"},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "A castle in the clouds\nThe lost key\tkey.png\nMoon cats\tmoon.png\nTea with a giant"},
        {"blank and all-space lines", "\n\nA castle in the clouds\n   \nThe lost key\tkey.png\n\t\n\nMoon "
                                      "cats\tmoon.png\n \t \nTea with a giant\n\n"},
        {"spaces around columns, a third column", "  A castle in the clouds  \nThe lost key \t key.png \t "
                                                  "drawn by Sam\nMoon cats\tmoon.png\textra\tmore\n"
                                                  "Tea with a giant\t\n"},
    };
    for (const auto &[name, bytes] : cases) {
        put("covers.u8", bytes);
        hazDeck deck(data, "covers");
        EXPECT_FALSE(deck.badlyDamaged) << name;
        EXPECT_EQ(describe(deck.d[0]), expected) << name;
    }
    // No format raises an alert.
    EXPECT_EQ(script->calls.size(), 0u);
}

TEST_F(Decks, RecordFilesReadTheSameRecordsWhateverTheBlankLinesBetweenThem) {
    // Three field names, so every record must be three lines.
    put("charFLD.u8", "NAME(S)\nLikes\nRole in the Story\n");
    const QStringList expected = {"Pip | seeds | scout", "Mira | maps | guide", "Tobo | naps | cook"};
    const std::pair<const char *, QByteArray> cases[] = {
        {"one blank line", "Pip\nseeds\nscout\n\nMira\nmaps\nguide\n\nTobo\nnaps\ncook\n"},
        {"three blank lines", "Pip\nseeds\nscout\n\n\n\nMira\nmaps\nguide\n\n\n\nTobo\nnaps\ncook"},
        {"CR LF, blanks before and after",
         "\r\n\r\nPip\r\nseeds\r\nscout\r\n\r\nMira\r\nmaps\r\nguide\r\n \r\n"
         "Tobo\r\nnaps\r\ncook\r\n\r\n\r\n"},
        {"records back to back", "Pip\nseeds\nscout\nMira\nmaps\nguide\nTobo\nnaps\ncook\n"},
    };
    for (const auto &[name, bytes] : cases) {
        put("char.u8", bytes);
        // The two-name constructor builds a record deck from a field file and a record file.
        hazDeck deck(data, "charFLD", "char");
        EXPECT_TRUE(deck.recordDeck);
        EXPECT_EQ(deck.fields.txt, QStringList({"NAME(S)", "Likes", "Role in the Story"})) << name;
        EXPECT_EQ(describe(deck.d[0]), expected) << name;
        // Three records give uBound 2.
        EXPECT_EQ(deck.uBound(), 2) << name;
    }
}

TEST_F(Decks, AShortRecordIsDroppedAndTracedNeverShiftedIntoTheNext) {
    put("charFLD.u8", "NAME(S)\nLikes\nRole in the Story\n");
    const std::pair<const char *, QByteArray> cases[] = {
        {"short last record", "Pip\nseeds\nscout\n\nMira\nmaps\n"},
        {"short record in the middle", "Mira\nmaps\n\nPip\nseeds\nscout\n"},
    };
    for (const auto &[name, bytes] : cases) {
        put("char.u8", bytes);
        hazDeck deck(data, "charFLD", "char");
        // Mira's record has two lines for three fields and is dropped. Pip's three lines stay
        // together in both orders, never taken as Mira's third field.
        EXPECT_EQ(describe(deck.d[0]), QStringList({"Pip | seeds | scout"})) << name;
    }
    // One trace line per case.
    EXPECT_EQ(trace().filter("incomplete record dropped in char.u8").size(), 2);
}

TEST_F(Decks, EachPictureStaysBesideItsOwnTextInCombinedCards) {
    putPicture("tale1", "hero.png");
    putPicture("tale3", "wolf.png");
    const char *lists[] = {"knight\thero.png\n", "owl\n", "wolf\twolf.png\n", "find the bell\n", "a river\n"};
    std::array<QString, 5> names;
    for (int i = 0; i < 5; ++i) {
        names[size_t(i)] = "tale" + QString::number(i + 1);
        put(names[size_t(i)] + ".u8", lists[i]);
    }
    hazDeck tale(data, names);
    // Each list holds one line, so the deal is fully determined.
    const auto card = tale.pickOne();
    ASSERT_TRUE(card);
    EXPECT_EQ(describe(*card),
              QStringList({"knight [hero.png]", "owl", "wolf [wolf.png]", "find the bell", "a river"}));
    // Image slots end at index 2 (the wolf), while the texts run to index 4.
    EXPECT_EQ(card->uBoundImage(), 2);

    // Cards added together, with and without pictures, by every form of add.
    hazCard trio;
    trio.add(hazCard("lamp"));
    trio.add(*card);
    trio.add("map");
    // Adding a picture adds no text, so the description below still has seven entries.
    trio.add(tale.PF("missing.png")); // none: the slot stays empty
    EXPECT_EQ(describe(trio), QStringList({"lamp", "knight [hero.png]", "owl", "wolf [wolf.png]",
                                           "find the bell", "a river", "map"}));
    EXPECT_EQ(trio.image(0), nullptr);
    // Indices out of range give no picture and an empty text rather than failing.
    EXPECT_EQ(trio.image(99), nullptr);
    EXPECT_EQ(trio.text(99), "");
    // After every form of add, pictures and texts have the same length, so image(i) stays paired
    // with text(i).
    EXPECT_EQ(trio.pic.size(), size_t(trio.txt.size()));
}

TEST_F(Decks, MissingFilesAreTracedAndLeaveEmptyDecksWithoutAnAlert) {
    // A field file of blank lines gives no fields, so the record deck stays empty.
    put("charFLD.u8", "\n  \n");
    hazDeck missing(data, "topics");
    EXPECT_TRUE(missing.badlyDamaged);
    EXPECT_EQ(missing.uBound(), -1);
    EXPECT_FALSE(missing.pickOne());
    hazDeck noFields(data, "charFLD", "char");
    EXPECT_EQ(noFields.uBound(), -1);
    EXPECT_FALSE(noFields.pickOne());
    // An empty folder name leaves the deck empty and is traced, not alerted.
    hazDeck noFolder(QString(), "titles");
    EXPECT_FALSE(noFolder.pickOne());

    EXPECT_TRUE(traced("fi=nil or NOT fi.exists .... topics.u8"));
    EXPECT_TRUE(traced("ERROR!! file charFLD is absent or damaged"));
    EXPECT_TRUE(traced("hazFolder=nil .... titles.u8"));
    EXPECT_EQ(script->calls.size(), 0u);
}

TEST_F(Decks, TheTwelveDecksComeFromTheInterfaceLanguagesFolder) {
    put("titles.u8", "The Moon Post\nA Map of Tomorrow\n");
    put("tale1.u8", "a baker\n");
    put("tale2.u8", "a goat\n");
    put("tale3.u8", "a storm\n");
    put("tale4.u8", "to find a song\n");
    put("tale5.u8", "a locked bridge\n");
    put("word2.u8", "wand\nspell\npotion\n");
    globWksp::theApplicationLanguage = 0;
    // Without arguments, the data folder is taken from the program folder and
    // theApplicationLanguage.
    globWksp::initHasardSystem();

    EXPECT_EQ(globWksp::hazDataFolder, data);
    ASSERT_EQ(globWksp::hazMachine.size(), 12u);
    EXPECT_EQ(globWksp::hazDeckAt(0)->uBound(), 1);
    // Deck 1 stays empty because "topics" is missing, while the other decks still load.
    EXPECT_EQ(globWksp::hazDeckAt(1)->uBound(), -1); // no "topics"
    const auto tale = globWksp::hazDeckAt(3);
    EXPECT_EQ(tale->kind, 5);
    // No field file was written for the tale, so these headers come from the dictionary in
    // language 0.
    EXPECT_EQ(tale->fields.txt, QStringList({"Hero: ", "Friend: ", "Enemy: ", "Quest: ", "Obstacle: "}));
    // One line per list makes this deal deterministic.
    EXPECT_EQ(describe(*tale->pickOne()),
              QStringList({"a baker", "a goat", "a storm", "to find a song", "a locked bridge"}));
    // Deck 10 deals three words at once, so its card has texts 0 to 2.
    EXPECT_EQ(globWksp::hazDeckAt(10)->quantityToPick, 3);
    EXPECT_EQ(globWksp::hazDeckAt(10)->pickOne()->uBoundText(), 2);
    // Index 12 is past the last deck and gives null.
    EXPECT_EQ(globWksp::hazDeckAt(12), nullptr);
    EXPECT_EQ(globWksp::theHazardColor, mathAndGraphics::HSB(222, 62, 82));
    EXPECT_EQ(globWksp::theHazardColorDK, mathAndGraphics::HSB(222, 80, 20));
    EXPECT_TRUE(traced("fi=nil or NOT fi.exists .... topics.u8"));
}

TEST_F(Decks, WithoutTheDataFolderOfTheLanguageEveryDeckIsEmptyAndTraced) {
    put("titles.u8", "The Moon Post\n");
    struct Case {
        const char *name;
        int language;
        bool removeHaz;
    };
    // The first case asks for French with only haz/en present; the second removes the whole haz
    // folder before asking for English.
    const Case cases[] = {{"no French folder beside the English one", 1, false}, {"no haz folder", 0, true}};
    for (const Case &c : cases) {
        if (c.removeHaz) {
            ASSERT_TRUE(QDir(program.filePath("haz")).removeRecursively());
        }
        globWksp::theApplicationLanguage = c.language;
        globWksp::initHasardSystem();
        // Even with no folder there are still twelve decks, each empty and never dealing.
        EXPECT_TRUE(globWksp::hazDataFolder.isEmpty()) << c.name;
        ASSERT_EQ(globWksp::hazMachine.size(), 12u) << c.name;
        for (const auto &deck : globWksp::hazMachine) {
            EXPECT_EQ(deck->uBound(), -1) << c.name;
            EXPECT_FALSE(deck->pickOne()) << c.name;
        }
    }
    // A data folder named by the caller that is not there counts as missing too.
    globWksp::initHasardSystem(program.filePath("nowhere"), 0);
    EXPECT_TRUE(globWksp::hazDataFolder.isEmpty());
    EXPECT_EQ(globWksp::hazDeckAt(0)->uBound(), -1);
    // Three missing-folder traces: one for each case and one for the explicit call.
    EXPECT_EQ(trace().filter("ERROR: folder haz/ NOT present!").size(), 3);
    // A deck missing under language 1 is traced by its French file name, "titres"; under language
    // 0 it is "titles".
    EXPECT_TRUE(traced("hazFolder=nil .... titres.u8"));
    EXPECT_TRUE(traced("hazFolder=nil .... titles.u8"));
    EXPECT_EQ(script->calls.size(), 0u);
}

TEST(DeckNames, ABucketKeyAnIndexOrAFileNameOfEitherLanguageNamesADeck) {
    if (globWksp::dictionaryKeyCount() == 0) {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
    }
    // Bucket keys, indices and file names of either language are accepted in any case ("haz2-1",
    // "WORD2"). Numbers outside 0 to 11, partial names such as "word", unknown groups and the
    // empty name give -1.
    const std::pair<const char *, int> cases[] = {
        {"Haz1-1", 0}, {"haz2-1", 5}, {"Haz3-4", 11}, {"0", 0},       {"11", 11},    {"12", -1},
        {"titles", 0}, {"titres", 0}, {"tale3", 3},   {"conte", 3},   {"images", 4}, {"charFLD", 5},
        {"pers", 5},   {"obje", 6},   {"lieu", 7},    {"actions", 8}, {"WORD2", 10}, {"mot3", 11},
        {"word", -1},  {"", -1},      {"-1", -1},     {"Haz4-1", -1},
    };
    for (const auto &[name, index] : cases)
        EXPECT_EQ(globWksp::hazDeckIndexOf(name), index) << name;
}
