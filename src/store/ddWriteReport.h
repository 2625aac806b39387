// ddWriteReport.h — what writing a store file came to, so that the document layer can tell the
// pupil what happened and what to do, and the console can print it, without the store showing
// anything itself.
#pragma once
#include <QString>
#include <utility>

enum class ddWriteStatus {
    Written,      // every byte reached the disk and the new file took the old one's place
    NotLinked,    // no file is linked: nothing was written
    NotOpenable,  // the file could not be made (a closed folder, a read-only file); nothing changed
    DiskFull,     // the disk filled up before every byte was written; the old file is untouched
    WriteFailed,  // writing failed for another reason; the old file is untouched
    CommitFailed, // every byte was written, but the new file could not take the old one's place
};

// Every function that answers one is to be heard: a save that failed must not pass for a save.
struct [[nodiscard]] ddWriteReport {
    ddWriteReport() = default;
    ddWriteReport(ddWriteStatus status, QString reason = {}, int errorCode = 0)
        : status(status), reason(std::move(reason)), errorCode(errorCode) {}

    ddWriteStatus status = ddWriteStatus::NotLinked;
    int writes = 0;    // write operations, as the trace reports them
    QString reason;    // the system's reason ("No space left on device"); empty when written
    int errorCode = 0; // the platform's file error (QFileDevice::FileError); 0 when it gave none

    bool isWritten() const { return status == ddWriteStatus::Written; }
    // "written", "no file linked", "cannot be opened", "disk full", "write failed", "not committed"
    QString describe() const;
    // describe(), followed by the system's reason when there is one.
    QString errorString() const;
    // Whether a system reason is "no space left on device".
    static bool isDiskFullReason(const QString &reason);
};
