// globApp.h — the application's start-up sequence, the document requests it defers, and the
// program-wide state it sets up. The application object (App) stays thin: everything it does
// on open, on a document request and on quitting is here, where tests can run it.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QEvent;
class QObject;

namespace globApp {

// ---- Start-up state
inline bool duringInitialisation = false;
inline bool wantsANewDocument = false; // a new or open request arrived during start-up
inline QString selectedFolderItem;     // the file such a request named; empty: none (a new document)
inline int appVersionBigInt = 0;       // major * 10000 + minor * 100 + bug-fix
inline int AutoCheckOnce = 0;          // state of the automatic update check
inline QStringList textFontChoices;    // installed font names, platform order
inline QList<int> textSizeChoices;     // 8, 9, 10, 11, 12, 14, 18, 24, 36, 64
inline bool hasFolderPDF = false;      // false: the help menu leaves out "Consult PDF Index"

// ---- Versions (the document format's own is versionNumbers::theDocumentFormatVersion)
void setVersionNumbers(); // theApplicationVersion, appVersionBigInt

// ---- Fonts
void initFontAndSizeMenus(); // fills textFontChoices and textSizeChoices
// The first name in fonts (or textFontChoices) containing wanted, case-insensitively; else fallback.
QString checkIfFontAvailable(const QStringList &fonts, const QString &wanted, const QString &fallback);
QString checkIfFontAvailable(const QString &wanted, const QString &fallback);
QString chooseFontSystem(const QStringList &fonts);  // Verdana, else "System"
QString chooseFontWriting(const QStringList &fonts); // Times New Roman, Times, Serif, else "System"
void initGlobWksp();                                 // fonts, workspace constants, button metrics

// ---- The start-up sequence
// One named stage of start-up. The sequence does each stage's own bookkeeping (trace steps,
// progress messages and ticks, flags) around its work; a stage without work (the profiler's: the
// program has none) still traces and ticks. What the first window does not need waits: it is done
// once that window has been drawn, or before the first input reaches the program, whichever comes
// first.
struct StartupStage {
    int number = 0; // 1 ... 28
    QString name;
    std::function<void()> work;          // empty: none
    std::function<void()> spareTimeWork; // empty: nothing waits
    // The sequence's bookkeeping. Before the work: what the stage sets, in the interface language.
    // After it, in this order: what else it does, its numbered trace step ("<<<< STEP --- n >>";
    // 0: none), the key of its progress message (none: null), its progress ticks.
    std::function<void(int language)> before;
    std::function<void()> after;
    int traceStep = 0;
    const char *message = nullptr;
    int ticks = 0;
};
const std::vector<StartupStage> &startupStages();
void setStageWork(int number, std::function<void()> work); // replaces the stage's work
void addStageWork(int number, std::function<void()> work); // runs after the stage's work
void resetStartupStages();                                 // back to the program's own table

// From the application's creation until start-up ends, document requests are deferred.
void beginInitialisation();
// Runs the 28 stages in order. language: 0 English, anything else French.
void initApplication(int language);
// The stages' work that waits for the first window drawn, in stage order; each runs once.
bool spareTimeWorkPending();
void doSpareTimeWork();
// Told of every event before it is delivered: the first window drawn asks for the waiting work
// once the event loop is free again; input (keys, the mouse, the wheel, drops) has it done first.
void noteEvent(QObject *receiver, QEvent *event);
// Called by a stage whose failure leaves nothing to run (the user has been told why): start-up
// ends after that stage, without serving any request, and the program quits with status 1.
void stopStartup();

// ---- Progress, shown through the canvas's progress display (ui): the splash viewer during
// start-up, the progress window while a document is read or written.
void setProgressDisplay(std::function<void(const QString &text)> show); // empty: none
bool hasProgressDisplay();
void progressMessage(const QString &message); // ui::progressStart without a total
void progressTick();                          // ui::progressRun: one more "."
QStringList progressMessages();               // messages of the last start-up, in order
QStringList progressShown();                  // every text a display showed in the last start-up

// ---- Document requests. During start-up only the last one is kept, and served at the end.
void newDocumentRequest();
void openDocumentRequest(const QString &path);

// What the document registry does with requests; until it is installed, they are only traced.
struct DocumentHooks {
    std::function<void()> documentNew;
    // Empty path: ask for a file. Answers whether a document is open for it now.
    std::function<bool(const QString &path)> documentOpen;
    std::function<void()> docRecentInit;
    std::function<void()> docRecentSave;
};
void setDocumentHooks(DocumentHooks hooks);
void documentNew();
bool documentOpen(const QString &path = {}); // false when nothing was opened
void loadRecentDocuments(); // the registry's docRecentInit, after start-up
void saveRecentDocuments(); // the registry's docRecentSave, when the program ends

// ---- Interface language: "--lang en|fr" when given, else French when the locale begins with "fr".
// Answers 0 English, 1 French, -1 for a requested language that is neither.
int interfaceLanguage(const QString &requested, const QString &localeName);

// ---- Events
// Delivers an event; an exception that escapes the handler is written to the trace log and the
// program keeps running (ending it would lose every unsaved document). Answers false then.
bool guardedDelivery(const std::function<bool()> &deliver);

// ---- Quitting
// Sets the quitting flag and closes every window; a window that refuses (its document's save
// question cancelled) stops the quit, and the flag is cleared again. Answers whether it quits;
// the program then ends with that status.
bool quitApplication(int status = 0);
int exitStatus(); // the status of the last quit that went through
// The application's last act: the recent documents are saved.
void applicationClose();

} // namespace globApp
