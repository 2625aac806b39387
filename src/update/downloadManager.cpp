// downloadManager.cpp — the background HTTP transfers of the update check and the installer.
#include "update/downloadManager.h"

#include "base/prefs.h"
#include "base/trace.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

downloadManager::downloadManager(QObject *parent) : QObject(parent) {}

downloadManager::~downloadManager() { drop(); }

void downloadManager::drop() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    reply_ = nullptr;
    if (file_) file_->cancelWriting();
    file_.reset();
    answer_.clear();
    tooLong_ = writeFailed_ = false;
}

void downloadManager::downloadThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url) {
    drop();
    whotocall = listener;
    start(url);
}

bool downloadManager::downloadFileThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url,
                                       const QString &path) {
    drop();
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        trace::put("download: cannot write " + path + ": " + file->errorString());
        return false;
    }
    whotocall = listener;
    file_ = std::move(file);
    start(url);
    return true;
}

void downloadManager::start(const QUrl &url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::readyRead, this, &downloadManager::readChunk);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        trace::put("download progress: " + QString::number(received) + " / " + QString::number(total));
        if (auto listener = whotocall.lock()) listener->downloadProgress(received, total);
    });
    connect(reply_, &QNetworkReply::finished, this, &downloadManager::finish);
}

void downloadManager::readChunk() {
    if (!reply_) return;
    const QByteArray chunk = reply_->readAll();
    if (file_) {
        if (!writeFailed_ && file_->write(chunk) != chunk.size()) {
            writeFailed_ = true;
            trace::put("download: write failed: " + file_->errorString());
            reply_->abort();
        }
        return;
    }
    if (answer_.size() + chunk.size() > maxAnswerBytes) {
        tooLong_ = true;
        reply_->abort();
        return;
    }
    answer_ += chunk;
}

void downloadManager::finish() {
    if (!reply_) return;
    QNetworkReply *reply = reply_;
    readChunk();
    const QUrl url = reply->url();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError failure = reply->error();
    const QByteArray content = answer_;
    const bool tooLong = tooLong_, writeFailed = writeFailed_;
    std::unique_ptr<QSaveFile> file = std::move(file_);
    reply->disconnect(this);
    reply->deleteLater();
    reply_ = nullptr;
    answer_.clear();
    tooLong_ = writeFailed_ = false;

    // An HTTP error status is an answer; a transport failure under a 2xx status is not (the body
    // was cut): it is reported as the failure it is.
    const bool answered = status > 0 && (failure == QNetworkReply::NoError || status >= 300);
    int errorCode = 0;
    if (tooLong) errorCode = answerTooLong;
    else if (writeFailed) errorCode = fileNotWritable;
    else if (!answered) errorCode = failure != QNetworkReply::NoError ? int(failure) : int(QNetworkReply::UnknownNetworkError);

    if (file) {
        if (errorCode == 0 && status < 300 && !file->commit()) errorCode = fileNotWritable;
        else if (errorCode != 0 || status >= 300) file->cancelWriting();
    }
    auto listener = whotocall.lock();
    if (errorCode != 0) {
        trace::put("Http Error code:" + QString::number(errorCode));
        if (listener) listener->error(errorCode);
        return;
    }
    trace::put("HTTPStatus : " + QString::number(status) + " headers: " + url.toString());
    if (listener) listener->downloadComplete(url, file ? QByteArray() : content, status);
}
