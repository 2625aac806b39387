// The console's find: the hits of one pass over a saved project's view, and each failure with one
// line and a non-zero answer.
#include "app/devConsole.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct ConsoleFind : ::testing::Test {
    QTemporaryDir dir;
    QString project;
    // The saved page's number is kept so the expected output can name the page each hit is on.
    qint32 pageID = 0;

    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        docTexts::setInterfaceLanguage(0);
        dialogs::install(std::make_shared<ScriptedDialogs>());
        zun::hooks() = {};
        project = dir.filePath("story.pim");
        auto doc = std::make_shared<wkspDocument>();
        ASSERT_TRUE(doc->constructNew(1));
        auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView());
        ASSERT_TRUE(view);
        uiEvent e(nullptr);
        // Mixes accented letters, an emoji, a capitalised "CHAT" and a paragraph end, to pin down
        // how positions are counted and that the search ignores case.
        view->thePage->myEditor->typeText(e, "Le chat dort.\rÉté 😀 CHAT, chat!");
        pageID = view->thePage->pID()->no();
        ASSERT_TRUE(doc->saveAsPath(project));
    }
    void TearDown() override { dialogs::installQtDialogs(); }
    std::tuple<int, QString, QString> run(const QStringList &args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = devConsole::run(QStringList{"find"} + args, o, e);
        return {code, out, err};
    }
};
} // namespace

TEST_F(ConsoleFind, PrintsTheHitsOfOnePassInTextPositions) {
    // Searches view zon5 for "chat".
    const auto [code, out, err] = run({project, "zon5", "chat"});
    ASSERT_EQ(code, 0) << err.toStdString();
    const QString page = QString("mPAG <%1> ").arg(pageID);
    // "Le chat dort." and its paragraph end are 14 positions; "Été 😀 " 7 more.
    EXPECT_EQ(out, page + "4\n" + page + "22\n" + page + "28\n3 hits\n");
}

TEST_F(ConsoleFind, EachFailureSaysOneLineAndAnswersNonZero) {
    struct Case {
        QStringList args;
        int code;
        const char *says;
    };
    // An empty search word is a usage error (2), like a missing one.
    const Case cases[] = {
        {{"missing.pim", "zon5", "chat"}, 1, "cannot read"},
        {{"PROJECT", "zon0", "chat"}, 1, "no view zon0"},
        {{"PROJECT", "zon5"}, 2, "usage"},
        {{"PROJECT", "zon5", ""}, 2, "usage"},
    };
    for (const Case &c : cases) {
        QStringList args = c.args;
        // "PROJECT" in the cases is replaced here by the saved story's path, which only exists
        // after SetUp.
        args.replaceInStrings("PROJECT", project);
        const auto [code, out, err] = run(args);
        EXPECT_EQ(code, c.code) << c.says;
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        // Every failure, usage included, writes exactly one line feed on the error stream.
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    }
}
