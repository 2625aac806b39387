// BinaryFile.h — one store file opened for reading or for writing. Reading takes the whole file
// into memory and reads it through a bounded ddStreamReader; writing goes through QSaveFile, so the
// old file is replaced only after every byte was written and flushed, and stays whole otherwise.
#pragma once
#include "store/ddStream.h"

#include <QString>
#include <memory>

class QSaveFile;

class BinaryFile {
public:
    enum Opened { Closed = 0, ForReading = 1, ForWriting = 2 };

    BinaryFile();
    ~BinaryFile(); // an open write that was not closed is abandoned: the old file stays
    BinaryFile(const BinaryFile &) = delete;
    BinaryFile &operator=(const BinaryFile &) = delete;

    QString fileType; // the platform file type a new file is made with (kept, not used by Qt)
    int writes = 0;
    int reads = 0;

    int opened() const { return openedAs; }
    bool isEOF() const; // the stream is at its end (EOF is a C macro)
    // Both show the file-error alert on failure (unless alerts are off) and answer false.
    [[nodiscard]] bool openRead(const QString &path);
    [[nodiscard]] bool openWrite(const QString &path);
    // Reading from memory (the fuzz target, tests): no file, no alert.
    void openBytes(const QByteArray &bytes);
    // Closing a write commits it: true only when every byte reached the disk and the new file took
    // the old one's place. A failed commit shows the write-error alert and leaves the old file whole.
    [[nodiscard]] bool close();
    // Why the open write failed: the system's reason ("No space left on device"), or "write failed".
    QString writeFailure() const;
    // Drops an open write without touching the old file.
    void abandon();
    // Shows the write-error alert for path (when alerts are shown), for failures found by the caller.
    static void alertWriteError(const QString &path, const QString &detail);

    QByteArray readToken(int countWidth);
    [[nodiscard]] bool writeToken(const QByteArray &bytes, int countWidth);
    qint32 readNumber(int width);
    void writeNumber(qint32 value, int width);

    ddStreamReader &reader() { return in; }
    ddStreamWriter &writer() { return *out; }
    QString path() const { return filePath; }
    QString lastError() const { return errorText; }

    // Alerts are shown in French when the interface language is French.
    static void setFrenchAlerts(bool french);
    // The console and tools report failures themselves.
    static void setAlertsShown(bool shown);
    static bool alertsAreShown();
    // Tests: the next writes fail once this many bytes have gone to the file (-1: never).
    static void failWritesAfter(qint64 bytes);

private:
    void failWrite(const QString &why);
    int openedAs = Closed;
    QString filePath;
    QString errorText;
    ddStreamReader in;
    std::unique_ptr<QSaveFile> saveFile;
    std::unique_ptr<QIODevice> sink;
    std::unique_ptr<ddStreamWriter> out;
};
