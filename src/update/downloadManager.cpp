// downloadManager.cpp — the background HTTP transfers of the update check and the installer.
#include "update/downloadManager.h"

#include "base/prefs.h"
#include "base/systemErrors.h"
#include "base/trace.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <cerrno>

namespace {
// Test hook shared by every downloadManager. At -1 writes are left alone; at zero or more,
// writeChunk stops writing once written_ reaches that count and reports it the way a full disk is
// reported.
qint64 failAfterBytes = -1;
// Passed to each request as the most redirects the network layer will follow; each one must still
// pass the https and same-host check set up in start.
constexpr int maxRedirects = 5;
} // namespace

void downloadManager::failWritesAfter(qint64 bytes) { failAfterBytes = bytes; }

downloadManager::downloadManager(QObject *parent) : QObject(parent) {
    // Both timers call this. It marks timedOut_ before aborting, so finish reports TimeoutError
    // and not the abort's own error. It does nothing when no reply is under way, e.g. a timer that
    // fires after drop.
    const auto giveUp = [this] {
        if (!reply_) return;
        trace::put("download: given up after the time allowed");
        timedOut_ = true;
        reply_->abort();
    };
    // Both timers are single-shot: start arms the total timer once per transfer, and the header
    // timer is armed when the request goes out and stopped by the first headers.
    totalTimer_.setSingleShot(true);
    connect(&totalTimer_, &QTimer::timeout, this, giveUp);
    headerTimer_.setSingleShot(true);
    connect(&headerTimer_, &QTimer::timeout, this, giveUp);
}

downloadManager::~downloadManager() { drop(); }

void downloadManager::drop() {
    // Disconnecting before the abort keeps the aborted reply's finished signal from reaching
    // finish. The reply is deleted later because drop may run from inside one of its own signals.
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    reply_ = nullptr;
    totalTimer_.stop();
    headerTimer_.stop();
    // cancelWriting discards QSaveFile's temporary file, so a file already at the path stays
    // untouched. The flags, counters and hash below are reset so the next transfer starts clean;
    // whotocall is left as it was.
    if (file_) file_->cancelWriting();
    file_.reset();
    answer_.clear();
    tooLong_ = writeFailed_ = timedOut_ = redirectRefused_ = false;
    writeFailure_.clear();
    written_ = 0;
    expected_ = {};
    hash_.reset();
}

void downloadManager::downloadThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url) {
    // Dropping first ends any transfer under way before the new listener replaces the old one.
    drop();
    whotocall = listener;
    start(url);
}

bool downloadManager::downloadFileThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url,
                                       const QString &path, const Expected &expected) {
    drop();
    // The file is opened before anything of the new transfer is set. On failure drop has already
    // run, no request is sent, and the caller gets false.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        trace::put("download: cannot write " + path + ": " + file->errorString());
        return false;
    }
    whotocall = listener;
    file_ = std::move(file);
    expected_ = expected;
    // The hash covers every byte written, so that verified can compare it with expected_.sha256.
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    start(url);
    return true;
}

void downloadManager::start(const QUrl &url) {
    QNetworkRequest request(url);
    // The transfer timeout covers only stalls with no progress. The header limit and the overall
    // limit are the two timers.
    request.setTransferTimeout(timeoutMs_);
    // With this policy each redirect waits for redirectAllowed, which only the lambda below emits.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    reply_ = network_.get(request);
    const QString host = url.host();
    connect(reply_, &QNetworkReply::redirected, this, [this, host](const QUrl &target) {
        if (!reply_) return;
        // The host is compared case-insensitively with the host first asked. Example: a redirect
        // to https on that host passes; one to http on the same host, or to https on another host,
        // is refused. The reply is then aborted and finish reports redirectRefused.
        if (target.scheme() == QLatin1String("https") && target.host().compare(host, Qt::CaseInsensitive) == 0) {
            emit reply_->redirectAllowed();
            return;
        }
        trace::put("download: a redirect refused: " + target.toString());
        redirectRefused_ = true;
        reply_->abort();
    });
    connect(reply_, &QNetworkReply::readyRead, this, &downloadManager::readChunk);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        trace::put("download progress: " + QString::number(received) + " / " + QString::number(total));
        if (auto listener = whotocall.lock()) listener->downloadProgress(received, total);
    });
    connect(reply_, &QNetworkReply::finished, this, &downloadManager::finish);
    // The header timer starts when the request is sent (connecting has its own no-progress limit).
    connect(reply_, &QNetworkReply::requestSent, this, [this] { headerTimer_.start(headerTimeoutMs_); });
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { headerTimer_.stop(); });
    // file_ is already set when a file download calls start, so a file gets fileTotalTimeoutMs_
    // and a memory answer gets totalTimeoutMs_.
    totalTimer_.start(file_ ? fileTotalTimeoutMs_ : totalTimeoutMs_);
}

void downloadManager::readChunk() {
    // finish also calls this to take the last bytes. After an abort there is nothing left to read.
    if (!reply_ || !reply_->isOpen()) return;
    const QByteArray chunk = reply_->readAll();
    if (file_) {
        writeChunk(chunk);
        return;
    }
    // Example: with 60000 bytes held, a 6000-byte chunk would make 66000, which is over 65536. The
    // whole chunk is dropped and the transfer aborted, so answer_ never exceeds maxAnswerBytes.
    if (answer_.size() + chunk.size() > maxAnswerBytes) {
        tooLong_ = true;
        reply_->abort();
        return;
    }
    answer_ += chunk;
}

void downloadManager::writeChunk(const QByteArray &chunk) {
    // Once a write has failed or the size was exceeded, later chunks are ignored, including the
    // one finish reads.
    if (writeFailed_ || tooLong_ || chunk.isEmpty()) return;
    // Example: with an expected 10 MB the limit is 10 MB. With no size expected it is
    // maxFileBytes_, which defaults to 1 GiB.
    const qint64 limit = expected_.size >= 0 ? qMin(expected_.size, maxFileBytes_) : maxFileBytes_;
    if (written_ + chunk.size() > limit) {
        trace::put("download: more than the file may hold");
        tooLong_ = true;
        reply_->abort();
        return;
    }
    qint64 room = chunk.size();
    // Example: failAfterBytes 100, written_ 80, chunk 50. Then room is 20, 20 bytes are written
    // and hashed, and since 20 differs from 50 the write counts as failed.
    if (failAfterBytes >= 0) room = qBound(qint64(0), failAfterBytes - written_, room);
    const qint64 done = room > 0 ? file_->write(chunk.constData(), room) : 0;
    if (done > 0) {
        written_ += done;
        // Only bytes actually written are hashed, so the hash matches the file's contents.
        hash_->addData(QByteArrayView(chunk.constData(), done));
    }
    if (done != chunk.size()) {
        writeFailed_ = true;
        // A room cut short by the test hook is given the system's no-space message, so finish
        // classes it as diskFull. Any other short write keeps QSaveFile's own reason.
        writeFailure_ = room < chunk.size() ? qt_error_string(ENOSPC) : file_->errorString();
        trace::put("download: write failed: " + writeFailure_);
        reply_->abort();
    }
}

// A file that arrived without a failure is whole when every length and checksum known says so,
// and at least one of them (or the chunked transfer's own end) was there to say it.
void downloadManager::verified(QNetworkReply *reply, int &errorCode) {
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const bool chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    bool told = chunked;
    if (announced.isValid()) {
        told = true;
        // Any known length that differs from written_ sets cutShort.
        if (announced.toLongLong() != written_) errorCode = cutShort;
    }
    if (expected_.size >= 0) {
        told = true;
        if (expected_.size != written_) errorCode = cutShort;
    }
    if (!expected_.sha256.isEmpty()) {
        told = true;
        // The checksum is compared only when the lengths agree, so a short file reports cutShort
        // and not notAsAnnounced.
        if (errorCode == 0 && hash_->result().toHex() != expected_.sha256) errorCode = notAsAnnounced;
    }
    // Example: no Content-Length, not chunked, and no expected size or checksum gives cutShort,
    // even if every byte arrived.
    if (!told) errorCode = cutShort;
    if (errorCode != 0) trace::put("download: the file is not whole, " + QString::number(written_) + " bytes");
}

void downloadManager::finish() {
    if (!reply_) return;
    // reply_ is cleared below while the reply is still needed, so a plain pointer keeps hold of
    // it.
    QNetworkReply *reply = reply_;
    readChunk();
    const QUrl url = reply->url();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError failure = reply->error();
    // The results are copied here because drop, called below, clears them.
    const QByteArray content = answer_;
    const bool tooLong = tooLong_, writeFailed = writeFailed_, timedOut = timedOut_,
               refusedRedirect = redirectRefused_;
    const QString writeFailure = writeFailure_;
    totalTimer_.stop();
    headerTimer_.stop();

    // An HTTP error status is an answer; a transport failure under a 2xx status is not (the body
    // was cut): it is reported as the failure it is.
    const bool answered = status > 0 && (failure == QNetworkReply::NoError || status >= 300);
    int errorCode = 0;
    // The first cause found wins. A write failure aborts the reply, so failure is then the abort's
    // error, but writeFailed still picks diskFull or fileNotWritable.
    if (tooLong) errorCode = answerTooLong;
    else if (writeFailed)
        errorCode = systemErrors::isDiskFull(writeFailure) ? diskFull : fileNotWritable;
    else if (timedOut) errorCode = int(QNetworkReply::TimeoutError);
    else if (refusedRedirect) errorCode = redirectRefused;
    else if (!answered) errorCode = failure != QNetworkReply::NoError ? int(failure) : int(QNetworkReply::UnknownNetworkError);

    // By this point errorCode 0 implies a status above zero, so only an answered 2xx file is
    // checked for being whole.
    if (file_ && errorCode == 0 && status < 300) verified(reply, errorCode);
    // The file is taken out of file_ before drop, which would otherwise cancel it.
    std::unique_ptr<QSaveFile> file = std::move(file_);
    reply->disconnect(this);
    reply->deleteLater();
    reply_ = nullptr;
    drop();
    if (file) {
        // commit moves the temporary file onto the path. A file with a status of 300 or more is
        // discarded, yet the listener still hears downloadComplete with that status.
        if (errorCode == 0 && status < 300 && !file->commit())
            errorCode = systemErrors::isDiskFull(file->errorString()) ? diskFull : fileNotWritable;
        else if (errorCode != 0 || status >= 300) file->cancelWriting();
    }
    // drop does not clear whotocall, so this is still the listener of this transfer. It hears
    // exactly one of error or downloadComplete.
    auto listener = whotocall.lock();
    if (errorCode != 0) {
        trace::put("Http Error code:" + QString::number(errorCode));
        if (listener) listener->error(errorCode);
        return;
    }
    trace::put("HTTPStatus : " + QString::number(status) + " headers: " + url.toString());
    if (listener) listener->downloadComplete(url, file ? QByteArray() : content, status);
}
