// uiTimer.h — the canvas heartbeat: a periodic timer that disables itself while its caller runs,
// so that ticks never pile up behind a slow frame. Tests call tick() themselves.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

#include "canvas/uiBeaconable.h"

class uiTimer : public QObject {
    Q_OBJECT
public:
    uiTimer(int periodMs, uiBeaconable *caller, std::function<double()> microseconds);

    uiBeaconable *caller; // the canvas that owns this timer
    double cycle = 0;     // ms between the last two ticks
    double t = 0;         // µs of the last tick
    double appTime = 0;   // ms spent in the last nextFrame

    void tick();
    void setEnabled(bool on);
    bool enabled() const { return on; }
    int period() const { return timer.interval(); }

private:
    QTimer timer;
    bool on = false;
    std::function<double()> clock;
};
