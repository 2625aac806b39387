// BinaryFile.h — one store file opened for reading or for writing. Reading takes the whole file
// into memory and reads it through a bounded ddStreamReader; writing goes through QSaveFile, so the
// old file is replaced only after every byte was written and flushed, and stays whole otherwise.
// It shows nothing: failures are answered, with the system's reason, for the caller to tell.
#pragma once
#include "store/ddStream.h"
#include "store/ddWriteReport.h"

#include <QString>
#include <memory>

class QSaveFile;

class BinaryFile {
public:
    enum Opened { Closed = 0, ForReading = 1, ForWriting = 2 };

    BinaryFile();
    ~BinaryFile(); // an open write that was not committed is dropped: the old file stays
    BinaryFile(const BinaryFile &) = delete;
    BinaryFile &operator=(const BinaryFile &) = delete;

    QString fileType; // the platform file type a new file is made with (kept, not used by Qt)
    int writes = 0;
    int reads = 0;

    int opened() const { return openedAs; }
    bool isEOF() const; // the stream is at its end (EOF is a C macro)
    // Both answer false on failure, with lastError() and lastErrorCode() saying why.
    [[nodiscard]] bool openRead(const QString &path);
    [[nodiscard]] bool openWrite(const QString &path);
    // Reading from memory (the fuzz target, tests): no file.
    void openBytes(const QByteArray &bytes);
    // Commits an open write: Written only when every byte reached the disk and the new file took
    // the old one's place. On any failure the old file stays whole and the report says why.
    [[nodiscard]] ddWriteReport commit();
    // Why the open write failed: the system's reason ("No space left on device"), or "write failed".
    QString writeFailure() const;
    // Ends a read, or drops a write that was not committed without touching the old file.
    void close();

    QByteArray readToken(int countWidth);
    [[nodiscard]] bool writeToken(const QByteArray &bytes, int countWidth);
    qint32 readNumber(int width);
    void writeNumber(qint32 value, int width);

    ddStreamReader &reader() { return in; }
    ddStreamWriter &writer() { return *out; }
    QString path() const { return filePath; }
    QString lastError() const { return errorText; }
    // QFileDevice::FileError of the last failure; 0 when the file was refused before the system was asked.
    int lastErrorCode() const { return errorCode; }

    // Tests: the next writes fail once this many bytes have gone to the file (-1: never).
    static void failWritesAfter(qint64 bytes);

private:
    ddWriteReport failWrite(ddWriteStatus status, const QString &why);
    int openedAs = Closed;
    QString filePath;
    QString errorText;
    int errorCode = 0;
    ddStreamReader in;
    std::unique_ptr<QSaveFile> saveFile;
    std::unique_ptr<QIODevice> sink;
    std::unique_ptr<ddStreamWriter> out;
};
