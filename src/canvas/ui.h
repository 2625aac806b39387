// ui.h — the progress text shown while long work runs (reading, writing, laying out), and beeps.
#pragma once
#include <QString>
#include <functional>

namespace ui {
// The label that shows progress, registered by the window that shows it; none: progress is silent.
void setProgressDisplay(std::function<void(const QString &)> display);
bool hasProgressDisplay();
QString theProgressMess();
double theProgressToReach();

void progressStart(const QString &message, double total);
// n of the total: the message, 1 to 20 dots and the percentage; without a total (or n < 0) one
// more dot each call.
void progressRun(double n);
void beepError();
void beepOK();
} // namespace ui
