// One program per user: a second launch hands its file to the running program and quits.
#include "app/singleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// A name of the test's own, so that parallel test programs never meet.
struct InstanceName {
    explicit InstanceName(const QString &suffix)
        : previous(qgetenv("PIM_INSTANCE_NAME")) {
        qputenv("PIM_INSTANCE_NAME", previous + "-" + suffix.toUtf8());
    }
    ~InstanceName() {
        singleInstance::stop();
        qputenv("PIM_INSTANCE_NAME", previous);
    }
    QByteArray previous;
};

bool waitFor(const std::function<bool()> &done, int ms = 60000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}
} // namespace

TEST(SingleInstance, ARunningProgramTakesTheFilesOfALaterLaunch) {
    InstanceName name("in-process");
    QStringList opened;
    ASSERT_TRUE(singleInstance::listen([&](const QString &file) { opened << file; }));
    // The launch waits for the answer, so it runs in its own thread while this one serves it.
    bool handed = false;
    QThread *launch = QThread::create([&] { handed = singleInstance::handOver({"/tmp/a story.pim", "b.pim"}); });
    launch->start();
    ASSERT_TRUE(waitFor([&] { return launch->isFinished(); }, 20000));
    delete launch;
    EXPECT_TRUE(handed);
    EXPECT_EQ(opened, QStringList({"/tmp/a story.pim", QFileInfo("b.pim").absoluteFilePath()}));
}

TEST(SingleInstance, NoOneListeningMeansTheLaunchRunsItself) {
    InstanceName name("nobody");
    EXPECT_FALSE(singleInstance::handOver({"a.pim"}));
}

TEST(SingleInstance, ALaunchWithoutFilesAsksForANewDocument) {
    InstanceName name("new");
    QStringList opened;
    ASSERT_TRUE(singleInstance::listen([&](const QString &file) { opened << file; }));
    QThread *launch = QThread::create([] { (void)singleInstance::handOver({}); });
    launch->start();
    ASSERT_TRUE(waitFor([&] { return launch->isFinished(); }, 20000));
    delete launch;
    EXPECT_EQ(opened, QStringList({QString()}));
}

TEST(SingleInstance, ASecondProgramHandsItsFileToTheFirstAndQuits) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    ASSERT_TRUE(root.mkpath("program") && root.mkpath("config"));
    // The first program's folder: the built support files, and the trace marker to read its log.
    const QDir built = QFileInfo(PIM_PROGRAM).absoluteDir();
    const QString program = root.filePath("program");
    ASSERT_TRUE(QFile::link(built.filePath("appLib.vPref"), program + "/appLib.vPref"));
    ASSERT_TRUE(QFile::link(built.filePath("haz"), program + "/haz"));
    QFile marker(program + "/trace.on");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", root.filePath("config"));
    env.insert("PIM_PROGRAM_FOLDER", program);
    env.insert("PIM_INSTANCE_NAME", qEnvironmentVariable("PIM_INSTANCE_NAME") + "-children");
    const QString story = root.filePath("our story.pim");
    {
        QProcess maker;
        maker.setProcessEnvironment(env);
        maker.start(PIM_PROGRAM, {"--dev", "new", story, "en"});
        ASSERT_TRUE(maker.waitForFinished(60000));
        ASSERT_EQ(maker.exitCode(), 0) << maker.readAllStandardError().toStdString();
    }
    auto traceText = [&] {
        QFile log(program + "/trace.out");
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(PIM_PROGRAM, {"--lang", "en"});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return traceText().contains("initApplication DONE!"); })) << traceText().toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PIM_PROGRAM, {"--lang", "en", story});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    const bool served = waitFor([&] { return traceText().contains("Window menu: "); });
    const QString log = traceText();
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(served) << log.toStdString();
    EXPECT_TRUE(log.contains("Opening [handed over by a second launch] " + story)) << log.toStdString();
    const QString menu = log.mid(log.indexOf("Window menu: ")).section('\n', 0, 0);
    EXPECT_TRUE(menu.contains("our story")) << menu.toStdString();
    // The first program made its own untitled document as well: two entries in one list.
    EXPECT_TRUE(menu.contains(" | ")) << menu.toStdString();
}
