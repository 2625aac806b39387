// downloadManager.h — one HTTP transfer at a time, in the background of the event loop: a short
// answer read into memory (the update check), or a file written to disk (the installer). A file is
// written through QSaveFile and kept only when it arrived whole with a status below 300, so a cut
// connection never leaves half an installer, and a file already there stays as it was. "Whole" is
// told by the length the server sends, the length and checksum the caller expects, or the chunked
// transfer's own end; a file whose end none of them tells is not kept. Every transfer is bounded:
// in time without progress, in time altogether, in bytes; a redirect is followed only to https on
// the host first asked.
#pragma once
#include "update/downloadNotifiable.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>

class QNetworkReply;
class QSaveFile;

class downloadManager : public QObject {
public:
    explicit downloadManager(QObject *parent = nullptr);
    ~downloadManager() override;

    // Answers longer than this are cut off and reported as failed (code answerTooLong).
    static constexpr qint64 maxAnswerBytes = 64 * 1024;
    static constexpr int answerTooLong = 9001;
    static constexpr int fileNotWritable = 9002;
    static constexpr int diskFull = 9003;        // the file could not be written: no room left
    static constexpr int cutShort = 9004;        // fewer bytes than announced, or no way to tell
    static constexpr int notAsAnnounced = 9005;  // the file's checksum is not the one expected
    static constexpr int redirectRefused = 9006; // to another host, or away from https

    // What a file download must match to be kept (each when known).
    struct Expected {
        qint64 size = -1;
        QByteArray sha256; // lowercase hex
    };

    std::weak_ptr<downloadNotifiable> whotocall;
    QString downloadFolder; // where files go; the desktop when first needed

    // GET url into memory; the listener hears the outcome once. A transfer under way is dropped
    // silently (its listener hears nothing more).
    void downloadThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url);
    // GET url into the file at path (see above). Answers false, without asking anything, when the
    // file cannot be opened for writing.
    bool downloadFileThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url,
                          const QString &path, const Expected &expected);
    bool downloadFileThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url,
                          const QString &path) {
        return downloadFileThis(listener, url, path, Expected());
    }
    bool busy() const { return !reply_.isNull(); }
    // A transfer that makes no progress for this long fails (the check never hangs).
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // A transfer still under way after this long fails, however slowly it goes on. An answer has a
    // minute, a file half an hour (an installer is large); this sets both.
    void setTotalTimeout(int milliseconds) { totalTimeoutMs_ = fileTotalTimeoutMs_ = milliseconds; }
    void setMaxFileBytes(qint64 bytes) { maxFileBytes_ = bytes; }
    // The answer's header must have come whole within this long: the network layer sets no limit
    // to a header's size and counts none of it as progress, so time is what bounds it.
    void setHeaderTimeout(int milliseconds) { headerTimeoutMs_ = milliseconds; }
    // Tests: writes to the downloaded file fail as on a full disk once this many bytes are written
    // (-1: never).
    static void failWritesAfter(qint64 bytes);

private:
    void start(const QUrl &url);
    void readChunk();
    void finish();
    void drop();
    void writeChunk(const QByteArray &chunk);
    void verified(QNetworkReply *reply, int &errorCode);

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    QByteArray answer_;
    bool tooLong_ = false;
    bool writeFailed_ = false;
    QString writeFailure_; // the system's reason
    bool timedOut_ = false;
    bool redirectRefused_ = false;
    qint64 written_ = 0;
    Expected expected_;
    std::unique_ptr<QCryptographicHash> hash_;
    QTimer totalTimer_;
    QTimer headerTimer_;
    int headerTimeoutMs_ = 5000;
    int timeoutMs_ = 20000;
    int totalTimeoutMs_ = 60 * 1000;
    int fileTotalTimeoutMs_ = 30 * 60 * 1000;
    qint64 maxFileBytes_ = qint64(1) << 30;
};
