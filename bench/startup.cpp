// startup.cpp — the program from launch to its first document window drawn (--quit-when-shown),
// beside the smallest Qt program that shows a window and quits on its first paint. Each launch is one
// repetition; compare the medians.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void launch(benchmark::State &state, const QString &program, const QStringList &args) {
    QTemporaryDir config; // a first start each time: no preferences, no recent documents
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("PIM_NO_NETWORK", "1");
    env.insert("PIM_INSTANCE_NAME", "bench-startup-" + QString::number(QCoreApplication::applicationPid()));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not quit by itself");
            return;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

void BM_StartUntilFirstWindowDrawn(benchmark::State &state) {
    launch(state, PIM_PROGRAM, {"--quit-when-shown", "--lang", "en"});
}
void BM_StartMinimalQtWindow(benchmark::State &state) { launch(state, PIM_MINIMAL_WINDOW, {}); }
} // namespace

BENCHMARK(BM_StartUntilFirstWindowDrawn)->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMinimalQtWindow)->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);
