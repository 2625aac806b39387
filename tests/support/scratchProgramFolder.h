// scratchProgramFolder.h — a program folder of the test's own for as long as it lives, with the trace
// marker and the trace log at hand; the log is closed and the earlier folder restored afterwards.
#pragma once
#include "base/prefs.h"
#include "base/trace.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class scratchProgramFolder {
public:
    scratchProgramFolder() : previous(prefs::programFolder()) {
        prefs::setProgramFolder(folder.path());
        trace::closeTraceFile();
    }
    ~scratchProgramFolder() {
        trace::closeTraceFile();
        prefs::setProgramFolder(previous);
    }
    scratchProgramFolder(const scratchProgramFolder &) = delete;
    scratchProgramFolder &operator=(const scratchProgramFolder &) = delete;

    bool isValid() const { return folder.isValid(); }
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

    bool putTraceMarker() const {
        QFile marker(filePath("trace.on"));
        return marker.open(QIODevice::WriteOnly);
    }
    QStringList traceLines() const {
        QFile log(filePath("trace.out"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir folder;
    QString previous;
};
