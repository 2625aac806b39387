// appCommands.cpp — the application's menu commands.
#include "app/appCommands.h"
#include "app/spellLinks.h"
#include "app/comfortLinks.h"

#include "app/SplashWindow.h"
#include "app/appWindows.h"
#include "app/commandTable.h"
#include "app/findReplaceWindow.h"
#include "app/globApp.h"
#include "app/startupLinks.h"
#include "app/updateLinks.h"
#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileUtils.h"
#include "base/trace.h"
#include "base/webAddresses.h"
#include "docframe/zunFind.h"

namespace globApp {

void AppleAboutMe() {
    SplashWindow &splash = splashWindow();
    splash.showAndWake();
}

// Calls showAndWake, which clears the last message, puts back the splash picture, resets the
// credits counter to 0, raises and focuses the window and wakes its canvas. splashWindow() makes
// the window first if it was never made or has been deleted.
bool isAboutEnabled() { return !hasSplashWindow() || !splashWindow().isVisible(); }

void FileNew() { documentNew(); }

void FileOpen() { documentOpen(); }

// Gives back whatever fileUtils reports about opening the guide named by the "UserGuidePDF" text
// of the interface language.
bool HelpOpenPDF() { return fileUtils::openAcrobatPDF(appText("UserGuidePDF")); }

// The site the Help menu's "Visit" item names.
QUrl makerWebAddress() { return webAddresses::makerSite(); }

QUrl productWebAddress() { return webAddresses::productSite(); }

namespace {
// Without a browser the pupil is told, with the address, so that it can be typed elsewhere.
bool visit(const QUrl &url) {
    // When openUrl succeeds, nothing is traced or shown. When it fails, the failure goes to the
    // trace first and then into an alert that carries the noBrowser text followed by the address.
    if (dialogs::service().openUrl(url)) return true;
    trace::put("no browser could open " + url.toString());
    dialogs::service().alert(DialogService::Icon::Caution, globWksp::theApplicationName,
                             appText("noBrowser") + "\n\n" + url.toString());
    return false;
}
} // namespace

bool HelpGoWeb() { return visit(makerWebAddress()); }

bool HelpGoWebPim() { return visit(productWebAddress()); }

void SearchText() { showFindReplaceWindow(); }

void SearchTextNext() {
    // With no search string yet there is nothing to look for, so the find window opens to ask for
    // one; otherwise the next match is looked for directly.
    if (zun::theSearch().theSearchString.isEmpty())
        showFindReplaceWindow();
    else
        zun::findTextSearch();
}

// Only rows that carry an application action run here. Unknown names, menu and separator rows, and
// rows that only have a window action all give false.
bool runAppCommand(const QString &name) {
    const MenuCommand *command = commandTable::find(name);
    if (!command || !command->runApp) return false;
    command->runApp();
    return true;
}

// Makes the same test as runAppCommand but runs nothing.
bool isAppCommand(const QString &name) {
    const MenuCommand *command = commandTable::find(name);
    return command && command->runApp;
}

} // namespace globApp
