// ddReadReport.h — what reading a store file found, so that a document can refuse to open a file
// it could not read instead of opening an empty project linked to it.
#pragma once
#include <QString>
#include <QtGlobal>

enum class ddReadStatus {
    Read,          // the whole file was read
    NotReadable,   // the file could not be opened or read; the store is empty
    ForeignHeader, // not a store file (or another version of the format); the store is empty
    Damaged,       // read up to damage at damageOffset: the store holds what came before it
};

struct ddReadReport {
    ddReadStatus status = ddReadStatus::NotReadable;
    qint64 damageOffset = -1; // first damaged byte (Damaged only)
    int reads = 0;            // read operations, as the trace reports them
    int rows = 0;             // rows read
    QString detail;           // one line for the trace and the console

    bool isRead() const { return status == ddReadStatus::Read; }
    QString describe() const; // "read", "not readable", "foreign header", "damaged at offset N"
};
