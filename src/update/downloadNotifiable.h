// downloadNotifiable.h — what the downloader tells the one who asked: the answer (its content and
// HTTP status), the progress of a long transfer, or a failure that left no answer.
#pragma once
#include <QByteArray>
#include <QUrl>

class downloadNotifiable {
public:
    virtual ~downloadNotifiable() = default;
    // The transfer ended with an HTTP answer. For a file download the content is empty: the file
    // is on disk when the status is below 300, and nothing was left otherwise.
    virtual void downloadComplete(const QUrl &url, const QByteArray &content, int httpStatus) = 0;
    virtual void downloadProgress(qint64 bytesReceived, qint64 totalBytes) = 0;
    // The transfer ended without an HTTP answer (refused, unknown host, timed out, cut): code is the
    // network layer's error number.
    virtual void error(int code) = 0;
};
