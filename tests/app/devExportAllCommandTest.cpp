// "pim --dev export-all": a teacher exports a whole class folder in one run, each story in its own
// language; a bad file is said, skipped and leaves no file, and the run answers non-zero.
#include "childProgram.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "booklet/booklet.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "textedit/uiTextEditor.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
using Result = childProgram::result;

// Builds a class folder with an English story, a French story and a text file, then runs the real
// program as a child process against it.
class DevExportAll : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.ok);
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        dialogs::install(std::make_shared<ScriptedDialogs>());
        zun::hooks() = {};
        ASSERT_TRUE(QDir().mkpath(path("class")));
        // Language 0 gives the English "Manuscript" heading and 1 the French "Manuscrit", as the
        // export checks below expect.
        story("class/alice.pim", 0, "Once upon a time.");
        story("class/benoit.pim", 1, QString::fromUtf8("Il était une fois."));
        // notes.txt must not be exported; the expected list of outputs holds nothing named after
        // it.
        QFile notes(path("class/notes.txt")); // not a story: left alone
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("to do\n");
    }
    void TearDown() override {
        // story() switches the interface language for each file it writes, so it is set back to 0
        // after every test.
        docTexts::setInterfaceLanguage(0);
        dialogs::installQtDialogs();
    }
    // A saved story in that language with a line of text.
    void story(const QString &name, int language, const QString &text) {
        // The interface language is set before the document is created, so each story is saved in
        // its own language.
        docTexts::setInterfaceLanguage(language);
        auto doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(view);
        uiEvent e(nullptr);
        view->thePage->myEditor->typeText(e, text);
        ASSERT_TRUE(doc->saveAsPath(path(name)));
    }
    QString path(const QString &name) const { return program.path(name); }
    QString fileText(const QString &name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    Result pim(const QStringList &devArgs) const {
        return program.runCapturing(QStringList{"--dev"} + devArgs, {}, 120000);
    }
    // Hidden entries and folders are listed too, sorted by name. A leftover scratch folder or
    // hidden temporary file would therefore break the exact comparisons.
    QStringList outputs() const {
        return QDir(path("out"))
            .entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    childProgram program{"dev-export-all"};
};
} // namespace

TEST_F(DevExportAll, EveryStoryOfTheFolderIsExportedInItsOwnLanguage) {
    // Four formats for two stories make 8 files: <story>.txt, .html and .pdf plus
    // <story>-booklet.pdf.
    const Result r = pim({"export-all", path("class"), path("out"), "--txt", "--html", "--pdf", "--booklet"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(outputs(), (QStringList{"alice-booklet.pdf", "alice.html", "alice.pdf", "alice.txt",
                                      "benoit-booklet.pdf", "benoit.html", "benoit.pdf", "benoit.txt"}));
    EXPECT_TRUE(fileText("out/alice.txt").contains("Manuscript\n\nOnce upon a time."))
        << fileText("out/alice.txt").toStdString();
    EXPECT_TRUE(fileText("out/benoit.txt").contains("Manuscrit\n\nIl"))
        << fileText("out/benoit.txt").toStdString();
    // Progress goes to the error stream as "[index/total] name"; the summary goes to the standard
    // output.
    EXPECT_TRUE(r.err.contains("[1/2] alice.pim") && r.err.contains("[2/2] benoit.pim"))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("2 of 2 stories exported, 8 files written")) << r.out.toStdString();

    // --lang for the whole class.
    const Result english = pim({"export-all", path("class"), path("out"), "--txt", "--lang", "en"});
    ASSERT_EQ(english.code, 0) << english.err.toStdString();
    EXPECT_TRUE(fileText("out/benoit.txt").contains("Manuscript\n\nIl"))
        << fileText("out/benoit.txt").toStdString();
}

TEST_F(DevExportAll, ABadFileIsSaidAndSkippedAndLeavesNoFile) {
    QFile broken(path("class/broken.pim"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a story");
    broken.close();
    const Result r = pim({"export-all", path("class"), path("out"), "--txt", "--pdf"});
    // The run answers 1 when any story fails, even though the other stories were still exported.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(outputs(), (QStringList{"alice.pdf", "alice.txt", "benoit.pdf", "benoit.txt"}))
        << "the others are exported; nothing of the bad one, no scratch folder left";
    // Exactly two error lines name the broken file: its progress line first, then the reason it
    // was skipped.
    const QStringList said = r.err.split('\n').filter("broken.pim");
    ASSERT_EQ(said.size(), 2) << r.err.toStdString(); // its progress line and why it was skipped
    EXPECT_TRUE(said[1].contains("skipped")) << said[1].toStdString();
    // The bad file still counts in the total, so 3 stories are reported; 2 formats for 2 good
    // stories make 4 files.
    EXPECT_TRUE(r.out.contains("2 of 3 stories exported, 4 files written; skipped: broken.pim"))
        << r.out.toStdString();
}

// Missing arguments and an unsupported format are usage errors (2); a missing folder or one
// without stories answers 1. No case may create anything in out.
TEST_F(DevExportAll, WrongRequestsAreRefused) {
    ASSERT_TRUE(QDir().mkpath(path("empty")));
    struct Case {
        QStringList args;
        int code;
        QString said;
    };
    const Case cases[] = {
        {{"export-all", path("class")}, 2, "usage: pim --dev export-all"},
        {{"export-all", path("class"), path("out"), "--png"}, 2, "usage: pim --dev export-all"},
        {{"export-all", path("none"), path("out")}, 1, "no folder"},
        {{"export-all", path("empty"), path("out")}, 1, "no story"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Result r = pim(c.args);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
        EXPECT_TRUE(outputs().isEmpty());
    }
}
