// The localised text dictionary: the compiled-in key table and the lookups every view relies on.
#include <gtest/gtest.h>

#include <QHash>

#include "base/globWksp.h"
#include "base/macRoman.h"
#include "base/webAddresses.h"

namespace {

// Each test starts with the dictionary loaded and English chosen. TearDown puts English back for
// any test that switched language.
class Dictionary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(globWksp::initGlobWkspTranslationDictionary());
        globWksp::theApplicationLanguage = 0;
    }
    void TearDown() override { globWksp::theApplicationLanguage = 0; }
};

TEST(KeyTable, EveryKeyHasBothTextsAndNoTwoKeysDifferOnlyByCase) {
    QStringList errors;
    // Problems found while reading the built-in tables are collected in errors rather than
    // stopping the read. The 300-row floor catches a table that failed to load.
    const auto rows = globWksp::compiledTableRows(&errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_GT(rows.size(), 300u);
    QHash<QString, QString> spellingByFoldedKey;
    for (const auto &row : rows) {
        const std::string where = (row.table + ":" + QString::number(row.line) + " " + row.key).toStdString();
        // Rows marked empty on purpose may leave their texts blank. Every other row needs both
        // languages.
        if (!row.emptyOnPurpose) {
            EXPECT_FALSE(row.english.isEmpty()) << where << ": English text missing";
            EXPECT_FALSE(row.french.isEmpty()) << where << ": French text missing";
        }
        // The map remembers the last spelling seen for each case-folded key. Repeating a key with
        // identical spelling passes, but a spelling that differs only in case fails.
        const QString folded = row.key.toCaseFolded();
        const auto seen = spellingByFoldedKey.constFind(folded);
        if (seen != spellingByFoldedKey.constEnd()) {
            EXPECT_EQ(seen.value(), row.key) << where << ": differs from an earlier key only by case";
        }
        spellingByFoldedKey.insert(folded, row.key);
    }
}

TEST(KeyTable, ParsingKeepsBlanksReadsEscapesAndReportsBadLines) {
    QStringList errors;
    const auto rows = globWksp::parseTable("# comment\n"
                                           "a\t Delete \tEffacer \n"
                                           "b\tone\\ntwo\tun\\tdeux\\\\\r\n"
                                           "c\t\t\tempty\n"
                                           "broken line\n"
                                           "@include no-such-table.tsv\n",
                                           "test.tsv", &errors);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].english, " Delete ");
    EXPECT_EQ(rows[0].french, "Effacer ");
    EXPECT_EQ(rows[1].english, "one\ntwo");
    EXPECT_EQ(rows[1].french, "un\tdeux\\");
    EXPECT_TRUE(rows[2].emptyOnPurpose);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("test.tsv:5:"));
}

struct LookupCase {
    const char *key;
    int language;
    QString text;
};

TEST_F(Dictionary, LooksKeysUpWithoutRegardToCaseAndClampsTheLanguage) {
    // An unknown key returns itself. Keys match regardless of case ("zon1", "errHAZ"). A language
    // above 1 clamps to French and one below 0 clamps to English.
    const LookupCase cases[] = {
        {"no such key", 0, "no such key"},
        {"Bold", 0, "Bold"},
        {"Bold", 1, "Gras"},
        {"Zon1", 0, "Narrative Project"},
        {"zon1", 1, QString::fromUtf8("Projet de récit")},
        {"MESSshouldSave", 0, " has been modified. Do you want to save?"},
        {"errHAZ", 0, globWksp::MU("errHaz", 0)},
        {"wp1-1", 1, QString::fromUtf8("Je définis mon projet de récit.")},
        {"init02", 0, "Loading Libraries"},
        {"init02", 1, QString::fromUtf8("Chargement des bibliothèques")},
        {"bSave", 7, "Enregistrer"},
        {"bSave", -3, "Save"},
        {"docWrite", 0, "Writing"},
        {"exportProgress01", 0, "Writing"},
        {"docV>appV", 0, "This document was created by a newer version!"},
        {"docV<appV", 0, "This document was created by an older version."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(globWksp::MU(c.key, c.language), c.text) << c.key << " " << c.language;
}

TEST_F(Dictionary, FollowsTheInterfaceLanguage) {
    // Without a language argument, MU follows theApplicationLanguage.
    EXPECT_EQ(globWksp::MU("bCancel"), "Cancel");
    globWksp::theApplicationLanguage = 1;
    EXPECT_EQ(globWksp::MU("bCancel"), "Annuler");
}

TEST_F(Dictionary, TextsKeepTheirBlanksSoFragmentsJoin) {
    // The fragments carry their own spaces, so "Delete " + "3" + " Objects" joins without added
    // blanks.
    EXPECT_EQ(globWksp::MU("undoRem") + "3" + globWksp::MU("undoObj"), "Delete 3 Objects");
    EXPECT_EQ(globWksp::MU("undo", 1) + globWksp::MU("undoTyp", 1), QString::fromUtf8("Annuler la saisie"));
}

TEST_F(Dictionary, ReverseLookupFindsTheFirstKeyInDefinitionOrder) {
    // Reverse lookup searches only the given language's texts. When two keys share a text, the key
    // defined first wins.
    EXPECT_EQ(globWksp::getTagDictionary("title", 0), "tplTit");
    EXPECT_EQ(globWksp::getTagDictionary("titre", 1), "tplTit");
    EXPECT_EQ(globWksp::getTagDictionary("Delete ", 0), "undoRem"); // also the text of "undoObCle"
    EXPECT_EQ(globWksp::getTagDictionary(QString::fromUtf8("N’aime pas"), 1), "z3 aimpa"); // also "z3 aimpa2"
    // A label written before the texts took French typography still names its key.
    EXPECT_EQ(globWksp::getTagDictionary("N'aime pas", 1), "z3 aimpa");
    // sameText ignores case and treats a no-break space before the colon as a plain space.
    EXPECT_TRUE(globWksp::sameText(QString::fromUtf8("Héros ou héroïne\u00A0: "),
                                   QString::fromUtf8("héros ou héroïne : ")));
    EXPECT_FALSE(globWksp::sameText("Aime", "N'aime pas"));
    EXPECT_EQ(globWksp::getTagDictionary("nowhere to be found", 0), "");
    // "title" is English, so searching the French texts finds nothing.
    EXPECT_EQ(globWksp::getTagDictionary("title", 1), "");
    ASSERT_EQ(globWksp::MU("exDIRE2", 0), ""); // a blank line of a vocabulary card
    // An empty text names no key, even though some keys, like "exDIRE2", have empty texts.
    EXPECT_EQ(globWksp::getTagDictionary("", 0), "");
    EXPECT_EQ(globWksp::getTagDictionary("", 1), "");
}

TEST_F(Dictionary, DefinitionReplacesEarlierTextsWhateverTheCase) {
    const int count = globWksp::dictionaryKeyCount();
    // Redefining under a differently cased key replaces the texts without adding a key, and the
    // key keeps its first spelling, "tplTit".
    globWksp::def("TPLTIT", "HEADING", "EN-TETE");
    EXPECT_EQ(globWksp::dictionaryKeyCount(), count);
    EXPECT_EQ(globWksp::MU("tplTit", 0), "HEADING");
    EXPECT_EQ(globWksp::getTagDictionary("heading", 0), "tplTit");
}

TEST_F(Dictionary, KnowsOnlyItsTwoLanguages) {
    EXPECT_TRUE(globWksp::isDictionaryExist(0));
    EXPECT_TRUE(globWksp::isDictionaryExist(1));
    EXPECT_FALSE(globWksp::isDictionaryExist(2));
}

TEST_F(Dictionary, PrintSignatureIsTheProductWithTheMakersAddress) {
    // The signature uses the address's host and path with no scheme or trailing slash, joined to
    // the name by two spaces, a dash and two spaces.
    ASSERT_TRUE(webAddresses::setOverride(QUrl("https://www.maker.test/pim/")));
    EXPECT_EQ(globWksp::theSoftwarePrintSignature(), "Pim! Zuzevuv  -  www.maker.test/pim");
    // An empty URL removes the override.
    webAddresses::setOverride(QUrl());
    // The build's address, if any; without one, the product's name alone.
    const QString host = webAddresses::makerHost();
    EXPECT_EQ(globWksp::theSoftwarePrintSignature(),
              host.isEmpty() ? "Pim! Zuzevuv" : "Pim! Zuzevuv  -  " + host);
}

TEST(MacRoman, EveryByteDecodesAndEncodesBackToItself) {
    QByteArray all;
    // All 256 byte values, so the round trip covers the whole table.
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = macRoman::decode(all);
    EXPECT_EQ(text.at(0x8E), QChar(0x00E9)); // é
    EXPECT_EQ(text.at(0xD5), QChar(0x2019)); // typographic apostrophe
    EXPECT_EQ(macRoman::encode(text), all);
}

TEST(MacRoman, ConversionReplacesWhatTheSetCannotHold) {
    const QString text = QString::fromUtf8("Élève’s “story” — \xE6\xBC\xA2 \xF0\x9F\x98\x80!");
    EXPECT_FALSE(macRoman::canEncode(text));
    // Each character outside the set becomes a single "?", while accented letters, typographic
    // quotes and the dash survive.
    EXPECT_EQ(globWksp::convertEncondingAuto(text), QString::fromUtf8("Élève’s “story” — ? ?!"));
}

} // namespace
