// globApp.cpp — start-up, deferred document requests, versions, fonts and quitting.
#include "app/globApp.h"

#include "app/DocumentWindow.h"
#include "app/appWindows.h"
#include "app/findReplaceWindow.h"
#include "app/startupLinks.h"
#include "app/updateLinks.h"
#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "base/versionNumbers.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/ui.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "docframe/zun.h"
#include "geometry/mathAndGraphics.h"
#include "help/globBulle.h"
#include "ideas/hazMachine.h"
#include "store/appLibrary.h"
#include "store/zunFile.h"
#include "text/bClipboard.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/cards/globLiDB.h"
#include "workspace/globPlan.h"
#include "workspace/linking/rewoPage.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/globNotes.h"
#include "workspace/plan/toolElasPlanner.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>
#include <exception>

#ifndef PIM_VERSION_MAJOR
#define PIM_VERSION_MAJOR 1
#define PIM_VERSION_MINOR 0
#define PIM_VERSION_PATCH 0
#endif

namespace globApp {
namespace {

// ---- Progress: shown through the canvas's progress display; what start-up showed is kept here.
struct Progress {
    QStringList messages;
    QStringList shown;
};

Progress &progress() {
    static Progress p;
    return p;
}

bool &stopRequested() {
    static bool stop = false;
    return stop;
}

int &lastExitStatus() {
    static int status = 0;
    return status;
}

// ---- Document hooks
DocumentHooks &hooks() {
    static DocumentHooks h;
    return h;
}

// ---- The stage table

// The maths tables, and the stored text classes: every document, library and preference store read
// later must find its texts and styles in the type-code table, not keep them as raw blocks (the
// store's own values are known from the start).
void initMathAndStoredValues() {
    mathAndGraphics::initMath();
    if (!textUtils::registerValueClasses()) trace::put("initMath: a stored text class did not take its code");
}

void serveDocumentRequest() {
    if (!wantsANewDocument) {
        trace::put("Huh? nothing to do at statup (initApplication)");
        return;
    }
    wantsANewDocument = false;
    const QString file = selectedFolderItem;
    selectedFolderItem.clear();
    if (!file.isEmpty()) {
        progressMessage(appText("init01"));
        if (documentOpen(file)) return;
        // The pupil was told why the file did not open; with nothing else on screen but the
        // splash the program would be out of reach, so it starts as if no file had been asked for.
        trace::put("nothing opened at startup: a new document instead");
    }
    progressMessage(appText("init04"));
    documentNew();
}

void checkDeveloperMarker() {
    const QString marker = QDir(prefs::programFolder()).filePath("dw.ok");
    if (QFileInfo::exists(marker)) {
        trace::setPUTTRACEOFF(false);
        trace::put(marker);
        trace::put("EXISTS? True");
    } else {
        trace::setPUTTRACEOFF(true);
    }
}

// One row per stage, in order: its work, the work that waits for the first window drawn, and the
// sequence's bookkeeping around them (what it sets before, what it does after, its numbered trace
// step, its progress message and ticks). A row names only what its stage has; GCC 12 warns of the
// members a designated initializer leaves to their defaults, which is the point here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
std::vector<StartupStage> programStages() {
    return {
        {.number = 1,
         .name = "openTraceFile",
         .before =
             [](int) {
                 duringInitialisation = true;
                 trace::openTraceFile(); // a log that cannot be opened leaves tracing off; start-up goes on
                 AutoCheckOnce = 3;
             },
         .traceStep = 1},
        {.number = 2, .name = "initMath", .work = initMathAndStoredValues},
        {.number = 3, .name = "initFontAndSizeMenus", .work = initFontAndSizeMenus},
        // The pointer's shapes are first needed when the mouse moves over the window.
        {.number = 4,
         .name = "cursLinkToBuggyRessource",
         .spareTimeWork = [] { theCursorUTILS::cursLinkToBuggyRessource(); }},
        {.number = 5, .name = "initGlobWkspTranslationDictionary", .work = initTranslationDictionary},
        {.number = 6, .name = "initGlobWksp", .work = initGlobWksp, .traceStep = 2},
        {.number = 7,
         .name = "setApplicationLanguage",
         .before = [](int language) { setInterfaceLanguage(language != 0 ? 1 : 0); },
         .traceStep = 3},
        {.number = 8,
         .name = "createDownloaderAndClipboard",
         .work =
             [] {
                 bClipboard::theClipboard();
                 dlManager();
             }},
        {.number = 9, .name = "checkDeveloperConsole", .after = checkDeveloperMarker, .traceStep = 4},
        {.number = 10, .name = "startProfiler"}, // the program has no profiler: the stage only traces
        {.number = 11, .name = "setVersionNumbers", .work = setVersionNumbers},
        {.number = 12, .name = "showSplash", .work = showSplashAsProgressDisplay, .message = "init01"},
        {.number = 13, .name = "placeFindReplaceWindow", .spareTimeWork = placeFindReplaceWindow, .ticks = 1},
        {.number = 14,
         .name = "checkFolderPDF",
         .work =
             [] {
                 fileUtils::checkFolderPDF();
                 hasFolderPDF = prefs::PIMhasFolderPDF;
             },
         .ticks = 1},
        {.number = 15, .name = "createStyleQuery", .work = zun::createStyleQuery, .traceStep = 5, .ticks = 1},
        // A document's idea panel takes the colours when it is made; the decks are read once the
        // first window is drawn.
        {.number = 16,
         .name = "initHasardSystem",
         .work = [] { globWksp::setHazardColours(); },
         .spareTimeWork = [] { globWksp::initHasardSystem(); },
         .traceStep = 6,
         .message = "init02"},
        {.number = 17,
         .name = "initAppLibrary",
         .work =
             [] {
                 // Without its pictures the program cannot draw its tools: the user is told to reinstall.
                 QString why;
                 if (zun::initAppLibrary(&why)) return;
                 trace::put("initAppLibrary: " + why);
                 dialogs::service().alert(DialogService::Icon::Stop, globWksp::theApplicationName,
                                          "[" + zun::appLibraryName + zunFile::prefExtension + "]" +
                                              globWksp::MU("libError"));
                 stopStartup();
             }},
        {.number = 18,
         .name = "initRelationWords",
         .work = [] { globWksp::initRelationWords(docTexts::interfaceLanguage()); },
         .message = "init03"},
        // The preferences are read where they are used; the stage shows its progress only.
        {.number = 19, .name = "initPreferences", .ticks = 2},
        {.number = 20, .name = "initTheTools", .work = theTools::initTheTools, .ticks = 1},
        {.number = 21, .name = "initGlobNotes", .work = globNotes::init, .ticks = 1},
        {.number = 22,
         .name = "initGlobElastickersAndPlan",
         .work =
             [] {
                 globElastikers::init();
                 globPlan::initGlobPlan();
                 toolElasPlanner::install();
             },
         .ticks = 1},
        {.number = 23, .name = "initGlobCharsAndLiDB", .work = globLiDB::initGlobCharsAndLiDB, .ticks = 1},
        {.number = 24, .name = "initGlobWkspStyles", .work = globLiDB::initGlobWkspStyles, .traceStep = 7},
        {.number = 25, .name = "initBulleLibrary", .work = globBulle::initBulleLibrary, .message = "init03b"},
        {.number = 26,
         .name = "startAutoCheckUpdate",
         .work = startAutoCheckUpdate,
         .before = [](int) { AutoCheckOnce = 1; },
         .message = "init05"},
        {.number = 27, .name = "serveDocumentRequest", .after = serveDocumentRequest},
        {.number = 28,
         .name = "finishInitialisation",
         .after =
             [] {
                 setProgressDisplay({});
                 duringInitialisation = false;
                 trace::put("initApplication DONE!");
             }},
    };
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::vector<StartupStage> &stages() {
    static std::vector<StartupStage> table = programStages();
    return table;
}

StartupStage *findStage(int number) {
    for (auto &stage : stages())
        if (stage.number == number) return &stage;
    return nullptr;
}

void beforeStage(const StartupStage &stage, int language) {
    if (stage.before) stage.before(language);
}

void afterStage(const StartupStage &stage) {
    if (stage.after) stage.after();
    if (stage.traceStep) trace::put(stage.traceStep);
    if (stage.message) progressMessage(appText(stage.message));
    for (int i = 0; i < stage.ticks; ++i)
        progressTick();
}

// Work of the stages that waits for the first window drawn, in stage order.
struct SpareTimeWork {
    int number;
    QString name;
    std::function<void()> work;
};

std::vector<SpareTimeWork> &spareTimeQueue() {
    static std::vector<SpareTimeWork> queue;
    return queue;
}

bool &spareTimeAsked() {
    static bool asked = false;
    return asked;
}

// A stage that fails is traced and start-up goes on: a half-built table is better than a program
// that never leaves its initialisation (where every document request would wait for ever).
void runGuarded(int number, const std::function<void()> &work) {
    try {
        work();
    } catch (const std::exception &e) {
        trace::put("[init] stage " + QString::number(number) + " failed: " + QString::fromUtf8(e.what()));
    } catch (...) {
        trace::put("[init] stage " + QString::number(number) + " failed");
    }
}

void runWork(const StartupStage &stage) {
    const QString named = "[init] " + QString::number(stage.number) + " " + stage.name;
    if (stage.spareTimeWork) spareTimeQueue().push_back({stage.number, stage.name, stage.spareTimeWork});
    if (!stage.work) {
        const bool bookkeepingOnly = stage.before || stage.after;
        if (stage.spareTimeWork)
            trace::put(named + " (once the first window is drawn)");
        else
            trace::put(named + (bookkeepingOnly ? QString() : QStringLiteral(" (nothing to do)")));
        return;
    }
    trace::put(named);
    runGuarded(stage.number, stage.work);
}

constexpr int spareTimeDelayMs = 20;

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

bool isTopLevelWindowOpen() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) return true;
    return false;
}

} // namespace

// ---- Versions

void setVersionNumbers() {
    globWksp::theApplicationVersion = QString::number(PIM_VERSION_MAJOR) + "." +
                                      QString::number(PIM_VERSION_MINOR) + "." +
                                      QString::number(PIM_VERSION_PATCH);
    appVersionBigInt =
        versionNumbers::calcVersion2Integer(PIM_VERSION_MAJOR, PIM_VERSION_MINOR, PIM_VERSION_PATCH);
}

// ---- Fonts

void initFontAndSizeMenus() {
    textFontChoices = QFontDatabase::families();
    textSizeChoices = {8, 9, 10, 11, 12, 14, 18, 24, 36, 64};
}

QString checkIfFontAvailable(const QStringList &fonts, const QString &wanted, const QString &fallback) {
    for (const QString &name : fonts)
        if (name.contains(wanted, Qt::CaseInsensitive)) return name;
    return fallback;
}

QString checkIfFontAvailable(const QString &wanted, const QString &fallback) {
    return checkIfFontAvailable(textFontChoices, wanted, fallback);
}

QString chooseFontSystem(const QStringList &fonts) {
    return checkIfFontAvailable(fonts, "Verdana", "System");
}

QString chooseFontWriting(const QStringList &fonts) {
    QString name = checkIfFontAvailable(fonts, "Times New Roman", {});
    if (name.isEmpty()) name = checkIfFontAvailable(fonts, "Times", {});
    if (name.isEmpty()) name = checkIfFontAvailable(fonts, "Serif", "System");
    return name;
}

void initGlobWksp() {
    globWksp::theFontSystem = chooseFontSystem(textFontChoices);
    trace::put("TheFontSystem = " + globWksp::theFontSystem);
    globWksp::theFontWriting = chooseFontWriting(textFontChoices);
    trace::put("theFontWriting = " + globWksp::theFontWriting);
    textUtils::AUTOSPLITtrueAUTOMERGEfalse = false;
    zun::setDocumentFileExtension(zun::documentFileExtension);
    zun::setDocumentFileType(zun::documentFileType);
    setWorkspaceColours();
    globWksp::tableTitleSize = 72;
    globWksp::margeDragOut = 24;
    globWksp::spaceBetweenTools = 16;

    QFont font(globWksp::theFontSystem);
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    globWksp::btnWtxtMetrics = {metrics.horizontalAdvance("annule"), metrics.height(), metrics.ascent()};
    globWksp::initRollOverDisplays();
}

// ---- The start-up sequence

const std::vector<StartupStage> &startupStages() { return stages(); }

void setStageWork(int number, std::function<void()> work) {
    if (auto *stage = findStage(number)) stage->work = std::move(work);
}

void addStageWork(int number, std::function<void()> work) {
    auto *stage = findStage(number);
    if (!stage || !work) return;
    if (!stage->work) {
        stage->work = std::move(work);
        return;
    }
    stage->work = [first = std::move(stage->work), then = std::move(work)] {
        first();
        then();
    };
}

void resetStartupStages() { stages() = programStages(); }

void beginInitialisation() { duringInitialisation = true; }

void initApplication(int language) {
    progress().messages.clear();
    progress().shown.clear();
    spareTimeQueue().clear();
    spareTimeAsked() = false;
    stopRequested() = false;
    for (const auto &stage : stages()) {
        beforeStage(stage, language);
        runWork(stage);
        if (stopRequested()) {
            setProgressDisplay({});
            duringInitialisation = false;
            wantsANewDocument = false;
            selectedFolderItem.clear();
            spareTimeQueue().clear();
            trace::put("initApplication STOPPED at stage " + QString::number(stage.number));
            quitApplication(1); // whoever started the program learns that it could not run
            return;
        }
        afterStage(stage);
    }
}

void stopStartup() { stopRequested() = true; }

bool spareTimeWorkPending() { return !spareTimeQueue().empty(); }

void doSpareTimeWork() {
    // Taken out first: a stage's work that delivers events must not run the queue again.
    std::vector<SpareTimeWork> queue;
    queue.swap(spareTimeQueue());
    spareTimeAsked() = false;
    for (const auto &w : queue) {
        trace::put("[init] " + QString::number(w.number) + " " + w.name + " (the first window is drawn)");
        runGuarded(w.number, w.work);
    }
}

void noteEvent(QObject *receiver, QEvent *event) {
    if (spareTimeQueue().empty() || !event) return;
    if (isUserInput(event->type())) return doSpareTimeWork();
    if (event->type() != QEvent::Paint || spareTimeAsked()) return;
    const auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || !dynamic_cast<DocumentWindow *>(widget->window())) return;
    // Shortly after this paint, so that the frame reaches the screen first: not in the event loop's
    // next turn, which still belongs to the frame's own work.
    spareTimeAsked() = true;
    auto *timer = new QTimer(qApp);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        timer->deleteLater();
        doSpareTimeWork();
    });
    timer->start(spareTimeDelayMs);
}

// ---- Progress

void setProgressDisplay(std::function<void(const QString &)> display) {
    if (!display) {
        ui::setProgressDisplay({});
        return;
    }
    ui::setProgressDisplay([display = std::move(display)](const QString &text) {
        // Only start-up's texts are kept: those of every later read and save would pile up all run.
        if (duringInitialisation) progress().shown << text;
        display(text);
    });
}

bool hasProgressDisplay() { return ui::hasProgressDisplay(); }

void progressMessage(const QString &message) {
    progress().messages << message;
    ui::progressStart(message, 0);
}

void progressTick() { ui::progressRun(-1); }

QStringList progressMessages() { return progress().messages; }
QStringList progressShown() { return progress().shown; }

// ---- Document requests

void newDocumentRequest() {
    if (duringInitialisation) {
        selectedFolderItem.clear();
        wantsANewDocument = true;
        return;
    }
    documentNew();
}

void openDocumentRequest(const QString &path) {
    if (duringInitialisation) {
        selectedFolderItem = path;
        wantsANewDocument = true;
        return;
    }
    documentOpen(path);
}

void setDocumentHooks(DocumentHooks h) { hooks() = std::move(h); }

void documentNew() {
    if (hooks().documentNew)
        hooks().documentNew();
    else
        trace::put("documentNew: no document registry yet");
}

bool documentOpen(const QString &path) {
    if (hooks().documentOpen) return hooks().documentOpen(path);
    trace::put("documentOpen: no document registry yet [" + path + "]");
    return false;
}

void loadRecentDocuments() {
    if (hooks().docRecentInit) hooks().docRecentInit();
}

void saveRecentDocuments() {
    if (hooks().docRecentSave) hooks().docRecentSave();
}

// ---- Interface language

int interfaceLanguage(const QString &requested, const QString &localeName) {
    if (!requested.isEmpty()) {
        if (requested.compare("en", Qt::CaseInsensitive) == 0) return 0;
        if (requested.compare("fr", Qt::CaseInsensitive) == 0) return 1;
        return -1;
    }
    return localeName.startsWith("fr", Qt::CaseInsensitive) ? 1 : 0;
}

// ---- Events

bool guardedDelivery(const std::function<bool()> &deliver) {
    try {
        return deliver();
    } catch (const std::exception &e) {
        trace::put("UNHANDLED EXCEPTION (kept running): " + QString::fromUtf8(e.what()));
    } catch (...) {
        trace::put("UNHANDLED EXCEPTION (kept running): unknown");
    }
    return false;
}

// ---- Quitting

bool quitApplication(int status) {
    zun::duringApplicationQuitting = true;
    QApplication::closeAllWindows();
    // A document whose save question was cancelled keeps its window and clears the flag.
    if (!zun::duringApplicationQuitting || isTopLevelWindowOpen()) {
        zun::duringApplicationQuitting = false;
        trace::put("quit cancelled");
        return false;
    }
    lastExitStatus() = status;
    QCoreApplication::exit(status); // not quit(): that would come back here as a quit request
    return true;
}

int exitStatus() { return lastExitStatus(); }

void applicationClose() {
    saveRecentDocuments();
    releaseWindows();
}

} // namespace globApp
