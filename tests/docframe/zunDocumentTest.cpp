// The document lifecycle over a small store of bytes: saving, failed saves, the save question.
#include "docframe/zunDocument.h"
#include "base/DialogService.h"
#include "base/trace.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunWindowHost.h"
#include "lineDocument.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// Drives the document lifecycle through lineDocument, a test document, with ScriptedDialogs
// installed as the dialog service. Dialogs take their answers from the queued fileAnswers and
// questionAnswers, and each call is recorded with its kind, title, message and buttons. The
// fixture resets the interface language, the zun hooks and the quitting flag, and keeps every file
// in a QTemporaryDir. The tests cover naming, Save and Save As, failed writes and reads with their
// messages and trace lines, and the question asked on close. They also cover converting to a
// template, refusing a file open elsewhere, when the progress window shows, and refusing pipes and
// devices.
class DocumentLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::install(script);
        docTexts::setInterfaceLanguage(0);
        zun::hooks() = {};
        zun::duringApplicationQuitting = false;
    }
    // The hooks a test installs capture its locals: none outlives it.
    void TearDown() override { zun::hooks() = {}; }
    QString path(const QString &name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString &p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::shared_ptr<lineDocument> newDoc(int n = 1) {
        auto doc = std::make_shared<lineDocument>();
        EXPECT_TRUE(doc->constructNew(n));
        return doc;
    }
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();
    QTemporaryDir dir;
};

TEST_F(DocumentLifecycle, NewDocumentsAreNamedFromTheirNumberInTheInterfaceLanguage) {
    EXPECT_EQ(newDoc(3)->docName(), "Untitled-3");
    docTexts::setInterfaceLanguage(1);
    EXPECT_EQ(newDoc(2)->docName(), "Sans titre 2");
    EXPECT_FALSE(newDoc()->hasFile());
    EXPECT_FALSE(newDoc()->changed());
}

TEST_F(DocumentLifecycle, SaveAsLinksTheFileAndClearsTheChangedFlag) {
    auto doc = newDoc();
    doc->setChanged(true);
    script->fileAnswers.push_back(path("story")); // the extension is added
    ASSERT_TRUE(doc->save());
    EXPECT_EQ(doc->docName(), "story");
    EXPECT_EQ(doc->filePath(), path("story.pim"));
    EXPECT_FALSE(doc->changed());
    EXPECT_EQ(bytesOf(path("story.pim")), "PIMempty");
    EXPECT_EQ(QFileInfo(script->last("saveFile")->message).fileName(), "Untitled-1.pim");
}

TEST_F(DocumentLifecycle, CancelledSaveAsChangesNothing) {
    auto doc = newDoc();
    doc->setChanged(true);
    EXPECT_FALSE(doc->save());
    EXPECT_TRUE(doc->changed());
    EXPECT_FALSE(doc->hasFile());
}

TEST_F(DocumentLifecycle, FailedSaveKeepsTheDocumentModifiedAndTheEarlierFileWhole) {
    auto doc = newDoc();
    script->fileAnswers.push_back(path("story.pim"));
    ASSERT_TRUE(doc->saveAs());
    const QByteArray before = bytesOf(path("story.pim"));

    doc->content = "new words";
    doc->setChanged(true);
    doc->failWrites = true;
    EXPECT_FALSE(doc->save());
    EXPECT_TRUE(doc->changed());
    EXPECT_EQ(script->count("alert"), 1); // the write-error alert
    EXPECT_EQ(bytesOf(path("story.pim")), before);

    // Closing asks again; Save fails again, so the closing stops and a quit in progress too.
    zun::duringApplicationQuitting = true;
    script->questionAnswers.push_back(1);
    EXPECT_TRUE(doc->cancelClose());
    EXPECT_FALSE(zun::duringApplicationQuitting);
    EXPECT_EQ(bytesOf(path("story.pim")), before);
}

TEST_F(DocumentLifecycle, SaveAsToAReadOnlyPlaceKeepsTheDocumentModified) {
    auto doc = newDoc();
    doc->setChanged(true);
    script->fileAnswers.push_back("/proc/story.pim"); // not writable, even for the superuser
    EXPECT_FALSE(doc->save());
    EXPECT_TRUE(doc->changed());
    EXPECT_FALSE(doc->hasFile());
    EXPECT_TRUE(script->last("alert")->message.startsWith("Impossible to write file"));
    script->questionAnswers.push_back(1); // Save, asked again on close
    EXPECT_TRUE(doc->cancelClose());
}

TEST_F(DocumentLifecycle, FailedSaveAsLeavesTheDocumentWhereItWas) {
    auto doc = newDoc();
    doc->setChanged(true);
    script->fileAnswers.push_back(dir.filePath("missing-folder/story.pim"));
    EXPECT_FALSE(doc->saveAs());
    EXPECT_EQ(script->last("alert")->message,
              "Problem while saving. Try another name or destination folder...");
    EXPECT_EQ(doc->docName(), "Untitled-1");
    EXPECT_FALSE(doc->hasFile());
    EXPECT_TRUE(doc->changed());
}

struct CloseCase {
    int answer;
    bool cancelled;
    bool stillQuitting;
    bool changedAfter;
};

TEST_F(DocumentLifecycle, SaveQuestionOnCloseFollowsTheAnswer) {
    const CloseCase cases[] = {
        {0, true, false, true},  // Cancel: stays open, a quit stops
        {2, false, true, false}, // Don't Save
        {1, false, true, false}, // Save (to a chosen file)
    };
    for (const auto &c : cases) {
        auto doc = newDoc();
        doc->setChanged(true);
        zun::duringApplicationQuitting = true;
        script->questionAnswers.push_back(c.answer);
        script->fileAnswers.push_back(path(QString("closing%1.pim").arg(c.answer)));
        EXPECT_EQ(doc->cancelClose(), c.cancelled) << c.answer;
        EXPECT_EQ(zun::duringApplicationQuitting, c.stillQuitting) << c.answer;
        EXPECT_EQ(doc->changed(), c.changedAfter) << c.answer;
        const auto *q = script->last("question");
        EXPECT_EQ(q->title, "“Untitled-1” has been modified. Do you want to save?"); // the question
        EXPECT_EQ(q->message, "You may also close the document without saving.");
        EXPECT_EQ(q->buttons, (QStringList{"Save", "Cancel", "Don’t Save"}));
    }
}

TEST_F(DocumentLifecycle, ClosingAnUnchangedDocumentAsksNothing) {
    EXPECT_FALSE(newDoc()->cancelClose());
    EXPECT_EQ(script->count("question"), 0);
}

struct OpenCase {
    QByteArray bytes;
    bool exists;
    QString expectedKind;
    QString messageEnd;
};

TEST_F(DocumentLifecycle, UnreadableOrForeignFilesOpenNothing) {
    const OpenCase cases[] = {
        {"GIF89a", true, "question", " is not a Pim! Zuzevuv document."},
        {"", false, "question", " was not found. It may have been moved, renamed or deleted."},
    };
    for (const auto &c : cases) {
        const QString p = path("other.pim");
        QFile::remove(p);
        if (c.exists) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        script->calls.clear();
        auto doc = std::make_shared<lineDocument>();
        EXPECT_FALSE(doc->constructOpen(p));
        EXPECT_FALSE(doc->hasFile());
        ASSERT_EQ(script->count(c.expectedKind), 1);
        EXPECT_EQ(script->last(c.expectedKind)->title, "“other.pim”" + c.messageEnd);
        EXPECT_EQ(script->last(c.expectedKind)->message, p);
        EXPECT_EQ(bytesOf(p), c.bytes);
    }
}

// What the read found, in the pupil's language: a kind of message of its own for each failure.
struct ReadFailureCase {
    ddReadReport report;
    int language;
    QString kind;
    QString text; // the question's title, or the alert's message
};

namespace {
ddReadReport notReadable(int code) {
    ddReadReport report(ddReadStatus::NotReadable, "Permission denied");
    report.errorCode = code;
    return report;
}
} // namespace

TEST_F(DocumentLifecycle, EachReadFailureTellsWhatIsWrongAndWhereInTheInterfaceLanguage) {
    const QString damagedFr = QString::fromUtf8(
        " ne peut pas être ouvert\u00a0: une partie du fichier est abîmée. Si tu as une autre copie de cette "
        "histoire (sur une clé USB ou dans un autre dossier), ouvre-la. Sinon, demande de l’aide à ton "
        "enseignant ou à ton enseignante.");
    const ReadFailureCase cases[] = {
        {{ddReadStatus::NotFound},
         0,
         "question",
         "“other.pim” was not found. It may have been moved, renamed or deleted."},
        {{ddReadStatus::ForeignHeader}, 0, "question", "“other.pim” is not a Pim! Zuzevuv document."},
        {ddReadReport::damagedAt(1234), 0, "question",
         "“other.pim” cannot be opened: part of the file is damaged. If you have another copy of this "
         "story (on a USB key or in another folder), open that one. If not, ask your teacher for help."},
        {ddReadReport::damagedAt(1234), 1, "question",
         QString::fromUtf8("«\u00a0other.pim\u00a0»") + damagedFr},
        // The platform's error code; what was refused when the platform was not asked.
        {notReadable(int(QFileDevice::OpenError)), 0, "alert",
         "Impossible to read file [other.pim]\n\nPossibly caused by access restrictions or because the file "
         "is owned by another user. (5)\nPlease choose another file..."},
        {{ddReadStatus::NotReadable, "not a regular file"},
         1,
         "alert",
         QString::fromUtf8(
             "Impossible de lire le fichier [other.pim]\n\nCela vient peut-être des droits d’accès, "
             "ou le fichier appartient à un autre utilisateur. (not a regular file)\n"
             "Choisis un autre fichier.")},
    };
    QFile f(path("other.pim"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QStringList traced;
    trace::setScreenList([&traced](const QString &line) { traced << line; });
    trace::setPUTTRACEOFF(false);
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(c.language);
        auto doc = std::make_shared<lineDocument>();
        doc->nextRead = c.report;
        script->calls.clear();
        traced.clear();
        EXPECT_FALSE(doc->constructOpen(path("other.pim")));
        // The failed open must not link the file to the document.
        EXPECT_FALSE(doc->hasFile());
        EXPECT_EQ(doc->readReport().status, c.report.status);
        ASSERT_EQ(script->calls.size(), c.kind.isEmpty() ? 0u : 1u) << c.report.describe().toStdString();
        if (!c.kind.isEmpty()) {
            const auto &told = script->calls.front();
            EXPECT_EQ(told.kind, c.kind);
            EXPECT_EQ(c.kind == "alert" ? told.message : told.title, c.text);
        }
        EXPECT_TRUE(
            traced.contains("<error> document not read: " + path("other.pim") + ": " + c.report.describe()))
            << traced.join('\n').toStdString();
    }
    trace::setPUTTRACEOFF(true);
    trace::setScreenList({});
}

namespace {
struct WriteFailureCase {
    ddWriteReport report;
    int language;
    QString text; // the alert's message
};
} // namespace

// The store answers why a save failed; the document tells it, the full disk as a full disk.
TEST_F(DocumentLifecycle, EachWriteFailureIsToldInTheInterfaceLanguage) {
    const QString accessEn =
        "Impossible to write file [story.pim]\n\nPossibly caused by access restrictions or "
        "because the file is owned by another user. (%1)\nPlease try saving it under "
        "another name or location...";
    const WriteFailureCase cases[] = {
        {{ddWriteStatus::DiskFull, qt_error_string(ENOSPC), int(QFileDevice::WriteError)},
         0,
         "Impossible to write file [story.pim]\n\nThe disk is full. Make some room on it (delete files you "
         "no "
         "longer need) or save on another disk, then save again."},
        {{ddWriteStatus::DiskFull, qt_error_string(ENOSPC)},
         1,
         QString::fromUtf8(
             "Impossible d’écrire dans le fichier [story.pim]\n\nLe disque est plein. Fais-y de la "
             "place (efface les fichiers dont tu n’as plus besoin) ou enregistre sur un autre "
             "disque, puis enregistre de nouveau.")},
        {{ddWriteStatus::NotOpenable, "Permission denied", int(QFileDevice::OpenError)}, 0, accessEn.arg(5)},
        {{ddWriteStatus::CommitFailed, "Rename failed", int(QFileDevice::RenameError)},
         0,
         accessEn.arg(int(QFileDevice::RenameError))},
        {{ddWriteStatus::WriteFailed, "write failed"}, 0, accessEn.arg(int(QFileDevice::WriteError))},
    };
    QStringList traced;
    trace::setScreenList([&traced](const QString &line) { traced << line; });
    trace::setPUTTRACEOFF(false);
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(c.language);
        script->calls.clear();
        traced.clear();
        zunDocument::tellWriteFailure(path("story.pim"), c.report);
        ASSERT_EQ(script->count("alert"), 1) << c.report.describe().toStdString();
        EXPECT_EQ(script->last("alert")->message, c.text);
        EXPECT_TRUE(traced.contains("<error> document not written, the old file is kept: " +
                                    path("story.pim") + ": " + c.report.errorString()))
            << traced.join('\n').toStdString();
    }
    script->calls.clear();
    zunDocument::tellWriteFailure(path("story.pim"), {ddWriteStatus::Written});
    EXPECT_TRUE(script->calls.empty());
    docTexts::setInterfaceLanguage(0);
    trace::setPUTTRACEOFF(true);
    trace::setScreenList({});
}

TEST_F(DocumentLifecycle, ConvertToTemplateDropsTheFileSoSaveAsksForANewOne) {
    auto doc = newDoc();
    script->fileAnswers.push_back(path("a.pim"));
    ASSERT_TRUE(doc->saveAs());
    doc->convertToTemplate("(?)a", false);
    EXPECT_FALSE(doc->hasFile());
    EXPECT_EQ(doc->docName(), "(?)a");
    doc->setChanged(true);
    EXPECT_FALSE(doc->save()); // asks; cancelled
    EXPECT_EQ(script->count("saveFile"), 2);
}

TEST_F(DocumentLifecycle, SavingOverADocumentOpenElsewhereIsRefused) {
    auto doc = newDoc();
    zun::hooks().fileOpenElsewhere = [](const QString &p, const zunDocument *) {
        return p.endsWith("busy.pim");
    };
    script->fileAnswers.push_back(path("busy.pim"));
    EXPECT_FALSE(doc->saveAs());
    EXPECT_FALSE(QFile::exists(path("busy.pim")));
    EXPECT_TRUE(script->last("alert")->message.startsWith("“busy.pim” is open in another window"));
}

TEST_F(DocumentLifecycle, TheProgressWindowShowsWhileAFileIsReadOrWrittenAndGoesBeforeAnAlert) {
    QStringList seen;
    zun::hooks().showProgressWindow = [&](bool show) { seen << (show ? "show" : "hide"); };
    auto doc = newDoc();
    script->fileAnswers.push_back(path("story.pim"));
    ASSERT_TRUE(doc->saveAs());
    EXPECT_EQ(seen, (QStringList{"show", "hide"}));

    seen.clear();
    auto reopened = std::make_shared<lineDocument>();
    ASSERT_TRUE(reopened->constructOpen(path("story.pim")));
    EXPECT_EQ(seen, (QStringList{"show", "hide"}));

    seen.clear();
    auto damaged = std::make_shared<lineDocument>();
    damaged->nextRead = ddReadReport::damagedAt(40);
    script->calls.clear();
    zun::hooks().showProgressWindow = [&](bool show) {
        // Records, at each show and hide, how many dialogs have been shown so far, to check the
        // order.
        seen << QString("%1 after %2 messages").arg(show ? "show" : "hide").arg(script->calls.size());
    };
    EXPECT_FALSE(damaged->constructOpen(path("story.pim")));
    // The progress window is hidden before the damage message is shown, not after.
    EXPECT_EQ(seen, (QStringList{"show after 0 messages", "hide after 0 messages"}));
    EXPECT_EQ(script->calls.size(), 1u);
}
} // namespace

// A pipe or a device chosen as a story is refused at once, with the message that it cannot be
// opened: a pipe would wait for a writer that never comes, a device would be read without end.
TEST_F(DocumentLifecycle, APipeOrADeviceIsRefusedAtOnceWithAMessage) {
    // A named pipe in the temporary folder, and /dev/zero as a device.
    const QString pipe = path("pipe.pim");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    for (const QString &p : {pipe, QStringLiteral("/dev/zero")}) {
        // Alerts pile up across both files, so each file checks for one more than before.
        const int alerts = script->count("alert");
        auto doc = std::make_shared<lineDocument>();
        EXPECT_FALSE(doc->constructOpen(p)) << p.toStdString();
        EXPECT_FALSE(doc->hasFile()) << p.toStdString();
        EXPECT_EQ(script->count("alert"), alerts + 1) << p.toStdString();
    }
}
