// globVersionUp.cpp — comparing versions, offering the update and fetching the installer.
#include "update/globVersionUp.h"

#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileAlerts.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "base/versionNumbers.h"
#include "base/webAddresses.h"
#include "update/downloadManager.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkInformation>
#include <QRegularExpression>
#include <QUrlQuery>

#ifndef PIM_DEB_ARCH
// Architecture used in the installer's file name when the build defines none.
#define PIM_DEB_ARCH "amd64"
#endif

namespace globVersionUp {
namespace {

// An empty value means no override, so installedVersion falls back to theApplicationVersion.
QString &installedOverride() {
    static QString version;
    return version;
}

QString text(const char *key) { return globWksp::MU(QString::fromLatin1(key)); }

// Listens to the installer's download and tells the user how it ended.
class installerDownload : public downloadNotifiable, public std::enable_shared_from_this<installerDownload> {
public:
    // The manager is kept so that failed can retry on the same one; the path is used for the
    // messages and the folder opened.
    installerDownload(std::shared_ptr<downloadManager> manager, QString path)
        : manager_(std::move(manager)), path_(std::move(path)) {}

    void downloadComplete(const QUrl &, const QByteArray &, int httpStatus) override {
        // A retry from failed calls downloadInstaller, which replaces currentInstallerDownload and
        // may drop the last owner of this object mid-call. This local copy keeps it alive until
        // return.
        const auto keepAlive = shared_from_this(); // a retry replaces the current download
        // A status of 300 or more arrives as a completion, its file already discarded by the
        // manager. A 404 gets its own message; every other status gets the generic one.
        if (httpStatus >= 300) {
            failed(httpStatus == 404 ? "fileWebNotFound" : "couldNotConnect");
            return;
        }
        if (hooks().hideProgress) hooks().hideProgress();
        const QString folder = QFileInfo(path_).absolutePath();
        trace::put("installer downloaded: " + path_);
        dialogs::service().alert(DialogService::Icon::Note, text("done"),
                                 text("updSavedIn") + "\n" + QDir::toNativeSeparators(folder) + "\n\n" +
                                     text("updWillQuit"));
        dialogs::service().openUrl(QUrl::fromLocalFile(folder));
        if (hooks().quitApplication) hooks().quitApplication();
    }
    void downloadProgress(qint64 received, qint64 total) override {
        if (hooks().showProgress)
            hooks().showProgress(text("dlFile") + " " + QFileInfo(path_).fileName(), received, total);
    }
    void error(int code) override {
        const auto keepAlive = shared_from_this();
        // Codes outside the manager's file codes fall to the generic message. These include
        // network errors, timeouts, answerTooLong and redirectRefused.
        switch (code) {
        case downloadManager::diskFull: failed("updDiskFull"); break;
        case downloadManager::fileNotWritable: failed("updNotWritable"); break;
        case downloadManager::cutShort: failed("updCutShort"); break;
        case downloadManager::notAsAnnounced: failed("updNotAsAnnounced"); break;
        default: failed("couldNotConnect"); break;
        }
    }

private:
    void failed(const char *why) {
        if (hooks().hideProgress) hooks().hideProgress();
        const int answer = dialogs::service().question(
            DialogService::Icon::Caution, text(why),
            text("updRetryOrPage"), text("bTryAgain"), text("bCancel"), text("bInstallerPage"));
        // Answer 1 retries with the same manager; 2 opens the installer page for recentVersionNo;
        // any other answer just closes.
        if (answer == 1) downloadInstaller(manager_);
        else if (answer == 2)
            dialogs::service().openUrl(installerAddress(recentVersionNo, globWksp::theApplicationLanguage));
    }

    std::shared_ptr<downloadManager> manager_;
    QString path_;
};

// The manager keeps its listener only as a weak_ptr. This is the owning pointer that keeps the
// installer's listener alive until the download ends or is replaced.
std::shared_ptr<installerDownload> &currentInstallerDownload() {
    static std::shared_ptr<installerDownload> current;
    return current;
}

} // namespace

QString installedVersion() {
    return installedOverride().isEmpty() ? globWksp::theApplicationVersion : installedOverride();
}

void setInstalledVersion(const QString &version) { installedOverride() = version; }

bool looksLikeVersion(const QString &text) {
    static const QRegularExpression version(QStringLiteral("^\\d{1,4}(\\.\\d{1,4}){0,2}$"));
    return version.match(text).hasMatch();
}

bool isVersionRecent(const QString &version) {
    // An empty version means nothing is on offer, so it counts as recent and the new*Version
    // values are left unchanged.
    if (version.isEmpty()) return true;
    const QStringList parts = version.split(QLatin1Char('.'));
    // Missing parts read as 0, e.g. "3.1" gives 3, 1, 0. These values stay in the shared
    // new*Version variables after the call.
    newMajorVersion = parts.value(0).toInt();
    newMinorVersion = parts.value(1).toInt();
    newBugVersion = parts.value(2).toInt();
    const int remote = versionNumbers::calcVersion2Integer(newMajorVersion, newMinorVersion, newBugVersion);
    const int local = versionNumbers::calcVersion2Integer(installedVersion());
    trace::put("---is recent version no------??");
    trace::put("REMOTE available version: " + version);
    trace::put("here:                   : " + installedVersion());
    trace::put("");
    // Equal versions count as recent. Example: installed 3.1.0 and offered 3.2 make local smaller
    // than remote, so the answer is false and an update is due.
    if (local < remote) {
        trace::put("...nous avons donc une TROP vieille version ?!?!");
        return false;
    }
    return true;
}

QString debianArchitecture() { return QStringLiteral(PIM_DEB_ARCH); }

QString installerFileName(const QString &version, int language) {
    // Example: version "3.2" with the default architecture gives the localized PreAppName text
    // followed by "3.2_amd64.deb".
    return globWksp::MU(QStringLiteral("PreAppName"), language) + version + "_" + debianArchitecture() + ".deb";
}

QUrl installerAddress(const QString &version, int language) {
    QUrl url = webAddresses::installerPage(language);
    QUrlQuery query;
    // The installer page receives the wanted file's name in the REQ query item.
    query.addQueryItem(QStringLiteral("REQ"), installerFileName(version, language));
    url.setQuery(query);
    return url;
}

Hooks &hooks() {
    // Every hook starts empty, and each caller checks whether it is set before calling it.
    static Hooks h;
    return h;
}

// Without a way to tell (no network backend on this system), the network counts as connected:
// the request then fails on its own and says so. PIM_NO_NETWORK=1 (set for the tests) cuts it.
bool isConnected() {
    // An installed hook decides first, then the environment variable, then the system's network
    // backend.
    if (hooks().isConnected) return hooks().isConnected();
    if (qEnvironmentVariableIntValue("PIM_NO_NETWORK") == 1) return false;
    // The default backend is loaded only on the first call; later calls reuse the instance.
    if (!QNetworkInformation::instance()) QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

Offer askForUpgrade(bool interactive, const std::shared_ptr<downloadManager> &manager) {
    const QString installed = installedVersion();
    const QString &offered = recentVersionNo;
    // Besides answering, this call sets the new*Version values from the offered version.
    if (isVersionRecent(offered)) {
        trace::put("No need of update the application");
        if (interactive)
            dialogs::service().alert(DialogService::Icon::Note, text("wantToUpApp1") + offered,
                                     text("wantToUpApp3") + installed + "\n\n" + text("wantToUpApp5"));
        return Offer::UpToDate;
    }
    // With this preference set, no download is offered: the alert gives the installer page's
    // address and the caller gets AskTechnician.
    if (prefs::PIMhasFolderPDF) {
        dialogs::service().alert(
            DialogService::Icon::Caution, text("scolwantToUpApp1") + offered,
            text("scolwantToUpApp2") + offered + "\n\n" + text("scolwantToUpApp3") + "\n" +
                webAddresses::installerPage(globWksp::theApplicationLanguage).toString());
        return Offer::AskTechnician;
    }
    QString explanation = text("wantToUpApp3") + installed + "\n" + text("wantToUpApp4") + "\n";
    for (const QString &line : recentVersionDescr) explanation += "   " + line + "\n";
    const int answer = dialogs::service().question(
        DialogService::Icon::Caution, text("wantToUpApp2") + offered + text("wantToUpApp2b"), explanation,
        text("bYes"), text("bNotNow"), QString());
    // Any answer but the first button counts as declined.
    if (answer != 1) return Offer::Declined;
    downloadInstaller(manager);
    return Offer::Downloading;
}

bool downloadInstaller(const std::shared_ptr<downloadManager> &manager) {
    // The folder falls back from the desktop to the home folder when it is empty or missing. It
    // stays set on the manager for later downloads.
    if (manager->downloadFolder.isEmpty()) manager->downloadFolder = prefs::desktopFolder();
    if (manager->downloadFolder.isEmpty() || !QDir(manager->downloadFolder).exists())
        manager->downloadFolder = QDir::homePath();
    const int language = globWksp::theApplicationLanguage;
    const QString path = QDir(manager->downloadFolder).filePath(installerFileName(recentVersionNo, language));
    auto listener = std::make_shared<installerDownload>(manager, path);
    const downloadManager::Expected expected{recentInstallerSize, recentInstallerSha256};
    // downloadFileThis silently drops any transfer under way on this manager. When the file cannot
    // be opened, no request is sent and the current listener is left unchanged.
    if (!manager->downloadFileThis(listener, installerAddress(recentVersionNo, language), path, expected)) {
        fileAlerts::writeError(path, language == 1, QString());
        return false;
    }
    // Replacing the current listener releases the previous download's listener.
    currentInstallerDownload() = listener;
    // Progress shows 0 of 0 until the first progress signal arrives.
    if (hooks().showProgress) hooks().showProgress(text("dlFile") + " " + QFileInfo(path).fileName(), 0, 0);
    return true;
}

} // namespace globVersionUp
