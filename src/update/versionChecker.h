// versionChecker.h — asks the update endpoint, in the background, which version is current, and
// reads its answer: first line the version, then what is new in it. A check the user asked for
// says what went wrong; the automatic one stays silent. A failed check does not stay failed: the
// next one asks again.
#pragma once
#include "update/downloadNotifiable.h"

#include <QUrl>
#include <memory>

class downloadManager;

class versionChecker : public downloadNotifiable, public std::enable_shared_from_this<versionChecker> {
public:
    explicit versionChecker(std::shared_ptr<downloadManager> manager);

    // 0 not asked yet, 1 waiting for the answer, 2 answer received, 3 failed.
    int inProcess_0not_1progress_2finish = 0;
    bool sorryWindowDisplay = false; // the user asked: failures and "up to date" are shown
    bool offerOnAnswer = true;       // false (the console): an answer is only read, nothing is offered

    // The endpoint's address for this installation: ".../recentversionEN.php?P=Linux&V=1.2.3".
    static QUrl requestAddress(int language);

    // Sends the request (phase 1); without a network connection, says so when interactive and
    // sends nothing. Answers whether the request went out.
    bool readVersionFromSite(bool interactive);
    int currentPhase() const { return inProcess_0not_1progress_2finish; }

    void downloadComplete(const QUrl &url, const QByteArray &content, int httpStatus) override;
    void downloadProgress(qint64 bytesReceived, qint64 totalBytes) override;
    void error(int code) override;

    // What the last answer led to, for the console and the tests.
    enum class Outcome { None, Offered, UpToDate, Failed };
    Outcome lastOutcome = Outcome::None;
    int lastFailureCode = 0;

private:
    void fail(int code);

    std::shared_ptr<downloadManager> manager_;
};
