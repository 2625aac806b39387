// fileAlerts.cpp — the file-error alerts, in the interface language.
#include "base/fileAlerts.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/systemErrors.h"
#include "base/trace.h"

#include <QFileDevice>
#include <QFileInfo>

namespace fileAlerts {
namespace {
enum class Direction { Read, Write };

// The text has four parts in order: the title text, the file name and "]"; a blank line; the
// reason label with the detail in parentheses; the advice. Language 1 selects French, 0 the other
// language.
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
               int lastErrorCode, const QString &reason = {}, bool diskFull = false) {
    // An empty detail shows the error code in decimal; a QFileDevice::OpenError shows as "(5)".
    const QString shown = detail.isEmpty() ? QString::number(lastErrorCode) : detail;
    QString text = errorText(direction, filePath, french, shown);
    // A disk-full write keeps only the title line and puts the fileDiskFull text after it. The
    // reason string is only tested here, never shown.
    if (direction == Direction::Write &&
        (diskFull || systemErrors::isDiskFull(detail) || systemErrors::isDiskFull(reason)))
        text = text.section('\n', 0, 0) + "\n\n" + globWksp::MU("fileDiskFull", french ? 1 : 0);
    // The trace records only the title line and the shown detail, not the advice.
    trace::put("FILE ERROR: " + text.section('\n', 0, 0) + " (" + shown + ")");
    dialogs::service().alert(DialogService::Icon::Stop, globWksp::theApplicationName, text);
}
} // namespace

void readError(const QString &filePath, bool french, const QString &detail, int lastErrorCode) {
    showError(Direction::Read, filePath, french, detail, lastErrorCode);
}
void writeError(const QString &filePath, bool french, const QString &detail, int lastErrorCode) {
    showError(Direction::Write, filePath, french, detail, lastErrorCode);
}
void readError(const QFileDevice &file, bool french, const QString &detail) {
    // When the caller gives no detail, the device's error enum cast to int becomes the shown code.
    showError(Direction::Read, file.fileName(), french, detail, int(file.error()));
}
void writeError(const QFileDevice &file, bool french, const QString &detail) {
    showError(Direction::Write, file.fileName(), french, detail, int(file.error()), file.errorString());
}

void diskFull(const QString &filePath, bool french) {
    // "ENOSPC" is the shown detail, and the diskFull flag forces the disk-full text whatever
    // isDiskFull answers.
    showError(Direction::Write, filePath, french, QStringLiteral("ENOSPC"), 0, {}, true);
}

} // namespace fileAlerts
