// keyLatency.cpp — a key pressed to its first pixels on screen, in the real program and in FocusWriter
// (a Qt text editor packaged by Debian) holding the same story. Each program runs on an X server of its
// own (Xvfb), so that one's caret or hints never count for the other; the keys go in through XTest and
// the first change of the screen after each key comes from the DAMAGE extension. The programs take
// turns key by key (a letter, then Backspace, so the story keeps its length), so that a change of the
// machine's load weighs on all alike. Iteration time: the program's median with the 100,000-word story;
// counters: every median and the two ratios. A third copy of the program paints every frame whole
// (PIM_WHOLE_FRAMES), the yardstick of what painting only where a frame changed saves.
#include "support/novelProject.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <random>
#include <vector>

// After every Qt header: Xlib's macros (None, Bool, Status, …) would clash with them.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

using clockType = std::chrono::steady_clock;

double msSince(clockType::time_point t0) {
    return std::chrono::duration<double, std::milli>(clockType::now() - t0).count();
}

// One Xvfb server, one program on it, and the damage of its whole screen.
class xSession {
public:
    QString label;
    std::vector<double> latencies;
    int timeouts = 0;

    ~xSession() {
        app.kill();
        app.waitForFinished(3000);
        if (dpy) XCloseDisplay(dpy);
        server.kill();
        server.waitForFinished(3000);
    }

    bool startServer() {
        for (int n = 140; n < 200; ++n) {
            if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            display = QString(":%1").arg(n);
            server.start("Xvfb", {display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
            if (!server.waitForStarted(5000)) return false;
            for (int tries = 0; tries < 100 && !dpy; ++tries) {
                QThread::msleep(50);
                dpy = XOpenDisplay(display.toLatin1().constData());
            }
            if (!dpy) return false;
            int error = 0;
            if (!XDamageQueryExtension(dpy, &damageBase, &error)) return false;
            damage = XDamageCreate(dpy, DefaultRootWindow(dpy), XDamageReportRawRectangles);
            return true;
        }
        return false;
    }

    bool startProgram(const QString &program, const QStringList &args, const QStringList &extraEnv) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_RUNTIME_DIR", home.path());
        for (const QString &kv : extraEnv)
            env.insert(kv.section('=', 0, 0), kv.section('=', 1));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(program, args);
        return app.waitForStarted(10000) && waitForWindow();
    }

    // Gives the window the keyboard, the pointer resting in its middle.
    void focus() {
        XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
        XTestFakeMotionEvent(dpy, -1, windowX + windowW / 2, windowY + windowH / 2, 0);
        XSync(dpy, False);
    }

    void key(KeySym sym, KeySym modifier = 0) {
        const KeyCode code = XKeysymToKeycode(dpy, sym), mod = modifier ? XKeysymToKeycode(dpy, modifier) : 0;
        if (mod) XTestFakeKeyEvent(dpy, mod, True, 0);
        XTestFakeKeyEvent(dpy, code, True, 0);
        XTestFakeKeyEvent(dpy, code, False, 0);
        if (mod) XTestFakeKeyEvent(dpy, mod, False, 0);
        XFlush(dpy);
    }

    void drain() {
        XSync(dpy, False);
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
        }
        XDamageSubtract(dpy, damage, 0, 0);
        XSync(dpy, False);
    }

    // Damage events in a quiet second: the program's own heartbeat (a caret blinking, …).
    int quietDamage(int ms) {
        drain();
        int count = 0;
        const auto t0 = clockType::now();
        while (msSince(t0) < ms)
            if (waitForDamage(ms - msSince(t0))) ++count;
        return count;
    }

    // One key, and the time to the first change of the screen after it.
    void timeKey(KeySym sym) {
        drain();
        const auto t0 = clockType::now();
        key(sym);
        if (waitForDamage(1000))
            latencies.push_back(msSince(t0));
        else
            ++timeouts;
    }

    double median() const {
        if (latencies.empty()) return 0;
        std::vector<double> v = latencies;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }

    bool running() const { return app.state() == QProcess::Running; }

    // The program's processor time so far (user and system), in milliseconds.
    double cpuMs() const {
        QFile stat(QString("/proc/%1/stat").arg(app.processId()));
        if (!stat.open(QIODevice::ReadOnly)) return 0;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13) return 0;
        return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }

    // A picture of the screen, for a look by eye at where the keys went.
    void screenshot(const QString &path) { QProcess::execute("import", {"-display", display, "-window", "root", path}); }

private:
    QProcess server, app;
    QTemporaryDir home;
    QString display;
    Display *dpy = nullptr;
    int damageBase = 0;
    Damage damage = 0;
    Window window = 0;
    int windowX = 0, windowY = 0, windowW = 0, windowH = 0;

    bool waitForDamage(double ms) {
        const auto t0 = clockType::now();
        while (true) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type == damageBase + XDamageNotify) return true;
            }
            const double left = ms - msSince(t0);
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, std::max(1, int(left)));
        }
    }

    // The program's main window: the widest window shown on the screen, once it stays for a while
    // (a splash comes and goes before it).
    bool waitForWindow() {
        Window seen = 0;
        int steady = 0;
        for (int tries = 0; tries < 600 && steady < 20; ++tries) {
            QThread::msleep(100);
            Window root = 0, parent = 0, *kids = nullptr;
            unsigned count = 0;
            Window widest = 0;
            int widestW = 0;
            if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &kids, &count)) {
                for (unsigned i = 0; i < count; ++i) {
                    XWindowAttributes a;
                    if (XGetWindowAttributes(dpy, kids[i], &a) && a.map_state == IsViewable && a.width >= 640 &&
                        a.width > widestW) {
                        widest = kids[i];
                        widestW = a.width;
                        windowX = a.x, windowY = a.y, windowW = a.width, windowH = a.height;
                    }
                }
                if (kids) XFree(kids);
            }
            steady = widest && widest == seen ? steady + 1 : 0;
            seen = widest;
        }
        window = seen;
        return steady >= 20;
    }
};

QString novelAsPlainText(int words) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString("novel%1.txt").arg(words));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(novel(words).replace('\r', '\n').toUtf8());
    return path;
}

void BM_KeyToPixels_AgainstFocusWriter(benchmark::State &state) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return state.SkipWithError("Xvfb is not installed (apt-get install xvfb)");
    const QString focusWriter = QStandardPaths::findExecutable("focuswriter");
    if (focusWriter.isEmpty()) return state.SkipWithError("FocusWriter is not installed (apt-get install focuswriter)");
    const QString story100k = projectPath(100000), story1k = projectPath(1000), text100k = novelAsPlainText(100000);
    if (story100k.isEmpty() || story1k.isEmpty() || text100k.isEmpty())
        return state.SkipWithError("the stories could not be made");
    // A story open in one program is locked against the others: the third copy has its own file.
    QTemporaryDir copies;
    const QString story100kCopy = copies.filePath("novel100k copy.pim");
    if (!copies.isValid() || !QFile::copy(story100k, story100kCopy))
        return state.SkipWithError("the story could not be copied");

    const QString instance = "bench-keys-" + QString::number(QCoreApplication::applicationPid());
    // Section 5 is the manuscript: the program opens on it with the caret in the text.
    const QStringList pimEnv = {"PIM_NO_NETWORK=1", "PIM_TEST_TYPING=5:"};
    auto pim100k = std::make_unique<xSession>(), pim1k = std::make_unique<xSession>(),
         whole = std::make_unique<xSession>(), other = std::make_unique<xSession>();
    pim100k->label = "pim100k", pim1k->label = "pim1k", whole->label = "pim100kWholeFrames";
    other->label = "focusWriter100k";
    if (!pim100k->startServer() || !pim1k->startServer() || !whole->startServer() || !other->startServer())
        return state.SkipWithError("an X server did not start");
    const bool started[] = {
        pim100k->startProgram(PIM_PROGRAM, {"--lang", "en", story100k},
                              pimEnv + QStringList{"PIM_INSTANCE_NAME=" + instance + "a"}),
        pim1k->startProgram(PIM_PROGRAM, {"--lang", "en", story1k},
                            pimEnv + QStringList{"PIM_INSTANCE_NAME=" + instance + "b"}),
        whole->startProgram(PIM_PROGRAM, {"--lang", "en", story100kCopy},
                            pimEnv + QStringList{"PIM_INSTANCE_NAME=" + instance + "c", "PIM_WHOLE_FRAMES=1"}),
        other->startProgram(focusWriter, {text100k}, {})};
    const xSession *const starting[] = {pim100k.get(), pim1k.get(), whole.get(), other.get()};
    for (int i = 0; i < 4; ++i)
        if (!started[i]) return state.SkipWithError(qPrintable(starting[i]->label + " did not show its window"));
    QThread::msleep(3000); // the work each program does in its first seconds (dictionaries, …)
    xSession *sessions[] = {pim100k.get(), pim1k.get(), whole.get(), other.get()};
    for (xSession *s : sessions) {
        s->focus();
        s->key(XK_End, XK_Control_L); // typing at the end of the story
    }
    QThread::msleep(500);
    const int quietPim = pim100k->quietDamage(1000), quietOther = other->quietDamage(1000);

    std::mt19937 random(7);
    const int rounds = int(state.range(0));
    const double cpuBefore[] = {pim100k->cpuMs(), pim1k->cpuMs(), whole->cpuMs(), other->cpuMs()};
    for (auto _ : state) {
        for (int i = 0; i < rounds; ++i)
            for (const KeySym sym : {KeySym(XK_a), KeySym(XK_BackSpace)})
                for (xSession *s : sessions) {
                    // Off the beat of the carets' blinking, a little differently each time.
                    QThread::msleep(40 + random() % 60);
                    s->timeKey(sym);
                }
        state.SetIterationTime(pim100k->median() / 1000);
    }
    // PIM_BENCH_SHOTS=FOLDER: each screen after a word typed at the end of the story.
    if (const QString shots = qEnvironmentVariable("PIM_BENCH_SHOTS"); !shots.isEmpty())
        for (xSession *s : sessions) {
            for (const KeySym sym : {XK_space, XK_E, XK_N, XK_D})
                s->key(sym);
            QThread::msleep(500);
            s->screenshot(shots + "/" + s->label + ".png");
        }
    for (xSession *s : sessions) {
        if (!s->running()) return state.SkipWithError(qPrintable(s->label + " quit while typing"));
        if (s->timeouts > rounds / 10)
            return state.SkipWithError(qPrintable(s->label + ": keys that changed nothing on screen"));
    }
    // Processor time per key, the heartbeat's own work between keys included.
    const double keys = 2.0 * rounds;
    state.counters["pim100kCpuMsPerKey"] = (pim100k->cpuMs() - cpuBefore[0]) / keys;
    state.counters["pim1kCpuMsPerKey"] = (pim1k->cpuMs() - cpuBefore[1]) / keys;
    state.counters["pim100kWholeFramesCpuMsPerKey"] = (whole->cpuMs() - cpuBefore[2]) / keys;
    state.counters["focusWriter100kCpuMsPerKey"] = (other->cpuMs() - cpuBefore[3]) / keys;
    state.counters["pim100kMs"] = pim100k->median();
    state.counters["pim1kMs"] = pim1k->median();
    state.counters["pim100kWholeFramesMs"] = whole->median();
    state.counters["focusWriter100kMs"] = other->median();
    state.counters["ratioToFocusWriter"] = other->median() > 0 ? pim100k->median() / other->median() : 0;
    state.counters["ratio100kTo1k"] = pim1k->median() > 0 ? pim100k->median() / pim1k->median() : 0;
    state.counters["quietDamagePimPerS"] = quietPim;
    state.counters["quietDamageFocusWriterPerS"] = quietOther;
}

} // namespace

BENCHMARK(BM_KeyToPixels_AgainstFocusWriter)->Arg(150)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
