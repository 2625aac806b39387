// trace.cpp — the developer trace log.
#include "base/trace.h"

#include "base/prefs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <memory>

namespace trace {
namespace {
std::unique_ptr<QFile> &traceFile() {
    static std::unique_ptr<QFile> file;
    return file;
}

struct ScreenHooks {
    bool putTraceOff = true;
    std::function<void(const QString &)> addRow;
};

ScreenHooks &screen() {
    static ScreenHooks hooks;
    return hooks;
}

void writeLine(const QString &text) {
    auto &file = traceFile();
    if (!file) return;
    const QByteArray line = text.toUtf8() + '\n';
    // Every line reaches the disk at once: the log must survive a crash. A log that cannot
    // be written (disk full, folder gone) is dropped rather than retried on every line.
    if (file->write(line) != line.size() || !file->flush()) file.reset();
}

} // namespace

bool openTraceFile() {
    if (traceFile()) return true;
    const QDir folder(prefs::programFolder());
    if (!QFileInfo::exists(folder.filePath("trace.on"))) return false;
    auto file = std::make_unique<QFile>(folder.filePath("trace.out"));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    traceFile() = std::move(file);
    writeLine("OPENING TRACE FILE on " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    return isOpen();
}

void closeTraceFile() { traceFile().reset(); }

bool isOpen() { return traceFile() != nullptr; }

void put(const QString &text) {
    writeLine(text);
    const auto &hooks = screen();
    if (!hooks.putTraceOff && hooks.addRow) hooks.addRow(text);
}

void put(int step) { put("<<<< STEP --- " + QString::number(step) + " >>"); }

void setPUTTRACEOFF(bool off) { screen().putTraceOff = off; }
bool PUTTRACEOFF() { return screen().putTraceOff; }
void setScreenList(std::function<void(const QString &)> addRow) { screen().addRow = std::move(addRow); }

} // namespace trace
