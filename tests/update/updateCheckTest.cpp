// The update check against a small HTTP server on 127.0.0.1: what is asked, how answers and
// failures are told (to a user who asked only), and the installer's download, whole or not at all.
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/webAddresses.h"
#include "support/httpTestServer.h"
#include "update/downloadManager.h"
#include "update/globVersionUp.h"
#include "update/versionChecker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The translation dictionary is loaded only while it has no keys, so later tests in the
        // same process reuse the one the first test loaded.
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        globWksp::theApplicationLanguage = 0;
        // Dialogs go to the scripted recorder, so tests can read each alert, question and openUrl
        // call and can choose question answers through questionAnswers.
        dialogs::install(scripted);
        // Every web address now points at this test's own local server; TearDown clears the
        // override again so later suites see the usual addresses.
        webAddresses::setOverride(server.base());
        // The announced versions are compared against "1.2.3", and it is also the V= value sent
        // with each request.
        globVersionUp::setInstalledVersion("1.2.3");
        globVersionUp::recentVersionNo.clear();
        globVersionUp::recentVersionDescr.clear();
        prefs::PIMhasFolderPDF = false;
        // hooks() hands back a reference, so assigning {} first drops whatever a previous test
        // set, and then only the two hooks these tests need are installed.
        auto &hooks = globVersionUp::hooks();
        hooks = {};
        hooks.isConnected = [this] { return connected; };
        // Quitting is counted instead of ending the test process; tests that expect a kept
        // installer wait until quits rises.
        hooks.quitApplication = [this] {
            ++quits;
            return true;
        };
        // A 400 ms limit on a pause keeps the failing cases short, while the 60 s limit on the
        // whole transfer stays out of the way unless a test lowers it.
        manager->setTimeout(400);
        manager->setTotalTimeout(60000);
        // Installers are written to a temporary folder that belongs to this fixture alone, so a
        // file left by one test never reaches another.
        manager->downloadFolder = folder.path();
    }
    void TearDown() override {
        webAddresses::setOverride({});
        globVersionUp::setInstalledVersion({});
        globVersionUp::hooks() = {};
        globWksp::theApplicationLanguage = 0;
        // failWritesAfter is static and outlives the fixture, so -1 switches the simulated full
        // disk off after the test that turned it on.
        downloadManager::failWritesAfter(-1);
        prefs::PIMhasFolderPDF = false; // whatever a test did before it ended
    }
    // The installer for 1.3.0 on this machine's Debian architecture, as installerPath() expects it
    // to be named in the download folder.
    QString installerPath() const {
        return QDir(folder.path()).filePath("MAJ-Zuzevuv-v1.3.0_" + globVersionUp::debianArchitecture() + ".deb");
    }

    // Asks and waits for the outcome; answers the checker's phase.
    int check(bool interactive) {
        checker->readVersionFromSite(interactive);
        // Polls until the phase is no longer 1. The returned phase is then the outcome the tests
        // compare, 2 after a newer version was offered and 3 after any failure.
        httpTestServer::waitUntil([this] { return checker->currentPhase() != 1; });
        return checker->currentPhase();
    }
    // With theApplicationLanguage at 0 the checker asks the EN endpoint, so this is the reply most
    // tests set.
    void announce(const QByteArray &answer) { server.answer("/recentversionEN.php", {200, answer}); }
    int alerts() const { return scripted->count("alert"); }

    httpTestServer server;
    std::shared_ptr<ScriptedDialogs> scripted = std::make_shared<ScriptedDialogs>();
    std::shared_ptr<downloadManager> manager = std::make_shared<downloadManager>();
    std::shared_ptr<versionChecker> checker = std::make_shared<versionChecker>(manager);
    QTemporaryDir folder;
    bool connected = true;
    int quits = 0;
};

TEST(UpdateVersions, AreComparedAsIntegersOfTheirThreeNumbers) {
    globVersionUp::setInstalledVersion("1.99.99");
    EXPECT_FALSE(globVersionUp::isVersionRecent("2.0.0"));
    EXPECT_TRUE(globVersionUp::isVersionRecent("1.99.99"));
    // A missing third number is accepted; 1.99.99 still counts as recent against "1.10", so true
    // means no update is offered.
    EXPECT_TRUE(globVersionUp::isVersionRecent("1.10"));
    EXPECT_TRUE(globVersionUp::isVersionRecent("")); // nothing announced: nothing to do
    globVersionUp::setInstalledVersion("1.9.0");
    EXPECT_FALSE(globVersionUp::isVersionRecent("1.10.2")); // 11002 against 10900, not text order
    // This plain TEST has no fixture TearDown, so it restores the installed version itself.
    globVersionUp::setInstalledVersion({});
}

TEST_F(UpdateCheck, AsksItsLanguagesEndpointWithThePlatformAndTheInstalledVersion) {
    announce("1.2.3\n");
    // Both endpoints announce the installed version, so neither check opens a dialog and only the
    // recorded requests are compared.
    server.answer("/recentversion.php", {200, "1.2.3\n"});
    check(false);
    globWksp::theApplicationLanguage = 1;
    check(false);
    // P carries the platform and V the installed version. The first request went to the EN
    // endpoint in language 0 and the second to the other endpoint in language 1.
    EXPECT_EQ(server.requests(),
              QStringList({"/recentversionEN.php?P=Linux&V=1.2.3", "/recentversion.php?P=Linux&V=1.2.3"}));
}

TEST_F(UpdateCheck, OffersANewerVersionWithItsDescriptionLinesIndented) {
    // Lines end in CRLF here. The first line is the version and each later line becomes an
    // indented description line ending in \n.
    announce("1.3.0\r\nBigger buttons\r\nA new idea bank\r\nFaster printing\r\n");
    EXPECT_EQ(check(false), 2);
    const auto *offer = scripted->last("question");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->title, "Do you want to download the new version 1.3.0?"); // a question's message
    EXPECT_EQ(offer->message, "Your version is 1.2.3\nWhat is new in this version:\n"
                              "   Bigger buttons\n   A new idea bank\n   Faster printing\n");
    EXPECT_EQ(offer->buttons, QStringList({"Yes", "Another time", ""}));
}

TEST_F(UpdateCheck, TheInstalledVersionIsUpToDateForTheUserWhoAskedAndSilentOtherwise) {
    announce("1.2.3\n");
    check(false);
    // A check the user did not ask for shows nothing at all when the version is current.
    EXPECT_TRUE(scripted->calls.empty());
    check(true);
    ASSERT_EQ(alerts(), 1);
    EXPECT_TRUE(scripted->last("alert")->message.endsWith("Your software is up to date."));
}

TEST_F(UpdateCheck, EveryFailureIsToldOnlyToAUserWhoAskedAndTheNextCheckAsksAgain) {
    struct Case {
        const char *name;
        httpTestServer::Reply reply;
        bool refuse;
    };
    // Each case fails at a different stage: an HTTP error status, a body that is not a version, an
    // empty body, a valid version followed by over 70 KiB, a server that never answers, and a port
    // that refuses the connection.
    const Case cases[] = {
        {"404", {404, "gone"}, false},          {"500", {500, "oops"}, false},
        {"garbage", {200, "<html>hi"}, false},  {"empty", {200, ""}, false},
        {"too long", {200, QByteArray("1.3.0\n") + QByteArray(70 * 1024, 'x')}, false},
        {"timeout", {200, "", -1, true}, false}, {"refused", {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted->calls.clear();
        // A refused connection never reaches the test server, so the override points at a base
        // that refuses.
        if (c.refuse) webAddresses::setOverride(httpTestServer::refusingBase());
        else {
            webAddresses::setOverride(server.base());
            announce(c.reply.body);
            server.answer("/recentversionEN.php", c.reply);
        }
        EXPECT_EQ(check(false), 3);
        EXPECT_EQ(alerts(), 0);
        // Taken between the two checks, so the next assertion shows that the asked check sent its
        // own new request instead of reusing the earlier failure.
        const qsizetype asked = server.requests().size();
        EXPECT_EQ(check(true), 3);
        ASSERT_EQ(alerts(), 1);
        EXPECT_TRUE(scripted->last("alert")->message.startsWith("The update server could not be reached."));
        if (!c.refuse) {
            EXPECT_EQ(server.requests().size(), asked + 1);
        }
    }
}

TEST_F(UpdateCheck, WithoutANetworkTheUserIsToldAndNothingIsAsked) {
    connected = false;
    // Called directly instead of through check(): the immediate false return and a phase still at
    // 0 are what is tested, and no request reaches the server.
    EXPECT_FALSE(checker->readVersionFromSite(true));
    EXPECT_EQ(checker->currentPhase(), 0);
    ASSERT_EQ(alerts(), 1);
    EXPECT_TRUE(scripted->last("alert")->message.startsWith("The Internet connection is not available"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateCheck, ASchoolInstallationIsToldToAskItsTechnician) {
    // With PIMhasFolderPDF set, a newer version brings an alert naming the installer page instead
    // of the download question, even on a check nobody asked for.
    prefs::PIMhasFolderPDF = true;
    announce("2.0.0\n");
    check(false);
    EXPECT_EQ(scripted->count("question"), 0);
    ASSERT_EQ(alerts(), 1);
    EXPECT_TRUE(scripted->last("alert")->message.contains("/majKVEN.php"));
}

TEST_F(UpdateCheck, YesDownloadsTheWholeInstallerTellsOpensItsFolderAndQuits) {
    const QByteArray installer(200 * 1024, 'd');
    const QString name = "MAJ-Zuzevuv-v1.3.0_" + globVersionUp::debianArchitecture() + ".deb";
    announce("1.3.0\n");
    server.answer("/majKVEN.php", {200, installer});
    // Answer 1 is taken as Yes here. The download then runs on its own, so the test waits for the
    // quit hook to be called.
    scripted->questionAnswers = {1};
    check(false);
    ASSERT_TRUE(httpTestServer::waitUntil([this] { return quits > 0; }));
    // The installer is asked for by its file name in the REQ parameter.
    EXPECT_EQ(server.requests().last(), "/majKVEN.php?REQ=" + name);
    QFile file(QDir(folder.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_EQ(scripted->last("alert")->title, "Done");
    // After a whole download the folder holding the installer is opened through its local file
    // URL.
    EXPECT_EQ(scripted->last("openUrl")->message, QUrl::fromLocalFile(folder.path()).toString());
}

TEST_F(UpdateCheck, ACutDownloadLeavesNoFileAndKeepsAnOlderOneThenOffersARetry) {
    const QString name = "MAJ-Zuzevuv-v1.3.0_" + globVersionUp::debianArchitecture() + ".deb";
    const QString path = QDir(folder.path()).filePath(name);
    announce("1.3.0\n");
    // The third reply field cuts the 100 KiB body after 30 KiB.
    server.answer("/majKVEN.php", {200, QByteArray(100 * 1024, 'd'), 30 * 1024});
    scripted->questionAnswers = {1, 0}; // Yes, then Cancel at the failure
    check(false);
    // The second question is the failure's retry offer, so its arrival means the download attempt
    // has ended.
    ASSERT_TRUE(httpTestServer::waitUntil([this] { return scripted->count("question") == 2; }));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(scripted->last("question")->title, "Could not connect to the web site.");
    EXPECT_EQ(quits, 0);

    // A file already at the installer path must survive a later failed download untouched.
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    server.answer("/majKVEN.php", {404, "no"});
    scripted->questionAnswers = {2}; // the download page instead
    // downloadInstaller is called directly to retry without a new check. It returns before the
    // transfer ends, so the test then waits for the third question.
    ASSERT_TRUE(globVersionUp::downloadInstaller(manager));
    ASSERT_TRUE(httpTestServer::waitUntil([this] { return scripted->count("question") == 3; }));
    EXPECT_EQ(scripted->last("question")->title, "The file was not found on the web site.");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "older");
    // Answer 2 opens the installer's web address in the browser instead of retrying.
    EXPECT_TRUE(scripted->last("openUrl")->message.endsWith("/majKVEN.php?REQ=" + name));
}

TEST_F(UpdateCheck, AnAnswerThatTricklesInIsGivenUpAtItsTotalTimeLimit) {
    // A byte every 100 ms is progress each time: only the limit on the whole transfer ends it.
    server.answer("/recentversionEN.php", {200, "1.3.0\n" + QByteArray(200, 'x'), -1, false, false, 100});
    // Each byte arrives 100 ms after the last, well inside the 400 ms pause limit, so only this
    // 600 ms total limit can end the transfer.
    manager->setTotalTimeout(600);
    ASSERT_EQ(check(true), 3);
    // lastFailureCode keeps Qt's network error, and here it is the timeout rather than a failed
    // read.
    EXPECT_EQ(checker->lastFailureCode, int(QNetworkReply::TimeoutError));
    ASSERT_EQ(alerts(), 1);
    EXPECT_TRUE(scripted->last("alert")->message.startsWith("The update server could not be reached."));
}

TEST_F(UpdateCheck, AFullDiskWhileDownloadingIsToldAsAFullDiskAndLeavesNoFile) {
    announce("1.3.0\n");
    server.answer("/majKVEN.php", {200, QByteArray(200 * 1024, 'd')});
    // Writes fail once 50 KiB are written. The full disk is told through the retry question, not
    // an alert, and the partial file is removed.
    downloadManager::failWritesAfter(50 * 1024);
    scripted->questionAnswers = {1, 0}; // Yes, then Cancel at the failure
    check(false);
    ASSERT_TRUE(httpTestServer::waitUntil([this] { return scripted->count("question") == 2; }));
    EXPECT_TRUE(scripted->last("question")->title.startsWith("The disk is full"));
    EXPECT_FALSE(QFile::exists(installerPath()));
    EXPECT_EQ(scripted->count("alert"), 0);
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateCheck, AnInstallerCutShortOrNotTheOneAnnouncedIsNeverKept) {
    const QByteArray installer(100 * 1024, 'd');
    const QByteArray sum = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    const QByteArray otherSum = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
    struct Case {
        const char *name;
        QByteArray answer;
        int cutAfter;
        bool keep;
        const char *told;
    };
    // Size and checksum lines follow the description and are read with a lowercase or uppercase
    // key. A cut is caught with or without a size line, and a whole file whose sha256 differs is
    // refused.
    const Case cases[] = {
        {"cut, nothing to tell its length by", "1.3.0\nFaster\n", 30 * 1024, false, "The download was cut short"},
        {"cut, its size announced", "1.3.0\nFaster\nsize: 102400\n", 30 * 1024, false,
         "The download was cut short"},
        {"whole, another checksum announced", "1.3.0\nFaster\nsha256: " + otherSum + "\n", -1, false,
         "The downloaded file is not"},
        {"cut, its checksum announced", "1.3.0\nFaster\nSHA256: " + sum + "\n", 30 * 1024, false,
         "The downloaded file is not"},
        {"whole, its size and checksum announced", "1.3.0\r\nFaster\r\nsize: 102400\r\nsha256: " + sum + "\r\n", -1,
         true, "Done"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no installer left over and with fresh counts, since the last case
        // keeps its file and quits.
        QFile::remove(installerPath());
        scripted->calls.clear();
        quits = 0;
        announce(c.answer);
        server.answer("/majKVEN.php", {200, installer, c.cutAfter, false, true});
        scripted->questionAnswers = {1, 0};
        check(false);
        // Either outcome ends the case: quits for a kept installer, or a second question for a
        // refused one.
        ASSERT_TRUE(httpTestServer::waitUntil([this] { return quits > 0 || scripted->count("question") == 2; }));
        // What lets the program check the file is no part of what is new.
        ASSERT_FALSE(scripted->calls.empty());
        EXPECT_EQ(scripted->calls.front().message, "Your version is 1.2.3\nWhat is new in this version:\n   Faster\n");
        EXPECT_EQ(QFile::exists(installerPath()), c.keep);
        EXPECT_EQ(quits, c.keep ? 1 : 0);
        if (c.keep) {
            ASSERT_EQ(scripted->count("alert"), 1);
            EXPECT_EQ(scripted->last("alert")->title, c.told);
        } else {
            EXPECT_EQ(scripted->count("alert"), 0);
            EXPECT_TRUE(scripted->last("question")->title.startsWith(c.told)) << scripted->last("question")->title.toStdString();
        }
    }
}

TEST_F(UpdateCheck, ARedirectIsFollowedOnlyToHttpsOnTheSameHost) {
    httpTestServer elsewhere;
    elsewhere.answer("/recentversionEN.php", {200, "1.3.0\n"});
    const QByteArray port = QByteArray::number(elsewhere.base().port());
    const QByteArray refused[] = {
        "http://localhost:" + port + "/recentversionEN.php", // another host name
        "http://127.0.0.1:" + port + "/recentversionEN.php", // the same host, not https
        "https://localhost:" + port + "/recentversionEN.php",
    };
    for (const QByteArray &target : refused) {
        SCOPED_TRACE(target.toStdString());
        server.answer("/recentversionEN.php", {302, "moved", -1, false, false, 0, target});
        EXPECT_EQ(check(false), 3);
        // No connection to the second server shows the redirect was refused before any attempt was
        // made.
        EXPECT_EQ(elsewhere.connections(), 0);
    }
    // https on the same host is followed (the test server speaks no TLS: the handshake waits for
    // an answer that never comes, until the time allowed is over).
    manager->setTotalTimeout(1000);
    server.answer("/recentversionEN.php",
                  {302, "moved", -1, false, false, 0, "https://127.0.0.1:" + port + "/recentversionEN.php"});
    EXPECT_EQ(check(false), 3);
    // One connection shows the same-host https redirect was followed, even though the check still
    // ends in failure.
    EXPECT_EQ(elsewhere.connections(), 1);
}

TEST_F(UpdateCheck, AnEndlessHeaderOrBodyIsCutOffAtItsLimit) {
    struct Case {
        const char *name;
        httpTestServer::Reply reply;
        bool installer;
    };
    // The flags after the redirect target send a body or a header without end. endlessHeader is
    // read below to choose the expected error.
    const Case cases[] = {
        {"answer", {200, "1.3.0\n", -1, false, false, 0, {}, true}, false},
        {"installer", {200, "", -1, false, false, 0, {}, true}, true},
        {"header", {200, "", -1, false, false, 0, {}, false, true}, false},
    };
    // The installer is capped at 1 MiB. An endless answer to the version check ends with
    // answerTooLong instead.
    manager->setMaxFileBytes(1024 * 1024);
    manager->setTimeout(60000); // what ends each is its own limit, not a pause
    // An endless header is ended by this 300 ms limit and reported as TimeoutError.
    manager->setHeaderTimeout(300);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new server, so bytesSent counts only that case's traffic.
        httpTestServer endless;
        webAddresses::setOverride(endless.base());
        if (c.installer) {
            endless.answer("/recentversionEN.php", {200, "1.3.0\n"});
            endless.answer("/majKVEN.php", c.reply);
            scripted->calls.clear();
            scripted->questionAnswers = {1, 0};
            check(false);
            ASSERT_TRUE(httpTestServer::waitUntil([this] { return scripted->count("question") == 2; }));
            EXPECT_FALSE(QFile::exists(installerPath()));
            EXPECT_EQ(quits, 0);
        } else {
            endless.answer("/recentversionEN.php", c.reply);
            EXPECT_EQ(check(false), 3);
            EXPECT_EQ(checker->lastFailureCode, c.reply.endlessHeader ? int(QNetworkReply::TimeoutError)
                                                                        : downloadManager::answerTooLong);
        }
        // Fewer than 64 MiB sent shows the client closed the connection near its limit instead of
        // reading for as long as the server kept sending.
        EXPECT_LT(endless.bytesSent(), 64 * 1024 * 1024);
    }
}

} // namespace
