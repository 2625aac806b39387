// The update check inside the program: the switch-off file and the Help menu's check mark, the one
// automatic check per run, a second manual request while waiting, and the console's command.
#include "app/updateLinks.h"
#include "app/devConsole.h"
#include "app/globApp.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/webAddresses.h"
#include "support/httpTestServer.h"
#include "update/globVersionUp.h"
#include "update/versionChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UpdateLinks : public ::testing::Test {
protected:
    // The dictionary is loaded only when empty, once per process. The config folder is temporary
    // so the switch-off file is written there, web addresses point at the local server, and
    // installed and served versions are both 1.2.3, so a check finds the program up to date.
    void SetUp() override {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        prefs::setUserConfigFolder(config.path());
        dialogs::install(scripted);
        webAddresses::setOverride(server.base());
        globVersionUp::setInstalledVersion("1.2.3");
        globVersionUp::hooks().isConnected = [] { return true; };
        globApp::resetUpdateCheck();
        server.answer("/recentversionEN.php", {200, "1.2.3\n"});
    }
    // Restores every global changed by SetUp or a test, including the countdown, so later tests
    // start with no check pending.
    void TearDown() override {
        prefs::setUserConfigFolder({});
        webAddresses::setOverride({});
        globVersionUp::setInstalledVersion({});
        globVersionUp::hooks() = {};
        globApp::AutoCheckOnce = 0;
        globApp::resetUpdateCheck();
    }
    // Phase 1 is the phase of waiting for an answer. This waits until the checker leaves it, and
    // returns false if waitUntil gives up first.
    bool waitForAnswer() {
        return httpTestServer::waitUntil([] { return globApp::vChecker()->currentPhase() != 1; });
    }

    QTemporaryDir config;
    httpTestServer server;
    std::shared_ptr<ScriptedDialogs> scripted = std::make_shared<ScriptedDialogs>();
};

TEST_F(UpdateLinks, TheSwitchWritesNoThenDeletesItAndTheMenuCheckFollows) {
    // HelpAutoVerifyUpdate toggles: the first call writes "no" into the flag file and the check
    // turns off; the second deletes the file and the check turns on again.
    const QString flag = globApp::fileFlagNoWebCheck();
    ASSERT_FALSE(flag.isEmpty());
    globApp::HelpAutoVerifyUpdate();
    QFile file(flag);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "no");
    file.close();
    EXPECT_FALSE(globApp::isAutoCheckUpdateOn());
    globApp::HelpAutoVerifyUpdate();
    EXPECT_FALSE(QFile::exists(flag));
    EXPECT_TRUE(globApp::isAutoCheckUpdateOn());
}

TEST_F(UpdateLinks, TheAutomaticCheckAsksOncePerRunAndNotAtAllWhenSwitchedOff) {
    // The countdown runs like this: from 2, the first call only counts down and asks nothing, the
    // second reaches 0 and sends the one request, and the third finds it spent. No dialog appears,
    // because the program is up to date and the check was automatic.
    globApp::AutoCheckOnce = 2;
    globApp::startAutoCheckUpdate(); // counts down
    EXPECT_EQ(globApp::vChecker()->currentPhase(), 0);
    globApp::startAutoCheckUpdate(); // reaches 0: asks
    ASSERT_TRUE(waitForAnswer());
    globApp::startAutoCheckUpdate(); // spent
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(scripted->calls.empty()); // up to date, and nobody asked

    // With the switch off, a countdown that would otherwise ask sends no request.
    globApp::resetUpdateCheck();
    globApp::HelpAutoVerifyUpdate(); // off
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    EXPECT_EQ(globApp::vChecker()->currentPhase(), 0);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(globApp::isAutoCheckUpdateOn());
}

// A school's computers, kept up to date by their package: no check, no web entry, and the manual
// check says who keeps the program up to date, in the interface language.
TEST_F(UpdateLinks, WithoutAWebAddressNothingIsAskedAndCheckForUpdatesSaysWhoKeepsItUpToDate) {
    // While a web address is configured, removeWebEntries leaves all four entries.
    globApp::removeWebEntries(); // configured: the entries stay
    for (const char *name : {"HelpGoWeb", "HelpGoWebPim", "HelpAutoVerifyUpdate", "HelpUpdateSoftware"})
        EXPECT_NE(wkspMenubar::instance().item(name), nullptr) << name;

    // Clearing the override and the environment variable leaves no web address. The automatic
    // check then never starts, and the manual one only shows the school message in the current
    // language.
    webAddresses::setOverride({});
    qunsetenv("PIM_WEB_BASE");
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    EXPECT_EQ(globApp::vChecker()->currentPhase(), 0);
    for (const int language : {0, 1}) {
        globWksp::theApplicationLanguage = language;
        scripted->calls.clear();
        globApp::HelpUpdateSoftware();
        ASSERT_EQ(scripted->count("alert"), 1);
        EXPECT_EQ(scripted->last("alert")->message, globWksp::MU("updatesBySchool", language));
        EXPECT_EQ(globApp::vChecker()->currentPhase(), 0);
    }
    globWksp::theApplicationLanguage = 0;
    EXPECT_TRUE(globWksp::MU("updatesBySchool", 0).contains("school"));
    EXPECT_TRUE(globWksp::MU("updatesBySchool", 1).contains(QString::fromUtf8("école")));
    EXPECT_TRUE(server.requests().isEmpty());

    // Without an address, the three web entries are removed, but the update entry stays and still
    // gives the school message.
    globApp::removeWebEntries();
    for (const char *name : {"HelpGoWeb", "HelpGoWebPim", "HelpAutoVerifyUpdate"})
        EXPECT_EQ(wkspMenubar::instance().item(name), nullptr) << name;
    EXPECT_NE(wkspMenubar::instance().item("HelpUpdateSoftware"), nullptr);
}

// A school that keeps its computers up to date itself switches the check off for every pupil.
TEST_F(UpdateLinks, ASchoolThatSwitchedTheCheckOffGetsNoCheckAndNoSwitch) {
    // school.conf is placed under a system config folder that XDG_CONFIG_DIRS points to, switching
    // the check off. The variable is restored at the end.
    QTemporaryDir system;
    QDir(system.path()).mkpath("pim-zuzevuv");
    QFile school(system.filePath("pim-zuzevuv/school.conf"));
    ASSERT_TRUE(school.open(QIODevice::WriteOnly));
    school.write("[school]\nupdate-check=false\n");
    school.close();
    const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
    globApp::AutoCheckOnce = 1;
    globApp::startAutoCheckUpdate();
    globApp::HelpUpdateSoftware();
    EXPECT_EQ(globApp::vChecker()->currentPhase(), 0);
    EXPECT_EQ(scripted->count("alert"), 1);
    EXPECT_EQ(scripted->last("alert")->message, globWksp::MU("updatesBySchool"));
    EXPECT_TRUE(server.requests().isEmpty());
    if (saved.isEmpty())
        qunsetenv("XDG_CONFIG_DIRS");
    else
        qputenv("XDG_CONFIG_DIRS", saved);
}

TEST_F(UpdateLinks, ASecondManualRequestWhileWaitingBeepsAndAnAnswerIsOfferedAgainWithoutAsking) {
    // A second request while the first waits beeps and sends nothing. After the answer, a third
    // request shows the kept answer again without asking the server, giving two alerts.
    globApp::HelpUpdateSoftware();
    globApp::HelpUpdateSoftware();
    EXPECT_EQ(scripted->count("beep"), 1);
    ASSERT_TRUE(waitForAnswer());
    globApp::HelpUpdateSoftware();
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(scripted->count("alert"), 2); // "up to date", twice
}

TEST_F(UpdateLinks, TheConsolePrintsTheRequestTheOutcomeAndTheInstallerAddress) {
    // The console takes the server address from PIM_WEB_BASE. Its output gives the request with
    // platform and version, the outcome with each note indented three spaces, and the installer
    // address built from the new version and the Debian architecture.
    server.answer("/recentversionEN.php", {200, "1.3.0\r\nBigger buttons\r\n"});
    qputenv("PIM_WEB_BASE", server.base().toString().toUtf8());
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(devConsole::run({"update-check", "--version", "1.2.3"}, outStream, errStream), 0);
    const QString base = server.base().toString();
    const QString arch = globVersionUp::debianArchitecture();
    EXPECT_EQ(out, "request: " + base + "/recentversionEN.php?P=Linux&V=1.2.3\n"
                   "outcome: newer version 1.3.0\n   Bigger buttons\n"
                   "installer: " + base + "/majKVEN.php?REQ=MAJ-Zuzevuv-v1.3.0_" + arch + ".deb\n");
    server.answer("/recentversionEN.php", {500, "oops"});
    out.clear();
    // Exit codes: 0 on success, 1 when the server fails, with the message on the error stream, and
    // 2 for a version that is not a number.
    EXPECT_EQ(devConsole::run({"update-check", "--version", "1.2.3"}, outStream, errStream), 1);
    EXPECT_EQ(err, "update-check: failed (#500)\n") << "a failure goes to the error stream";
    EXPECT_FALSE(out.contains("fail"));
    EXPECT_EQ(devConsole::run({"update-check", "--version", "one"}, outStream, errStream), 2);
    qunsetenv("PIM_WEB_BASE");
}

} // namespace
