// downloadManager.h — one HTTP transfer at a time, in the background of the event loop: a short
// answer read into memory (the update check), or a file written to disk (the installer). A file is
// written through QSaveFile and kept only when it arrived whole with a status below 300, so a cut
// connection never leaves half an installer, and a file already there stays as it was.
#pragma once
#include "update/downloadNotifiable.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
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

    std::weak_ptr<downloadNotifiable> whotocall;
    QString downloadFolder; // where files go; the desktop when first needed

    // GET url into memory; the listener hears the outcome once. A transfer under way is dropped
    // silently (its listener hears nothing more).
    void downloadThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url);
    // GET url into the file at path (see above). Answers false, without asking anything, when the
    // file cannot be opened for writing.
    bool downloadFileThis(const std::weak_ptr<downloadNotifiable> &listener, const QUrl &url,
                          const QString &path);
    bool busy() const { return !reply_.isNull(); }
    // A transfer that makes no progress for this long fails (the check never hangs).
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

private:
    void start(const QUrl &url);
    void readChunk();
    void finish();
    void drop();

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    QByteArray answer_;
    bool tooLong_ = false;
    bool writeFailed_ = false;
    int timeoutMs_ = 20000;
};
