// Start-up: the stages in order, the progress messages a pupil sees, the deferred document
// requests, the trace log a start writes, and the fonts, versions and language it chooses.
#include "app/DocumentWindow.h"
#include "app/appWindows.h"
#include "app/globApp.h"
#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/prefs.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "base/versionNumbers.h"
#include "canvas/ui.h"
#include "canvas/toolCentreABLE.h"
#include "docframe/theTools.h"
#include "docframe/zun.h"
#include "geometry/mathAndGraphics.h"
#include "ideas/hazMachine.h"
#include "text/someParams.h"
#include "store/ddFactory.h"
#include "store/zunFile.h"
#include "support/scratchProgramFolder.h"
#include "text/pParagStyle.h"
#include "text/pTextPresenter.h"
#include "text/pTextStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// The program's own stages, but for the picture library, which a scratch program folder lacks.
void resetStages() {
    // Restores the default stage table, then empties stage 17's work. A scratch folder has no
    // picture library, and the last test shows the real stage 17 stopping start-up when none is
    // found.
    globApp::resetStartupStages();
    globApp::setStageWork(17, {});
}

// A start-up in a program folder of our own, with the document registry replaced by a recorder.
class Startup : public ::testing::Test {
protected:
    // Each test starts from cleared flags and scripted dialogs, so no real alert can block a test.
    // The trace file is closed so that only a test calling putMarker gets a log.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dialogs::install(std::make_shared<ScriptedDialogs>());
        trace::closeTraceFile();
        resetStages();
        globApp::duringInitialisation = false;
        globApp::wantsANewDocument = false;
        globApp::selectedFolderItem.clear();
        // The document hooks record each served request in served instead of opening windows. The
        // open hook returns false for any path containing "unreadable", which lets the deferral
        // test make an open fail. The other two hooks are left empty.
        globApp::setDocumentHooks({[this] { served << "new"; },
                                   [this](const QString &path) {
                                       served << "open " + path;
                                       return !path.contains("unreadable");
                                   },
                                   {},
                                   {}});
    }
    // Undoes what SetUp and the tests changed, including the quitting flag that the
    // picture-library test leaves set, so the next test starts with no hooks, default stages and
    // no windows.
    void TearDown() override {
        globApp::setDocumentHooks({});
        globApp::resetStartupStages();
        globApp::releaseWindows();
        globApp::duringInitialisation = false;
        zun::duringApplicationQuitting = false;
    }
    // A log is written only when this marker exists in the program folder;
    // WithoutTheMarkerWritesNoLog checks the case without it.
    void putMarker() { ASSERT_TRUE(folder.putTraceMarker()); }
    QStringList logLines() const { return folder.traceLines(); }
    // Requests made while start-up runs, as the platform would make them between two stages.
    void requestDuringStartup(std::function<void()> requests) {
        // The requests run as stage 16's work, before stage 17. When the real stage 17 stops
        // start-up, they are therefore still waiting and are never served.
        globApp::addStageWork(16, std::move(requests));
    }

    scratchProgramFolder folder;
    QStringList served;
};
} // namespace

// Work added to every stage records that stage's number, so the recorded list shows both which
// stages ran and their order. After the last stage, initialisation is marked over and the progress
// display has been given up.
TEST_F(Startup, RunsTheTwentyEightStagesInOrder) {
    std::vector<int> ran;
    for (const auto &stage : globApp::startupStages())
        globApp::addStageWork(stage.number, [&ran, n = stage.number] { ran.push_back(n); });
    globApp::initApplication(0);
    std::vector<int> expected;
    for (int n = 1; n <= 28; ++n)
        expected.push_back(n);
    EXPECT_EQ(ran, expected);
    EXPECT_FALSE(globApp::duringInitialisation);
    EXPECT_FALSE(globApp::hasProgressDisplay());
}

// One row per stage, numbered in order, each doing something but the profiler's (the program has
// none): its work, work that waits for the first window, or the sequence's own bookkeeping.
TEST_F(Startup, EveryStageOfTheTableDoesSomethingButTheProfilers) {
    // SetUp emptied stage 17's work. Resetting again gives stage 17 its own work back, so it is
    // judged like every other row rather than by the empty work the fixture put there.
    globApp::resetStartupStages();
    const auto &table = globApp::startupStages();
    ASSERT_EQ(table.size(), 28u);
    QStringList names;
    for (size_t i = 0; i < table.size(); ++i) {
        const globApp::StartupStage &stage = table[i];
        SCOPED_TRACE(stage.name.toStdString());
        EXPECT_EQ(stage.number, int(i) + 1);
        EXPECT_FALSE(stage.name.isEmpty());
        EXPECT_FALSE(names.contains(stage.name));
        names << stage.name;
        // A row counts as doing something if it has any of these: work, spare-time work, a before
        // or after hook, a trace step, a message or ticks. The check expects every row but stage
        // 10 to have at least one, and stage 10 to have none.
        const bool does = stage.work || stage.spareTimeWork || stage.before || stage.after ||
                          stage.traceStep != 0 || stage.message != nullptr || stage.ticks != 0;
        EXPECT_EQ(does, stage.number != 10);
    }
}

// The pointer's shapes, the find window's place and the idea decks wait for the first document
// window drawn; input that comes first has them made before it is delivered.
TEST_F(Startup, WhatTheFirstWindowDoesNotNeedWaitsForItsPaintOrTheFirstInput) {
    struct Case {
        QString name;
        bool keyFirst; // else the document window's paint
    };
    // Two cases: the deferred work is finished either by a paint of the document window followed
    // by the event loop, or at once by a key press noted before it is delivered.
    for (const Case &c : {Case{"paint", false}, Case{"key", true}}) {
        SCOPED_TRACE(c.name.toStdString());
        // The decks and the finger pointer are cleared so each case sees them made by its own
        // start-up rather than left over from the one before.
        globWksp::hazMachine.clear();
        theCursorUTILS::cursDoigt.reset();
        globApp::initApplication(0);
        EXPECT_TRUE(globApp::spareTimeWorkPending());
        EXPECT_TRUE(globWksp::hazMachine.empty());
        EXPECT_FALSE(theCursorUTILS::cursDoigt.has_value());
        // A document's idea panel takes its colours when it is made, before the first paint.
        EXPECT_EQ(globWksp::theHazardColorDK, mathAndGraphics::HSB(222, 80, 20));
        // A window that is not a document's asks nothing.
        QWidget other;
        // A paint of a widget that is not a document window's must leave the work pending, even
        // after posted events and the event loop have run.
        QPaintEvent otherPaint(QRect(0, 0, 10, 10));
        globApp::noteEvent(&other, &otherPaint);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(globApp::spareTimeWorkPending());
        DocumentWindow window(nullptr);
        if (c.keyFirst) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            // For a key, noteEvent itself runs the deferred work before returning; no event loop
            // is pumped on this path.
            globApp::noteEvent(window.centralWidget(), &key);
        } else {
            QPaintEvent paint(QRect(0, 0, 10, 10));
            globApp::noteEvent(window.centralWidget(), &paint);
            // Not during the paint: shortly after it.
            EXPECT_TRUE(globApp::spareTimeWorkPending());
            EXPECT_TRUE(globWksp::hazMachine.empty());
            // The work is posted to run after the paint. The loop is pumped in 50 ms slices until
            // it has run, giving up after 5 s so a work that never runs fails the test instead of
            // hanging it.
            QElapsedTimer waited;
            waited.start();
            while (globApp::spareTimeWorkPending() && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        EXPECT_FALSE(globApp::spareTimeWorkPending());
        // One deck is made for each entry of the deck table.
        EXPECT_EQ(globWksp::hazMachine.size(), globWksp::hazDeckTable().size());
        EXPECT_TRUE(theCursorUTILS::cursDoigt.has_value());
    }
}

// Each test runs in a process of its own: the style query and the tools are start-up's.
TEST_F(Startup, MakesTheStyleQueryAndTheToolsTheToolButtonsSee) {
    // Zero tools before start-up relies on each test running in a fresh process. Stage 15's added
    // check proves the style query already exists, and is empty, by that stage.
    ASSERT_EQ(theTools::toolCount(), 0);
    globApp::addStageWork(15, [] { EXPECT_TRUE(zun::styleQuery && zun::styleQuery->isEmpty()); });
    globApp::initApplication(0);
    // Start-up leaves 19 tools with the selecting tool current, and the installed tool centre
    // shows that same tool's index.
    EXPECT_EQ(theTools::toolCount(), 19);
    EXPECT_EQ(theTools::curTool(), theTools::theSelecting);
    ASSERT_TRUE(toolCentreABLE::installed());
    EXPECT_EQ(toolCentreABLE::installed()->curToolIndex(), theTools::indexSelecting);
}

namespace {
// The language given to initApplication, whether stage 16 asks to open a file rather than for a
// new document, and the messages expected in order.
struct ProgressCase {
    int language;
    bool openAFile;
    QStringList messages;
};
} // namespace

TEST_F(Startup, ShowsTheProgressMessagesInOrderInTheInterfaceLanguage) {
    // The last message depends on the request: a new document ends with "Creating empty document",
    // while an opened file shows "Initializing" again. The French case is written as one string
    // and split on '|'.
    const ProgressCase cases[] = {
        {0,
         false,
         {"Initializing", "Loading Libraries", "Loading Preferences", "Checking for software updates",
          "Finishing startup", "Creating empty document"}},
        {0,
         true,
         {"Initializing", "Loading Libraries", "Loading Preferences", "Checking for software updates",
          "Finishing startup", "Initializing"}},
        {1, false,
         QString::fromUtf8("Initialisation|Chargement des bibliothèques|Chargement des préférences|"
                           "Vérification des mises à jour disponibles|Finalisation de l’initialisation|"
                           "Création d’un document vide")
             .split('|')},
    };
    for (const auto &c : cases) {
        // The case is captured by reference; it outlives initApplication, which is the only time
        // the lambda runs.
        requestDuringStartup([&c] {
            if (c.openAFile)
                globApp::openDocumentRequest("/tmp/story.pim");
            else
                globApp::newDocumentRequest();
        });
        globApp::initApplication(c.language);
        EXPECT_EQ(globApp::progressMessages(), c.messages) << c.messages.join(", ").toStdString();
        // Clears this case's stage 16 work so the next case runs only its own request.
        resetStages();
    }
}

TEST_F(Startup, ProgressTicksAppendADotToTheMessageShown) {
    // progressShown records every text displayed. Each tick appends one dot to the current
    // message, and a new message starts without dots: three ticks follow "Initializing" and six
    // follow "Loading Preferences".
    globApp::initApplication(0);
    const QStringList expected = {"Initializing",
                                  "Initializing.",
                                  "Initializing..",
                                  "Initializing...",
                                  // (the idea decks, read once the first window is drawn, add none)
                                  "Loading Libraries",
                                  "Loading Preferences",
                                  "Loading Preferences.",
                                  "Loading Preferences..",
                                  "Loading Preferences...",
                                  "Loading Preferences....",
                                  "Loading Preferences.....",
                                  "Loading Preferences......",
                                  "Checking for software updates",
                                  "Finishing startup"};
    EXPECT_EQ(globApp::progressShown(), expected);
    // A document read later shows its progress too; the record of the start-up stays as it was.
    QStringList later;
    // A display installed after start-up receives new progress, here "Reading" from
    // ui::progressStart, while the record of the start-up stays unchanged. The display is emptied
    // again right after.
    globApp::setProgressDisplay([&later](const QString &text) { later << text; });
    ui::progressStart("Reading", 0);
    globApp::setProgressDisplay({});
    EXPECT_EQ(later, QStringList{"Reading"});
    EXPECT_EQ(globApp::progressShown(), expected);
}

namespace {
// A case's name, the requests its stage 16 makes, and the requests expected to reach the document
// hooks, in order.
struct DeferralCase {
    QString name;
    std::function<void()> requests;
    QStringList served;
};
} // namespace

TEST_F(Startup, KeepsOnlyTheLastRequestMadeDuringStartup) {
    // Only the last request made during start-up is served, whatever its kind. No request serves
    // nothing, and an open that fails is followed by a new document. In every case
    // wantsANewDocument ends cleared.
    const DeferralCase cases[] = {
        {"two opens",
         [] {
             globApp::openDocumentRequest("/a.pim");
             globApp::openDocumentRequest("/b.pim");
         },
         {"open /b.pim"}},
        {"open then new",
         [] {
             globApp::openDocumentRequest("/a.pim");
             globApp::newDocumentRequest();
         },
         {"new"}},
        {"new then open",
         [] {
             globApp::newDocumentRequest();
             globApp::openDocumentRequest("/a.pim");
         },
         {"open /a.pim"}},
        {"none", [] {}, {}},
        {"an open that fails: a new document instead",
         [] { globApp::openDocumentRequest("/unreadable.pim"); },
         {"open /unreadable.pim", "new"}},
    };
    for (const auto &c : cases) {
        served.clear();
        // served and the stages are reset so each case sees only its own stage 16 work and its own
        // results.
        resetStages();
        requestDuringStartup(c.requests);
        globApp::initApplication(0);
        EXPECT_EQ(served, c.served) << c.name.toStdString();
        EXPECT_FALSE(globApp::wantsANewDocument) << c.name.toStdString();
    }
}

TEST_F(Startup, RequestsBeforeTheFirstStageWaitAndRequestsAfterTheLastAreServedAtOnce) {
    // Marks start-up as begun without running any stage. The open request is then held, leaving
    // served empty, until initApplication serves it.
    globApp::beginInitialisation(); // the application object exists; start-up has not run yet
    globApp::openDocumentRequest("/early.pim");
    EXPECT_TRUE(served.isEmpty());
    globApp::initApplication(0);
    EXPECT_EQ(served, QStringList{"open /early.pim"});
    // Once start-up is over, each request is served at once and in order: here both are served,
    // not only the last.
    globApp::newDocumentRequest();
    globApp::openDocumentRequest("/late.pim");
    EXPECT_EQ(served, (QStringList{"open /early.pim", "new", "open /late.pim"}));
}

TEST_F(Startup, AStageThatFailsDoesNotStopStartup) {
    // Stage 17 throws. Start-up still runs to its end, serves the request and clears the flag, and
    // the log names the stage and the exception's message. The marker is needed for that log to
    // exist.
    globApp::setStageWork(17, [] { throw std::runtime_error("picture library damaged"); });
    requestDuringStartup([] { globApp::newDocumentRequest(); });
    putMarker();
    globApp::initApplication(0);
    EXPECT_EQ(served, QStringList{"new"});
    EXPECT_FALSE(globApp::duringInitialisation);
    EXPECT_TRUE(logLines().contains("[init] stage 17 failed: picture library damaged"));
}

TEST_F(Startup, WritesTheTraceLogAndASecondStartAppends) {
    putMarker();
    globApp::initApplication(0);
    // Closing the trace file between the two starts lets the second start open it again; the
    // expected doubled line list shows that it appends to the first start's lines.
    trace::closeTraceFile(); // the program ends
    globApp::initApplication(0);
    const QStringList lines = logLines();
    ASSERT_FALSE(lines.isEmpty());
    // Only the prefix of the opening line is compared, so each opening line is kept as just
    // "OPENING". Each start should give that line, seven step lines, the "Huh?" line and the
    // closing line.
    QStringList kept; // the opening lines, the step lines and the last line of each start
    for (const QString &line : lines)
        if (line.startsWith("OPENING TRACE FILE on ") || line.startsWith("<<<< STEP") ||
            line == "initApplication DONE!" || line.startsWith("Huh?"))
            kept << (line.startsWith("OPENING") ? "OPENING" : line);
    QStringList oneStart = {"OPENING"};
    for (int step = 1; step <= 7; ++step)
        oneStart << "<<<< STEP --- " + QString::number(step) + " >>";
    oneStart << "Huh? nothing to do at statup (initApplication)"
             << "initApplication DONE!";
    EXPECT_EQ(kept, oneStart + oneStart);
    EXPECT_TRUE(lines.first().startsWith("OPENING TRACE FILE on "));
    // Nothing is written after the second start's closing line.
    EXPECT_EQ(lines.last(), "initApplication DONE!");
    EXPECT_TRUE(lines.contains("theFontWriting = " + globWksp::theFontWriting));
}

TEST_F(Startup, WithoutTheMarkerWritesNoLog) {
    // No marker was put, so the program folder must hold no trace.out after start-up.
    globApp::initApplication(0);
    EXPECT_FALSE(QFile::exists(folder.filePath("trace.out")));
}

TEST_F(Startup, SetsVersionsAndNameAndWorkspaceConstants) {
    // Language 1 here; the version integer must still equal the one computed from the version
    // string, and be positive.
    globApp::initApplication(1);
    EXPECT_EQ(globApp::appVersionBigInt,
              versionNumbers::calcVersion2Integer(globWksp::theApplicationVersion));
    EXPECT_GT(globApp::appVersionBigInt, 0);
    EXPECT_EQ(globWksp::theApplicationName, "Pim! Zuzevuv");
    EXPECT_EQ(globApp::AutoCheckOnce, 0); // stage 26 made the run's one automatic check
    EXPECT_EQ(globApp::textSizeChoices, (QList<int>{8, 9, 10, 11, 12, 14, 18, 24, 36, 64}));
    EXPECT_TRUE(globWksp::tableColor.isValid());
    EXPECT_GT(globWksp::btnWtxtMetrics.width, 0);
    EXPECT_EQ(zun::docFileExtension(), ".pim");
    EXPECT_EQ(zun::docFileType(), "document/pim");
}

// Each test runs in a process of its own, so the table holds only what start-up registered.
TEST_F(Startup, RegistersTheStoredValueClassesBeforeAnyDocumentIsRead) {
    // This check runs as stage 3's work, so passing it proves that code 15 is registered before
    // stage 3.
    globApp::addStageWork(
        3, [] { EXPECT_TRUE(ddFactory::isKnown(15)) << "registered by stage 2, before anything is read"; });
    globApp::initApplication(0);
    // Pairs of stored code and class name; code 103 among them shows the codes are not
    // consecutive. make is then checked to build the right type for codes 15, 16 and 13.
    const std::pair<qint32, QString> cases[] = {
        {2, "pPoint"},      {4, "pGContext"},    {6, "pPlainString"},   {10, "pShape"},
        {11, "pBitmap"},    {14, "pColor"},      {103, "pTextLocator"}, {13, "pTextPresenter"},
        {15, "pTextStyle"}, {16, "pParagStyle"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(ddFactory::className(code), name) << code;
    EXPECT_TRUE(std::dynamic_pointer_cast<pTextStyle>(ddFactory::make(15)));
    EXPECT_TRUE(std::dynamic_pointer_cast<pParagStyle>(ddFactory::make(16)));
    EXPECT_TRUE(std::dynamic_pointer_cast<pTextPresenter>(ddFactory::make(13)));
}

namespace {
struct FontCase {
    QStringList installed;
    QString system;
    QString writing;
};
} // namespace

// Each probe takes the first installed name that contains it, and falls back to "System" when none
// matches or the list is empty. The writing font prefers a Times name over "DejaVu Serif".
// "Verdana" and "verdana pro" both match, as do "Times New Roman" and "times new roman".
TEST(FontChoice, TakesTheFirstInstalledFontContainingEachProbe) {
    const FontCase cases[] = {
        {{"Arial", "Verdana", "Times New Roman", "Times"}, "Verdana", "Times New Roman"},
        {{"Arial", "Times New Roman PS", "Times"}, "System", "Times New Roman PS"},
        {{"Times", "Liberation Serif", "DejaVu Serif"}, "System", "Times"},
        {{"DejaVu Sans", "DejaVu Serif", "Liberation Serif"}, "System", "DejaVu Serif"},
        {{"DejaVu Sans", "Noto Sans"}, "System", "System"},
        {{"verdana pro", "times new roman"}, "verdana pro", "times new roman"},
        {{}, "System", "System"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(globApp::chooseFontSystem(c.installed), c.system) << c.installed.join(",").toStdString();
        EXPECT_EQ(globApp::chooseFontWriting(c.installed), c.writing) << c.installed.join(",").toStdString();
    }
}

TEST(InterfaceLanguage, ComesFromTheRequestElseTheLocale) {
    // A supported request wins over the locale. An empty request falls back to the locale, where
    // "fr" with or without a region gives 1 and anything else gives 0. An unsupported request such
    // as "es" gives -1 even with a French locale.
    EXPECT_EQ(globApp::interfaceLanguage("fr", "en_CA"), 1);
    EXPECT_EQ(globApp::interfaceLanguage("en", "fr_CA"), 0);
    EXPECT_EQ(globApp::interfaceLanguage("", "fr_CA"), 1);
    EXPECT_EQ(globApp::interfaceLanguage("", "fr"), 1);
    EXPECT_EQ(globApp::interfaceLanguage("", "de_DE"), 0);
    EXPECT_EQ(globApp::interfaceLanguage("", "C"), 0);
    EXPECT_EQ(globApp::interfaceLanguage("es", "fr_FR"), -1);
}

TEST(UnhandledExceptions, AreTracedAndTheProgramKeepsRunning) {
    // A temporary program folder holding trace.on lets openTraceFile succeed here; the previous
    // folder is restored at the end.
    QTemporaryDir folder;
    const QString previous = prefs::programFolder();
    prefs::setProgramFolder(folder.path());
    { QFile(folder.filePath("trace.on")).open(QIODevice::WriteOnly); }
    trace::closeTraceFile();
    ASSERT_TRUE(trace::openTraceFile());
    // guardedDelivery returns false for any exception, standard or not, and logs its message, or
    // "unknown" for a non-standard one. It does not start quitting, and it passes a normal true
    // result through.
    EXPECT_FALSE(globApp::guardedDelivery([]() -> bool { throw std::logic_error("bad sprite"); }));
    EXPECT_FALSE(globApp::guardedDelivery([]() -> bool { throw 42; }));
    EXPECT_TRUE(globApp::guardedDelivery([] { return true; }));
    EXPECT_FALSE(zun::duringApplicationQuitting);
    trace::closeTraceFile();
    QFile log(folder.filePath("trace.out"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("UNHANDLED EXCEPTION (kept running): bad sprite"));
    EXPECT_TRUE(text.contains("UNHANDLED EXCEPTION (kept running): unknown"));
    prefs::setProgramFolder(previous);
}

// hasFolderPDF is worked out again at each start: false with no pdf folder, false with an empty
// one, and true once it holds one file.
TEST_F(Startup, FindsTheHelpPdfFolderOnlyWhenItHoldsSomething) {
    globApp::initApplication(0);
    EXPECT_FALSE(globApp::hasFolderPDF); // missing
    QDir program(folder.path());
    ASSERT_TRUE(program.mkdir("pdf"));
    globApp::initApplication(0);
    EXPECT_FALSE(globApp::hasFolderPDF); // empty
    QFile guide(program.filePath("pdf/Pim User's guide.pdf"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    globApp::initApplication(0);
    EXPECT_TRUE(globApp::hasFolderPDF);
}

TEST_F(Startup, WithoutThePictureLibraryTellsTheUserAndQuitsWithoutServingRequests) {
    // A fresh recorder, so the alert count covers this test only.
    auto scripted = std::make_shared<ScriptedDialogs>();
    dialogs::install(scripted);
    // Brings back the real stage 17. The stages recorded, 18, 27 and 28, must not run, which shows
    // start-up stops at 17.
    globApp::resetStartupStages(); // the real stage 17: the scratch folder has no library
    std::vector<int> ran;
    for (int n : {18, 27, 28})
        globApp::addStageWork(n, [&ran, n] { ran.push_back(n); });
    requestDuringStartup([] { globApp::newDocumentRequest(); });
    putMarker();
    globApp::initApplication(0);
    ASSERT_EQ(scripted->count("alert"), 1);
    EXPECT_EQ(scripted->last("alert")->title, "Pim! Zuzevuv");
    EXPECT_TRUE(scripted->last("alert")->message.startsWith("[appLib.vPref]"));
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(served.isEmpty());
    EXPECT_FALSE(globApp::duringInitialisation);
    EXPECT_FALSE(globApp::wantsANewDocument);
    EXPECT_FALSE(globApp::hasProgressDisplay());
    EXPECT_TRUE(zun::duringApplicationQuitting);
    EXPECT_EQ(globApp::exitStatus(), 1); // not 0: whoever started it learns that it could not run
    EXPECT_TRUE(logLines().contains("initApplication STOPPED at stage 17"));
}
