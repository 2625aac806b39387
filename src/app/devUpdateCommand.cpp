// devUpdateCommand.cpp — "pim --dev update-check [--version X.Y.Z] [--lang en|fr]".
#include "app/devUpdateCommand.h"

#include "app/devConsole.h"
#include "app/startupLinks.h"
#include "base/globWksp.h"
#include "base/webAddresses.h"
#include "update/downloadManager.h"
#include "update/globVersionUp.h"
#include "update/versionChecker.h"

#include <QEventLoop>
#include <QTimer>

namespace devConsole {
namespace {
// Printed after every argument error.
const char *usage = "usage: pim --dev update-check [--version X.Y.Z] [--lang en|fr]\n";
}

// Checks the arguments, sets the language and the version to report, asks the site through a
// versionChecker, waits in a local event loop until the check leaves phase 1, then prints the
// outcome.
int updateCheckCommand(const QStringList &args, QTextStream &out, QTextStream &err) {
    QString version;
    // Without --lang this is 0, the English index.
    const int language = std::max(requestedLanguage(), 0); // the console took --lang
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // A --version with no value after it falls through to the unexpected-argument error below.
        if (arg == "--version" && i + 1 < args.size()) {
            const QString value = args[++i];
            if (!globVersionUp::looksLikeVersion(value)) {
                err << "update-check: not a version: " << value << "\n" << usage;
                return 2;
            } else {
                version = value;
            }
            continue;
        }
        err << "update-check: unexpected argument " << arg << "\n" << usage;
        return 2;
    }
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    globApp::setInterfaceLanguage(language);
    if (!webAddresses::isConfigured()) {
        err << "update-check: no web address (built without PIM_WEB_BASE, and the environment sets none)\n";
        return 1;
    }
    // Without --version, the version this program was built as is reported, as MAJOR.MINOR.PATCH.
    if (version.isEmpty()) version = QString::number(PIM_VERSION_MAJOR) + "." + QString::number(PIM_VERSION_MINOR) +
                                     "." + QString::number(PIM_VERSION_PATCH);
    globVersionUp::setInstalledVersion(version);
    // Forced to true so the request is always sent; a missing connection shows up as a failure of
    // the request itself.
    globVersionUp::hooks().isConnected = [] { return true; }; // the request itself tells

    auto manager = std::make_shared<downloadManager>();
    auto checker = std::make_shared<versionChecker>(manager);
    checker->offerOnAnswer = false;
    out << "request: " << versionChecker::requestAddress(language).toString() << "\n";
    out.flush();
    QEventLoop loop;
    QTimer poll;
    // Every 10 ms the timer looks at the phase and quits the loop once it is no longer 1.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (checker->currentPhase() != 1) loop.quit();
    });
    poll.start(10);
    checker->readVersionFromSite(false);
    // When the check has already left phase 1, the loop is never entered.
    if (checker->currentPhase() == 1) loop.exec();

    // Up to date and a newer version both answer 0; any other outcome answers 1 with the checker's
    // failure code.
    switch (checker->lastOutcome) {
    case versionChecker::Outcome::UpToDate:
        out << "outcome: up to date (" << globVersionUp::recentVersionNo << ")\n";
        return 0;
    case versionChecker::Outcome::Offered:
        out << "outcome: newer version " << globVersionUp::recentVersionNo << "\n";
        // Each line of the new version's description is printed indented by three spaces.
        for (const QString &line : globVersionUp::recentVersionDescr) out << "   " << line << "\n";
        out << "installer: "
            << globVersionUp::installerAddress(globVersionUp::recentVersionNo, language).toString() << "\n";
        return 0;
    default:
        err << "update-check: failed (#" << checker->lastFailureCode << ")\n";
        return 1;
    }
}

} // namespace devConsole
