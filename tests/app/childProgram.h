// childProgram.h — the built program run as a child process of a test: a program folder of its own
// (the built picture library and idea banks, and the trace marker), a configuration folder of its
// own, a single-instance name of its own, and its trace log at hand.
#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

class childProgram {
public:
    // What a run printed, and its exit code (-1 when it did not end in time).
    struct result {
        int code = -1;
        QString out, err;
    };

    explicit childProgram(const QString &name) {
        const QDir root(tmp.path());
        root.mkpath("program");
        root.mkpath("config");
        const QDir built = QFileInfo(PIM_PROGRAM).absoluteDir();
        ok = QFile::link(built.filePath("appLib.vPref"), programFolder() + "/appLib.vPref") &&
             QFile::link(built.filePath("haz"), programFolder() + "/haz");
        QFile marker(programFolder() + "/trace.on");
        ok = ok && marker.open(QIODevice::WriteOnly);
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", root.filePath("config"));
        env.insert("PIM_PROGRAM_FOLDER", programFolder());
        env.insert("PIM_INSTANCE_NAME", qEnvironmentVariable("PIM_INSTANCE_NAME") + "-" + name);
    }

    bool ok = false;
    QTemporaryDir tmp;
    QProcessEnvironment env;

    QString programFolder() const { return QDir(tmp.path()).filePath("program"); }
    QString path(const QString &name) const { return QDir(tmp.path()).filePath(name); }
    QString preferencesFolder() const { return path("config/Pim! Zuzevuv prefs"); }

    QString traceText() const {
        QFile log(programFolder() + "/trace.out");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // Starts the program with args (and extra environment), not waiting for it.
    void start(QProcess &process, const QStringList &args, const QProcessEnvironment &extra = {}) const {
        QProcessEnvironment all = env;
        for (const QString &key : extra.keys())
            all.insert(key, extra.value(key));
        process.setProcessEnvironment(all);
        process.start(PIM_PROGRAM, args);
    }
    // Runs the program to its end; its exit code, -1 when it did not end in time.
    int run(const QStringList &args, QString *errors = nullptr) const {
        QProcess process;
        start(process, args);
        if (!process.waitForFinished(60000)) return -1;
        if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Runs the program to its end with extra environment, keeping what it printed.
    result runCapturing(const QStringList &args, const QProcessEnvironment &extra = {},
                        int ms = 60000) const {
        QProcess process;
        start(process, args, extra);
        result r;
        if (!process.waitForFinished(ms)) return r;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return r;
    }

    static bool waitFor(const std::function<bool()> &done, int ms = 60000) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return true;
    }
};
