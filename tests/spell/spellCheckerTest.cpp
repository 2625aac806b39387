// spellCheckerTest.cpp — which words the real English and French dictionaries flag, how words are
// split, the words never flagged, and a language without a dictionary.
#include "spellTestSupport.h"
#include "text/textTestSupport.h" // how a QString is printed
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using Checker = SpellTest;

// Each case runs the fixture's flagged helper on one text and compares the words it reports, in
// order. Language 0 is checked against the English dictionary and language 1 against the French
// one.
TEST_F(Checker, FlagsOnlyTheMisspelledWordsOfEachLanguage) {
    // An unpaired high surrogate sits right before "dogg", and only "barkd" is expected. A word
    // glued to such a code unit is therefore not reported.
    const QString lone = QString("The ") + QChar(0xD800) + "dogg barkd";
    // The 100-character word is flagged and the 101-character one is not, so 100 is the longest
    // length that is checked.
    const QString tooLong = QString(101, 'z'), longest = QString(100, 'z');
    struct Case {
        int language;
        QString text;
        QStringList flagged;
    };
    // The cases pin the splitting rules. French elisions such as l' and qu' with a straight
    // apostrophe are accepted, and after a curly one only the rest ("horizzon") is checked.
    // English "dogg's" is reported as "dogg", and a hyphenated word is checked piece by piece.
    // All-capital words, numbers, words mixing digits and letters, non-Latin scripts, a Latin word
    // holding a Cyrillic letter, and empty or punctuation-only text are never flagged.
    const Case cases[] = {
        {1, "Il était une foix", {"foix"}},
        {0, "The dogg barked.", {"dogg"}},
        {1, "l'horizon est beau, aujourd'hui", {}},
        {1, "l’horizzon", {"horizzon"}},
        {1, "Jusqu'à ce qu'il parte", {}},
        {0, "It isn't the dogg's bone, don’t you think?", {"dogg"}},
        {0, "a well-known fact and a well-knwon one", {"knwon"}},
        {0, "NASA and XYZQ ran 123 km in 2024abc", {}},
        {0, "Привет dogg мир 東京", {"dogg"}},
        {0, QString("a d") + QChar(0x043E) + "gg", {}}, // a Cyrillic o inside a Latin word
        {0, tooLong + " " + longest, {longest}},
        {0, lone, {"barkd"}},
        {0, QString("dogg") + QChar(0xDC00), {}},
        {0, "", {}},
        {0, "' - -- '' ...", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(flagged(c.language, c.text), c.flagged) << c.text.toStdString();
}

// "dogg" is the fifth character onwards, so the mark's first number counts from 1 and the second
// is the word's length, 4.
TEST_F(Checker, MarksTheWordsPlace) {
    const auto marks = spellChecker::forLanguage(0)->misspelled(u"The dogg barked");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0], (textMark{5, 4, "dogg"}));
}

// The interface is set to language 0, yet the checker for language 1 still flags English words.
// The dictionary follows the language asked for.
TEST_F(Checker, TheDictionaryIsTheDocumentsLanguageNotTheInterfaces) {
    globWksp::theApplicationLanguage = 0;
    EXPECT_EQ(flagged(1, "Il était une foix"), QStringList{"foix"});
    EXPECT_EQ(flagged(1, "The dog"), (QStringList{"The", "dog"}));
}

// A 200-letter word must come back with no suggestions at all.
TEST_F(Checker, SuggestsAtMostSixWordsWithTheRightOneAmongThem) {
    const QStringList fr = spellChecker::forLanguage(1)->suggestions("foix");
    EXPECT_TRUE(fr.contains("fois")) << fr.join(',').toStdString();
    EXPECT_LE(fr.size(), 6);
    const QStringList en = spellChecker::forLanguage(0)->suggestions("dogg");
    EXPECT_TRUE(en.contains("dog")) << en.join(',').toStdString();
    EXPECT_LE(en.size(), 6);
    EXPECT_TRUE(spellChecker::forLanguage(0)->suggestions(QString(200, 'q')).isEmpty());
}

// An empty folder becomes the only dictionary folder, and language 7 is included alongside 0 and
// 1. Each checker must flag nothing and still give a reason.
TEST_F(Checker, WithoutADictionaryFlagsNothingAndSaysWhy) {
    QTemporaryDir empty;
    spellChecker::setDictionaryFolders({empty.path()});
    for (int language : {0, 1, 7}) {
        const auto c = spellChecker::forLanguage(language);
        EXPECT_FALSE(c->hasDictionary()) << language;
        EXPECT_TRUE(c->misspelled(u"The dogg barkd").empty()) << language;
        EXPECT_FALSE(c->whyNoDictionary().isEmpty()) << language;
        // The reason must be the looked-up text, not the bare key.
        EXPECT_NE(c->whyNoDictionary(), "spellNoDictEnglish") << "the key table has the text";
    }
    // With an empty folder list the English checker has a dictionary again, so later tests do not
    // inherit the empty folder.
    spellChecker::setDictionaryFolders({});
    EXPECT_TRUE(spellChecker::forLanguage(0)->whyNoDictionary().isEmpty());
}

} // namespace

// A school names its variant (a Canadian school, en_CA): that dictionary comes before the usual ones.
TEST(SpellChecker, TheSchoolsVariantIsTakenFirst) {
    // Four one-word Hunspell dictionaries: the .aff sets UTF-8 and the .dic gives a word count of
    // 1, then the word.
    QTemporaryDir root;
    const QDir folder(root.path());
    // The Canadian dictionaries know "colour", the others "color".
    for (const char *name : {"en_US", "en_CA", "fr_FR", "fr_CA"}) {
        QFile aff(folder.filePath(QString(name) + ".aff")), dic(folder.filePath(QString(name) + ".dic"));
        ASSERT_TRUE(aff.open(QIODevice::WriteOnly) && dic.open(QIODevice::WriteOnly));
        aff.write("SET UTF-8\n");
        dic.write(QString(name).endsWith("CA") ? "1\ncolour\n" : "1\ncolor\n");
    }
    // The test changes the process environment, so the old value is kept and put back at the end.
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    struct Case {
        QByteArray school;
        bool canadian[2]; // English, French
    };
    // The four cases are: no school settings; both Canadian variants; only the French one; and
    // en_GB, which is absent here, so the English checker falls back to en_US.
    const Case cases[] = {
        {"", {false, false}},
        {"[school]\nspelling-en=en_CA\nspelling-fr=fr_CA\n", {true, true}},
        {"[school]\nspelling-fr=fr_CA\n", {false, true}},
        {"[school]\nspelling-en=en_GB\n", {false, false}}, // no such dictionary here: the usual one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.school.toStdString());
        // Each case gets a fresh system folder holding pim-zuzevuv/school.conf, which is found
        // through XDG_CONFIG_DIRS.
        QTemporaryDir system;
        QDir(system.path()).mkpath("pim-zuzevuv");
        QFile file(system.filePath("pim-zuzevuv/school.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.school);
        file.close();
        qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
        spellChecker::setDictionaryFolders({});
        spellChecker::setDictionaryFolders({root.path()}); // forgets the checkers made before
        for (int language : {0, 1}) {
            const auto checker = spellChecker::forLanguage(language);
            ASSERT_TRUE(checker->hasDictionary());
            // Exactly one spelling is accepted, which shows which dictionary was loaded.
            EXPECT_EQ(checker->isAccepted("colour"), c.canadian[language]) << language;
            EXPECT_EQ(checker->isAccepted("color"), !c.canadian[language]) << language;
        }
    }
    // qgetenv gives an empty value for an unset variable too, so a variable that was set but empty
    // ends up unset.
    if (saved.isEmpty())
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", saved);
    spellChecker::setDictionaryFolders({});
}
