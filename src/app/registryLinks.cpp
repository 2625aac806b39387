// registryLinks.cpp — the registry's links to the application object.
#include "app/registryLinks.h"
#include "app/spellLinks.h"
#include "spell/spellWords.h"

#include "app/SplashWindow.h"
#include "app/appCommands.h"
#include "app/appWindows.h"
#include "app/comfortLinks.h"
#include "app/documentList.h"
#include "app/globApp.h"
#include "app/helpLinks.h"
#include "app/menuEnabling.h"
#include "app/progressWindow.h"
#include "app/recentList.h"
#include "app/startupLinks.h"
#include "app/updateLinks.h"
#include "app/wkspMenubar.h"
#include "booklet/booklet.h"
#include "canvas/ui.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "ideas/hazDialog.h"
#include "store/ddStoreFormat.h"
#include "text/readingComfort.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"

namespace globApp {

void installDocumentWindows() {
    setDocumentMaker([] { return std::make_shared<wkspDocument>(); });
    installDocumentRegistry([](const QString &name, int) { return runAppCommand(name); });
    DocumentHooks hooks;
    // The documents read the interface language start-up set; the menu bar takes its captions.
    hooks.documentNew = [] {
        wkspMenubar::instance().retranslate(interfaceLanguageIndex());
        registryDocumentNew();
    };
    hooks.documentOpen = [](const QString &path) {
        wkspMenubar::instance().retranslate(interfaceLanguageIndex());
        if (registryDocumentOpen(path)) return true;
        return !path.isEmpty() && documentIsRegistered(path) != nullptr; // kept open (revert cancelled)
    };
    hooks.docRecentInit = [] {
        if (!hasFolderPDF) wkspMenubar::instance().removeItem(QStringLiteral("helpAskPDFlist"));
        removeWebEntries();
        docRecentInit();
    };
    hooks.docRecentSave = [] { docRecentSave(); };
    setDocumentHooks(std::move(hooks));
    setFirstRegisteredHook([] {
        if (hasSplashWindow()) splashWindow().hideAndSleep(); // the first document replaces the splash
    });
    setMenuStateFiller([](MenuState &state) {
        state.splashVisible = !isAboutEnabled();
        state.autoUpdateCheck = isAutoCheckUpdateOn();
        state.spellingUnderlined = spellWords::underlining();
        const readingComfort::choices comfort = readingComfort::current();
        state.easyFont = comfort.easyFont;
        state.wideLines = comfort.wideLines;
        state.pageTint = int(comfort.page);
        if (!readingComfort::easyFontInstalled())
            state.easyFontWhyNot = docTexts::text(QStringLiteral("comfortNoFont"));
    });
    installUpdateHooks();
    installSpellLinks();
    loadReadingComfort();
    installHelpHooks();
    globWksp::installHazardHooks();
    wkspSections::install();
    booklet::install();
    // While start-up runs, the splash already shows the progress of the first document. A long
    // read or write adds a dot to the message shown at most twice a second.
    zun::hooks().showProgressWindow = [](bool show) {
        if (show)
            ddStoreFormat::setProgress([](qint64, qint64) { ui::progressRun(-1); });
        else
            ddStoreFormat::setProgress({});
        if (duringInitialisation) return;
        progressWindow &window = theProgressWindow();
        if (show) {
            window.showAndWake();
            window.installAsProgressDisplay();
        } else {
            window.releaseProgressDisplay();
            window.hideAndSleep();
        }
    };
}

} // namespace globApp
