// versionChecker.cpp — the update check's request and the reading of its answer.
#include "update/versionChecker.h"

#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/trace.h"
#include "base/webAddresses.h"
#include "update/downloadManager.h"
#include "update/globVersionUp.h"

#include <QRegularExpression>
#include <QUrlQuery>

// Keeps the download manager; every request this checker sends and every answer it receives goes
// through it.
versionChecker::versionChecker(std::shared_ptr<downloadManager> manager) : manager_(std::move(manager)) {}

// Takes the language's endpoint address and replaces its query with P=Linux and V=the installed
// version, so an installed "1.2.3" asks "...?P=Linux&V=1.2.3".
QUrl versionChecker::requestAddress(int language) {
    QUrl url = webAddresses::recentVersionPage(language);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("P"), QStringLiteral("Linux"));
    query.addQueryItem(QStringLiteral("V"), globVersionUp::installedVersion());
    url.setQuery(query);
    return url;
}

// Without a connection nothing is sent, and only an interactive call shows the alert. Otherwise
// the previous check's state is cleared before the request goes out, because the answer arrives
// later through downloadComplete or error, which read sorryWindowDisplay and set the phase and
// outcome. weak_from_this needs the checker to be owned by a shared_ptr.
bool versionChecker::readVersionFromSite(bool interactive) {
    if (!globVersionUp::isConnected()) {
        if (interactive)
            dialogs::service().alert(DialogService::Icon::Caution, globWksp::theApplicationName,
                                     globWksp::MU("noNetwork"));
        return false;
    }
    sorryWindowDisplay = interactive;
    lastOutcome = Outcome::None;
    lastFailureCode = 0;
    // The phase is set before downloadThis, so a callback made during that call can still move it
    // to 2 or 3.
    inProcess_0not_1progress_2finish = 1;
    manager_->downloadThis(weak_from_this(), requestAddress(globWksp::theApplicationLanguage));
    return true;
}

namespace {
// Splits on CRLF whenever the text has one, otherwise on LF, otherwise on CR; text with no line
// break gives one line. For example, "1.2.3\r\nNew" gives ["1.2.3", "New"], and when CRLF is
// present any lone LF stays inside its line.
QStringList answerLines(const QString &text) {
    if (text.contains(QLatin1String("\r\n"))) return text.split(QStringLiteral("\r\n"));
    if (text.contains(QLatin1Char('\n'))) return text.split(QLatin1Char('\n'));
    return text.split(QLatin1Char('\r'));
}

// Takes the installer's size and checksum lines out of the description into globVersionUp.
QStringList withoutInstallerChecks(const QStringList &lines) {
    // "Size = 1234" matches too: the key is case-insensitive and ':' or '=' may separate it from
    // the value. A size needs 1 to 15 digits and a checksum exactly 64 hex digits; any other line,
    // including a check line with a bad value, stays in the description.
    static const QRegularExpression check(QStringLiteral("^\\s*(size|sha256)\\s*[:=]\\s*(\\S+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression digits(QStringLiteral("^\\d{1,15}$"));
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    // Cleared before the scan so an answer without these lines keeps no values from an earlier
    // answer; when a line repeats, the last valid one wins.
    globVersionUp::recentInstallerSize = -1;
    globVersionUp::recentInstallerSha256.clear();
    QStringList description;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = check.match(line);
        const QString value = match.captured(2);
        if (match.hasMatch() && match.captured(1).toLower() == QLatin1String("size") && digits.match(value).hasMatch())
            globVersionUp::recentInstallerSize = value.toLongLong();
        else if (match.hasMatch() && match.captured(1).toLower() == QLatin1String("sha256") && hex.match(value).hasMatch())
            globVersionUp::recentInstallerSha256 = value.toLower().toLatin1();
        else
            description << line;
    }
    return description;
}
} // namespace

// Any status of 300 or more fails with that status. Trailing blank lines are dropped before the
// first line is taken, so an empty body gives an empty version and fails as not a version.
void versionChecker::downloadComplete(const QUrl &, const QByteArray &content, int httpStatus) {
    if (httpStatus >= 300) {
        trace::put("ERREUR DE TRANSFERT: http status code = " + QString::number(httpStatus));
        fail(httpStatus);
        return;
    }
    QStringList lines = answerLines(QString::fromUtf8(content));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    const QString version = lines.isEmpty() ? QString() : lines.first().trimmed();
    if (!globVersionUp::looksLikeVersion(version)) {
        trace::put("The update answer is not a version: \"" + version.left(40) + "\"");
        fail(httpStatus);
        return;
    }
    globVersionUp::recentVersionNo = version;
    globVersionUp::recentVersionDescr = withoutInstallerChecks(lines.mid(1));
    trace::put("The recent version that was found on web site : " + version);
    inProcess_0not_1progress_2finish = 2;
    // The flag is read and then cleared before the offer, so a later failure callback for this
    // check shows no alert.
    const bool interactive = sorryWindowDisplay;
    sorryWindowDisplay = false;
    // The outcome is set even when offerOnAnswer is false, so the console can read it without an
    // offer being made.
    lastOutcome = globVersionUp::isVersionRecent(version) ? Outcome::UpToDate : Outcome::Offered;
    if (offerOnAnswer) globVersionUp::askForUpgrade(interactive, manager_);
}

// Progress is ignored for this small answer.
void versionChecker::downloadProgress(qint64, qint64) {}

void versionChecker::error(int code) { fail(code); }

// A failure is told only to a user who asked; the next check asks again.
void versionChecker::fail(int code) {
    // recentVersionNo falls back to the installed version, so after a failure it no longer names
    // an earlier announcement.
    inProcess_0not_1progress_2finish = 3;
    lastOutcome = Outcome::Failed;
    lastFailureCode = code;
    globVersionUp::recentVersionNo = globVersionUp::installedVersion();
    // The flag is cleared before the alert, so a single check shows the alert at most once.
    if (sorryWindowDisplay) {
        sorryWindowDisplay = false;
        dialogs::service().alert(DialogService::Icon::Caution, globWksp::theApplicationName,
                                 globWksp::MU("badNetwork") + " (#" + QString::number(code) + ")");
    }
}
