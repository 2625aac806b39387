// The splash and progress windows' behaviour, their drawing, and the application's own commands.
#include "app/SplashWindow.h"
#include "app/appCommands.h"
#include "app/appWindows.h"
#include "app/commandTable.h"
#include "app/globApp.h"
#include "app/progressWindow.h"
#include "app/registryLinks.h"
#include "app/splashViewer.h"
#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/webAddresses.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiLayer.h"
#include "docframe/zun.h"
#include "help/helpSource.h"
#include "store/appLibrary.h"
#include "store/ddStoreFormat.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class AppWindows : public ::testing::Test {
protected:
    // English and scripted dialogs, so alerts, opened addresses and beeps are recorded instead of
    // shown.
    void SetUp() override {
        globWksp::initGlobWkspTranslationDictionary();
        globWksp::theApplicationLanguage = 0;
        dialogs::install(scripted);
        zun::duringApplicationQuitting = false;
    }
    // Releases the application's windows and the web address, and installs a fresh recorder.
    void TearDown() override {
        globApp::releaseWindows();
        webAddresses::setOverride({});
        zun::duringApplicationQuitting = false;
        dialogs::install(std::make_shared<ScriptedDialogs>());
    }
    std::shared_ptr<ScriptedDialogs> scripted = std::make_shared<ScriptedDialogs>();
};
} // namespace

TEST_F(AppWindows, AFirstClickShowsTheCreditsAndASecondHidesTheSplash) {
    QWidget documentWindow; // the splash only hides when another window remains on screen
    documentWindow.show();
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash)); // on screen, and painted, before a click
    const QImage splashPicture = splash.viewer().bgpic();
    // The first click sets the credits counter to 1 and swaps the picture while the window stays
    // up; the second click hides it. showAndWake brings back both the counter and the splash
    // picture.
    QTest::mouseClick(&splash.canvasWidget(), Qt::LeftButton);
    EXPECT_EQ(splash.generique(), 1);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_NE(splash.viewer().bgpic(), splashPicture);
    QTest::mouseClick(&splash.canvasWidget(), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
    splash.showAndWake(); // as the about box: back to the splash picture and the counter
    EXPECT_EQ(splash.generique(), 0);
    EXPECT_EQ(splash.viewer().bgpic(), splashPicture);
}

TEST_F(AppWindows, KeysInTheViewerToggleOnSpaceAndHideOtherwise) {
    QWidget documentWindow;
    documentWindow.show();
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    // Space toggles the credits like a click; any other key hides the window.
    QTest::keyClick(&splash.canvasWidget(), Qt::Key_Space);
    EXPECT_EQ(splash.generique(), 1);
    EXPECT_TRUE(splash.isVisible());
    QTest::keyClick(&splash.canvasWidget(), Qt::Key_A);
    EXPECT_FALSE(splash.isVisible());
}

// The viewer is the sprite of the window's canvas: the canvas finds it under the pointer, a press
// and its release through the canvas toggle the credits, and the canvas sleeps while hidden.
TEST_F(AppWindows, TheViewerIsASpriteOnTheWindowsCanvasAndTakesItsClicks) {
    QWidget documentWindow;
    documentWindow.show();
    SplashWindow &splash = globApp::splashWindow();
    // The canvas's visible sprite is the viewer, and the viewer keeps only a weak reference to its
    // canvas. havingBadDreams is true while the canvas sleeps.
    const uiCanvasPtr cvs = splash.canvas();
    ASSERT_TRUE(cvs && cvs->theDocument);
    EXPECT_EQ(cvs->theDocument->spriteVisible(), splash.viewerSprite());
    EXPECT_EQ(splash.viewer().cvs.lock(), cvs);
    EXPECT_TRUE(cvs->havingBadDreams); // asleep until shown
    splash.showAndWake();
    EXPECT_FALSE(cvs->havingBadDreams);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    cvs->nextFrame(); // the heartbeat after the first frame makes it clickable
    EXPECT_EQ(cvs->locateInFinder(300, 200), splash.viewerSprite());
    // The back buffer shows the viewer's message once the window paints.
    splash.canvasWidget().repaint();
    // copy() keeps a picture of the buffer that the next repaint cannot change.
    const QImage before = cvs->bufferView->image().copy();
    splash.viewer().setText("Initializing");
    splash.canvasWidget().repaint();
    EXPECT_NE(cvs->bufferView->image(), before);

    // The press is taken but the counter only changes on release. The next press and release,
    // being a second click, hide the window and put the canvas back to sleep.
    ASSERT_TRUE(cvs->MouseDown(300, 200));
    EXPECT_EQ(splash.generique(), 0); // the release decides
    cvs->MouseUp(300, 200);
    EXPECT_EQ(splash.generique(), 1);
    cvs->MouseDown(10, 10);
    cvs->MouseUp(10, 10);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(cvs->havingBadDreams);
}

TEST_F(AppWindows, TheSplashPictureIsMadeWhenTheWindowFirstPaintsAndNotWhenHiddenBefore) {
    QWidget documentWindow;
    documentWindow.show();
    int made = 0;
    // The source counts each picture made and returns an empty image. Hiding before the window can
    // paint must make no picture and no redraw, whatever texts were set.
    SplashWindow::setPictureSource([&](const QString &) {
        ++made;
        return QImage();
    });
    SplashWindow &splash = globApp::splashWindow();
    const int drawsBefore = splash.canvas()->countOfRedraws;
    splash.showAndWake();
    splash.viewer().setText("Initializing");
    splash.viewer().setText("Loading Libraries");
    splash.hideAndSleep(); // start-up done before the window could paint
    EXPECT_EQ(made, 0);
    EXPECT_EQ(splash.canvas()->countOfRedraws, drawsBefore);

    splash.showAndWake();
    splash.viewer().setText("Initializing");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    splash.canvasWidget().repaint();
    // After exposure and a repaint, exactly one picture and one redraw happen, even though a text
    // was set first. The real source is put back at the end.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(splash.canvas()->countOfRedraws, drawsBefore + 1); // the burst drawn once
    splash.hideAndSleep();
    SplashWindow::setPictureSource(zun::getAppBmpPicture);
}

TEST_F(AppWindows, TheProgressViewerIsASpriteOnItsCanvasAndItsWindowSwallowsKeys) {
    // The progress window's visible sprite is its viewer. KeyDown reports the key as taken, and
    // Escape does not hide the window.
    progressWindow &window = globApp::theProgressWindow();
    const uiCanvasPtr cvs = window.canvas();
    ASSERT_TRUE(cvs && cvs->theDocument);
    EXPECT_EQ(cvs->theDocument->spriteVisible().get(), &window.myViewerProgress());
    window.showAndWake();
    EXPECT_FALSE(cvs->havingBadDreams);
    EXPECT_TRUE(cvs->KeyDown("a")); // taken and ignored
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    window.hideAndSleep();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(cvs->havingBadDreams);
}

TEST_F(AppWindows, TheSplashStaysWhenItIsTheOnlyWindowLeft) {
    // No other window is shown, so Escape leaves the splash visible.
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    QTest::keyClick(&splash.canvasWidget(), Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(AppWindows, ACloseRequestHidesTheSplashUnlessQuitting) {
    QWidget documentWindow;
    documentWindow.show();
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    // A close request is refused and only hides the splash; once quitting, the same request is
    // accepted.
    QCloseEvent request;
    QApplication::sendEvent(&splash, &request);
    EXPECT_FALSE(request.isAccepted());
    EXPECT_FALSE(splash.isVisible());
    zun::duringApplicationQuitting = true;
    QCloseEvent quitting;
    QApplication::sendEvent(&splash, &quitting);
    EXPECT_TRUE(quitting.isAccepted());
}

// Alone on screen (a start-up that opened nothing), the splash is the only way out of the program.
TEST_F(AppWindows, ClosingTheSplashWhenItIsAloneQuits) {
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    splash.close(); // as the window's close box does: the window is in its close while asked
    EXPECT_FALSE(splash.isVisible());
    // Closing the splash when it is alone starts quitting with exit status 0, unlike the 1 set
    // when start-up stops at stage 17.
    EXPECT_TRUE(zun::duringApplicationQuitting);
    EXPECT_EQ(globApp::exitStatus(), 0);
}

TEST_F(AppWindows, TheProgressWindowStaysWhileItIsTheProgressDisplay) {
    progressWindow &window = globApp::theProgressWindow();
    window.showAndWake();
    // While it is the progress display, hideAndSleep and close requests are refused. One tick
    // after "Reading" gives "Reading.". Once released, the window hides.
    window.installAsProgressDisplay();
    globApp::progressMessage("Reading");
    globApp::progressTick();
    EXPECT_EQ(window.myViewerProgress().text(), "Reading.");
    window.hideAndSleep();
    EXPECT_TRUE(window.isVisible());
    QCloseEvent request;
    QApplication::sendEvent(&window, &request);
    EXPECT_FALSE(request.isAccepted());
    window.releaseProgressDisplay();
    EXPECT_FALSE(globApp::hasProgressDisplay());
    window.hideAndSleep();
    EXPECT_FALSE(window.isVisible());
}

// A long read or write of a story ticks the progress window: each tick of the store adds a dot.
TEST_F(AppWindows, TheStoresTicksAddDotsToTheProgressWindowOnlyWhileItShows) {
    // installDocumentWindows sets the hook. The store's progress callback exists only while the
    // progress window shows, and each call adds one dot, so two calls give two dots.
    globApp::installDocumentWindows();
    ASSERT_TRUE(zun::hooks().showProgressWindow);
    EXPECT_FALSE(ddStoreFormat::progress());
    zun::hooks().showProgressWindow(true);
    globApp::progressMessage("Reading");
    ASSERT_TRUE(ddStoreFormat::progress());
    ddStoreFormat::progress()(10, 100);
    ddStoreFormat::progress()(60, 100);
    EXPECT_EQ(globApp::theProgressWindow().myViewerProgress().text(), "Reading..");
    zun::hooks().showProgressWindow(false);
    EXPECT_FALSE(ddStoreFormat::progress());
    EXPECT_FALSE(globApp::theProgressWindow().isVisible());
}

TEST_F(AppWindows, TheViewerDrawsTheMessageNearTheBottomAndTheVersionAtTheTopRight) {
    // The test places the message area from the constructor's numbers: x 29 and y 200 − 52 − 14 =
    // 134, 120 wide and 16 high, in a 400 by 200 drawing.
    splashViewer viewer(29, 52);
    viewer.setBgpic(QImage()); // none: a white ground
    const QSize size(400, 200);
    // Each call draws the whole viewer afresh and counts the pixels in the area that are not
    // white; with no picture the ground is white.
    auto inkIn = [&](const QRect &area) {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        viewer.draw(painter, size);
        painter.end();
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        return ink;
    };
    const QRect messageArea(29, 200 - 52 - 14, 120, 16);
    const QRect versionArea(250, 5, 150, 30);
    EXPECT_EQ(inkIn(messageArea), 0);
    viewer.setText("Initializing");
    EXPECT_GT(inkIn(messageArea), 0);
    EXPECT_EQ(inkIn(versionArea), 0);
    viewer.setVersionInfo("1.0.0");
    EXPECT_GT(inkIn(versionArea), 0);
}

TEST_F(AppWindows, StartupShowsTheSplashWithTheVersionAndLeavesItOnScreen) {
    // A temporary program folder and an empty stage 17. After start-up the splash stays on screen
    // with the version and the last message, and About is off while it shows.
    QTemporaryDir folder;
    const QString previous = prefs::programFolder();
    prefs::setProgramFolder(folder.path());
    globApp::resetStartupStages();
    globApp::setStageWork(17, {}); // no picture library in a scratch folder
    globApp::initApplication(0);
    globApp::resetStartupStages();
    ASSERT_TRUE(globApp::hasSplashWindow());
    SplashWindow &splash = globApp::splashWindow();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.viewer().versionInfo(), globWksp::theApplicationVersion);
    EXPECT_EQ(splash.viewer().text(), "Finishing startup");
    EXPECT_FALSE(globApp::isAboutEnabled());
    prefs::setProgramFolder(previous);
}

TEST_F(AppWindows, AboutShowsTheSplashAndIsDisabledWhileItShows) {
    // About is on while the splash is hidden; the command shows the splash, which turns About off.
    EXPECT_TRUE(globApp::isAboutEnabled());
    EXPECT_TRUE(globApp::runAppCommand("AppleAboutMe"));
    EXPECT_TRUE(globApp::splashWindow().isVisible());
    EXPECT_FALSE(globApp::isAboutEnabled());
}

// Start-up leaves its last progress text in the viewer; the about box and the credits show none.
TEST_F(AppWindows, TheAboutBoxAndTheCreditsShowNoProgressText) {
    QWidget documentWindow;
    documentWindow.show();
    SplashWindow &splash = globApp::splashWindow();
    splash.showAndWake();
    // About clears the text start-up left. While the credits show, a later setText changes nothing
    // drawn.
    splash.viewer().setText("Creating empty document");
    splash.hideAndSleep();
    ASSERT_TRUE(globApp::runAppCommand("AppleAboutMe"));
    EXPECT_TRUE(splash.viewer().text().isEmpty());
    splash.toggleGenerique(); // the credits
    const auto drawn = [&splash] {
        QImage image(splash.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        splash.viewer().draw(painter, image.size());
        return image;
    };
    const QImage credits = drawn();
    splash.viewer().setText("Finishing startup"); // a start-up still running
    EXPECT_EQ(drawn(), credits);
}

TEST_F(AppWindows, WebCommandsOpenTheirAddresses) {
    // Both web commands open their address through the dialogs; an unknown command returns false.
    webAddresses::setOverride(QUrl("https://school.test/pim/"));
    EXPECT_TRUE(globApp::runAppCommand("HelpGoWeb"));
    EXPECT_TRUE(globApp::runAppCommand("HelpGoWebPim"));
    ASSERT_EQ(scripted->count("openUrl"), 2);
    EXPECT_FALSE(globApp::runAppCommand("NoSuchCommand"));
    // Each opens the site its "Visit" item names.
    const std::pair<QString, QString> visits[] = {{"HelpGoWeb", commandTable::makerWebAddress()},
                                                  {"HelpGoWebPim", commandTable::productWebAddress()}};
    for (const auto &[command, shown] : visits) {
        globApp::runAppCommand(command);
        const QUrl opened(scripted->last("openUrl")->message);
        // The host and path of each opened address, without their last character, must equal the
        // address its menu item shows.
        EXPECT_EQ(opened.host() + opened.path(QUrl::FullyEncoded).chopped(1), shown) << command.toStdString();
    }
}

TEST_F(AppWindows, AVisitWithoutABrowserGivesTheAddressInTheInterfaceLanguage) {
    // A refused openUrl makes HelpGoWebPim return false and alert with the no-browser text
    // followed by the address, in each language.
    scripted->openUrlAnswer = false; // no browser on this computer
    webAddresses::setOverride(QUrl("https://school.test/pim/"));
    for (const int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        scripted->calls.clear();
        EXPECT_FALSE(globApp::HelpGoWebPim());
        ASSERT_EQ(scripted->count("alert"), 1);
        EXPECT_EQ(scripted->last("alert")->title, "Pim! Zuzevuv");
        EXPECT_TRUE(scripted->last("alert")->message.startsWith(globWksp::MU("noBrowser", language)));
        EXPECT_TRUE(scripted->last("alert")->message.endsWith(globApp::productWebAddress().toString()));
    }
    EXPECT_TRUE(globWksp::MU("noBrowser", 1).startsWith("Aucun navigateur"));
    globWksp::theApplicationLanguage = 0;
}

TEST_F(AppWindows, TheUsersGuideOpensFromThePdfFolderOrSaysItIsMissing) {
    // An empty program folder means the guide is missing: one alert and nothing opened. After the
    // guide file is added, it opens.
    QTemporaryDir folder;
    const QString previous = prefs::programFolder();
    prefs::setProgramFolder(folder.path());
    EXPECT_FALSE(globApp::HelpOpenPDF());
    EXPECT_EQ(scripted->count("alert"), 1);
    EXPECT_EQ(scripted->count("openUrl"), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("pdf"));
    QFile guide(folder.filePath("pdf/Pim User's guide.pdf"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    EXPECT_TRUE(globApp::HelpOpenPDF());
    EXPECT_EQ(scripted->count("openUrl"), 1);
    prefs::setProgramFolder(previous);
}

TEST_F(AppWindows, TheMenuOpensTheUserGuideBuiltBesideTheProgramInTheInterfaceLanguage) {
    const QString previous = prefs::programFolder();
    // The program folder and flag are saved and restored. PIM_PROGRAM's folder holds the built
    // guides, whose file name comes from the dictionary in each language; each must be a PDF with
    // link annotations.
    const bool hadFolderPDF = prefs::PIMhasFolderPDF;
    prefs::setProgramFolder(QFileInfo(PIM_PROGRAM).absolutePath());
    fileUtils::checkFolderPDF();
    EXPECT_TRUE(prefs::PIMhasFolderPDF) << "the help pages offer their guide links";
    for (const int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        scripted->calls.clear();
        EXPECT_TRUE(globApp::HelpOpenPDF()) << language;
        EXPECT_EQ(scripted->count("alert"), 0) << language;
        ASSERT_EQ(scripted->count("openUrl"), 1) << language;
        const QString opened = QUrl(scripted->last("openUrl")->message).toLocalFile();
        EXPECT_EQ(QFileInfo(opened).fileName(), globWksp::MU("UserGuidePDF", language));
        QFile guide(opened);
        ASSERT_TRUE(guide.open(QIODevice::ReadOnly)) << opened.toStdString();
        const QByteArray bytes = guide.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_TRUE(bytes.contains("/Subtype /Link")) << "a guide with its links";
    }
    globWksp::theApplicationLanguage = 0;
    prefs::setProgramFolder(previous);
    prefs::PIMhasFolderPDF = hadFolderPDF;
}

TEST_F(AppWindows, EveryGuideTheHelpPagesLinkToIsBuiltBesideTheProgram) {
    // Walks every help page in both languages. Each run whose destination starts with the PDF
    // prefix names a file in the pdf folder that must open and start with "%PDF". At least 6 links
    // are expected, so the walk checks something.
    const QDir guides(QFileInfo(PIM_PROGRAM).absoluteDir().filePath("pdf"));
    int links = 0;
    for (const int language : {0, 1})
        for (const QString &code : helpSource::codes()) {
            const auto page = helpSource::page(code, language);
            for (const auto &paragraph : page->paragraphs)
                for (const auto &run : paragraph.runs) {
                    if (!run.dest.startsWith(helpSource::pdfPrefix)) continue;
                    ++links;
                    QFile guide(guides.filePath(run.dest.mid(helpSource::pdfPrefix.size())));
                    EXPECT_TRUE(guide.open(QIODevice::ReadOnly) && guide.read(4) == "%PDF")
                        << code.toStdString() << ": " << guide.fileName().toStdString();
                }
        }
    EXPECT_GE(links, 6);
}

TEST_F(AppWindows, AQuitStopsWhenAWindowRefusesToClose) {
    // A window that clears the quitting flag and ignores its close, as a cancelled save question
    // does, stops the quit: quitApplication returns false and the window stays.
    class Refusing : public QWidget {
    protected:
        void closeEvent(QCloseEvent *event) override {
            zun::duringApplicationQuitting = false; // the save question was cancelled
            event->ignore();
        }
    } document;
    document.show();
    EXPECT_FALSE(globApp::quitApplication());
    EXPECT_FALSE(zun::duringApplicationQuitting);
    EXPECT_TRUE(document.isVisible());
}

TEST_F(AppWindows, AQuitClosesEveryWindowTheSplashIncluded) {
    // When every window accepts, the quit closes them all, the splash included, and the quitting
    // flag stays set.
    QWidget document;
    document.show();
    globApp::splashWindow().showAndWake();
    EXPECT_TRUE(globApp::quitApplication());
    EXPECT_TRUE(zun::duringApplicationQuitting);
    EXPECT_FALSE(document.isVisible());
    EXPECT_FALSE(globApp::splashWindow().isVisible());
}
