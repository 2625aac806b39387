// startup.cpp — the program from launch to its first document window drawn (--quit-when-shown), new
// and with a 100,000-word story, beside the smallest Qt program that shows a window and quits on its
// first paint. A second yardstick, the same window drawing one line of text on its first paint, tells
// how much of the gap is what any program that shows text pays the platform the first time (fonts
// found, glyphs drawn); the goal's figure stays the ratio to the bare window. The programs are
// launched in turn within each iteration, each launch with preferences of its own (a first start: no
// preferences, no recent documents), so that a change of the machine's load weighs on all alike.
// Each launch is timed in processor time (user and system, from the child's resource use), which a
// loaded machine disturbs least; the wall time is a counter.
#include "support/novelProject.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double childrenCpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_CHILDREN, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

struct launchTimes {
    double cpu = 0, wall = 0;
    bool ok = false;
};

launchTimes launchOnce(const QString &program, const QStringList &args) {
    QTemporaryDir config;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("PIM_NO_NETWORK", "1");
    env.insert("PIM_INSTANCE_NAME", "bench-startup-" + QString::number(QCoreApplication::applicationPid()));
    QProcess process;
    process.setProcessEnvironment(env);
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    launchTimes t;
    t.ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
    t.wall = double(clock.nsecsElapsed()) / 1e9;
    t.cpu = childrenCpuSeconds() - cpuBefore;
    return t;
}

// Iteration time: the program's processor time; counters: the programs' means and the ratios.
void interleaved(benchmark::State &state, const QStringList &pimArgs) {
    double pimCpu = 0, minimalCpu = 0, textCpu = 0, pimWall = 0, minimalWall = 0;
    for (auto _ : state) {
        const launchTimes minimal = launchOnce(PIM_MINIMAL_WINDOW, {});
        const launchTimes withText = launchOnce(PIM_MINIMAL_WINDOW, {"--text"});
        const launchTimes pim = launchOnce(PIM_PROGRAM, pimArgs);
        if (!minimal.ok || !withText.ok || !pim.ok)
            return state.SkipWithError("a program did not quit by itself");
        state.SetIterationTime(pim.cpu);
        pimCpu += pim.cpu;
        minimalCpu += minimal.cpu;
        textCpu += withText.cpu;
        pimWall += pim.wall;
        minimalWall += minimal.wall;
    }
    const double n = double(state.iterations());
    state.counters["pimCpuMs"] = 1000 * pimCpu / n;
    state.counters["minimalCpuMs"] = 1000 * minimalCpu / n;
    state.counters["ratioCpu"] = minimalCpu > 0 ? pimCpu / minimalCpu : 0;
    state.counters["textWindowCpuMs"] = 1000 * textCpu / n;
    state.counters["ratioCpuToTextWindow"] = textCpu > 0 ? pimCpu / textCpu : 0;
    state.counters["pimWallMs"] = 1000 * pimWall / n;
    state.counters["minimalWallMs"] = 1000 * minimalWall / n;
    state.counters["ratioWall"] = minimalWall > 0 ? pimWall / minimalWall : 0;
}

void BM_Start_NewDocument_AgainstMinimalQtWindow(benchmark::State &state) {
    interleaved(state, {"--quit-when-shown", "--lang", "en"});
}
void BM_Start_100000WordStory_AgainstMinimalQtWindow(benchmark::State &state) {
    const QString path = projectPath(100000);
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    interleaved(state, {"--quit-when-shown", "--lang", "en", path});
}
} // namespace

BENCHMARK(BM_Start_NewDocument_AgainstMinimalQtWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start_100000WordStory_AgainstMinimalQtWindow)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
