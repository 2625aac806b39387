// The trace log's line formats, its opening and appending, and the two file-error alerts.
#include "base/trace.h"
#include "base/DialogService.h"
#include "base/prefs.h"
#include "support/scratchProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A program folder of our own with the marker in it; the log is closed again afterwards.
class TraceLog : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void putMarker() { ASSERT_TRUE(folder.putTraceMarker()); }
    QStringList logLines() const { return folder.traceLines(); }
    scratchProgramFolder folder;
};
} // namespace

TEST_F(TraceLog, StaysOffWithoutTheMarker) {
    EXPECT_FALSE(trace::openTraceFile());
    trace::put("nothing");
    EXPECT_FALSE(QFile::exists(folder.filePath("trace.out")));
}

TEST_F(TraceLog, WritesEachLineFormatExactly) {
    putMarker();
    ASSERT_TRUE(trace::openTraceFile());
    trace::put(3);
    trace::put(QString::fromUtf8("Démarrage"));
    const QStringList lines = logLines(); // read while the log is still open: every line is flushed
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QRegularExpression(R"(^OPENING TRACE FILE on \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], "<<<< STEP --- 3 >>");
    EXPECT_EQ(lines[2], QString::fromUtf8("Démarrage"));
}

TEST_F(TraceLog, FirstStartCreatesTheLogAndSecondStartAppends) {
    putMarker();
    ASSERT_TRUE(trace::openTraceFile());
    trace::put("first run");
    trace::closeTraceFile();
    ASSERT_TRUE(trace::openTraceFile());
    trace::put("second run");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("OPENING TRACE FILE on "));
    EXPECT_EQ(lines[1], "first run");
    EXPECT_TRUE(lines[2].startsWith("OPENING TRACE FILE on "));
    EXPECT_EQ(lines[3], "second run");
}

TEST_F(TraceLog, AnUnwritableLogLeavesTracingOff) {
    putMarker();
    ASSERT_TRUE(QDir(folder.path()).mkdir("trace.out")); // a folder where the log should be
    EXPECT_FALSE(trace::openTraceFile());
    EXPECT_FALSE(trace::isOpen());
    trace::put("goes nowhere"); // and nothing breaks
}

TEST_F(TraceLog, ScreenListGetsLinesOnlyWhenSwitchedOn) {
    QStringList rows;
    trace::setScreenList([&](const QString &row) { rows << row; });
    trace::put("hidden");
    trace::setPUTTRACEOFF(false);
    trace::put("shown");
    trace::setPUTTRACEOFF(true);
    trace::setScreenList({});
    EXPECT_EQ(rows, QStringList{"shown"});
}

namespace {
struct ErrorCase {
    bool write;
    bool french;
    QString detail;
    int code;
    QString expected;
};
} // namespace

TEST(FileErrorAlerts, ShowTitleReasonWithDetailAndAdviceInBothLanguages) {
    const ErrorCase cases[] = {
        {false, false, "UTF8-101", 0,
         "Impossible to read file [story.txt]\n\nPossibly caused by access restrictions or because the file "
         "is owned by another user. (UTF8-101)\nPlease choose another file..."},
        {true, false, "", 5,
         "Impossible to write file [story.txt]\n\nPossibly caused by access restrictions or because the "
         "file is owned by another user. (5)\nPlease try saving it under another name or location..."},
        {false, true, "", 0,
         QString::fromUtf8("Impossible de lire le fichier [story.txt]\n\nCela vient peut-être des droits "
                           "d’accès, ou le fichier appartient à un autre utilisateur. (0)\n"
                           "Choisis un autre fichier.")},
        {true, true, "X-7", 3,
         QString::fromUtf8(
             "Impossible d’écrire dans le fichier [story.txt]\n\nCela vient peut-être des droits "
             "d’accès, ou le fichier appartient à un autre utilisateur. (X-7)\n"
             "Enregistre-le plutôt sous un autre nom ou à un autre endroit.")},
    };
    for (const auto &c : cases) {
        auto scripted = std::make_shared<ScriptedDialogs>();
        dialogs::install(scripted);
        if (c.write)
            trace::msgWriteError("/somewhere/story.txt", c.french, c.detail, c.code);
        else
            trace::msgReadError("/somewhere/story.txt", c.french, c.detail, c.code);
        ASSERT_EQ(scripted->count("alert"), 1);
        EXPECT_EQ(scripted->last("alert")->message, c.expected) << c.expected.toStdString();
    }
    dialogs::install(std::make_shared<ScriptedDialogs>());
}

TEST(FileErrorAlerts, GiveTheFilesLastErrorWhenTheCallerHasNoDetail) {
    auto scripted = std::make_shared<ScriptedDialogs>();
    dialogs::install(scripted);
    QFile missing("/no/such/folder/notes.pim");
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    trace::msgReadError(missing, false);
    ASSERT_EQ(scripted->count("alert"), 1);
    EXPECT_TRUE(scripted->last("alert")->message.startsWith("Impossible to read file [notes.pim]"));
    EXPECT_TRUE(
        scripted->last("alert")->message.contains("(" + QString::number(int(QFileDevice::OpenError)) + ")"));
    dialogs::install(std::make_shared<ScriptedDialogs>());
}
