// spellWordsTest.cpp — the personal word list survives a restart, is written whole and atomically,
// and reads as empty when missing or unreadable; ignored words last one run; the underlining switch.
#include "spellTestSupport.h"
#include "text/textTestSupport.h" // how a QString is printed
#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace {

using MyWords = SpellTest;

QByteArray contentOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST_F(MyWords, AWordAddedSurvivesARestart) {
    EXPECT_EQ(flagged(0, "Zorglub met Élodïe"), (QStringList{"Zorglub", "Élodïe"}));
    EXPECT_TRUE(spellWords::addMine("Zorglub"));
    EXPECT_TRUE(spellWords::addMine("Élodïe"));
    EXPECT_TRUE(flagged(0, "Zorglub met Élodïe").isEmpty());
    spellWords::reset(); // as after a restart
    EXPECT_TRUE(flagged(0, "Zorglub met Élodïe").isEmpty());
    EXPECT_EQ(contentOf(spellWords::listPath()), QString("Zorglub\nÉlodïe\n").toUtf8());
    const QStringList files = QDir(config.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &f : files) // nothing left half-written beside the list
        EXPECT_TRUE(f == "myWords.txt") << f.toStdString();
}

TEST_F(MyWords, AMissingOrUnreadableListIsAnEmptyOne) {
    EXPECT_TRUE(spellWords::mine().isEmpty());
    spellWords::reset();
    QDir().mkpath(spellWords::listPath()); // a folder where the list should be: it cannot be read
    EXPECT_TRUE(spellWords::mine().isEmpty());
    EXPECT_EQ(flagged(0, "The dogg"), QStringList{"dogg"});
    EXPECT_FALSE(spellWords::addMine("dogg")); // cannot be written either, but holds for this run
    EXPECT_TRUE(flagged(0, "The dogg").isEmpty());
}

// A byte-order mark (one a text editor put at the start of the list, or anywhere) is no part of a
// word: the list reads the same before and after it is written again.
TEST_F(MyWords, AByteOrderMarkIsNoPartOfAWord) {
    QDir().mkpath(QFileInfo(spellWords::listPath()).path());
    QFile f(spellWords::listPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "first\n" "\xEF\xBB\xBF" "second\n");
    f.close();
    EXPECT_EQ(spellWords::mine(), (QStringList{"first", "second"}));
    EXPECT_TRUE(spellWords::addMine("third"));
    spellWords::reset();
    EXPECT_EQ(spellWords::mine(), (QStringList{"first", "second", "third"}));
}

TEST_F(MyWords, CapitalisedFormsOfAWordAreAcceptedToo) {
    spellWords::addMine("zorglub");
    EXPECT_TRUE(flagged(0, "zorglub Zorglub").isEmpty());
    EXPECT_EQ(flagged(0, "zorglubs"), QStringList{"zorglubs"});
}

TEST_F(MyWords, IgnoredWordsLastUntilTheProgramQuits) {
    spellWords::ignore("dogg");
    EXPECT_TRUE(flagged(0, "The dogg").isEmpty());
    EXPECT_TRUE(QDir(config.path()).entryList(QDir::Files).isEmpty()) << "nothing is written";
    spellWords::reset();
    EXPECT_EQ(flagged(0, "The dogg"), QStringList{"dogg"});
}

TEST_F(MyWords, TheUnderliningSwitchIsKept) {
    EXPECT_TRUE(spellWords::underlining());
    spellWords::setUnderlining(false);
    spellWords::reset();
    EXPECT_FALSE(spellWords::underlining());
    spellWords::setUnderlining(true);
    spellWords::reset();
    EXPECT_TRUE(spellWords::underlining());
}

} // namespace
