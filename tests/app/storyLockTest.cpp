// A story open in one program is never opened for writing in another: the lock beside it, seen
// from this program (the registry) and from another one (a lock file taken or written by the test).
#include "app/storyLock.h"
#include "registryFixture.h"

#include <QLockFile>
#include <QSysInfo>
#include <unistd.h>

namespace {

class StoryLock : public RegistryTest {
protected:
    // A lock as a program of process pid on host leaves it.
    void writeLock(const QString &story, qint64 pid, const QString &host) const {
        // Writes the pid, the program name "pim" and the host on separate lines, which lockPid
        // reads back through QLockFile::getLockInfo.
        QFile f(storyLock::lockPathOf(story));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::number(pid) + "\npim\n" + host.toUtf8() + "\n");
    }
    // Gives -1 when no lock information can be read.
    static qint64 lockPid(const QString &story) {
        QLockFile lock(storyLock::lockPathOf(story));
        qint64 pid = 0;
        QString host, program;
        return lock.getLockInfo(&pid, &host, &program) ? pid : -1;
    }
};

TEST_F(StoryLock, AStoryOpenHereIsLockedUntilItsWindowClosesAndAnotherProgramCannotTakeIt) {
    const QString file = makeFile("story.pim");
    const auto doc = globApp::registryDocumentOpen(file);
    ASSERT_TRUE(doc);
    // The registry's lock holds this process's pid. A second QLockFile with a timeout of 0 fails
    // at once with LockFailedError instead of waiting.
    EXPECT_EQ(lockPid(file), qint64(getpid()));
    QLockFile otherProgram(storyLock::lockPathOf(file));
    EXPECT_FALSE(otherProgram.tryLock(0));
    EXPECT_EQ(otherProgram.error(), QLockFile::LockFailedError);

    // Closing the story's window removes the lock file, so the other lock can now be taken.
    doc->theWindow()->closeWindow();
    EXPECT_FALSE(QFile::exists(storyLock::lockPathOf(file)));
    EXPECT_TRUE(otherProgram.tryLock(0));
}

TEST_F(StoryLock, AStoryAnotherProgramHasOpenIsNotOpenedAndThePupilIsToldWhy) {
    struct Case {
        const char *name;
        QString host;
    };
    // A program holds the story either through a live QLockFile taken by this very process on this
    // host, or through a written lock naming another host. The open is refused in both cases.
    const Case cases[] = {
        {"a live program on this computer", {}}, // the test itself, as the other program
        {"a program on another computer", "pupil-07"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = makeFile("story.pim");
        QLockFile live(storyLock::lockPathOf(file));
        if (c.host.isEmpty()) ASSERT_TRUE(live.tryLock(0));
        else writeLock(file, 12345, c.host);

        script->calls.clear();
        // The refusal leaves no document and no recent entry. It gives one alert naming the file
        // and the host that holds it, and leaves the file's bytes unchanged.
        EXPECT_FALSE(globApp::registryDocumentOpen(file));
        EXPECT_TRUE(globApp::documentList().empty());
        EXPECT_TRUE(globApp::recentList().isEmpty());
        ASSERT_EQ(script->count("alert"), 1);
        const QString told = script->last("alert")->message;
        EXPECT_TRUE(told.startsWith("“story.pim” is already open in another program")) << told.toStdString();
        EXPECT_TRUE(told.contains(c.host.isEmpty() ? QSysInfo::machineHostName() : c.host)) << told.toStdString();
        EXPECT_EQ(bytesOf(file), "PIMstory");
        EXPECT_TRUE(QFile::exists(storyLock::lockPathOf(file))); // the other program's lock stays
        // The lock is released and its file removed so the next case can lock the same story name
        // again.
        live.unlock();
        QFile::remove(storyLock::lockPathOf(file));
    }
}

TEST_F(StoryLock, ALockLeftByAProgramThatDiedOnThisComputerIsTakenOver) {
    const QString file = makeFile("story.pim");
    // This host with a pid that is not running leaves a stale lock, so the open takes it over
    // without any alert.
    writeLock(file, 0x7ffffff0, QSysInfo::machineHostName()); // no such process
    ASSERT_TRUE(globApp::registryDocumentOpen(file));
    EXPECT_EQ(lockPid(file), qint64(getpid()));
    EXPECT_EQ(script->count("alert"), 0);
}

TEST_F(StoryLock, SaveAsMovesTheLockAndNeverWritesOverAStoryOpenInAnotherProgram) {
    const QString taken = makeFile("theirs.pim");
    QLockFile otherProgram(storyLock::lockPathOf(taken));
    ASSERT_TRUE(otherProgram.tryLock(0));
    const QString file = makeFile("story.pim");
    const auto doc = globApp::registryDocumentOpen(file);
    ASSERT_TRUE(doc);
    doc->setChanged(true);
    // fileAnswers queues the path the scripted save dialog returns. A save onto a story locked by
    // another program fails and leaves that story's bytes unchanged.
    script->fileAnswers.push_back(taken);
    EXPECT_FALSE(doc->saveAs());
    EXPECT_EQ(bytesOf(taken), "PIMstory");

    // A save to a free name moves the lock: the old one is removed and the new one holds this
    // process's pid.
    script->fileAnswers.push_back(path("tale.pim"));
    ASSERT_TRUE(doc->saveAs());
    EXPECT_FALSE(QFile::exists(storyLock::lockPathOf(file)));
    EXPECT_EQ(lockPid(path("tale.pim")), qint64(getpid()));
}

} // namespace
