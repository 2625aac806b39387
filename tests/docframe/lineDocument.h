// lineDocument.h — a document whose whole store is one line of text in a file that begins with
// "PIM": small enough for lifecycle and registry tests, with a switch that makes writes fail.
#pragma once
#include "docframe/zunDocument.h"

#include <QFile>
#include <QSaveFile>

class lineDocument : public zunDocument {
public:
    QByteArray content = "empty";
    ddReadReport nextRead{ddReadStatus::Read}; // anything else: the next read answers it
    bool failWrites = false; // the disk refuses: half the bytes go out, then the write fails

protected:
    void linkStuff(bool) override {}
    ddReadReport readStore(const QString &path) override {
        if (!nextRead.isRead()) return nextRead;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ddReadReport report(ddReadStatus::NotReadable, f.errorString());
            report.errorCode = int(f.error());
            return report;
        }
        content = f.readAll();
        return {content.startsWith("PIM") ? ddReadStatus::Read : ddReadStatus::ForeignHeader};
    }
    ddWriteReport writeStore(const QString &path) override {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {ddWriteStatus::NotOpenable, f.errorString(), int(f.error())};
        f.write("PIM" + content.left(failWrites ? content.size() / 2 : content.size()));
        if (failWrites) f.cancelWriting();
        if (f.commit()) return {ddWriteStatus::Written};
        return {ddWriteStatus::CommitFailed, f.errorString(), int(f.error())};
    }
};
