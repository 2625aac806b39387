// Store files on disk: reading, saving through a temporary file, and saves that fail.
#include "store/ddFile.h"
#include "store/ddStoreFormat.h"
#include "store/zunFile.h"

#include "base/DialogService.h"
#include "base/prefs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Gives empty bytes when the file cannot be opened.
QByteArray contentsOf(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT inside this void helper only leaves the helper, not the test.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Row k holds "row k-1", so in a three-row store row 3 holds "row 2".
ddDepotPtr storeWithRows(int n) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr o = dd->asID("o"), p = dd->asIDsystem("p");
    for (int i = 0; i < n; ++i)
        dd->directAdd(o, p, QString("row %1").arg(i));
    return dd;
}

struct FileTest : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    void SetUp() override { dialogs::install(dialogs); }
    // -1 turns the injected write failure off, so a budget set by one test does not reach the
    // next.
    void TearDown() override {
        BinaryFile::failWritesAfter(-1);
        dialogs::installQtDialogs();
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(FileTest, WritesAndReadsAStore) {
    ddFile out(storeWithRows(3));
    out.linkDirect(path("a.pim"), "document/pim", ".pim");
    // A successful write also reports how many writes it made.
    const ddWriteReport written = out.write();
    EXPECT_TRUE(written.isWritten()) << written.errorString().toStdString();
    EXPECT_GT(written.writes, 0);
    ddFile in;
    ASSERT_TRUE(in.linkDirect(path("a.pim")));
    const ddReadReport report = in.read();
    EXPECT_TRUE(report.isRead());
    EXPECT_EQ(in.depot->lastIndex(), 3);
    EXPECT_EQ(in.depot->getV(3), ddValue("row 2"));
    EXPECT_EQ(dialogs->count("alert"), 0);
}

// A 2-row save over a 50-row file must equal the small store's bytes exactly, so no tail of the
// longer file may remain.
TEST_F(FileTest, RewritingWithFewerRowsLeavesNoStaleTail) {
    ddFile big(storeWithRows(50));
    big.linkDirect(path("a.pim"));
    ASSERT_TRUE(big.write().isWritten());
    ddFile small(storeWithRows(2));
    small.linkDirect(path("a.pim"));
    ASSERT_TRUE(small.write().isWritten());
    EXPECT_EQ(contentsOf(path("a.pim")), ddStoreFormat::toBytes(*small.depot));
}

// A disk that fills up part-way through the save: the save answers that the disk is full, with the
// system's reason, shows nothing itself (the document tells the pupil), and the previous file is
// still there byte for byte.
TEST_F(FileTest, AFullDiskIsReportedAndLeavesThePreviousFileIntact) {
    const QString target = path("story.pim");
    ddFile first(storeWithRows(5));
    first.linkDirect(target);
    ASSERT_TRUE(first.write().isWritten());
    const QByteArray before = contentsOf(target);

    // Budgets of 0, 10 and 100 bytes make the disk fill at the very start and part-way through the
    // save.
    for (const qint64 budget : {0, 10, 100}) {
        BinaryFile::failWritesAfter(budget);
        ddFile second(storeWithRows(40));
        second.linkDirect(target);
        const ddWriteReport report = second.write();
        EXPECT_EQ(report.status, ddWriteStatus::DiskFull) << budget;
        EXPECT_TRUE(ddWriteReport::isDiskFullReason(report.reason)) << report.reason.toStdString();
        EXPECT_EQ(contentsOf(target), before) << budget;
    }
    EXPECT_EQ(dialogs->count("alert"), 0);
    // Only the target is left, so the temporary file of each failed save was removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"story.pim"}); // no temporary left
}

// A missing folder gives NotOpenable with the system's reason and code, a folder as target fails,
// and a file never linked gives NotLinked. An unrelated file nearby is untouched.
TEST_F(FileTest, AnUnwritableDestinationIsReportedWithTheSystemsReason) {
    writeFile(path("old.pim"), "keep me");
    ddFile f(storeWithRows(1));
    f.linkDirect(path("missing/folder/a.pim"));
    const ddWriteReport missing = f.write();
    EXPECT_EQ(missing.status, ddWriteStatus::NotOpenable);
    EXPECT_FALSE(missing.reason.isEmpty());
    EXPECT_NE(missing.errorCode, 0);
    ddFile onFolder(storeWithRows(1));
    onFolder.linkDirect(dir.path());
    EXPECT_FALSE(onFolder.write().isWritten());
    ddFile unlinked(storeWithRows(1));
    EXPECT_EQ(unlinked.write().status, ddWriteStatus::NotLinked);
    EXPECT_EQ(contentsOf(path("old.pim")), "keep me");
    EXPECT_EQ(dialogs->count("alert"), 0);
}

// A pipe is never read (it would wait for a writer that never comes): refused before the system is
// asked, so with no error code of the system's, and nothing shown.
TEST_F(FileTest, APipeIsRefusedAsNotReadableAndShowsNothing) {
    const QString pipe = path("story.pim");
    // mkfifo makes a named pipe at the path the file will try to read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ddFile f;
    f.linkDirect(pipe);
    const ddReadReport report = f.read();
    EXPECT_EQ(report.status, ddReadStatus::NotReadable);
    EXPECT_EQ(report.detail, "not a regular file");
    EXPECT_EQ(report.errorCode, 0);
    EXPECT_EQ(dialogs->count("alert"), 0);
}

// An interrupted save (the program stops before the new file is complete) is never committed.
TEST_F(FileTest, AbandonedSaveLeavesThePreviousFileIntact) {
    // The half-written token is flushed but the BinaryFile is never closed. The target keeps its
    // old bytes, so a flush alone does not reach it.
    writeFile(path("a.pim"), "previous");
    {
        BinaryFile bf;
        ASSERT_TRUE(bf.openWrite(path("a.pim")));
        ASSERT_TRUE(bf.writeToken("half a store", 4));
        bf.writer().flush();
    } // destroyed without close()
    EXPECT_EQ(contentsOf(path("a.pim")), "previous");
}

struct ReadCase {
    QByteArray bytes;
    ddReadStatus status;
};

// Each file is read into a ddFile that already holds 4 rows. A good store reads; foreign text is
// rejected by its header; a store cut short by 3 bytes, or an empty file, is Damaged.
TEST_F(FileTest, ReadTellsWhatHappened) {
    const QByteArray good = ddStoreFormat::toBytes(*storeWithRows(2));
    const ReadCase cases[] = {
        {good, ddReadStatus::Read},
        {"Dear diary, today...", ddReadStatus::ForeignHeader},
        {good.left(good.size() - 3), ddReadStatus::Damaged},
        {QByteArray(), ddReadStatus::Damaged},
    };
    for (const auto &c : cases) {
        writeFile(path("x.pim"), c.bytes);
        ddFile f(storeWithRows(4));
        f.linkDirect(path("x.pim"));
        EXPECT_EQ(f.read().status, c.status) << c.bytes.left(20).toStdString();
    }
    // Linking a missing file answers false, and reading it then gives NotFound.
    ddFile missing;
    EXPECT_FALSE(missing.linkDirect(path("nothing.pim")));
    EXPECT_EQ(missing.read().status, ddReadStatus::NotFound);
    EXPECT_EQ(dialogs->count("alert"), 0); // whether a missing file is a fault is the caller's to say
}

// Documents take the set extension inside the program folder. openFile derives docName from the
// chosen path, and a preference file gets .vPref in the same folder.
TEST_F(FileTest, DocumentAndPreferenceFiles) {
    prefs::setProgramFolder(dir.path());
    zun::setDocumentFileExtension(".pim");
    zun::setDocumentFileType("document/pim");
    zunFile doc;
    ASSERT_TRUE(doc.open("story", storeWithRows(1)));
    EXPECT_EQ(doc.vf, path("story.pim"));
    EXPECT_FALSE(doc.exists());
    EXPECT_EQ(doc.read().status, ddReadStatus::NotFound);
    EXPECT_TRUE(doc.write().isWritten());
    EXPECT_TRUE(doc.exists());
    EXPECT_EQ(doc.withExtension("x"), "x.pim");

    zunFile chosen;
    EXPECT_FALSE(chosen.openFile(QString(), nullptr));
    ASSERT_TRUE(chosen.openFile(path("story.pim"), nullptr));
    EXPECT_EQ(chosen.docName, "story");
    EXPECT_TRUE(chosen.read().isRead());
    EXPECT_EQ(chosen.depot()->lastIndex(), 1);

    zunFile pref;
    ASSERT_TRUE(pref.openPref("appLib", nullptr));
    EXPECT_TRUE(pref.isPref);
    EXPECT_EQ(pref.vf, path("appLib.vPref"));
}
