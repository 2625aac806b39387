// The teachers' batch export: every output of a saved project's manuscript, and each failure with
// one line, a non-zero answer and no file.
#include "app/devConsole.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/pdfReading.h"
#include "docframe/zun.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Result {
    int code;
    QString out, err;
};

// Saves a one-line French story whose sheet title contains an ampersand, so escaping can be told
// apart between formats.
struct BatchExport : ::testing::Test {
    QTemporaryDir dir;
    QString project;

    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        docTexts::setInterfaceLanguage(0);
        dialogs::install(std::make_shared<ScriptedDialogs>());
        zun::hooks() = {};
        // "Tom & Jerry" has to appear escaped as "&amp;" in the HTML but as a plain "&" in the
        // text and PDF outputs.
        wkspDocument::setSheetReader([](wkspDocument &, const QString &key) {
            return key == "tplTit" ? QString("Tom & Jerry") : key == "tplNom" ? QString("Zoe") : QString();
        });
        project = dir.filePath("story.pim");
        auto doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(view);
        uiEvent e(nullptr);
        view->thePage->myEditor->typeText(e, "Il pleut.");
        ASSERT_TRUE(doc->saveAsPath(project));
    }
    void TearDown() override {
        wkspDocument::setSheetReader({});
        dialogs::installQtDialogs();
    }
    // Prepends "export", so the cases list only the story and its options.
    Result run(const QStringList &args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = devConsole::run(QStringList{"export"} + args, o, e);
        return {code, out, err};
    }
    QString path(const QString &name) const { return dir.filePath(name); }
};
} // namespace

TEST_F(BatchExport, WritesEachOutputOfTheManuscript) {
    // Several outputs can be asked for in one run, each option followed by its file.
    const Result r = run({project, "--html", path("s.html"), "--txt", path("s.txt"), "--png", path("s.png"),
                          "--pdf", path("s.pdf")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile txt(path("s.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // Exact text: title line, name line ending in a tab, heading, blank line, the story text, then
    // a blank line.
    EXPECT_EQ(QString::fromUtf8(txt.readAll()), "Tom & Jerry\nZoe\t\nManuscript\n\nIl pleut.\n\n");
    QFile html(path("s.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("<p class='StoryTitle'>Tom &amp; Jerry</p>"));
    EXPECT_GE(QImage(path("s.png")).width(), 540);
    // The first PDF page carries a header naming the view and the title, followed by the story
    // text.
    const QString header = pdfReading::pageText(path("s.pdf"), 1);
    EXPECT_TRUE(header.contains("Environment: Manuscript")) << header.toStdString();
    EXPECT_TRUE(header.contains("Tom & Jerry")) << header.toStdString();
    EXPECT_TRUE(header.contains("Il pleut.")) << header.toStdString();
}

TEST_F(BatchExport, EachFailureSaysOneLineAnswersNonZeroAndLeavesNoFile) {
    QFile garbage(path("garbage.pim"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a project");
    garbage.close();
    struct Case {
        const char *what;
        QStringList args;
        int code;
    };
    // Failures while reading or writing answer 1; malformed requests answer 2.
    const Case cases[] = {
        {"missing file", {path("none.pim"), "--txt", path("out.txt")}, 1},
        {"not a project", {path("garbage.pim"), "--txt", path("out.txt")}, 1},
        {"unknown view", {project, "--view", "zon77", "--txt", path("out.txt")}, 1},
        {"web page of another view", {project, "--view", "zon1", "--html", path("out.txt")}, 1},
        {"unwritable place", {project, "--txt", path("no/such/folder/out.txt")}, 1},
        {"no output", {project}, 2},
        {"unknown option", {project, "--doc", path("out.txt")}, 2},
    };
    for (const auto &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_FALSE(r.err.isEmpty()) << c.what;
        // Only code 1 failures must fit on one line; usage answers may print more.
        if (c.code == 1) {
            // The trimmed error text must contain no line feed, that is, exactly one line.
            EXPECT_EQ(r.err.trimmed().count(QChar(10)), 0) << c.what << ": " << r.err.toStdString();
        }
        // Every case targets out.txt, so a file left by any case would fail this check for that
        // case and for every case after it.
        EXPECT_FALSE(QFile::exists(path("out.txt"))) << c.what;
        EXPECT_FALSE(QFile::exists(path("no/such/folder/out.txt"))) << c.what;
    }
}
