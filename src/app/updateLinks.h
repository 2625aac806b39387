// updateLinks.h — the update check inside the program: the downloader made at start-up, the one
// automatic check per run, the Help menu's two commands and the switch-off file "autoupdate.not".
#pragma once
#include <QString>
#include <memory>

class downloadManager;
class versionChecker;

namespace globApp {

std::shared_ptr<downloadManager> dlManager(); // made on first use (start-up stage 8)
std::shared_ptr<versionChecker> vChecker();
void resetUpdateCheck(); // tests: a new downloader and checker, phase 0

// "autoupdate.not" in the preferences folder; empty without a preferences folder.
QString fileFlagNoWebCheck();
// The automatic check is on exactly when that file does not exist (the Help menu's check mark).
bool isAutoCheckUpdateOn();

// Without a web address (webAddresses::isConfigured), or when the school switched the check off
// (schoolSettings), there is no check at all: the automatic one is not started, "Check for updates"
// says who keeps this installation up to date, and the Help menu loses the automatic check's switch
// (and, without a web address, its web entries: removeWebEntries, at start-up).
void startAutoCheckUpdate();
void removeWebEntries();
void enableAutoCheckUpdate(); // refreshes the Help menu's check mark
void HelpAutoVerifyUpdate();
void HelpUpdateSoftware();

// The update subsystem's links to the program: quitting, the progress window.
void installUpdateHooks();

} // namespace globApp
