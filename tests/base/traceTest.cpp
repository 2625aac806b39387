// The trace log's line formats, its opening and appending.
#include "base/trace.h"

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
