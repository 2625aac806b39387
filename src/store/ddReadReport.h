// ddReadReport.h — what reading a store file found, so that a document can refuse to open a file
// it could not read instead of opening an empty project linked to it, and tell the pupil why.
#pragma once
#include <QString>
#include <QtGlobal>
#include <utility>

enum class ddReadStatus {
    Read,          // the whole file was read
    NotFound,      // no file at the linked path (or none linked); the store is empty
    NotReadable,   // the file could not be opened or read; the store is empty
    ForeignHeader, // not a store file (or another version of the format); the store is empty
    Damaged,       // read up to damage at damageOffset: the store holds what came before it
};

// The closing check of a file: saves of this version end with one that counts the rows and checks
// every byte before it; files of earlier versions have none.
enum class ddClosingCheck {
    NotExpected, // a file of an earlier version: nothing tells whether it is whole
    Matches,     // the file is whole
    Missing,     // the file announced one but ends without it: it was cut short
    Wrong,       // it does not match what comes before it: bytes were changed or lost
};

// Every function that answers one is to be heard: a read that failed must not pass for a read.
struct [[nodiscard]] ddReadReport {
    ddReadReport() = default;
    // detail: the path, or the platform's reason.
    ddReadReport(ddReadStatus status, QString detail = {}) : status(status), detail(std::move(detail)) {}
    static ddReadReport damagedAt(qint64 offset) {
        ddReadReport report(ddReadStatus::Damaged);
        report.damageOffset = offset;
        return report;
    }

    ddReadStatus status = ddReadStatus::NotReadable;
    qint64 damageOffset = -1; // first damaged byte (Damaged only)
    int reads = 0;            // read operations, as the trace reports them
    int rows = 0;             // rows read
    QString detail;           // one line for the trace and the console
    int errorCode = 0; // NotReadable: the platform's file error (QFileDevice::FileError); 0: refused before
    ddClosingCheck closing = ddClosingCheck::NotExpected;

    bool isRead() const { return status == ddReadStatus::Read; }
    // "read", "not found", "not readable", "foreign header", "damaged at offset N", "cut short",
    // "changed after it was saved"
    QString describe() const;
};
