// lineDocument.h — a document whose whole store is one line of text in a file that begins with
// "PIM": small enough for lifecycle and registry tests, with a switch that makes writes fail.
#pragma once
#include "base/trace.h"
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
            trace::msgReadError(f, false);
            return {ddReadStatus::NotReadable};
        }
        content = f.readAll();
        return {content.startsWith("PIM") ? ddReadStatus::Read : ddReadStatus::ForeignHeader};
    }
    bool writeStore(const QString &path) override {
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write("PIM" + content.left(failWrites ? content.size() / 2 : content.size()));
            if (failWrites) f.cancelWriting();
            if (f.commit()) return true;
        }
        trace::msgWriteError(f, false);
        return false;
    }
};
