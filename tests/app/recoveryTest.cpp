// Autosave and recovery: copies of changed documents after a delay, gone after a save or a clean
// close, offered back after a crash.
#include "app/recovery.h"

#include "registryFixture.h"

#include "docframe/docTexts.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr qint64 delay = 1000;

class RecoveryTest : public RegistryTest {
protected:
    void SetUp() override {
        RegistryTest::SetUp();
        recovery::reset();
        recovery::setFolder(path("Recovery"));
        recovery::setDelayMs(delay);
    }
    void TearDown() override {
        RegistryTest::TearDown();
        recovery::reset();
        recovery::setFolder({});
        recovery::setDelayMs(0);
    }
    QStringList copies() const {
        return QDir(path("Recovery")).entryList({"*.pim"}, QDir::Files, QDir::Name);
    }
    std::shared_ptr<lineDocument> newStory(const QByteArray &content) {
        auto doc = std::dynamic_pointer_cast<lineDocument>(globApp::registryDocumentNew());
        doc->content = content;
        doc->setChanged(true);
        return doc;
    }
    // What a crash leaves: the copies, with no document open any more. The windows close
    // after the program has forgotten its copies, as a new run starts with none.
    void crash() {
        recovery::reset();
        for (const auto &doc : std::vector(globApp::documentList())) {
            doc->setChanged(false);
            if (doc->theWindow()) doc->theWindow()->closeWindow();
        }
        globApp::resetDocumentRegistry();
    }
};
} // namespace

TEST_F(RecoveryTest, AChangedDocumentIsCopiedAtThePupilsFirstPause) {
    const auto doc = newStory("Once upon a time");
    newStory("unchanged")->setChanged(false);
    recovery::noteUserInput(5000);
    EXPECT_EQ(recovery::tick(5000), 0) << "not while the pupil is typing";
    EXPECT_EQ(recovery::tick(5000 + delay / 2), 1);
    ASSERT_EQ(copies().size(), 1);
    EXPECT_EQ(bytesOf(path("Recovery/" + copies().first())), "PIMOnce upon a time");
    EXPECT_TRUE(doc->changed()) << "a copy is not a save";
    EXPECT_FALSE(doc->hasFile());
    EXPECT_EQ(recovery::tick(5600), 0) << "nothing new since the copy";
    // More typing: the copy follows, but not sooner than two delays after the last one.
    doc->content = "Once upon a time, far away";
    doc->setChanged(true);
    recovery::noteUserInput(6000);
    EXPECT_EQ(recovery::tick(5000 + delay / 2 + 2 * delay - 1), 0);
    EXPECT_EQ(recovery::tick(5000 + delay / 2 + 2 * delay), 1);
    EXPECT_EQ(bytesOf(path("Recovery/" + copies().first())), "PIMOnce upon a time, far away");
}

// A pupil typing steadily, a key every half second and never a pause, for five minutes: the first
// copy comes within 30 s of the first change, the next ones every 60 s, never more often.
TEST_F(RecoveryTest, StoriesTypedSteadilyAreCopiedWithin30SecondsThenEvery60) {
    recovery::setDelayMs(0); // the program's own delays
    const auto doc = newStory("");
    std::vector<qint64> copied;
    const qint64 start = 7000;
    for (qint64 now = start; now <= start + 5 * 60 * 1000; now += 500) {
        doc->content += "a";
        doc->setChanged(true);
        recovery::noteUserInput(now);
        if (recovery::tick(now) == 1) copied.push_back(now);
    }
    ASSERT_GE(copied.size(), 2u);
    EXPECT_LE(copied[0] - start, 30 * 1000);
    for (size_t i = 1; i < copied.size(); ++i) {
        EXPECT_GE(copied[i] - copied[i - 1], 60 * 1000) << i;
        EXPECT_LE(copied[i] - copied[i - 1], 61 * 1000) << i;
    }
    EXPECT_EQ(copied.size(), 5u);
}

TEST_F(RecoveryTest, ASaveOrACleanCloseRemovesTheCopyAndThePupilsFileIsNeverWritten) {
    const QString own = makeFile("mine.pim", "PIMsaved text");
    const auto opened = std::dynamic_pointer_cast<lineDocument>(globApp::registryDocumentOpen(own));
    ASSERT_TRUE(opened);
    opened->content = "new text";
    opened->setChanged(true);
    const auto untitled = newStory("draft");
    ASSERT_EQ(recovery::tick(delay), 2);
    EXPECT_EQ(bytesOf(own), "PIMsaved text") << "the copy never goes over the pupil's file";
    EXPECT_EQ(copies().size(), 2);

    ASSERT_TRUE(opened->save());
    EXPECT_EQ(copies().size(), 1);
    script->questionAnswers = {2}; // don't save
    ASSERT_TRUE(untitled->theWindow()->closeWindow());
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(QDir(path("Recovery")).entryList(QDir::Files).isEmpty()) << "the notes go too";
}

TEST_F(RecoveryTest, AfterACrashTheCopiesComeBackAsChangedUntitledDocuments) {
    const QString own = makeFile("mine.pim", "PIMsaved");
    const auto opened = std::dynamic_pointer_cast<lineDocument>(globApp::registryDocumentOpen(own));
    opened->content = "unsaved ending";
    opened->setChanged(true);
    ASSERT_EQ(recovery::tick(delay), 1);
    crash();

    script->questionAnswers = {1};
    EXPECT_EQ(recovery::offerRecovery(), 1);
    const auto *asked = script->last("question");
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->message.contains("• mine (")) << asked->message.toStdString();
    EXPECT_EQ(asked->buttons.value(0), "Get it back") << "one story is an it";
    ASSERT_EQ(globApp::documentList().size(), 1u);
    const auto doc = std::dynamic_pointer_cast<lineDocument>(globApp::documentList().front());
    EXPECT_EQ(doc->content, "PIMunsaved ending");
    EXPECT_TRUE(doc->changed());
    EXPECT_FALSE(doc->hasFile()) << "the pupil chooses where it goes";
    EXPECT_EQ(doc->docName(), "mine (recovered)");
    EXPECT_EQ(bytesOf(own), "PIMsaved");
    EXPECT_TRUE(windowCaptions().front().contains("mine (recovered)"));
    // The recovered document owns its copy now: it is not offered again while it is open.
    EXPECT_TRUE(recovery::leftBehind().empty());
    ASSERT_EQ(copies().size(), 1);
}

// A later run of the program with the same process id (a sandbox, a reboot) never writes over a
// copy the pupil kept, nor deletes it when its own story closes.
// A recovered story that is lost again comes back with one suffix, whatever language the run that
// recovered it the first time spoke.
TEST_F(RecoveryTest, AStoryRecoveredAgainKeepsOneSuffixInEitherLanguage) {
    for (const int firstLanguage : {0, 1}) {
        docTexts::setInterfaceLanguage(firstLanguage);
        const QString name = newStory("first try")->docName();
        ASSERT_EQ(recovery::tick(delay), 1);
        crash();
        script->questionAnswers = {1};
        ASSERT_EQ(recovery::offerRecovery(), 1);
        auto doc = std::dynamic_pointer_cast<lineDocument>(globApp::documentList().front());
        doc->content = "second try";
        doc->setChanged(true);
        ASSERT_EQ(recovery::tick(delay), 1);
        crash();
        docTexts::setInterfaceLanguage(0);
        script->questionAnswers = {1};
        ASSERT_EQ(recovery::offerRecovery(), 1);
        doc = std::dynamic_pointer_cast<lineDocument>(globApp::documentList().front());
        EXPECT_EQ(doc->docName(), name + " (recovered)") << "first recovered in language " << firstLanguage;
        doc->setChanged(false);
        ASSERT_TRUE(doc->theWindow()->closeWindow());
        for (const QString &copy : copies())
            QFile::remove(path("Recovery/" + copy));
    }
}

TEST_F(RecoveryTest, ALaterRunNeverWritesOverOrDeletesAKeptCopy) {
    newStory("first run");
    ASSERT_EQ(recovery::tick(delay), 1);
    crash();
    script->questionAnswers = {0}; // Later
    EXPECT_EQ(recovery::offerRecovery(), 0);
    const QStringList kept = copies();
    ASSERT_EQ(kept.size(), 1);

    const auto second = newStory("second run");
    ASSERT_EQ(recovery::tick(delay), 1);
    EXPECT_EQ(copies().size(), 2);
    EXPECT_EQ(bytesOf(path("Recovery/" + kept.first())), "PIMfirst run");
    script->questionAnswers = {2}; // don't save
    ASSERT_TRUE(second->theWindow()->closeWindow());
    EXPECT_EQ(copies(), kept);
    EXPECT_EQ(bytesOf(path("Recovery/" + kept.first())), "PIMfirst run");
}

TEST_F(RecoveryTest, LaterKeepsTheCopiesAndDiscardDeletesThem) {
    newStory("first");
    newStory("second");
    ASSERT_EQ(recovery::tick(delay), 2);
    crash();

    script->questionAnswers = {0};
    EXPECT_EQ(recovery::offerRecovery(), 0);
    EXPECT_EQ(script->last("question")->buttons.value(2), "Throw them away");
    EXPECT_EQ(copies().size(), 2);
    EXPECT_TRUE(globApp::documentList().empty());
    const auto kept = recovery::leftBehind(QDateTime::currentDateTime().addDays(30));
    ASSERT_EQ(kept.size(), 2u) << "kept copies outlive two weeks";
    EXPECT_TRUE(kept[0].kept && kept[1].kept);

    script->questionAnswers = {2};
    EXPECT_EQ(recovery::offerRecovery(), 0);
    EXPECT_TRUE(QDir(path("Recovery")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(script->count("question"), 2);
}

TEST_F(RecoveryTest, CopiesNeverKeptGoAfterTwoWeeks) {
    newStory("old");
    ASSERT_EQ(recovery::tick(delay), 1);
    crash();
    EXPECT_EQ(recovery::leftBehind(QDateTime::currentDateTime().addDays(14)).size(), 1u);
    EXPECT_TRUE(recovery::leftBehind(QDateTime::currentDateTime().addDays(15)).empty());
    EXPECT_TRUE(copies().isEmpty());
}

// Unsaved stories are the pupil's alone: other users of the computer can neither list nor read them.
TEST_F(RecoveryTest, TheCopiesAreTheUsersAlone) {
    QFile::setPermissions(path("Recovery"),
                          QFileDevice::Permissions(0x7755)); // as an earlier version made it
    newStory("a secret");
    ASSERT_EQ(recovery::tick(delay), 1);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(QFileInfo(path("Recovery")).permissions() & 0x7077, owner | QFileDevice::ExeOwner);
    const QFileInfoList files = QDir(path("Recovery")).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 2); // the copy and its note
    for (const QFileInfo &file : files)
        EXPECT_EQ(file.permissions() & 0x7077, owner) << file.fileName().toStdString();
}

TEST_F(RecoveryTest, ADamagedCopyIsReportedAndKept) {
    QDir().mkpath(path("Recovery"));
    const QString damaged = makeFile("Recovery/story-1-1.pim", "not a story");
    script->questionAnswers = {1};
    EXPECT_EQ(recovery::offerRecovery(), 0);
    EXPECT_EQ(script->count("alert") + script->count("question"), 2) << "the pupil is told after the offer";
    EXPECT_TRUE(QFileInfo::exists(damaged));
    EXPECT_TRUE(globApp::documentList().empty());
}

// A note whose lines end in CR LF (edited on another system, or copied through one) reads as the
// same note: the pupil's file is found and a kept copy stays kept.
TEST_F(RecoveryTest, ANoteReadsTheSameWhateverItsLineEnds) {
    QDir().mkpath(path("Recovery"));
    for (const QByteArray end : {"\n", "\r\n", "\r"}) {
        makeFile("Recovery/story-1-1.pim", "a copy");
        makeFile("Recovery/story-1-1.txt", "My story" + end + "/home/pupil/story.pim" + end + "kept" + end);
        const auto found = recovery::leftBehind();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].title.toStdString(), "My story") << end.toHex().constData();
        EXPECT_EQ(found[0].original.toStdString(), "/home/pupil/story.pim") << end.toHex().constData();
        EXPECT_TRUE(found[0].kept) << end.toHex().constData();
    }
}
