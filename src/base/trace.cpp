// trace.cpp — the developer trace log.
#include "base/trace.h"

#include "base/prefs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace trace {
namespace {
std::unique_ptr<QFile>& traceFile() {
    static std::unique_ptr<QFile> file;
    return file;
}

void writeLine(const QString& text) {
    auto& file = traceFile();
    if (!file) return;
    file->write(text.toUtf8());
    file->write("\n");
    file->flush(); // every line reaches the disk at once: the log must survive a crash
}
} // namespace

bool openTraceFile() {
    const QDir folder(prefs::programFolder());
    if (!QFileInfo::exists(folder.filePath("trace.on"))) return false;
    auto file = std::make_unique<QFile>(folder.filePath("trace.out"));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return false;
    traceFile() = std::move(file);
    writeLine("OPENING TRACE FILE on " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"));
    return true;
}

void closeTraceFile() { traceFile().reset(); }

bool isOpen() { return traceFile() != nullptr; }

void put(const QString& text) { writeLine(text); }

void put(int step) { writeLine("<<<< STEP --- " + QString::number(step) + " >>"); }

void pyt(int n, const QString& text) { writeLine("pyt(" + QString::number(n) + ") " + text); }

} // namespace trace
