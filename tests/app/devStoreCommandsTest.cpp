// The console's store commands: dump as stable text, copy through the store, one-line failures.
#include "app/devConsole.h"
#include "store/ddArray.h"
#include "store/ddFile.h"
#include "store/pPoint.h"
#include "support/testFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exit code and both captured texts of one console run.
struct Result {
    int code;
    QString out, err;
};

Result console(const QStringList &args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = devConsole::run(args, o, e);
    return {code, out, err};
}

} // namespace

// Four rows use one named id, "a", and one system property, "x". The dump lists the names, then
// the rows in order, each with its type number: id -1, string 0, pPoint 2, ddArray 1.
TEST(devStoreCommands, DumpListsNamesThenRows) {
    QTemporaryDir dir;
    auto dd = std::make_shared<ddDepot>();
    // The named id is listed as 1 "a". The system id is listed with -1 and a bullet before its
    // name.
    const ddIDPtr a = dd->asID("a"), x = dd->asIDsystem("x");
    dd->directAdd(a, x, a);
    // The depot's unnamed system id has no name entry, so its row shows it as #-2.
    dd->directAdd(dd->asIDsystem(), x, QString::fromUtf8("say \"hi\"\n"));
    dd->directAdd(a, x, std::make_shared<pPoint>(0.1, -2));
    auto list = std::make_shared<ddArray>();
    list->append(a);
    dd->directAdd(a, x, list);
    ddFile file(dd);
    file.linkDirect(dir.filePath("a.pim"));
    ASSERT_TRUE(file.write().isWritten());

    const Result r = console({"dump", dir.filePath("a.pim")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8) << r.out.toStdString();
    EXPECT_EQ(lines[0], "names 2");
    EXPECT_EQ(lines[1], "name 1 \"a\"");
    EXPECT_EQ(lines[2], QString::fromUtf8("name -1 \"•x\""));
    EXPECT_EQ(lines[3], "rows 4");
    EXPECT_EQ(lines[4], QString::fromUtf8("row 1 obj \"a\" prp \"•x\" typ -1 = id \"a\""));
    // The string's quotes and line end are printed escaped, so every row stays on one line.
    EXPECT_EQ(lines[5], QString::fromUtf8("row 2 obj #-2 prp \"•x\" typ 0 = \"say \\\"hi\\\"\\n\""));
    EXPECT_TRUE(lines[6].startsWith(QString::fromUtf8("row 3 obj \"a\" prp \"•x\" typ 2 = pPoint(2) {")));
    // 0.1 is printed with 17 significant digits, enough to give back the same double.
    EXPECT_TRUE(lines[6].contains("0.10000000000000001")) << lines[6].toStdString();
    EXPECT_EQ(lines[7], QString::fromUtf8("row 4 obj \"a\" prp \"•x\" typ 1 = ddArray[1]"));
}

// For each seed in the fuzz corpus, a seed that dump accepts must copy, and the copy must dump to
// the same text. A seed that dump refuses makes copy answer 1 and write nothing.
TEST(devStoreCommands, CopyKeepsTheDumpOfEverySeedFileAndRefusesADamagedOne) {
    QTemporaryDir dir;
    const QDir seeds(testFolders::sourceRoot() + "/fuzz/corpus/storeReader");
    const QStringList files = seeds.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        const QString in = seeds.filePath(name), out = dir.filePath(name);
        const Result before = console({"dump", in});
        const Result copied = console({"copy", in, out});
        if (before.code != 0) { // a damaged seed is refused, and nothing is written from it
            EXPECT_EQ(copied.code, 1) << name.toStdString();
            EXPECT_FALSE(QFile::exists(out)) << name.toStdString();
            continue;
        }
        ASSERT_EQ(copied.code, 0) << name.toStdString() << ": " << copied.err.toStdString();
        const Result after = console({"dump", out});
        EXPECT_EQ(after.out, before.out) << name.toStdString();
    }
}

TEST(devStoreCommands, FilesThatCannotBeReadOrWrittenFailWithOneLine) {
    QTemporaryDir dir;
    QFile foreign(dir.filePath("letter.txt"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("Dear diary");
    foreign.close();
    // A readable seed, so the last case fails only on its target folder, which does not exist.
    const QString seed = testFolders::sourceRoot() + "/fuzz/corpus/storeReader/smallest.dd";
    const Result cases[] = {
        console({"dump", dir.filePath("letter.txt")}),
        console({"dump", dir.filePath("missing.pim")}),
        console({"copy", dir.filePath("missing.pim"), dir.filePath("out.pim")}),
        console({"copy", seed, dir.filePath("no/such/folder/out.pim")}),
    };
    for (const Result &r : cases) {
        EXPECT_EQ(r.code, 1) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    // The plain text file fails on its header, and the absent file is reported as not found.
    EXPECT_TRUE(cases[0].err.contains("foreign header"));
    EXPECT_TRUE(cases[1].err.contains("not found"));
}

// A story cut between rows is told once, with what is missing.
TEST(devStoreCommands, ACutFileIsToldOnceWithWhatIsMissing) {
    QTemporaryDir dir;
    const QString seed = testFolders::sourceRoot() + "/fuzz/corpus/storeReader/smallest.dd";
    const QString whole = dir.filePath("whole.pim"), cut = dir.filePath("cut.pim");
    ASSERT_EQ(console({"copy", seed, whole}).code, 0);
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Removing the closing row makes reading run out before the file's end.
    out.write(in.readAll().chopped(28)); // the closing row
    out.close();
    const Result r = console({"dump", cut});
    EXPECT_EQ(r.code, 1);
    // Each problem is reported once: "cut short" and "closing check" each appear exactly one time.
    EXPECT_EQ(r.err.count("cut short"), 1) << r.err.toStdString();
    EXPECT_EQ(r.err.count("closing check"), 1) << r.err.toStdString();
}
