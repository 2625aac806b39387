// The document registry, the Window menu and the recent documents.
#include "base/prefs.h"
#include "registryFixture.h"

#include <QApplication>

namespace {
using globApp::MenuEntry;

// Three new documents take Untitled-1 to Untitled-3; the last one made is in front, so only its
// entry is checked and disabled.
TEST_F(RegistryTest, NewDocumentsAreNumberedAndTheFrontOneIsChecked) {
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(globApp::registryDocumentNew());
    const auto entries = globApp::windowMenuEntries();
    ASSERT_EQ(entries.size(), 3u);
    const QString names[] = {"Untitled-1", "Untitled-2", "Untitled-3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].caption, names[i]);
        EXPECT_EQ(entries[i].checked, i == 2) << i;
        EXPECT_EQ(entries[i].enabled, i != 2) << i; // the front document's entry is disabled
    }
    // Bringing the first to the front moves the check.
    ASSERT_TRUE(globApp::windowMenuItemAction(0));
    EXPECT_TRUE(globApp::windowMenuEntries()[0].checked);
    EXPECT_FALSE(globApp::windowMenuEntries()[2].checked);
}

TEST_F(RegistryTest, UntitledNamesFollowTheInterfaceLanguage) {
    docTexts::setInterfaceLanguage(1);
    for (int i = 0; i < 3; ++i)
        globApp::registryDocumentNew();
    // In language 1 new documents get the untitled name with no hyphen and are numbered from 1 in
    // the same way.
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Sans titre 1", "Sans titre 2", "Sans titre 3"}));
    for (const auto &doc : std::vector(globApp::documentList()))
        doc->theWindow()->closeWindow();
    // The menu bar is retranslated before the placeholders are read, so both the Window menu and
    // the recent menu show language 1.
    wkspMenubar::instance().retranslate(1);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"(aucun document)"}));
    EXPECT_EQ(globApp::recentMenuEntries()[0].caption, "(aucun)");
}

TEST_F(RegistryTest, ClosingEveryDocumentLeavesTheNoDocumentPlaceholderAndNumbersGoOn) {
    for (int i = 0; i < 3; ++i)
        globApp::registryDocumentNew();
    const auto docs = globApp::documentList();
    // Closing the middle document renumbers nothing: Untitled-3 keeps its number.
    ASSERT_TRUE(docs[1]->theWindow()->closeWindow()); // the middle one first
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Untitled-1", "Untitled-3"}));
    ASSERT_TRUE(docs[0]->theWindow()->closeWindow());
    ASSERT_TRUE(docs[2]->theWindow()->closeWindow());
    EXPECT_TRUE(globApp::documentList().empty());
    const auto entries = globApp::windowMenuEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].caption, "No Document");
    EXPECT_FALSE(entries[0].enabled);
    // Numbers keep counting after every window has closed: three were made, so the next one is 4.
    globApp::registryDocumentNew();
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"Untitled-4"}));
}

TEST_F(RegistryTest, OpeningAFileTwiceAsksToRevertAndCancelKeepsTheOpenCopy) {
    const QString file = makeFile("story.pim");
    const auto first = globApp::registryDocumentOpen(file);
    ASSERT_TRUE(first);
    // With no scripted answer the question takes its default, the open returns nothing, and no
    // second document is made.
    EXPECT_FALSE(globApp::registryDocumentOpen(file)); // Cancel (the default answer)
    EXPECT_EQ(script->last("question")->title,
              "“story.pim” is already open. Do you want to go back to the last saved version?");
    // The question offers two buttons; the third entry is empty.
    EXPECT_EQ(script->last("question")->buttons, (QStringList{"Revert", "Cancel", ""}));
    EXPECT_EQ(globApp::documentList().size(), 1u);
}

TEST_F(RegistryTest, RevertClosesTheOpenCopyAndOpensTheFileOnce) {
    const QString file = makeFile("story.pim");
    auto first = globApp::registryDocumentOpen(file);
    first->setChanged(true);
    // Revert, then Cancel in the save question: the changed copy stays, nothing opens twice.
    script->questionAnswers = {1, 0};
    EXPECT_FALSE(globApp::registryDocumentOpen(file));
    ASSERT_EQ(globApp::documentList().size(), 1u);
    EXPECT_EQ(globApp::documentList()[0], first);
    // Revert, then Close without saving: the file is read again into a new document.
    script->questionAnswers = {1, 2};
    const auto second = globApp::registryDocumentOpen(file);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    ASSERT_EQ(globApp::documentList().size(), 1u);
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"story"}));
    // Opening the same file again does not add it to the recent list twice.
    EXPECT_EQ(globApp::recentList().size(), 1);
}

TEST_F(RegistryTest, AFileThatCannotBeOpenedIsNeitherRegisteredNorRecent) {
    // Unlike the fixture's story files, these bytes do not start with PIM; the open fails and the
    // file is left unchanged.
    const QString foreign = makeFile("picture.pim", "GIF89a");
    EXPECT_FALSE(globApp::registryDocumentOpen(foreign));
    EXPECT_FALSE(globApp::registryDocumentOpen(path("missing.pim")));
    EXPECT_TRUE(globApp::documentList().empty());
    EXPECT_TRUE(globApp::recentList().isEmpty());
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"No Document"}));
    EXPECT_EQ(bytesOf(foreign), "GIF89a");
}

TEST_F(RegistryTest, SavingOverADocumentOpenInAnotherWindowIsRefused) {
    const QString file = makeFile("story.pim");
    globApp::registryDocumentOpen(file);
    auto other = globApp::registryDocumentNew();
    other->setChanged(true);
    // The save dialog is answered with the path of the file already open in the first window.
    script->fileAnswers.push_back(file);
    EXPECT_FALSE(other->saveAs());
    EXPECT_EQ(bytesOf(file), "PIMstory");
    EXPECT_TRUE(other->changed());
}

TEST_F(RegistryTest, SaveAsRenamesTheWindowEntryAndMakesTheFileRecent) {
    auto doc = globApp::registryDocumentNew();
    globApp::registryDocumentNew();
    script->fileAnswers.push_back(path("tale.pim"));
    // The window entry takes the file's name without its extension and keeps its place before
    // Untitled-2.
    ASSERT_TRUE(doc->saveAs());
    EXPECT_EQ(windowCaptions(), (std::vector<QString>{"tale", "Untitled-2"}));
    EXPECT_EQ(globApp::recentList(), QStringList{path("tale.pim")});
    EXPECT_EQ(doc->theWindow()->title(), "tale");
}

TEST_F(RegistryTest, CancelInASaveQuestionStopsTheQuitAndKeepsEveryWindow) {
    auto a = globApp::registryDocumentNew();
    auto b = globApp::registryDocumentNew();
    a->setChanged(true);
    b->setChanged(true);
    // The test sets the quitting flag itself; the cancelled save question must clear it again.
    zun::duringApplicationQuitting = true;
    QApplication::closeAllWindows(); // what quitting does; the first question is cancelled
    EXPECT_FALSE(zun::duringApplicationQuitting);
    EXPECT_EQ(globApp::documentList().size(), 2u);
    EXPECT_TRUE(a->theWindow() && a->theWindow()->isShown());
    EXPECT_TRUE(b->theWindow() && b->theWindow()->isShown());
}

TEST_F(RegistryTest, TheLastTenRecentFilesAreWrittenJoinedByBars) {
    QStringList files;
    for (int i = 1; i <= 12; ++i)
        files << makeFile(QString("doc%1.pim").arg(i));
    for (const QString &f : files)
        ASSERT_TRUE(globApp::registryDocumentOpen(f));
    // Reopening one already in the list moves it to the newest end.
    script->questionAnswers = {1};
    globApp::registryDocumentOpen(files[2]);
    ASSERT_TRUE(globApp::docRecentSave());
    // Worked order: doc1 to doc12 are opened, then doc3 is reopened with answer 1 and moves to the
    // end, which gives doc1, doc2, doc4 … doc12, doc3 in memory. The file gets only the newest
    // ten, doc4 … doc12 then doc3, joined by bars, while the menu still shows all twelve, oldest
    // first.
    EXPECT_EQ(QString::fromUtf8(bytesOf(path("prefs/recents.txt"))), (files.mid(3) << files[2]).join("|"));
    const auto entries = globApp::recentMenuEntries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front().caption, "doc1.pim");
    EXPECT_EQ(entries.back().caption, "doc3.pim");
    EXPECT_EQ(entries.back().path, files[2]);
}

// The story a pupil opens every day, between eleven others, is still in the list when it is written.
TEST_F(RegistryTest, AFileReopenedEveryTimeStaysInTheList) {
    const QString daily = makeFile("daily.pim");
    ASSERT_TRUE(globApp::registryDocumentOpen(daily));
    for (int i = 1; i <= 11; ++i) {
        ASSERT_TRUE(globApp::registryDocumentOpen(makeFile(QString("other%1.pim").arg(i))));
        script->questionAnswers = {1}; // it is open: revert to the file
        ASSERT_TRUE(globApp::registryDocumentOpen(daily)) << i;
    }
    ASSERT_TRUE(globApp::docRecentSave());
    const QStringList written = QString::fromUtf8(bytesOf(path("prefs/recents.txt"))).split('|');
    EXPECT_EQ(written.size(), 10);
    EXPECT_EQ(written.last(), daily);
    // Each round opens one other file and then reopens daily, which moves it to the end; the list
    // ends other1 … other11, daily, so the newest ten written start at other3.
    EXPECT_EQ(written.first(), path("other3.pim"));
}

// A pupil's files live in the documents folder: the first Open and Save As start there, the next
// ones in the folder last used, this run or an earlier one, as long as it is still there.
TEST_F(RegistryTest, OpenAndSaveAsStartInTheDocumentsFolderThenInTheLastFolderUsed) {
    QTemporaryDir config, documents;
    prefs::setUserConfigFolder(config.path());
    prefs::setDocumentsFolder(documents.path());
    // Opening with an empty path shows the open dialog; with no file answer scripted it is
    // cancelled, and the dialog's message records the folder it started in.
    const auto openDialogFolder = [this] {
        globApp::registryDocumentOpen(QString()); // File ▸ Open, cancelled
        return script->last("openFile")->message;
    };
    EXPECT_EQ(openDialogFolder(), documents.path());
    auto doc = globApp::registryDocumentNew();
    ASSERT_TRUE(QDir().mkpath(path("stories")));
    script->fileAnswers.push_back(path("stories/owl.pim"));
    ASSERT_TRUE(doc->saveAs());
    // The save dialog's message holds the proposed path: the documents folder with the untitled
    // name plus .pim.
    EXPECT_EQ(script->last("saveFile")->message, QDir(documents.path()).filePath("Untitled-1.pim"));
    EXPECT_EQ(openDialogFolder(), path("stories"));
    prefs::setDocumentsFolder(documents.path()); // the next run: the folder comes from the preferences
    EXPECT_EQ(openDialogFolder(), path("stories"));
    ASSERT_TRUE(QDir(path("stories")).removeRecursively());
    // Once the last folder used is deleted, the dialog falls back to the documents folder.
    EXPECT_EQ(openDialogFolder(), documents.path());
    // Both folders are cleared so that later tests do not inherit them.
    prefs::setDocumentsFolder({});
    prefs::setUserConfigFolder({});
}

TEST_F(RegistryTest, RecentFilesAreLoadedAndAMovedFileIsMarked) {
    const QString kept = makeFile("kept.pim");
    const QString gone = path("gone.pim");
    QFile f(path("prefs/recents.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The stored list holds an existing file, a missing one, an empty field and a relative name;
    // only the first two are loaded.
    f.write((kept + "|" + gone + "||relative.pim").toUtf8());
    f.close();
    globApp::docRecentInit();
    EXPECT_EQ(globApp::recentList(), (QStringList{kept, gone}));
    const auto entries = globApp::recentMenuEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "kept.pim");
    // A file that no longer exists stays in the menu, marked with (?).
    EXPECT_EQ(entries[1].caption, "gone.pim (?)");
    globApp::docRecentOpen(gone);
    EXPECT_EQ(script->last("question")->title,
              "“gone.pim” was not found. It may have been moved, renamed or deleted.");
    // The question's message gives the full path of the missing file.
    EXPECT_EQ(script->last("question")->message, gone);
    // Only the file that still exists is written back.
    ASSERT_TRUE(globApp::docRecentSave());
    EXPECT_EQ(QString::fromUtf8(bytesOf(path("prefs/recents.txt"))), kept);
}

TEST_F(RegistryTest, AFileOpenedBeforeTheListIsLoadedStaysRecentAfterTheStoredOnes) {
    const QString stored = makeFile("stored.pim");
    const QString opened = makeFile("opened.pim"); // what start-up opens before the list loads
    // In the first case the stored list lacks the opened file, so it is added after the stored
    // ones; in the second the list already holds it, and the stored order stands with no
    // duplicate.
    const std::pair<QString, QStringList> cases[] = {
        {stored, {stored, opened}},
        {opened + "|" + stored, {opened, stored}},
    };
    for (const auto &[recents, expected] : cases) {
        // Reset each round so that the first case's entries do not carry over.
        globApp::resetRecentList();
        globApp::docRecentRegister(opened);
        makeFile("prefs/recents.txt", recents.toUtf8());
        globApp::docRecentInit();
        EXPECT_EQ(globApp::recentList(), expected) << recents.toStdString();
        QStringList inMenu;
        for (const auto &entry : globApp::recentMenuEntries())
            inMenu << entry.path;
        EXPECT_EQ(inMenu, expected) << recents.toStdString();
    }
}

TEST_F(RegistryTest, WhenNoRecentFileSurvivesAnEmptyListIsWritten) {
    globApp::docRecentRegister(path("vanished.pim"));
    // The stale file is never loaded, since docRecentInit is not called, and saving overwrites it.
    makeFile("prefs/recents.txt", "stale.pim");
    ASSERT_TRUE(globApp::docRecentSave());
    // The only registered path does not exist, so the file is written empty.
    EXPECT_EQ(bytesOf(path("prefs/recents.txt")), "");
}

TEST_F(RegistryTest, RecentPathsDifferingInLetterCaseAreDifferentFiles) {
    // Paths are compared with their letter case: Story and story make two entries, and registering
    // story again does not add a third.
    globApp::docRecentRegister(path("Story.pim"));
    globApp::docRecentRegister(path("story.pim"));
    globApp::docRecentRegister(path("story.pim"));
    EXPECT_EQ(globApp::recentList().size(), 2);
}
} // namespace
