// webAddresses.cpp — the program's web addresses under their one base.
#include "base/webAddresses.h"

#include "base/globWksp.h"

#include <QtGlobal>

#ifndef PIM_WEB_BASE
#define PIM_WEB_BASE ""
#endif

namespace webAddresses {
namespace {

QUrl & override() {
    static QUrl base;
    return base;
}

bool usable(const QUrl &url) { return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty(); }

// The base with a path that ends in "/", so that every page resolves under it; empty when none.
QUrl base() {
    QUrl url = override();
    if (url.isEmpty()) url = QUrl(qEnvironmentVariable("PIM_WEB_BASE"));
    if (url.isEmpty()) url = QUrl(QStringLiteral(PIM_WEB_BASE));
    if (!usable(url)) return {};
    if (!url.path().endsWith(QLatin1Char('/'))) url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QUrl address(const QString &page) {
    const QUrl root = base();
    return root.isEmpty() ? QUrl() : root.resolved(QUrl(page));
}

// The address as the menu shows it: host and path, without the scheme and the last "/".
QString shown(const QUrl &url) {
    if (url.isEmpty()) return {};
    QString text = url.host() + url.path();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

bool isEnglish(int language) { return language != 1; }

} // namespace

bool isConfigured() { return !base().isEmpty(); }

QUrl makerSite() { return address(QString()); }

QUrl productSite() {
    return address(isEnglish(globWksp::theApplicationLanguage) ? QStringLiteral("en/")
                                                               : QStringLiteral("fr/"));
}

QString makerHost() { return shown(makerSite()); }
QString productHost() { return shown(productSite()); }

QUrl recentVersionPage(int language) {
    return address(isEnglish(language) ? QStringLiteral("recentversionEN.php")
                                       : QStringLiteral("recentversion.php"));
}

QUrl installerPage(int language) {
    return address(isEnglish(language) ? QStringLiteral("majKVEN.php") : QStringLiteral("majKVFR.php"));
}

bool setOverride(const QUrl &url) {
    if (url.isEmpty()) {
        override() = QUrl();
        return true;
    }
    if (!usable(url)) return false;
    override() = url;
    return true;
}

} // namespace webAddresses
