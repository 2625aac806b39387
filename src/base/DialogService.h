// DialogService.h — every modal thing the program does (alerts, questions, file and print dialogs,
// colour picker, opening an address, the beep) goes through this one injectable service, so that
// tests answer by script and nothing modal ever blocks them.
#pragma once
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPrinter;
class QWidget;

class DialogService {
public:
    enum class Icon { Note, Caution, Stop };

    virtual ~DialogService() = default;

    // A message box with one OK button.
    virtual void alert(Icon icon, const QString& title, const QString& message) = 0;
    // A question with up to three buttons; an empty caption leaves that button out.
    // Answers 1 for the action button, 2 for the alternate button, 0 for cancel.
    virtual int question(Icon icon, const QString& message, const QString& explanation,
                         const QString& action, const QString& cancel, const QString& alternate) = 0;
    // File dialogs answer an empty string when the user cancels.
    virtual QString openFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& caption, const QString& folder) = 0;
    virtual std::optional<QColor> chooseColor(const QColor& initial, const QString& caption) = 0;
    // Print dialogs answer false when the user cancels.
    virtual bool pageSetup(QPrinter& printer) = 0;
    virtual bool printDialog(QPrinter& printer) = 0;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void beep() = 0;
};

namespace dialogs {
// The service in force: the real Qt dialogs unless a test installed another.
DialogService& service();
void install(std::shared_ptr<DialogService> service);
void installQtDialogs();
// The window the dialogs stand over: the one the program puts in front (the document a question is
// about); none leaves them to the platform.
void setOwnerWindow(std::function<QWidget*()> owner);
QWidget* ownerWindow();
} // namespace dialogs

// The scripted service for tests: records every call, answers from queues (or defaults).
class ScriptedDialogs : public DialogService {
public:
    struct Call {
        QString kind; // "alert", "question", "openFile", "saveFile", "chooseFolder", "chooseColor",
                      // "pageSetup", "printDialog", "openUrl", "beep"
        QString title;
        QString message;
        QStringList buttons;
        QPointer<QObject> over; // the window the dialog stands over; none when there is none
    };

    std::vector<Call> calls;
    std::deque<int> questionAnswers;  // default when empty: 0 (cancel)
    std::deque<QString> fileAnswers;  // open, save and folder dialogs; default: "" (cancelled)
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<bool> printAnswers;    // page setup and print dialogs; default: false
    // What the user chooses in a confirmed page setup or print dialog (paper, pages, copies, a PDF
    // file as the printer): applied to the dialog's printer before it answers true.
    std::function<void(QPrinter&)> printerChoice;
    // A confirmed print dialog also answers these pages (1-based; none: all pages) and copies
    // (0: the printer's count as it stands), after printerChoice.
    std::optional<std::pair<int, int>> printPages;
    int printCopies = 0;
    bool openUrlAnswer = true;
    int beeps = 0;
    bool traceCalls = false; // alerts and questions also go to the trace log

    int count(const QString& kind) const;
    const Call* last(const QString& kind) const;

    void alert(Icon icon, const QString& title, const QString& message) override;
    int question(Icon icon, const QString& message, const QString& explanation, const QString& action,
                 const QString& cancel, const QString& alternate) override;
    QString openFile(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(const QString& caption, const QString& suggestedPath, const QString& filter) override;
    QString chooseFolder(const QString& caption, const QString& folder) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& caption) override;
    bool pageSetup(QPrinter& printer) override;
    bool printDialog(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    void beep() override;

private:
    void record(const QString& kind, const QString& title, const QString& message,
                const QStringList& buttons = {});
    QString nextFile(const QString& kind, const QString& caption, const QString& detail);
    bool nextPrintAnswer(const QString& kind, QPrinter& printer);
};
