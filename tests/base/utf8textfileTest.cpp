// Small UTF-8 text files: line ends, encodings, rewriting and failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/DialogService.h"
#include "base/prefs.h"
#include "base/utf8textfile.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks utf8textfile reading, converting and writing small text files in a temporary folder. The
// fixture installs a ScriptedDialogs so that alerts are counted rather than shown, and TearDown
// installs a fresh one and clears the program folder so nothing carries into the next test; put
// and bytesOf write and read raw bytes by name. Reading turns every line end into a carriage
// return, a legacy .txt file is read as Mac Roman and redirected to a .utf8 sibling, and a write
// replaces the whole file, in place when its folder allows no new file.
class TextFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dialogs::install(script);
    }
    void TearDown() override {
        dialogs::install(std::make_shared<ScriptedDialogs>());
        prefs::setProgramFolder({});
    }
    QString path(const QString &name) const { return QDir(folder.path()).filePath(name); }
    void put(const QString &name, const QByteArray &bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString &name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TextFile, EveryLineEndReadsAsACarriageReturn) {
    // A trailing \n leaves an empty last line, and \r\n counts as a single end, so \r\n\r\n gives
    // one empty line between two and four.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"one\rtwo\rthree", {"one", "two", "three"}},
        {"one\ntwo\nthree\n", {"one", "two", "three", ""}},
        {"one\r\ntwo\r\n\r\nfour", {"one", "two", "", "four"}},
        {"mixed\rends\nhere\r\nok", {"mixed", "ends", "here", "ok"}},
    };
    for (const auto &[bytes, lines] : cases) {
        put("deck.u8", bytes);
        utf8textfile text(path("deck.u8"));
        ASSERT_TRUE(text.read(false)) << bytes.toStdString();
        EXPECT_EQ(text.lines(), lines) << bytes.toStdString();
        EXPECT_FALSE(text.data.contains(u'\n'));
    }
}

TEST_F(TextFile, ReadsUtf8AndEmptyFiles) {
    put("words.utf8", "\xEF\xBB\xBF"
                      "caf\xC3\xA9 \xE2\x80\x99");
    utf8textfile text(path("words.utf8"));
    ASSERT_TRUE(text.read(false));
    EXPECT_EQ(text.data, QString::fromUtf8("café ’"));

    put("empty.u8", "");
    utf8textfile empty(path("empty.u8"));
    // Setting "old" first shows that reading an empty file replaces the data with the empty text
    // instead of leaving it.
    empty.data = "old";
    ASSERT_TRUE(empty.read(false));
    EXPECT_EQ(empty.data, "");
}

TEST_F(TextFile, PrefixedReadTakesTheCountedBytesOnly) {
    // The first four bytes count the text bytes that follow: a count of 3 keeps "abc" out of
    // "abcdef".
    put("counted.u8", QByteArray("\x00\x00\x00\x03", 4) + "abcdef");
    utf8textfile text(path("counted.u8"));
    ASSERT_TRUE(text.readData(true));
    EXPECT_EQ(text.data, "abc");
    // A count far past the end of the file still reads, taking only the three bytes that are
    // there.
    put("lying.u8", QByteArray("\x7F\xFF\xFF\xFF", 4) + "xyz");
    utf8textfile lying(path("lying.u8"));
    ASSERT_TRUE(lying.readData(true));
    EXPECT_EQ(lying.data, "xyz");
}

TEST_F(TextFile, LegacyTextIsMacRomanUnlessItIsUtf8AndLinksToAUtf8Sibling) {
    put("old.txt", "\x8E"
                   "t\x8E\rfin");
    utf8textfile text(path("old.txt"));
    ASSERT_TRUE(text.read(false));
    EXPECT_EQ(text.data, QString::fromUtf8("été\rfin"));
    // After a Mac Roman read the object points at the .utf8 sibling, so the write below goes there
    // and old.txt keeps its bytes.
    EXPECT_EQ(text.file, path("old.utf8"));
    text.data = "new";
    ASSERT_TRUE(text.write());
    EXPECT_EQ(bytesOf("old.txt"), QByteArray("\x8E"
                                             "t\x8E\rfin"));
    EXPECT_EQ(bytesOf("old.utf8"), "new");

    // A .txt whose bytes are valid UTF-8 is read as UTF-8, and its \n becomes \r like any other
    // line end.
    put("modern.txt", "\xC3\xA9t\xC3\xA9\n");
    utf8textfile modern(path("modern.txt"));
    ASSERT_TRUE(modern.read(false));
    EXPECT_EQ(modern.data, QString::fromUtf8("été\r"));
}

TEST_F(TextFile, LegacyTextByNameComesFromTheProgramFolder) {
    prefs::setProgramFolder(folder.path());
    put("readme.txt", "hello");
    utf8textfile text;
    EXPECT_TRUE(text.readFromTextFileNamed("readme.txt"));
    EXPECT_EQ(text.data, "hello");
    // A missing file named this way answers false without an alert, unlike readData on a missing
    // file.
    EXPECT_FALSE(text.readFromTextFileNamed("absent.txt"));
    EXPECT_EQ(script->count("alert"), 0);
}

TEST_F(TextFile, WritingAShorterTextLeavesNothingOfTheOldOne) {
    put("recents.u8", "a much longer text than the next one");
    utf8textfile text(path("recents.u8"));
    text.data = QString::fromUtf8("court é");
    ASSERT_TRUE(text.write());
    EXPECT_EQ(bytesOf("recents.u8"), QByteArray("court \xC3\xA9"));
}

TEST_F(TextFile, WritingCreatesAMissingFile) {
    utf8textfile text(path("autoupdate.not"));
    EXPECT_FALSE(text.exists());
    text.data = "no";
    ASSERT_TRUE(text.writeData());
    EXPECT_TRUE(text.exists());
    EXPECT_EQ(bytesOf("autoupdate.not"), "no");
}

// The superuser may create files in any folder: run as such, what a pupil meets runs in a child
// process under "nobody", the owner of the given paths meanwhile. Answers what answered.
static bool asAPupil(const QStringList &paths, const std::function<bool()> &what) {
    // Without the superuser's rights the folder permissions already apply, so the check runs here
    // as it is.
    if (geteuid() != 0) return what();
    constexpr uid_t nobody = 65534;
    for (const QString &p : paths)
        if (chown(QFile::encodeName(p).constData(), nobody, nobody) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped first because after setuid to nobody the process could no longer
        // change its group; exit code 2 marks a failed drop.
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(what() ? 0 : 1);
    }
    int status = 0;
    // The paths go back to root whatever the child did, so the temporary folder can still be
    // removed.
    const bool ran = child > 0 && waitpid(child, &status, 0) == child;
    for (const QString &p : paths)
        if (chown(QFile::encodeName(p).constData(), 0, 0) != 0) return false;
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(TextFile, AFileInAFolderClosedToNewFilesIsRewrittenInPlace) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("closed"));
    put("closed/recents.u8", "a longer text than the next one");
    const auto open = QFile::permissions(path("closed"));
    // Only read and enter rights are left to the owner, so no file can be made in the folder; the
    // old rights are restored after the check so the folder can be deleted.
    QFile::setPermissions(path("closed"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool written = asAPupil({folder.path(), path("closed"), path("closed/recents.u8")}, [this] {
        // Nothing new can be made in the folder, not even the copy a safe rewrite starts with.
        QFile probe(path("closed/new.u8"));
        if (probe.open(QIODevice::WriteOnly)) return false;
        utf8textfile text(path("closed/recents.u8"));
        text.data = "short";
        return text.write() && script->count("alert") == 0;
    });
    QFile::setPermissions(path("closed"), open);
    EXPECT_TRUE(written);
    EXPECT_EQ(bytesOf("closed/recents.u8"), "short");
}

TEST_F(TextFile, FailuresShowTheFileAlertsAndKeepTheData) {
    utf8textfile missing(path("missing.u8"));
    missing.data = "kept";
    // A failed read keeps the data and shows one alert.
    EXPECT_FALSE(missing.readData(false));
    EXPECT_EQ(missing.data, "kept");
    EXPECT_EQ(script->count("alert"), 1);

    EXPECT_FALSE(missing.readFromTextFile(path("missing.txt")));
    EXPECT_TRUE(script->last("alert")->message.contains("UTF8-101"));

    utf8textfile nowhere(path("no folder/file.u8"));
    nowhere.data = "x";
    EXPECT_FALSE(nowhere.write());
    // Three alerts in all: the missing .u8, the missing .txt and the write into a folder that does
    // not exist.
    EXPECT_EQ(script->count("alert"), 3);
}

TEST_F(TextFile, OtherTypesAndMissingFilesAreLeftAlone) {
    put("picture.png", "png");
    utf8textfile picture(path("picture.png"));
    picture.data = "same";
    // A file of another type is refused without touching data, and read on a missing .u8 answers
    // false; neither shows an alert.
    EXPECT_FALSE(picture.read(false));
    EXPECT_EQ(picture.data, "same");
    utf8textfile none(path("none.u8"));
    EXPECT_FALSE(none.read(false));
    EXPECT_EQ(script->count("alert"), 0);
}

} // namespace
