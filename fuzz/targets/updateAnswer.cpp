// updateAnswer.cpp — the update server's answer to a check. Whatever it sends, the check ends
// (up to date, offered or failed, never still waiting), and a version taken from it looks like one.
#include "fuzzTargets.h"

#include "update/globVersionUp.h"
#include "update/versionChecker.h"

#include <QUrl>

namespace fuzzTargets {

QString updateAnswer(const uint8_t *data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    for (int status : {200, 404}) {
        auto checker = std::make_shared<versionChecker>(nullptr);
        checker->offerOnAnswer = false; // only read, as the console does
        globVersionUp::recentVersionNo.clear();
        checker->downloadComplete(QUrl(QStringLiteral("https://127.0.0.1/version")), bytes, status);
        using Outcome = versionChecker::Outcome;
        if (checker->lastOutcome == Outcome::None) return QStringLiteral("the check never ended");
        if (status >= 300 && checker->lastOutcome != Outcome::Failed)
            return QStringLiteral("an answer with status %1 was taken").arg(status);
        if (checker->lastOutcome != Outcome::Failed && !globVersionUp::looksLikeVersion(globVersionUp::recentVersionNo))
            return QStringLiteral("the version \"%1\" was taken").arg(globVersionUp::recentVersionNo.left(40));
    }
    return {};
}

} // namespace fuzzTargets
