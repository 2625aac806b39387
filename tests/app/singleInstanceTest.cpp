// One program per user: a second launch hands its file to the running program and quits.
#include "app/singleInstance.h"

#include "childProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A name of the test's own, so that parallel test programs never meet.
struct InstanceName {
    explicit InstanceName(const QString &suffix) : previous(qgetenv("PIM_INSTANCE_NAME")) {
        qputenv("PIM_INSTANCE_NAME", previous + "-" + suffix.toUtf8());
    }
    ~InstanceName() {
        singleInstance::stop();
        qputenv("PIM_INSTANCE_NAME", previous);
    }
    QByteArray previous;
};

bool waitFor(const std::function<bool()> &done, int ms) { return childProgram::waitFor(done, ms); }
} // namespace

TEST(SingleInstance, ARunningProgramTakesTheFilesOfALaterLaunch) {
    InstanceName name("in-process");
    QStringList opened;
    ASSERT_TRUE(singleInstance::listen([&](const QString &file) { opened << file; }));
    // The launch waits for the answer, so it runs in its own thread while this one serves it.
    bool handed = false;
    QThread *launch = QThread::create([&] {
        handed =
            singleInstance::handOver({"/tmp/a story.pim", "b.pim"}) == singleInstance::handOverResult::taken;
    });
    launch->start();
    ASSERT_TRUE(waitFor([&] { return launch->isFinished(); }, 20000));
    delete launch;
    EXPECT_TRUE(handed);
    EXPECT_EQ(opened, QStringList({"/tmp/a story.pim", QFileInfo("b.pim").absoluteFilePath()}));
}

TEST(SingleInstance, NoOneListeningMeansTheLaunchRunsItself) {
    InstanceName name("nobody");
    EXPECT_EQ(singleInstance::handOver({"a.pim"}), singleInstance::handOverResult::noneRunning);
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

// A launch sends whole paths; a request naming a file otherwise (from anything else that connects)
// would open a file of wherever the running program started: that file is left out, and a request
// left with no file opens nothing rather than a new document.
TEST(SingleInstance, OnlyFilesNamedByTheirWholePathAreOpened) {
    InstanceName name("relative");
    QStringList opened;
    ASSERT_TRUE(singleInstance::listen([&](const QString &file) { opened << file; }));
    struct Case {
        QByteArray request;
        QStringList expected;
    };
    const Case cases[] = {{"PIM-OPEN 1\nrelative.pim\n/tmp/a.pim\n\n", {"/tmp/a.pim"}},
                          {"PIM-OPEN 1\n../up.pim\n\n", {}},
                          {"PIM-OPEN 1\n\n", {QString()}}};
    for (const Case &c : cases) {
        opened.clear();
        QLocalSocket client;
        client.connectToServer(singleInstance::socketPath(QProcessEnvironment::systemEnvironment()));
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write(c.request);
        QByteArray answer;
        ASSERT_TRUE(waitFor([&] { return (answer += client.readAll()) == "OK\n"; }, 20000)) << c.request.constData();
        EXPECT_EQ(opened, c.expected) << c.request.constData();
    }
}

TEST(SingleInstance, ASecondProgramHandsItsFileToTheFirstAndQuits) {
    childProgram child("hand-over");
    ASSERT_TRUE(child.ok);
    const QString story = child.path("our story.pim");
    ASSERT_EQ(child.run({"--dev", "new", story, "en"}), 0);

    QProcess first;
    child.start(first, {"--lang", "en"});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(childProgram::waitFor([&] { return child.traceText().contains("initApplication DONE!"); }))
        << child.traceText().toStdString();

    QString said;
    EXPECT_EQ(child.run({"--lang", "en", story}, &said), 0) << "the second program quits at once";
    EXPECT_TRUE(said.contains("already runs in this desktop session") && said.contains(story))
        << said.toStdString();

    const bool served = childProgram::waitFor([&] { return child.traceText().contains("Window menu: "); });
    const QString log = child.traceText();
    first.kill();
    first.waitForFinished();
    ASSERT_TRUE(served) << log.toStdString();
    EXPECT_TRUE(log.contains("Opening [handed over by a second launch] " + story)) << log.toStdString();
    const QString menu = log.mid(log.indexOf("Window menu: ")).section('\n', 0, 0);
    EXPECT_TRUE(menu.contains("our story")) << menu.toStdString();
    // The first program made its own untitled document as well: two entries in one list.
    EXPECT_TRUE(menu.contains(" | ")) << menu.toStdString();
}

// A program too busy to answer keeps its socket and is not doubled: the launch says it is not
// answering, and a program started anyway never takes the socket from it.
TEST(SingleInstance, ABusyProgramIsWaitedForAndNeverDoubled) {
    InstanceName name("busy");
    const QString path = singleInstance::socketPath(QProcessEnvironment::systemEnvironment());
    ASSERT_FALSE(path.isEmpty());
    QLocalServer::removeServer(path);
    QLocalServer busy; // takes connections, never answers
    ASSERT_TRUE(busy.listen(path));
    singleInstance::setBusyWaitMs(400);
    EXPECT_EQ(singleInstance::handOver({"a.pim"}), singleInstance::handOverResult::notAnswering);
    singleInstance::setBusyWaitMs(30000);
    EXPECT_FALSE(singleInstance::listen([](const QString &) {}));
    EXPECT_TRUE(busy.isListening());
    EXPECT_TRUE(QFileInfo::exists(path)) << "the busy program's socket stays";
}

// The socket lives in a folder of this user's alone: the session's runtime folder when it is
// private, else a private folder of our own; never one another user could make first.
TEST(SingleInstance, TheSocketLivesInAFolderOfThisUsersAlone) {
    QTemporaryDir dir;
    const QString runtime = dir.filePath("runtime"), open = dir.filePath("open"),
                  foreign = dir.filePath("foreign");
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(open) && QDir().mkpath(foreign));
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    const bool root = ::getuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    const auto folderWith = [](const QString &xdg) {
        QProcessEnvironment env;
        env.insert("XDG_RUNTIME_DIR", xdg);
        return singleInstance::privateFolder(env);
    };
    EXPECT_EQ(folderWith(runtime), runtime);
    const QString own = folderWith(open);
    EXPECT_NE(own, open) << "a folder others may write in is not the runtime folder";
    EXPECT_TRUE(own.endsWith(QString("pim-zuzevuv-%1").arg(::getuid()))) << own.toStdString();
    EXPECT_EQ(QFileInfo(own).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    if (root) {
        EXPECT_NE(folderWith(foreign), foreign) << "another user's folder is never used";
    }
    QProcessEnvironment env;
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("PIM_INSTANCE_NAME", "named");
    EXPECT_EQ(singleInstance::socketPath(env), runtime + "/named");
}

namespace {
struct SessionCase {
    const char *what;
    QStringList first, second; // VARIABLE=value each
    bool same;
};

QProcessEnvironment environment(const QStringList &variables) {
    QProcessEnvironment env;
    for (const QString &v : variables)
        env.insert(v.section('=', 0, 0), v.section('=', 1));
    return env;
}
} // namespace

// A school's thin clients: the same account open on two displays or in two desktop sessions keeps
// one program in each, never a window the pupil cannot see.
TEST(SingleInstance, TheSocketIsNamedPerUserAndPerDesktopSession) {
    const QStringList base = {"USER=zoe", "DISPLAY=:0", "XDG_SESSION_ID=3"};
    const SessionCase cases[] = {
        {"the same session", base, base, true},
        {"another display", base, {"USER=zoe", "DISPLAY=:1", "XDG_SESSION_ID=3"}, false},
        {"another session", base, {"USER=zoe", "DISPLAY=:0", "XDG_SESSION_ID=7"}, false},
        {"another user", base, {"USER=max", "DISPLAY=:0", "XDG_SESSION_ID=3"}, false},
        {"a Wayland display",
         base,
         {"USER=zoe", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_ID=3"},
         false},
        {"a remote display", {"USER=zoe", "DISPLAY=thin12:10.0"}, {"USER=zoe", "DISPLAY=thin13:10.0"}, false},
        {"no session variables", {"USER=zoe"}, {"USER=zoe"}, true},
    };
    for (const auto &c : cases) {
        const QString a = singleInstance::serverName(environment(c.first));
        const QString b = singleInstance::serverName(environment(c.second));
        EXPECT_EQ(a == b, c.same) << c.what << ": " << a.toStdString() << " / " << b.toStdString();
        for (const QString &name : {a, b}) {
            EXPECT_TRUE(name.startsWith("pim-zuzevuv-")) << name.toStdString();
            // A plain file name in the temporary folder, short enough for a socket's address.
            EXPECT_FALSE(name.contains('/') || name.contains(':') || name.contains(' '))
                << name.toStdString();
            EXPECT_LE(name.size(), 80) << name.toStdString();
        }
    }
    const auto chosen = environment({"USER=zoe", "DISPLAY=:0", "PIM_INSTANCE_NAME=mine"});
    EXPECT_EQ(singleInstance::serverName(chosen), "mine");
}
