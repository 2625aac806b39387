// ui.cpp — progress text and beeps.
#include "canvas/ui.h"

#include "base/DialogService.h"
#include "base/trace.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {
// The one progress state every call shares: the display, the message it shows and the total to
// reach.
struct Progress {
    std::function<void(const QString &)> display;
    QString message;
    double toReach = 0;
};
Progress &progress() {
    static Progress p;
    return p;
}
} // namespace

void setProgressDisplay(std::function<void(const QString &)> display) {
    progress().display = std::move(display);
}
bool hasProgressDisplay() { return bool(progress().display); }
QString theProgressMess() { return progress().message; }
double theProgressToReach() { return progress().toReach; }

void progressStart(const QString &message, double total) {
    Progress &p = progress();
    // Without a display every progress call does nothing, and the message and total keep their
    // previous values.
    if (!p.display) return;
    p.toReach = total;
    p.message = message;
    p.display(message);
    trace::put(message);
}

void progressRun(double n) {
    Progress &p = progress();
    if (!p.display) return;
    if (n >= 0 && p.toReach > 0) {
        // For n 30 of 120 this gives 25 percent and 25/5+1 = 6 dots; 100 percent would give 21,
        // capped at 20.
        const int percent = std::clamp(int(std::lround(n / p.toReach * 100)), 0, 100);
        const int dots = std::min(20, percent / 5 + 1);
        p.display(p.message + QString(dots, '.') + QString::number(percent) + "%");
    } else {
        // Without a total the dot is added to the stored message, so the dots grow from call to
        // call.
        p.message += ".";
        p.display(p.message);
    }
}

void beepError() { dialogs::service().beep(); }

void beepOK() { trace::put("BEEP ==> ok!"); }
} // namespace ui
