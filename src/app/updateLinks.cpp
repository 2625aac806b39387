// updateLinks.cpp — the update check's place in start-up and in the Help menu.
#include "app/updateLinks.h"

#include "app/appWindows.h"
#include "app/documentList.h"
#include "app/globApp.h"
#include "app/progressWindow.h"
#include "app/splashViewer.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileAlerts.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/schoolSettings.h"
#include "base/trace.h"
#include "base/webAddresses.h"
#include "update/downloadManager.h"
#include "update/globVersionUp.h"
#include "update/versionChecker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace globApp {
namespace {

// The checker is built around the manager, so both are always made together and share that one
// downloader.
struct UpdateParts {
    std::shared_ptr<downloadManager> manager;
    std::shared_ptr<versionChecker> checker;
};

// Both parts are made on the first call. resetUpdateCheck empties them, so the next call builds a
// new pair. Testing the manager alone is enough because both pointers are set and cleared
// together.
UpdateParts &parts() {
    static UpdateParts p;
    if (!p.manager) {
        p.manager = std::make_shared<downloadManager>();
        p.checker = std::make_shared<versionChecker>(p.manager);
    }
    return p;
}

// Starts on and keeps the value enableAutoCheckUpdate last read from the flag file.
// isAutoCheckUpdateOn answers this remembered value without looking at the file again.
bool &autoCheckMark() {
    static bool on = true;
    return on;
}

// No web address, or a school that keeps its computers up to date itself: no check of any kind.
bool updatesLookedFor() { return webAddresses::isConfigured() && schoolSettings::updateCheckAllowed(); }

} // namespace

std::shared_ptr<downloadManager> dlManager() { return parts().manager; }
std::shared_ptr<versionChecker> vChecker() { return parts().checker; }

// Assigning an empty UpdateParts drops this file's hold on both parts. The last version answer
// read is also forgotten, with the installer size back to -1.
void resetUpdateCheck() {
    parts() = {};
    globVersionUp::recentVersionNo.clear();
    globVersionUp::recentVersionDescr.clear();
    globVersionUp::recentInstallerSize = -1;
    globVersionUp::recentInstallerSha256.clear();
}

// An empty path means there is no preferences folder. Callers then cannot tell whether the
// switch-off file exists.
QString fileFlagNoWebCheck() {
    const QString folder = prefs::myPreferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("autoupdate.not"));
}

bool isAutoCheckUpdateOn() { return autoCheckMark(); }

void enableAutoCheckUpdate() {
    const QString flag = fileFlagNoWebCheck();
    // On when there is no path or no file. The menu is refreshed at once so its check mark follows
    // this value.
    autoCheckMark() = flag.isEmpty() || !QFileInfo::exists(flag);
    wkspMenubar::instance().refreshEnabling();
}

void startAutoCheckUpdate() {
    // The check runs only on the call that takes AutoCheckOnce from 1 to 0. Starting at 2, the
    // first call leaves 1 and returns, and the second reaches 0 and goes on. Every later call
    // stops at the first test.
    if (AutoCheckOnce <= 0) return;
    if (--AutoCheckOnce > 0) return;
    if (!updatesLookedFor()) {
        trace::put("no update check: no web address, or the school switched it off");
        return;
    }
    // Times only this start-up step; the trace shows seconds, so 250 ms is logged as "0.25 s".
    QElapsedTimer lag;
    lag.start();
    trace::put("start---AutoCheckOnce");
    const QString flag = fileFlagNoWebCheck();
    if (flag.isEmpty()) {
        trace::put("Can't get to pref folder...?");
    } else {
        if (QFileInfo::exists(flag)) {
            trace::put("The APP is set: 'NOT to autoCheck' for Updates");
        } else if (globVersionUp::isConnected()) {
            trace::put(".> .> .> start asyncro web check for update available...");
            // The automatic check passes false; the Help menu's command passes true.
            vChecker()->readVersionFromSite(false);
        } else {
            trace::put("The system.Network Is NOT Connected");
        }
        // The check mark is refreshed whether the check was started, switched off or offline, but
        // not when the folder cannot be found.
        enableAutoCheckUpdate();
    }
    trace::put("end---AutoCheckOnce LAG: " + QString::number(lag.elapsed() / 1000.0) + " s");
}

// The switch is the file's existence: it holds the two letters "no" and is never read.
void HelpAutoVerifyUpdate() {
    // Each call flips the switch: an existing file is deleted, which turns the check on, and a
    // missing one is written, which turns it off. QSaveFile only replaces the file on commit, so a
    // failed write leaves no partial file. The mark is then read back from the file as it now
    // stands, so a flip that failed leaves the mark unchanged.
    const QString flag = fileFlagNoWebCheck();
    if (flag.isEmpty()) {
        trace::put("oups! fileFlagNoWebCheck = NIL!!!!!");
        return;
    }
    if (QFileInfo::exists(flag)) {
        QFile file(flag);
        if (!file.remove()) fileAlerts::writeError(file, globWksp::theApplicationLanguage == 1);
    } else {
        QSaveFile file(flag);
        if (!file.open(QIODevice::WriteOnly) || file.write("no", 2) != 2 || !file.commit())
            fileAlerts::writeError(file, globWksp::theApplicationLanguage == 1);
    }
    enableAutoCheckUpdate();
}

// A failed check may be asked again; an answer already read is offered again without asking.
void HelpUpdateSoftware() {
    if (!updatesLookedFor()) {
        dialogs::service().alert(DialogService::Icon::Note, globWksp::theApplicationName,
                                 globWksp::MU("updatesBySchool"));
        return;
    }
    auto checker = vChecker();
    // Phase 1 means a request is still pending, so the user hears a beep instead of a second
    // request being sent. Phase 2 means an answer is held, so the upgrade is offered at once.
    // Every other phase asks the site again.
    switch (checker->currentPhase()) {
    case 1:
        dialogs::service().beep();
        trace::put("We are still waiting for a web answer!");
        break;
    case 2:
        globVersionUp::askForUpgrade(true, dlManager());
        break;
    default:
        trace::put("we must first make a quick Peek if there is a usefull update...");
        checker->readVersionFromSite(true);
        break;
    }
}

// The two web entries go only when there is no web address. The automatic check's switch also goes
// when the school disallows checks.
void removeWebEntries() {
    if (!webAddresses::isConfigured()) {
        wkspMenubar::instance().removeItem(QStringLiteral("HelpGoWeb"));
        wkspMenubar::instance().removeItem(QStringLiteral("HelpGoWebPim"));
    }
    if (!updatesLookedFor()) wkspMenubar::instance().removeItem(QStringLiteral("HelpAutoVerifyUpdate"));
}

void installUpdateHooks() {
    auto &hooks = globVersionUp::hooks();
    hooks.quitApplication = [] { return quitApplication(0); };
    // A percentage is added only when the total is known: 512 received of 2048 gives " 25 %". A
    // total of 0 or -1 avoids the division.
    hooks.showProgress = [](const QString &text, qint64 received, qint64 total) {
        progressWindow &window = theProgressWindow();
        QString message = text;
        if (total > 0) message += " " + QString::number(received * 100 / total) + " %";
        window.myViewerProgress().setText(message);
        window.showAndWake();
    };
    hooks.hideProgress = [] { theProgressWindow().hideAndSleep(); };
}

} // namespace globApp
