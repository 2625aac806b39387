// webAddresses.cpp — the program's web addresses and their one override.
#include "base/webAddresses.h"

#include "base/globWksp.h"

#include <QtGlobal>

namespace webAddresses {
namespace {

QUrl &override() {
    static QUrl base;
    return base;
}

QUrl address(const QString &host, const QString &path) {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(path);
    const QUrl &base = override();
    if (base.isValid() && !base.isEmpty()) {
        url.setScheme(base.scheme());
        url.setHost(base.host());
        url.setPort(base.port());
    }
    return url;
}

bool isEnglish(int language) { return language != 1; }

} // namespace

QString makerHost() { return QStringLiteral("www.zuzevuv.example"); }
QString productHost() { return QStringLiteral("pim.zuzevuv.example"); }

QUrl makerSite() { return address(makerHost(), QStringLiteral("/")); }

QUrl productSite() {
    return address(productHost(), isEnglish(globWksp::theApplicationLanguage) ? QStringLiteral("/en/")
                                                                             : QStringLiteral("/fr/"));
}

QUrl recentVersionPage(int language) {
    return address(makerHost(), isEnglish(language) ? QStringLiteral("/recentversionEN.php")
                                                    : QStringLiteral("/recentversion.php"));
}

QUrl installerPage(int language) {
    return address(makerHost(),
                   isEnglish(language) ? QStringLiteral("/majKVEN.php") : QStringLiteral("/majKVFR.php"));
}

bool setOverride(const QUrl &base) {
    if (base.isEmpty()) {
        override() = QUrl();
        return true;
    }
    if (!base.isValid() || base.scheme().isEmpty() || base.host().isEmpty()) return false;
    override() = base;
    return true;
}

void overrideFromEnvironment() {
    const QByteArray value = qgetenv("PIM_WEB_BASE");
    if (!value.isEmpty()) setOverride(QUrl(QString::fromUtf8(value)));
}

} // namespace webAddresses
