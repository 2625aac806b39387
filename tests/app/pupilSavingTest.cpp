// Saving and closing as a pupil meets them in real windows: the save question's buttons say what
// they do, at Quit each question stands over its story's window, Save As proposes the story's title,
// and an untitled story never written in makes way for the story the pupil opens.
#include "app/DocumentWindow.h"
#include "app/globApp.h"
#include "app/recentList.h"
#include "app/wkspMenubar.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/theTools.h"
#include "pupilFixture.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/wkspDocument.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <map>

namespace {
class PupilSaving : public PupilFixture {
protected:
    void TearDown() override {
        docTexts::setInterfaceLanguage(0);
        wkspMenubar::instance().retranslate(0);
        PupilFixture::TearDown();
    }
    // A new story with a word typed into its manuscript, as a pupil changes it.
    bool openChangedStory() {
        if (!openDocument() || !window->handleCommand("ZoneGo", 5)) return false;
        theTools::setTool(theTools::theEditing);
        redraw();
        QTest::keyClicks(widget, "Once");
        return doc->changed();
    }
    // A story saved in its file, its window closed.
    QString savedStory(const QString &name) {
        const auto saved = globApp::registryDocumentNew();
        if (!saved || !saved->saveAsPath(path(name))) return {};
        saved->theWindow()->closeWindow();
        return path(name);
    }
};

TEST_F(PupilSaving, TheSaveQuestionsButtonsSayWhatTheyDo) {
    const struct {
        int language;
        QStringList buttons; // action, cancel, alternate
    } cases[] = {
        {0, {"Save", "Cancel", "Don’t Save"}},
        {1, {"Enregistrer", "Annuler", "Ne pas enregistrer"}},
    };
    for (const auto &c : cases) {
        docTexts::setInterfaceLanguage(c.language);
        wkspMenubar::instance().retranslate(c.language);
        ASSERT_TRUE(openChangedStory()) << c.language;
        script->questionAnswers = {2}; // the alternate button
        EXPECT_TRUE(window->handleCommand("FileClose", 0)) << c.language;
        ASSERT_EQ(script->count("question"), 1) << c.language;
        EXPECT_EQ(script->last("question")->buttons, c.buttons);
        EXPECT_EQ(script->count("saveFile"), 0) << "closed without saving";
        EXPECT_TRUE(globApp::documentList().empty()) << c.language;
        script->calls.clear();
    }
}

// Two changed stories at Quit, the second one in front: each question comes in front of the window
// of the story it names.
TEST_F(PupilSaving, AtQuitEachSaveQuestionStandsOverItsStorysWindow) {
    std::map<QString, QPointer<QObject>> windowOf; // by the story's name
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(openChangedStory());
        windowOf[doc->docName()] = window;
    }
    script->questionAnswers = {2, 2}; // don't save either
    EXPECT_TRUE(globApp::quitApplication());
    ASSERT_EQ(script->count("question"), 2);
    for (const auto &call : script->calls) {
        if (call.kind != "question") continue;
        const QString name = call.title.section(QChar(0x201C), 1).section(QChar(0x201D), 0, 0);
        ASSERT_TRUE(windowOf.count(name)) << call.title.toStdString();
        EXPECT_TRUE(call.over) << call.title.toStdString();
        EXPECT_EQ(call.over, windowOf[name]) << call.title.toStdString();
        windowOf.erase(name); // asked once
    }
    zun::duringApplicationQuitting = false;
}

TEST_F(PupilSaving, SaveAsProposesTheStorysTitleMadeSafeForAFileName) {
    const struct {
        QString title;
        QString proposed;
    } cases[] = {
        {"The Owl's Night", "The Owl's Night.pim"},
        {"Who? Me: <yes>/no", "Who Me yesno.pim"},
        {"The Sea\rand the Sky", "The Sea and the Sky.pim"},
        {"  ", "Untitled-1.pim"},
    };
    ASSERT_TRUE(openDocument());
    for (const auto &c : cases) {
        uiEvent event(widget->canvas());
        ASSERT_TRUE(wkspCards::setSheetValue(event, *doc, "tplTit", c.title));
        EXPECT_TRUE(window->handleCommand("FileSaveas", 0)); // the dialog is cancelled
        ASSERT_TRUE(script->last("saveFile"));
        EXPECT_EQ(QFileInfo(script->last("saveFile")->message).fileName().toStdString(),
                  c.proposed.toStdString())
            << c.title.toStdString();
    }
}

// The program starts on an untitled story; the pupil opens a story from File ▸ Open or from the
// recent stories. An untitled story never written in closes by itself; one that was written in
// stays, even when the writing was undone.
TEST_F(PupilSaving, AnUntitledStoryNeverWrittenInMakesWayForTheStoryOpened) {
    const QString story = savedStory("sea.pim");
    ASSERT_FALSE(story.isEmpty());
    enum class touched { never, typed, typedAndUndone };
    const struct {
        const char *name;
        touched how;
        bool fromRecent;
        size_t windows; // once the story is open
    } cases[] = {
        {"untouched, File > Open", touched::never, false, 1},
        {"untouched, recent", touched::never, true, 1},
        {"typed in", touched::typed, false, 2},
        {"typed in and undone", touched::typedAndUndone, true, 2},
    };
    for (const auto &c : cases) {
        if (c.how == touched::never) {
            ASSERT_TRUE(openDocument()) << c.name;
        } else {
            ASSERT_TRUE(openChangedStory()) << c.name;
            if (c.how == touched::typedAndUndone) {
                ASSERT_TRUE(window->handleCommand("EditUndo", 0));
                ASSERT_FALSE(doc->changed()) << c.name;
            }
        }
        const auto untitled = doc;
        if (c.fromRecent) {
            EXPECT_TRUE(globApp::docRecentOpen(story)) << c.name;
        } else {
            script->fileAnswers = {story};
            EXPECT_TRUE(wkspMenubar::instance().dispatch("FileOpen")) << c.name;
        }
        ASSERT_EQ(globApp::documentList().size(), c.windows) << c.name;
        EXPECT_EQ(globApp::documentList().back()->filePath(), story) << c.name;
        EXPECT_EQ(untitled->theWindow() != nullptr, c.windows == 2) << c.name;
        EXPECT_EQ(script->count("question"), 0) << c.name;
        for (const auto &open : std::vector(globApp::documentList())) {
            open->setChanged(false);
            open->theWindow()->closeWindow();
        }
    }
}
} // namespace
