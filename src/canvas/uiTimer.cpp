// uiTimer.cpp — the canvas heartbeat.
#include "canvas/uiTimer.h"

uiTimer::uiTimer(int periodMs, uiBeaconable *c, std::function<double()> microseconds)
    : caller(c), clock(std::move(microseconds)) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(periodMs);
    connect(&timer, &QTimer::timeout, this, &uiTimer::tick);
    // t starts at construction, so the first cycle is measured from here.
    t = clock();
    timer.start();
    on = true;
}

void uiTimer::tick() {
    // The timer is stopped while the frame runs, so no timeout can queue up behind a slow
    // nextFrame.
    timer.stop();
    const double now = clock();
    // cycle is in ms from a µs clock: ticks at 1000000 and 1016000 µs give 16.
    cycle = (now - t) / 1000.0;
    t = now;
    if (caller) caller->nextFrame();
    appTime = (clock() - now) / 1000.0;
    // The restarted interval counts from the end of the frame, not from its start.
    if (on) timer.start(); // unless the frame put the canvas to sleep
}

void uiTimer::setEnabled(bool enable) {
    on = enable;
    if (on)
        timer.start();
    else
        timer.stop();
}
