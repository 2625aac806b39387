// trace.cpp — the developer trace log and the file-error alerts.
#include "base/trace.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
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

enum class Direction { Read, Write };
} // namespace

bool isDiskFull(const QString &reason);

namespace {

QString errorText(Direction direction, const QString &filePath, bool french, const QString &detail) {
    // The alert can come before start-up has built the dictionary (a console command, a test).
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    const int language = french ? 1 : 0;
    const bool read = direction == Direction::Read;
    const QString title = globWksp::MU(read ? "fileReadTitle" : "fileWriteTitle", language) +
                          QFileInfo(filePath).fileName() + "]";
    const QString advice = globWksp::MU(read ? "fileReadAdvice" : "fileWriteAdvice", language);
    return title + "\n\n" + globWksp::MU("fileErrorReason", language) + " (" + detail + ")\n" + advice;
}

void showError(Direction direction, const QString &filePath, bool french, const QString &detail,
               int lastErrorCode, const QString &reason = {}) {
    const QString shown = detail.isEmpty() ? QString::number(lastErrorCode) : detail;
    QString text = errorText(direction, filePath, french, shown);
    if (direction == Direction::Write && (isDiskFull(detail) || isDiskFull(reason)))
        text = text.section('\n', 0, 0) + "\n\n" + globWksp::MU("fileDiskFull", french ? 1 : 0);
    put("FILE ERROR: " + text.section('\n', 0, 0) + " (" + shown + ")");
    dialogs::service().alert(DialogService::Icon::Stop, globWksp::theApplicationName, text);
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

void msgReadError(const QString &filePath, bool french, const QString &detail, int lastErrorCode) {
    showError(Direction::Read, filePath, french, detail, lastErrorCode);
}
void msgWriteError(const QString &filePath, bool french, const QString &detail, int lastErrorCode) {
    showError(Direction::Write, filePath, french, detail, lastErrorCode);
}
void msgReadError(const QFileDevice &file, bool french, const QString &detail) {
    showError(Direction::Read, file.fileName(), french, detail, int(file.error()));
}
void msgWriteError(const QFileDevice &file, bool french, const QString &detail) {
    showError(Direction::Write, file.fileName(), french, detail, int(file.error()), file.errorString());
}

bool isDiskFull(const QString &reason) { return !reason.isEmpty() && reason == qt_error_string(ENOSPC); }

} // namespace trace
