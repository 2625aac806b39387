// DialogService.cpp — the service in force and the scripted service for tests.
#include "base/DialogService.h"

#include "base/QtDialogs.h"
#include "base/trace.h"

#include <QPrinter>
#include <QWidget>

namespace dialogs {
namespace {
// The one slot all the dialog functions share; it stays empty until service() or install fills it.
std::shared_ptr<DialogService>& current() {
    static std::shared_ptr<DialogService> service;
    return service;
}
} // namespace

// A service already in place always wins. Otherwise the first call chooses between Qt dialogs and
// scripted answers, and the environment variable is never read again. "1, 2,x" gives the answers
// 1, 2, 0: trimming removes the spaces, and toInt turns a non-number into 0, which is cancel.
DialogService& service() {
    if (current()) return *current();
    // A program started by a test answers from PIM_SCRIPTED_ANSWERS ("1,2,0": the questions' answers in
    // order) and writes each alert and question to the trace, so that it never waits for a person.
    const QByteArray scripted = qgetenv("PIM_SCRIPTED_ANSWERS");
    if (scripted.isEmpty()) {
        installQtDialogs();
        return *current();
    }
    auto answers = std::make_shared<ScriptedDialogs>();
    answers->traceCalls = true;
    for (const QByteArray& answer : scripted.split(','))
        answers->questionAnswers.push_back(answer.trimmed().toInt());
    current() = answers;
    return *current();
}

// Installing a null pointer makes the next service() call choose again.
void install(std::shared_ptr<DialogService> service) { current() = std::move(service); }

namespace {
std::function<QWidget*()>& owner() {
    static std::function<QWidget*()> provider;
    return provider;
}
} // namespace

void setOwnerWindow(std::function<QWidget*()> provider) { owner() = std::move(provider); }

// Null when no provider was set, which leaves the dialog's placement to the platform.
QWidget* ownerWindow() { return owner() ? owner()() : nullptr; }

void installQtDialogs() { current() = std::make_shared<QtDialogs>(); }

} // namespace dialogs

int ScriptedDialogs::count(const QString& kind) const {
    int n = 0;
    for (const auto& call : calls) n += call.kind == kind ? 1 : 0;
    return n;
}

// Searches from the newest call. The pointer points into calls and is no longer valid once calls
// grows, because a vector may move its elements.
const ScriptedDialogs::Call* ScriptedDialogs::last(const QString& kind) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->kind == kind) return &*it;
    return nullptr;
}

void ScriptedDialogs::record(const QString& kind, const QString& title, const QString& message,
                             const QStringList& buttons) {
    // The owner window is captured at the moment of the call, so a test can check which document a
    // dialog stood over.
    calls.push_back({kind, title, message, buttons, dialogs::ownerWindow()});
}

void ScriptedDialogs::alert(Icon, const QString& title, const QString& message) {
    record("alert", title, message, {});
    if (traceCalls) trace::put("[dialog] alert: " + message);
}

int ScriptedDialogs::question(Icon, const QString& message, const QString& explanation,
                              const QString& action, const QString& cancel, const QString& alternate) {
    record("question", message, explanation, {action, cancel, alternate});
    // Each question consumes one scripted answer. Once the queue is empty every question answers
    // 0, which is cancel.
    const int answer = questionAnswers.empty() ? 0 : questionAnswers.front();
    if (!questionAnswers.empty()) questionAnswers.pop_front();
    if (traceCalls)
        trace::put("[dialog] question: " + message + " | " + explanation + " -> " + QString::number(answer));
    return answer;
}

// Open, save and folder dialogs share one queue, consumed in call order. An empty queue gives an
// empty string, as a cancel would.
QString ScriptedDialogs::nextFile(const QString& kind, const QString& caption, const QString& detail) {
    record(kind, caption, detail, {});
    if (fileAnswers.empty()) return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::openFile(const QString& caption, const QString& folder, const QString&) {
    return nextFile("openFile", caption, folder);
}

QString ScriptedDialogs::saveFile(const QString& caption, const QString& suggestedPath, const QString&) {
    return nextFile("saveFile", caption, suggestedPath);
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString& folder) {
    return nextFile("chooseFolder", caption, folder);
}

// The queue may hold nullopt to script a cancel. The initial colour is recorded by name, such as
// "#ff0000".
std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& initial, const QString& caption) {
    record("chooseColor", caption, initial.name(), {});
    if (colorAnswers.empty()) return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

// On a confirmed dialog, printerChoice runs first. Then, for the print dialog only, a page range
// and a positive copy count override what it set. A cancelled or unscripted dialog leaves the
// printer untouched.
bool ScriptedDialogs::nextPrintAnswer(const QString& kind, QPrinter& printer) {
    record(kind, {}, {}, {});
    if (printAnswers.empty()) return false;
    const bool answer = printAnswers.front();
    printAnswers.pop_front();
    if (answer && printerChoice) printerChoice(printer);
    if (answer && kind == QLatin1String("printDialog")) {
        if (printPages) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(printPages->first, printPages->second);
        }
        if (printCopies > 0) printer.setCopyCount(printCopies);
    }
    return answer;
}

bool ScriptedDialogs::pageSetup(QPrinter& printer) { return nextPrintAnswer("pageSetup", printer); }

bool ScriptedDialogs::printDialog(QPrinter& printer) { return nextPrintAnswer("printDialog", printer); }

bool ScriptedDialogs::openUrl(const QUrl& url) {
    record("openUrl", {}, url.toString(), {});
    return openUrlAnswer;
}

// Every beep is both counted and recorded as a call.
void ScriptedDialogs::beep() {
    record("beep", {}, {}, {});
    ++beeps;
}
