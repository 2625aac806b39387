// webAddresses.h — every web address the program knows, in one place: the maker's site, the
// product's pages, the update check and the installer download. The hosts are placeholders until
// the program has a real site; one override of scheme, host and port (tests, or PIM_WEB_BASE for
// the developer console) redirects them all, keeping each address's path and query.
#pragma once
#include <QString>
#include <QUrl>

namespace webAddresses {

QUrl makerSite();   // the maker's home page (Help ▸ Visit …)
QUrl productSite(); // the product's pages in the interface language
QString makerHost();   // the host names the Help menu shows
QString productHost();

// The update endpoint that answers with the newest version, in the given language (0 English,
// 1 French): ".../recentversionEN.php" or ".../recentversion.php".
QUrl recentVersionPage(int language);
// The installer page, ".../majKVEN.php" or ".../majKVFR.php".
QUrl installerPage(int language);

// Redirects every address to base's scheme, host and port; an empty or invalid base restores the
// real hosts. Answers false (and changes nothing) for a base without a scheme or host.
bool setOverride(const QUrl &base);
// Takes the override from the PIM_WEB_BASE environment variable when it is set (the console).
void overrideFromEnvironment();

} // namespace webAddresses
