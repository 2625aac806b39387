// The shared file and dialog helpers: names, questions, PDF guides, screenshots, pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "base/DialogService.h"
#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/prefs.h"

namespace {

// ASSERT inside a void helper only leaves the helper, so the calling test goes on after a failure
// here.
void touch(const QString &path, const QByteArray &bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A scratch program folder, scripted dialogs and the dictionary in English.
class FileUtils : public ::testing::Test {
protected:
    // The scratch folder and everything in it is removed when the fixture is destroyed.
    // Screenshots and PDF lookups in these tests happen inside it.
    QTemporaryDir program;
    // The fixture keeps its own handle on the installed script so tests can queue answers and read
    // back the calls.
    std::shared_ptr<ScriptedDialogs> script = std::make_shared<ScriptedDialogs>();

    // The dictionary is loaded before the language is set because the alerts and questions take
    // their words from it. The counter starts at 1, so the first screenshot is "Screen 0001.PNG".
    void SetUp() override {
        ASSERT_TRUE(program.isValid());
        prefs::setProgramFolder(program.path());
        dialogs::install(script);
        globWksp::initGlobWkspTranslationDictionary();
        globWksp::theApplicationLanguage = 0;
        fileUtils::setSnapshotCounter(1);
    }
    // Clears the program folder so no preference points at the removed scratch folder, and
    // installs a fresh script.
    void TearDown() override {
        prefs::setProgramFolder({});
        dialogs::install(std::make_shared<ScriptedDialogs>());
    }
    QString inProgram(const QString &name) const { return QDir(program.path()).filePath(name); }
};

TEST(WithoutExtension, RemovesOnlyFromTheLastDotAfterTheFirstCharacter) {
    // A dot at the very start does not count (".hidden" stays), a trailing dot is dropped
    // ("end."), and only the last dot splits ("my.story.pim").
    const std::pair<QString, QString> cases[] = {
        {"story.pim", "story"}, {"my.story.pim", "my.story"},
        {".hidden", ".hidden"}, {"noDot", "noDot"},
        {"end.", "end"},        {"", ""},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(fileUtils::withoutExtension(name), expected) << name.toStdString();
}

TEST_F(FileUtils, QuestionShowsOkAloneWhenEveryCaptionIsEmpty) {
    script->questionAnswers = {1};
    EXPECT_EQ(fileUtils::queryDialog("Message", "", "", "", ""), 1);
    ASSERT_EQ(script->count("question"), 1);
    // With every caption empty, the first button is given the padded caption " OK " and the other
    // two stay blank.
    EXPECT_EQ(script->last("question")->buttons, QStringList({" OK ", "", ""}));
}

TEST_F(FileUtils, QuestionAnswersFollowTheButtonsShown) {
    struct Case {
        int pressed;
        QString alternate;
        int answer;
    };
    // An answer comes back only for a button that has a caption. Pressing 2 with an empty
    // alternate gives 0, and 5, past the three buttons, gives 0.
    const Case cases[] = {{1, "Close", 1}, {2, "Close", 2}, {0, "Close", 0}, {2, "", 0}, {5, "Close", 0}};
    for (const auto &c : cases) {
        script->questionAnswers = {c.pressed};
        EXPECT_EQ(fileUtils::queryDialog("m", "", "Save", "Cancel", c.alternate), c.answer) << c.pressed;
    }
}

TEST_F(FileUtils, StandardQuestionsQuoteTheNameAndUseTheLocalisedButtons) {
    script->questionAnswers = {2};
    EXPECT_EQ(fileUtils::queryDlogSave("story"), 2);
    const auto *save = script->last("question");
    // The document's name is wrapped in typographic quotes inside the localised sentence.
    EXPECT_EQ(save->title, "“story” has been modified. Do you want to save?");
    EXPECT_EQ(save->message, "You may also close the document without saving.");
    EXPECT_EQ(save->buttons, QStringList({"Save", "Cancel", "Don’t Save"}));

    // French for the revert question only. The language is set back before the English "not found"
    // checks below.
    globWksp::theApplicationLanguage = 1;
    script->questionAnswers = {1};
    EXPECT_EQ(fileUtils::queryDlogRevert("conte"), 1);
    // The revert question has two buttons, so its third caption is blank.
    EXPECT_EQ(script->last("question")->buttons, QStringList({"Revenir", "Annuler", ""}));
    globWksp::theApplicationLanguage = 0;

    // The second argument picks the wording: 1 says the file was not found and shows the full path
    // as the message, 2 says it is not a document.
    fileUtils::queryDlogNotFound("/somewhere/lost.pim", 1);
    EXPECT_EQ(script->last("question")->title,
              "“lost.pim” was not found. It may have been moved, renamed or deleted.");
    EXPECT_EQ(script->last("question")->message, "/somewhere/lost.pim");
    fileUtils::queryDlogNotFound("/somewhere/notes.txt", 2);
    EXPECT_EQ(script->last("question")->title, "“notes.txt” is not a Pim! Zuzevuv document.");
}

TEST_F(FileUtils, PdfFolderCountsOnlyWhenItIsAFolderWithSomethingInIt) {
    fileUtils::checkFolderPDF();
    EXPECT_FALSE(prefs::PIMhasFolderPDF);
    // A plain file named "pdf" does not count as the folder.
    touch(inProgram("pdf"));
    fileUtils::checkFolderPDF();
    EXPECT_FALSE(prefs::PIMhasFolderPDF) << "a file named pdf";
    QFile::remove(inProgram("pdf"));
    QDir(program.path()).mkdir("pdf");
    fileUtils::checkFolderPDF();
    EXPECT_FALSE(prefs::PIMhasFolderPDF) << "an empty folder";
    touch(inProgram("pdf/guide.pdf"));
    fileUtils::checkFolderPDF();
    EXPECT_TRUE(prefs::PIMhasFolderPDF);
    // The flag is global and SetUp does not reset it, so it is cleared here for the tests that
    // follow.
    prefs::PIMhasFolderPDF = false;
}

TEST_F(FileUtils, PdfOpensFromTheProgramFolderFirstThenThePdfFolderElseSaysNotFound) {
    QDir(program.path()).mkdir("pdf");
    touch(inProgram("pdf/guide.pdf"));
    touch(inProgram("pdf/both.pdf"));
    touch(inProgram("both.pdf"));
    // "both.pdf" exists in both places, so the program folder copy is the one opened.
    EXPECT_TRUE(fileUtils::openAcrobatPDF("both.pdf"));
    // The PDF is opened through the dialog service as an "openUrl" call whose message is the file
    // URL.
    EXPECT_EQ(script->last("openUrl")->message, QUrl::fromLocalFile(inProgram("both.pdf")).toString());
    EXPECT_TRUE(fileUtils::openAcrobatPDF("guide.pdf"));
    EXPECT_EQ(script->last("openUrl")->message, QUrl::fromLocalFile(inProgram("pdf/guide.pdf")).toString());
    EXPECT_FALSE(fileUtils::openAcrobatPDF("missing.pdf"));
    EXPECT_EQ(script->last("alert")->message, "Requested document not found.\n[missing.pdf]");
}

TEST_F(FileUtils, ScreenshotsTakeTheNextFreeNumber) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Numbers are padded to four digits. Longer numbers are kept whole.
    EXPECT_EQ(fileUtils::snapshotName(7), "Screen 0007.PNG");
    EXPECT_EQ(fileUtils::snapshotName(12345), "Screen 12345.PNG");

    EXPECT_EQ(fileUtils::takeSnapShot(picture, false), fileUtils::SnapShotResult::Saved);
    EXPECT_TRUE(QFile::exists(inProgram("Screen 0001.PNG")));
    EXPECT_EQ(script->last("alert")->message, "Screenshot saved into file: Screen 0001.PNG");

    // With 0002 and 0003 taken, the next save skips to 0004 and leaves the counter one past it, at
    // 5.
    touch(inProgram("Screen 0002.PNG"));
    touch(inProgram("Screen 0003.PNG"));
    EXPECT_EQ(fileUtils::takeSnapShot(picture, false), fileUtils::SnapShotResult::Saved);
    // The written file decodes back to a picture of the same size.
    EXPECT_TRUE(QImage(inProgram("Screen 0004.PNG")).size() == picture.size());
    EXPECT_EQ(fileUtils::snapshotCounter(), 5);
}

TEST_F(FileUtils, ScreenshotToClipboardWritesNothing) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_EQ(fileUtils::takeSnapShot(picture, true), fileUtils::SnapShotResult::Copied);
    EXPECT_FALSE(QFile::exists(inProgram("Screen 0001.PNG")));
    EXPECT_EQ(script->last("alert")->message, "Screenshot is copied to clipboard");
}

TEST_F(FileUtils, ScreenshotWithEveryNameTakenBeepsAndWritesNothing) {
    // With the counter at 999 and that name already taken, no name is left. The counter still
    // moves on, to 1000, and a beep replaces the alert.
    touch(inProgram("Screen 0999.PNG"));
    fileUtils::setSnapshotCounter(999);
    QImage picture(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(fileUtils::takeSnapShot(picture, false), fileUtils::SnapShotResult::NoFreeName);
    EXPECT_EQ(script->beeps, 1);
    EXPECT_EQ(fileUtils::snapshotCounter(), 1000);
}

TEST_F(FileUtils, ScreenshotThatCannotBeSavedSaysSo) {
    // The program folder points at a folder that does not exist, so the PNG cannot be written.
    prefs::setProgramFolder(inProgram("no such folder"));
    QImage picture(4, 4, QImage::Format_RGB32);
    EXPECT_EQ(fileUtils::takeSnapShot(picture, false), fileUtils::SnapShotResult::NotWritten);
    ASSERT_EQ(script->count("alert"), 1);
    EXPECT_FALSE(script->last("alert")->message.startsWith("Screenshot saved"));
}

TEST_F(FileUtils, PictureChooserGivesNoneWhenCancelledOrUndecodable) {
    // With no file answer queued, the chooser counts as cancelled and shows no alert. The
    // undecodable file below accounts for the single alert.
    EXPECT_FALSE(fileUtils::GetPictureDiaBox().has_value());
    touch(inProgram("broken.png"), "not a picture");
    script->fileAnswers = {inProgram("broken.png")};
    EXPECT_FALSE(fileUtils::GetPictureDiaBox().has_value());
    EXPECT_EQ(script->count("alert"), 1);

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(inProgram("good.jpg"), "JPEG"));
    script->fileAnswers = {inProgram("good.jpg")};
    bool slept = false, woke = false;
    // The callback is told true before the chooser opens and false after it closes.
    const auto chosen = fileUtils::GetPictureDiaBox([&](bool asleep) { (asleep ? slept : woke) = true; });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->size(), QSize(3, 2));
    EXPECT_TRUE(slept && woke);
}

TEST_F(FileUtils, PrintDialogsAnswerNoneWhenCancelled) {
    QPageLayout setup;
    // Each queued answer is one dialog result: false cancels, true accepts.
    script->printAnswers = {false, true};
    EXPECT_FALSE(fileUtils::printerOpenDiabox(setup).has_value());
    const auto chosen = fileUtils::printerOpenDiabox(setup);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_NE(chosen->printer, nullptr);
    script->printAnswers = {false};
    EXPECT_FALSE(fileUtils::printerPageSetupDiabox(setup));
}

// The program repeats the pages itself: the dialog's copy count comes back and the printer's own
// count is 1; "all pages" comes back as 0 to 0, a range as it was chosen.
TEST_F(FileUtils, PrintDialogHandsBackCopiesAndPagesWithThePrintersCountAtOne) {
    struct Case {
        int copies;
        bool range;
        int from, to;
        int wantFrom, wantTo;
    };
    // Copies are 1, 3 and 2. The all-pages rows come back as 0 to 0, and the range row comes back
    // as 2 to 3.
    const Case cases[] = {{1, false, 0, 0, 0, 0}, {3, false, 0, 0, 0, 0}, {2, true, 2, 3, 2, 3}};
    for (const auto &c : cases) {
        script->printAnswers = {true};
        // Stands in for what the pupil sets in the dialog. PDF output means no real printer is
        // needed. c is captured by reference and is still alive while the dialog runs within this
        // iteration.
        script->printerChoice = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setCopyCount(c.copies);
            if (c.range) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
        };
        bool slept = false, woke = false;
        const auto chosen =
            fileUtils::printerOpenDiabox(QPageLayout(), [&](bool asleep) { (asleep ? slept : woke) = true; });
        ASSERT_TRUE(chosen.has_value()) << c.copies;
        EXPECT_EQ(chosen->copies, c.copies);
        EXPECT_EQ(chosen->printer->copyCount(), 1);
        EXPECT_EQ(chosen->fromPage, c.wantFrom);
        EXPECT_EQ(chosen->toPage, c.wantTo);
        EXPECT_TRUE(slept && woke) << "the canvas sleeps around the dialog";
    }
}

} // namespace

namespace {
struct NameCase {
    QString title;
    QString name;
};

// Traced: the path "../../etc/passwd" loses its dots and slashes, giving "etcpasswd". "? : < > |
// \" *" are dropped. A lone CR, a CRLF and a double space each become one space. A blank title
// falls back to "Manuscript". The limit cuts after 25 characters, ending at "longe".
TEST(FileNames, FileNamesFromATitleAreSafe) {
    const NameCase cases[] = {
        {"The Owl", "The Owl"},
        {"../../etc/passwd", "etcpasswd"},
        {"Who? Me: <yes>|\"no\"*", "Who Me yesno"},
        {"The Sea\rand\r\nthe  Sky", "The Sea and the Sky"},
        {"  \t ", "Manuscript"},
        {"", "Manuscript"},
        {"A title that is far longer than twenty-five", "A title that is far longe"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileUtils::safeFileName(c.title, "Manuscript", 25).toStdString(), c.name.toStdString())
            << c.title.toStdString();
}
} // namespace
