// testTyping.cpp — typing into the first window for child-process tests.
#include "app/testTyping.h"

#include "app/documentList.h"
#include "app/globApp.h"
#include "app/recovery.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "docframe/zunWindowHost.h"
#include "workspace/wkspDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace globApp {
namespace {
constexpr int pollMs = 200;
constexpr int triesLeftAtStart = 150; // 30 s for the first window
constexpr int quitAfterMs = 3000;     // time for the program's own heartbeat work (an autosave of 1 s)

// Quits once the autosave a test asked for (PIM_AUTOSAVE_SECONDS) has written its copy, so that a
// slow machine does not quit before it; without that request, at once.
void quitWhenCopied(int triesLeft) {
    const bool waitForCopy = qEnvironmentVariableIsSet("PIM_AUTOSAVE_SECONDS");
    const QString copies = recovery::folder();
    const bool copied = !copies.isEmpty() && !QDir(copies).entryList(QDir::Files).isEmpty();
    if (!waitForCopy || copied || triesLeft <= 0) {
        quitApplication();
        return;
    }
    QTimer::singleShot(pollMs, [=] { quitWhenCopied(triesLeft - 1); });
}

void typeWhenShown(int section, QString text, bool quitAfter, int triesLeft) {
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(frontDocument());
    const auto window = doc ? doc->theWindow() : nullptr;
    const auto canvas = window ? window->canvas() : nullptr;
    if (!canvas) {
        if (triesLeft > 0)
            QTimer::singleShot(pollMs, [=] { typeWhenShown(section, text, quitAfter, triesLeft - 1); });
        else
            trace::put("Test typing: no document window came");
        return;
    }
    doc->zoneGo(section);
    for (const QChar c : text)
        canvas->KeyDown(QString(c));
    canvas->drawOwn();
    trace::put("Test typing: typed " + QString::number(text.size()) + " characters in section " +
               QString::number(section));
    if (quitAfter) QTimer::singleShot(quitAfterMs, [] { quitWhenCopied(triesLeftAtStart); });
}
} // namespace

void startTestTyping() {
    const QString request = qEnvironmentVariable("PIM_TEST_TYPING");
    if (request.isEmpty()) return;
    const int colon = request.indexOf(':');
    bool ok = false;
    const int section = request.left(colon).toInt(&ok);
    if (colon < 0 || !ok) {
        trace::put("Test typing: PIM_TEST_TYPING is not SECTION:TEXT");
        return;
    }
    QString text = request.mid(colon + 1);
    const bool quitAfter = text.endsWith(QLatin1String("|quit"));
    if (quitAfter) text.chop(5);
    QTimer::singleShot(pollMs, [=] { typeWhenShown(section, text, quitAfter, triesLeftAtStart); });
}

} // namespace globApp
