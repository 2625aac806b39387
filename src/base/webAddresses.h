// webAddresses.h — every web address the program knows, in one place: the maker's site, the
// product's pages, the update check and the installer download, all under one base address. The
// base comes from the build (-DPIM_WEB_BASE=…) or from the environment variable PIM_WEB_BASE, which
// wins; tests set it directly. Without one, the program has no web address at all: no web entry in
// the Help menu and no update check (a school's computers are kept up to date by their package).
#pragma once
#include <QString>
#include <QUrl>

namespace webAddresses {

// True when a base address is configured; every address below is empty otherwise.
bool isConfigured();

QUrl makerSite();   // the maker's home page (Help ▸ Visit …)
QUrl productSite(); // the product's pages in the interface language
QString makerHost(); // what the Help menu shows of them
QString productHost();

// The update endpoint that answers with the newest version, in the given language (0 English,
// 1 French): ".../recentversionEN.php" or ".../recentversion.php".
QUrl recentVersionPage(int language);
// The installer page, ".../majKVEN.php" or ".../majKVFR.php".
QUrl installerPage(int language);

// Makes base the base address, in place of the environment's and the build's; an empty base goes
// back to them. Answers false (and changes nothing) for a base without a scheme or host.
bool setOverride(const QUrl &base);

} // namespace webAddresses
