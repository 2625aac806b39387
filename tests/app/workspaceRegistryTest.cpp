// The registry with workspace documents in real files: File ▸ New, saving, reopening, a newer
// document refused, and the console's "new" command.
#include "app/DocumentWindow.h"
#include "app/SplashWindow.h"
#include "app/appWindows.h"
#include "app/devNewDocument.h"
#include "app/globApp.h"
#include "app/menuEnabling.h"
#include "app/registryLinks.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiScroller.h"
#include "docframe/theTools.h"
#include "geometry/bGContext.h"
#include "pupilFixture.h"
#include "registryFixture.h"
#include "store/ddFile.h"
#include "store/ddStoreFormat.h"
#include "support/scratchProgramFolder.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"

#include <QTest>

namespace {
class WorkspaceRegistry : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        globApp::setDocumentMaker([] { return std::make_shared<wkspDocument>(); });
    }
    // A document file whose root says it was written by another version.
    QString writeVersioned(const QString &name, const QString &version) {
        auto store = std::make_shared<ddDepot>();
        ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
        root.setAt("APP_VERSION", std::make_shared<pPlainString>(version));
        ddFile file(store);
        file.linkDirect(path(name));
        EXPECT_TRUE(file.write().isWritten());
        return path(name);
    }
};

TEST_F(WorkspaceRegistry, ANewDocumentIsSavedAndOpensAgainInItsOwnWindow) {
    auto doc = globApp::registryDocumentNew();
    ASSERT_TRUE(doc);
    doc->setChanged(true);
    script->fileAnswers.push_back(path("mine.pim"));
    ASSERT_TRUE(doc->save());
    ASSERT_TRUE(doc->theWindow()->closeWindow());
    auto again = globApp::registryDocumentOpen(path("mine.pim"));
    ASSERT_TRUE(again);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"mine"}));
    EXPECT_EQ(globApp::recentList(), QStringList{path("mine.pim")});
}

// The file of an open document is damaged behind its back; reverting to it reads it again and tells
// the pupil it is damaged, as opening it would.
TEST_F(WorkspaceRegistry, RevertingToADamagedFileTellsWhereItIsDamaged) {
    auto doc = globApp::registryDocumentNew();
    ASSERT_TRUE(doc);
    doc->setChanged(true);
    script->fileAnswers.push_back(path("mine.pim"));
    ASSERT_TRUE(doc->save());
    const QByteArray cut = bytesOf(path("mine.pim")).chopped(3);
    makeFile("mine.pim", cut);
    ddDepot probe;
    const ddReadReport found = ddStoreFormat::fromBytes(probe, cut);
    ASSERT_EQ(found.status, ddReadStatus::Damaged);
    script->questionAnswers = {1}; // Revert
    ddReadReport read;
    EXPECT_FALSE(globApp::registryDocumentOpen(path("mine.pim"), &read));
    EXPECT_EQ(read.status, ddReadStatus::Damaged);
    EXPECT_EQ(read.damageOffset, found.damageOffset);
    // In a pupil's words, without where in the file the damage starts.
    EXPECT_EQ(script->last("question")->title,
              "“mine.pim” cannot be opened: part of the file is damaged. If you have another copy of this "
              "story (on a USB key or in another folder), open that one. If not, ask your teacher for help.");
    EXPECT_FALSE(script->last("question")->title.contains(QString::number(found.damageOffset)));
    EXPECT_TRUE(globApp::documentList().empty());
}

TEST_F(WorkspaceRegistry, ANewerDocumentRefusedLeavesNoTraceInTheMenus) {
    const QString file = writeVersioned("future.pim", "2.0.0");
    script->questionAnswers = {0}; // Cancel
    EXPECT_FALSE(globApp::registryDocumentOpen(file));
    EXPECT_TRUE(globApp::documentList().empty());
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"No Document"}));
    EXPECT_TRUE(globApp::recentList().isEmpty());
    // Accepted: it opens as a template, "(?)" before its name, and is not linked to its file.
    script->questionAnswers = {1};
    auto doc = globApp::registryDocumentOpen(file);
    ASSERT_TRUE(doc);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"(?)future"}));
    EXPECT_FALSE(doc->hasFile());
}

TEST_F(WorkspaceRegistry, TheConsoleWritesANewDocumentWithItsVersionAndLanguage) {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    ASSERT_EQ(devConsole::newDocumentCommand({path("console.pim"), "fr"}, out, err), 0)
        << errText.toStdString();
    out.flush();
    EXPECT_TRUE(outText.startsWith("new document written: " + path("console.pim")));
    auto store = std::make_shared<ddDepot>();
    ddFile file(store);
    file.linkDirect(path("console.pim"));
    ASSERT_TRUE(file.read().isRead());
    ddStuff root(store->asIDsystem("WKSP_DOCUMENT"));
    ASSERT_TRUE(root.at("APP_VERSION").as<pPlainString>());
    EXPECT_EQ(root.at("APP_VERSION").as<pPlainString>()->text, "01.00.00");
    ASSERT_TRUE(root.at("PERM_DATA").as<ddArray>());
    // It opens on the work schedule, in French.
    const qint32 schedule = root.asIDat("WKSP_WP2_VIEW")->no();
    EXPECT_EQ(root.at("PERM_DATA").as<ddArray>()->a, (QList<qint32>{schedule, 1}));
    // A place that cannot be written fails with a message and a non-zero code.
    EXPECT_EQ(devConsole::newDocumentCommand({"/proc/no.pim"}, out, err), 1);
    EXPECT_EQ(devConsole::newDocumentCommand({}, out, err), 2);
    dialogs::install(script);
    docTexts::setInterfaceLanguage(0);
}
} // namespace

namespace {
TEST_F(WorkspaceRegistry, TheApplicationsDocumentRequestsReachTheRegistry) {
    globApp::installDocumentWindows();
    globApp::setRecentsFolderProvider([this] { return path("prefs"); });
    globApp::documentNew();
    ASSERT_EQ(globApp::documentList().size(), 1u);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Untitled-1"}));
    const QString file = makeFile("other.pim", "not a document");
    globApp::documentOpen(file);
    EXPECT_EQ(globApp::documentList().size(), 1u);
    EXPECT_EQ(script->last("question")->title, "“other.pim” is not a Pim! Zuzevuv document.");
    globApp::setDocumentHooks({});
}
} // namespace

namespace {
// A pupil starts the program on a file that cannot be opened: after the one message, an untitled
// document is there to work in, rather than the splash alone with no menu and no way out.
TEST_F(WorkspaceRegistry, StartingOnAFileThatCannotBeOpenedGivesAnUntitledDocumentWindow) {
    const QByteArray whole = bytesOf(writeVersioned("whole.pim", "01.00.00"));
    const struct {
        QString name;
        QByteArray bytes; // none: the file does not exist
        QString told;     // what tells the pupil
    } cases[] = {
        {"missing.pim", {}, "question"},
        {"damaged.pim", whole.left(whole.size() - 3), "question"},
        {"foreign.pim", "GIF89a a picture", "question"},
    };
    scratchProgramFolder program;
    globApp::installDocumentWindows();
    for (const auto &c : cases) {
        const std::string name = c.name.toStdString();
        if (!c.bytes.isEmpty()) makeFile(c.name, c.bytes);
        script->calls.clear();
        globApp::resetStartupStages();
        globApp::setStageWork(17, {}); // a scratch program folder has no picture library
        globApp::beginInitialisation();
        globApp::openDocumentRequest(path(c.name)); // as "pim FILE" does
        globApp::initApplication(0);
        EXPECT_EQ(script->count("alert") + script->count("question"), 1) << name;
        EXPECT_EQ(script->count(c.told), 1) << name;
        ASSERT_EQ(globApp::documentList().size(), 1u) << name;
        const auto doc = globApp::documentList()[0];
        EXPECT_FALSE(doc->hasFile()) << name;
        EXPECT_TRUE(doc->docName().startsWith("Untitled-")) << name;
        ASSERT_TRUE(doc->theWindow()) << name;
        EXPECT_TRUE(doc->theWindow()->isShown()) << name;
        EXPECT_FALSE(globApp::splashWindow().isVisible()) << name;
        EXPECT_TRUE(doc->theWindow()->closeWindow()) << name;
    }
    globApp::resetStartupStages();
    globApp::setDocumentHooks({});
    globApp::releaseWindows();
}
} // namespace

namespace {
// The window of a workspace: the Environment menu shows each section, the menus know which kind of
// view is on screen and whether a dialog has the canvas, and the canvas keeps room for its scrollers.
TEST_F(WorkspaceRegistry, TheEnvironmentMenuShowsTheSectionsAndTheMenusFollowTheViewOnScreen) {
    auto &bar = wkspMenubar::instance();
    bar.refreshEnabling();
    for (const char *menu : {"EditMenu", "FormatMenu", "viewMenu"})
        EXPECT_FALSE(bar.item(menu)->isEnabled()) << menu << ": no document yet";
    auto doc = std::dynamic_pointer_cast<wkspDocument>(globApp::registryDocumentNew());
    ASSERT_TRUE(doc);
    for (const char *menu : {"EditMenu", "FormatMenu", "viewMenu"})
        EXPECT_TRUE(bar.item(menu)->isEnabled()) << menu << ": the menu can be opened at once";
    auto *window = dynamic_cast<DocumentWindow *>(doc->theWindow().get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->canvas(), window->theCanvas()->canvas());
    const auto &h = *doc->viewScroller()[0], &v = *doc->viewScroller()[1];
    EXPECT_GT(window->theCanvas()->minimumWidth(), h.lessLength() + h.moreLength());
    EXPECT_GT(window->theCanvas()->minimumHeight(), v.lessLength() + v.moreLength());
    struct zoneCase {
        int index;
        QString zone;
        MenuState::View kind;
    };
    const zoneCase cases[] = {{5, "zon5", MenuState::View::StoryText},
                              {6, "zon9", MenuState::View::Layout},
                              {2, "zon3a", MenuState::View::Other},
                              {0, "zon6", MenuState::View::Other}};
    for (const auto &c : cases) {
        EXPECT_TRUE(window->handleCommand("ZoneGo", c.index));
        EXPECT_EQ(doc->viewFindName(), c.zone);
        MenuState state;
        window->fillMenuState(state);
        EXPECT_EQ(state.view, c.kind) << c.index;
        EXPECT_FALSE(state.modalSprite);
    }
    window->canvas()->showDialog(std::make_shared<uiSprite>());
    MenuState state;
    window->fillMenuState(state);
    EXPECT_TRUE(state.modalSprite);
    window->canvas()->showDialog(nullptr);
}
} // namespace

namespace {
// A new document in a real window, clicked and typed into as a pupil does, with the tools the
// program installs at start-up.
class CardClicks : public PupilFixture {
protected:
    void SetUp() override {
        PupilFixture::SetUp();
        ASSERT_TRUE(openDocument());
    }
    // The card view of a section, drawn.
    std::shared_ptr<wkspLiDBView> show(int zone) {
        EXPECT_TRUE(window->handleCommand("ZoneGo", zone));
        auto view = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        redraw();
        return view;
    }
};

// A click on a row of a new document's index, on its name or beside it, opens that card, whatever
// tool was chosen; the view's own tab brings the index back.
TEST_F(CardClicks, AClickOnAnIndexRowOpensItsCard) {
    theTools::setTool(theTools::theSelecting); // whatever tool the pupil left chosen
    struct rowCase {
        int zone;
        double across;
    };
    for (const rowCase c : {rowCase{2, 0.05}, rowCase{2, 0.9}, rowCase{3, 0.05}, rowCase{3, 0.7}}) {
        auto view = show(c.zone);
        ASSERT_TRUE(view) << c.zone;
        view->showIndex();
        redraw();
        ASSERT_FALSE(view->stkDecorator->rows.empty()) << c.zone;
        const auto first = view->stack->record(0);
        const int cards = view->stack->recordCount();
        clickIn(*view, view->stkDecorator->rows[0], c.across);
        EXPECT_EQ(view->currentRecIndex, 0) << "zone " << c.zone << " at " << c.across;
        EXPECT_EQ(view->stack->recordCount(), cards) << "a click never adds cards";
        EXPECT_EQ(view->stack->record(0), first) << "nor reorders them";
        // The tab of the view itself, no longer current, brings its index back.
        redraw();
        std::shared_ptr<wkspLiDBnavigator> own;
        for (const auto &s : view->navigators->spList)
            if (auto tab = std::dynamic_pointer_cast<wkspLiDBnavigator>(s);
                tab && !own && tab->swapView == view->pID())
                own = tab;
        ASSERT_TRUE(own) << c.zone;
        clickIn(*view, own->frame);
        EXPECT_EQ(view->currentRecIndex, -1) << "zone " << c.zone << ": back to the index";
    }
}

// On a card opened in a new document, a click in a field with the text tool puts the caret there
// and the keys type into it; no click, with either tool, moves the card's fields.
TEST_F(CardClicks, AClickInACardFieldWithTheTextToolTakesTheTyping) {
    struct toolCase {
        uiSpritePtr tool;
        int field;
        QString typed;
    };
    for (const auto &c : {toolCase{theTools::theEditing, 0, "Lila"}, toolCase{theTools::theEditing, 1, "Red"},
                          toolCase{theTools::theSelecting, 0, ""}}) {
        theTools::setTool(c.tool);
        auto view = show(2);
        ASSERT_TRUE(view);
        view->showRecord(0);
        redraw();
        const auto order = view->currentRecord->content->spList;
        const zunFieldPtr field = view->currentRecord->field(c.field);
        ASSERT_TRUE(field);
        const QString before = field->value();
        clickIn(*view, field->bounds, 0.95);
        QTest::keyClicks(widget, c.typed);
        EXPECT_EQ(field->value().toStdString(), (before + c.typed).toStdString()) << c.field;
        EXPECT_EQ(view->currentRecord->content->spList, order) << "the fields keep their places";
    }
}

// The characters, objects and places views show one tab per view of their group, and so do the
// vocabulary and strategies views: a click on another view's tab shows that view's index.
TEST_F(CardClicks, EachCardGroupShowsATabPerViewThatLeadsToIt) {
    struct groupCase {
        int zone;
        QStringList tabs;
        int click;
        QString shows;
    };
    const groupCase cases[] = {{2, {"Characters", "Objects", "Places"}, 2, "zon3b"}, // the places
                               {3, {"Vocabulary", "Strategies"}, 1, "zon4b"}};
    for (const auto &c : cases) {
        auto view = show(c.zone);
        ASSERT_TRUE(view);
        QStringList texts;
        std::vector<std::shared_ptr<wkspLiDBnavigator>> tabs;
        for (const auto &s : view->navigators->spList)
            if (auto tab = std::dynamic_pointer_cast<wkspLiDBnavigator>(s)) {
                texts << tab->text;
                tabs.push_back(tab);
            }
        EXPECT_EQ(texts, c.tabs);
        ASSERT_GT(int(tabs.size()), c.click);
        clickIn(*view, tabs[size_t(c.click)]->frame);
        EXPECT_EQ(doc->viewFindName().toStdString(), c.shows.toStdString());
        auto shown = std::dynamic_pointer_cast<wkspLiDBView>(doc->view());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->currentRecIndex, -1);
    }
}
} // namespace
