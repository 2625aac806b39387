// The two file-error alerts: their words in both languages, the caller's detail or the file's
// own error, and the full disk told as such.
#include "base/fileAlerts.h"

#include "base/DialogService.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

namespace {
// One row per alert: write picks writeError over readError, french picks the language, and detail
// and code are what the caller passes on.
struct ErrorCase {
    bool write;
    bool french;
    QString detail;
    int code;
    QString expected;
};
} // namespace

TEST(FileErrorAlerts, ShowTitleReasonWithDetailAndAdviceInBothLanguages) {
    // The four rows cover both alerts in both languages. The parentheses hold the caller's detail
    // when there is one ("UTF8-101", "X-7") and the number otherwise ("(5)", "(0)"). Only the
    // file's name, never its folder, goes between the brackets.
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
        // A fresh script for each row, so count("alert") sees this row's alert alone.
        auto scripted = std::make_shared<ScriptedDialogs>();
        dialogs::install(scripted);
        if (c.write)
            fileAlerts::writeError("/somewhere/story.txt", c.french, c.detail, c.code);
        else
            fileAlerts::readError("/somewhere/story.txt", c.french, c.detail, c.code);
        // ASSERT ends the test here, before last("alert") is read, when the alert count is not
        // exactly one.
        ASSERT_EQ(scripted->count("alert"), 1);
        EXPECT_EQ(scripted->last("alert")->message, c.expected) << c.expected.toStdString();
    }
    // Leaves an empty script installed so later tests do not record into this test's object.
    dialogs::install(std::make_shared<ScriptedDialogs>());
}

TEST(FileErrorAlerts, GiveTheFilesLastErrorWhenTheCallerHasNoDetail) {
    auto scripted = std::make_shared<ScriptedDialogs>();
    dialogs::install(scripted);
    QFile missing("/no/such/folder/notes.pim");
    // A path inside a missing folder cannot open, which leaves the file's error set for readError
    // to report.
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    fileAlerts::readError(missing, false);
    ASSERT_EQ(scripted->count("alert"), 1);
    EXPECT_TRUE(scripted->last("alert")->message.startsWith("Impossible to read file [notes.pim]"));
    // The number shown is the file's QFileDevice error value, here OpenError, not an
    // operating-system code.
    EXPECT_TRUE(
        scripted->last("alert")->message.contains("(" + QString::number(int(QFileDevice::OpenError)) + ")"));
    dialogs::install(std::make_shared<ScriptedDialogs>());
}

TEST(FileErrorAlerts, AFullDiskSaysSoInsteadOfTheAccessRights) {
    auto scripted = std::make_shared<ScriptedDialogs>();
    dialogs::install(scripted);
    // The detail is the system's own text for a full disk. writeError recognises it and swaps the
    // access-rights advice for the disk-full advice.
    fileAlerts::writeError("/somewhere/story.pim", false, qt_error_string(ENOSPC));
    fileAlerts::diskFull("/somewhere/story.pim", false); // a caller that knows it already
    ASSERT_EQ(scripted->count("alert"), 2);
    // Both recorded alerts carry the same message, with no parenthesised detail or number.
    for (const auto &told : scripted->calls) {
        EXPECT_EQ(told.message,
                  "Impossible to write file [story.pim]\n\nThe disk is full. Make some room on it "
                  "(delete files you no longer need) or save on another disk, then save again.");
    }
    dialogs::install(std::make_shared<ScriptedDialogs>());
}
