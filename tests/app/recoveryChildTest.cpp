// Autosave and recovery with the real program: typed work survives a kill, and a clean quit leaves
// no copy behind.
#include "childProgram.h"

#include <gtest/gtest.h>

namespace {
// Counts only *.pim files directly in the child's Recovery folder, so any other file left there is
// not taken for a copy.
QStringList copiesIn(const childProgram &child) {
    return QDir(child.preferencesFolder() + "/Recovery").entryList({"*.pim"}, QDir::Files);
}

// Starts from an empty environment, so it holds only the pairs given; a key given twice keeps its
// last value, since QProcessEnvironment::insert replaces an existing entry.
QProcessEnvironment extra(std::initializer_list<std::pair<QString, QString>> values) {
    QProcessEnvironment env;
    for (const auto &[key, value] : values)
        env.insert(key, value);
    return env;
}
} // namespace

TEST(RecoveryChild, WorkTypedBeforeAKillComesBackAtTheNextStart) {
    childProgram child("recovery-kill");
    ASSERT_TRUE(child.ok);
    QProcess first;
    child.start(first, {"--lang", "en"},
                extra({{"PIM_AUTOSAVE_SECONDS", "1"}, {"PIM_TEST_TYPING", "5:Once upon a time"}}));
    ASSERT_TRUE(first.waitForStarted());
    // The result is stored and asserted only after the kill, so a wait that fails never leaves the
    // first program running.
    const bool copied = childProgram::waitFor([&] { return copiesIn(child).size() == 1; });
    first.kill(); // SIGKILL: nothing is cleaned up
    first.waitForFinished();
    ASSERT_TRUE(copied) << child.traceText().toStdString();
    // Taken after the assertion, so first() is never called on an empty list.
    const QString copy = child.preferencesFolder() + "/Recovery/" + copiesIn(child).first();

    // The copy holds the typed text, in the story file's own format.
    QString errors;
    ASSERT_EQ(child.run({"--dev", "export", copy, "--txt", child.path("copy.txt")}, &errors), 0)
        << errors.toStdString();
    QFile text(child.path("copy.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains("Once upon a time"));

    QProcess second;
    child.start(second, {"--lang", "en"}, extra({{"PIM_SCRIPTED_ANSWERS", "1"}}));
    ASSERT_TRUE(second.waitForStarted());
    // The trace is read once before the kill, so every check below sees the same text.
    const bool recovered = childProgram::waitFor([&] { return child.traceText().contains("Recovery: recovered ["); });
    const QString log = child.traceText();
    second.kill();
    second.waitForFinished();
    ASSERT_TRUE(recovered) << log.toStdString();
    EXPECT_TRUE(log.contains("[dialog] question: Some of your work was not saved")) << log.toStdString();
    // value(0) gives an empty name rather than failing if no copy is left; the log must name the
    // copy file that the recovered story came from.
    EXPECT_TRUE(log.contains("(recovered)] from " + copiesIn(child).value(0))) << log.toStdString();
}

TEST(RecoveryChild, ACleanQuitLeavesNoCopy) {
    childProgram child("recovery-quit");
    ASSERT_TRUE(child.ok);
    QProcess program;
    // Typed, copied after the pause, then quit: the save question is answered "Don't Save".
    child.start(program, {"--lang", "en"},
                extra({{"PIM_AUTOSAVE_SECONDS", "1"},
                       {"PIM_TEST_TYPING", "5:A short tale|quit"},
                       {"PIM_SCRIPTED_ANSWERS", "2"}}));
    ASSERT_TRUE(program.waitForStarted());
    // The child has to quit by itself, through the quit step of its typing script, within 60000
    // ms.
    ASSERT_TRUE(program.waitForFinished(60000)) << child.traceText().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    const QString log = child.traceText();
    // "A short tale" is 12 characters, spaces included.
    EXPECT_TRUE(log.contains("Test typing: typed 12 characters")) << log.toStdString();
    EXPECT_TRUE(log.contains("Recovery: copy of [")) << "a copy was made while the work was unsaved";
    EXPECT_TRUE(log.contains("Recovery: copy removed")) << log.toStdString();
    EXPECT_TRUE(copiesIn(child).isEmpty()) << log.toStdString();
    // Unlike copiesIn, this counts every file, so anything else left in the folder also fails the
    // test.
    EXPECT_TRUE(QDir(child.preferencesFolder() + "/Recovery").entryList(QDir::Files).isEmpty());
}
