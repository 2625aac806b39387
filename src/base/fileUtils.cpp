// fileUtils.cpp — shared file and dialog helpers.
#include "base/fileUtils.h"
#include "base/localPaper.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPrinter>
#include <QUrl>

#include "base/DialogService.h"
#include "base/FileTypes.h"
#include "base/fileAlerts.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"

namespace fileUtils {
namespace {

// Language 1 is French, matching the french flag that fileAlerts expects.
bool interfaceIsFrench() { return globWksp::theApplicationLanguage == 1; }

// A function-local static, starting at 1 and shared by every snapshot function.
int &counter() {
    static int next = 1;
    return next;
}

// Runs a dialog with the canvas asleep.
template <typename Dialog> auto withCanvasAsleep(const CanvasSleep &sleep, Dialog dialog) {
    // An empty sleep function skips both calls. The dialog's answer passes through unchanged.
    if (sleep) sleep(true);
    auto answer = dialog();
    if (sleep) sleep(false);
    return answer;
}

} // namespace

// The "quotedName" text must contain %1, or plain double quotes are used instead. With the
// fallback, owl becomes "owl".
QString quoted(const QString &name) {
    // The quotation marks of the interface's language, around a document's or a file's name.
    QString marks = globWksp::MU(QStringLiteral("quotedName"));
    if (!marks.contains(QLatin1String("%1"))) marks = QStringLiteral("\"%1\"");
    return marks.replace(QLatin1String("%1"), name);
}

int queryDialog(const QString &message, const QString &explanation, const QString &actionCaption,
                const QString &cancelCaption, const QString &alternateCaption) {
    const QString action = actionCaption.isEmpty() ? globWksp::MU("bOK") : actionCaption;
    const int answer = dialogs::service().question(DialogService::Icon::Caution, message, explanation, action,
                                                   cancelCaption, alternateCaption);
    if (answer == 1) return 1;
    // A 2 counts only when an alternate caption was given; any other answer becomes 0.
    if (answer == 2 && !alternateCaption.isEmpty()) return 2;
    return 0;
}

int queryDlogNotFound(const QString &filePath, int kind) {
    // kind 1 picks dlogNotFound, and any other kind picks dlogNotPIMDoc. The message is the quoted
    // file name followed by that text, and the explanation is the absolute path. With only an OK
    // button, the answer is 1 or 0.
    const QString text = globWksp::MU(kind == 1 ? "dlogNotFound" : "dlogNotPIMDoc");
    return queryDialog(quoted(QFileInfo(filePath).fileName()) + text, QFileInfo(filePath).absoluteFilePath(),
                       globWksp::MU("bOK"), {}, {});
}

int queryDlogSave(const QString &name) {
    return queryDialog(quoted(name) + globWksp::MU("MESSshouldSave"), globWksp::MU("closeDocNoSave"),
                       globWksp::MU("bSave"), globWksp::MU("bCancel"), globWksp::MU("bDontSave"));
}

int queryDlogRevert(const QString &name) {
    return queryDialog(quoted(name) + globWksp::MU("revert1"), {}, globWksp::MU("bRevert"),
                       globWksp::MU("bCancel"), {});
}

// Trace for "  ..My\tstory: part 1?  " with maxLength 20. The tab becomes a blank, and ':' and '?'
// are dropped. Simplifying gives "..My story part 1", and removing the dots gives "My story part
// 1".
QString safeFileName(const QString &title, const QString &fallback, int maxLength) {
    QString name;
    for (const QChar c : title) {
        if (c.isSpace()) {
            name += u' ';
        } else if (c.category() != QChar::Other_Control && !QStringLiteral("/\\:*?\"<>|").contains(c)) {
            name += c;
        }
    }
    name = name.simplified();
    // Once the dots are gone, a blank can lead, as in ". x"; the first trimmed removes it. Cutting
    // to maxLength can leave a trailing blank, which the second trimmed removes.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1); // no hidden files, no ".."
    name = name.trimmed().left(maxLength).trimmed();
    return name.isEmpty() ? fallback : name;
}

QString folderPDF() {
    const QDir program(prefs::programFolder());
    // The lower-case name is tried first; on a file system that ignores case, both names find the
    // same folder.
    for (const char *name : {"pdf", "PDF"}) {
        const QFileInfo folder(program.filePath(name));
        if (folder.isDir()) return folder.filePath();
    }
    return {};
}

bool openAcrobatPDF(const QString &name) {
    // The program folder is tried before the pdf folder. The first candidate that is a file
    // decides: if the viewer refuses it, no later candidate is tried.
    QStringList candidates{QDir(prefs::programFolder()).filePath(name)};
    if (const QString folder = folderPDF(); !folder.isEmpty()) candidates << QDir(folder).filePath(name);
    for (const QString &path : candidates) {
        if (!QFileInfo(path).isFile()) continue;
        if (dialogs::service().openUrl(QUrl::fromLocalFile(path))) return true;
        trace::put("openAcrobatPDF: the system could not open " + path);
        return false;
    }
    // This alert is reached only when no candidate exists as a file.
    dialogs::service().alert(DialogService::Icon::Stop, globWksp::theApplicationName,
                             globWksp::MU("docNotFound") + "\n[" + name + "]");
    return false;
}

void checkFolderPDF() {
    const QString folder = folderPDF();
    // Hidden and system entries count as content; only "." and ".." are excluded.
    prefs::PIMhasFolderPDF = !folder.isEmpty() && !QDir(folder)
                                                       .entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                                  QDir::Hidden | QDir::System)
                                                       .isEmpty();
}

// The number is zero-padded to four digits, so 7 gives "Screen 0007.PNG"; numbers above 9999
// simply get more digits.
QString snapshotName(int number) { return QString("Screen %1.PNG").arg(number, 4, 10, QChar(u'0')); }

int snapshotCounter() { return counter(); }

void setSnapshotCounter(int next) { counter() = next; }

SnapShotResult takeSnapShot(const QImage &picture, bool toClipboard) {
    if (picture.isNull()) {
        trace::put("takeSnapShot: no picture");
        dialogs::service().beep();
        return SnapShotResult::NoPicture;
    }
    const QDir program(prefs::programFolder());
    int number = counter();
    QString path = program.filePath(snapshotName(number));
    // Names are tried upward from the counter until one is unused or 999 is reached. For example,
    // with the counter at 5 and Screen 0005 and 0006 present, the path is Screen 0007 and the
    // counter becomes 8.
    while (QFileInfo::exists(path) && number < 999)
        path = program.filePath(snapshotName(++number));
    // The counter advances here, before the clipboard branch and before the write, so copies and
    // failed writes use up a number too.
    counter() = number + 1;
    // Reached when the last name tried is also taken. Once the counter is past 999, the loop no
    // longer runs, and only that single name is tried.
    if (QFileInfo::exists(path)) {
        dialogs::service().beep();
        return SnapShotResult::NoFreeName;
    }
    if (toClipboard) {
        // copy() gives the clipboard an image of its own, detached from the caller's.
        if (QGuiApplication::clipboard()) QGuiApplication::clipboard()->setImage(picture.copy());
        dialogs::service().alert(DialogService::Icon::Note, globWksp::theApplicationName,
                                 globWksp::MU("copyScreenShot"));
        return SnapShotResult::Copied;
    }
    QImageWriter writer(path, "PNG");
    if (!writer.write(picture)) {
        trace::put("takeSnapShot: " + writer.errorString());
        // The alert's detail is "SNAP-" followed by the writer's error enum value.
        fileAlerts::writeError(path, interfaceIsFrench(), "SNAP-" + QString::number(int(writer.error())));
        return SnapShotResult::NotWritten;
    }
    dialogs::service().alert(DialogService::Icon::Note, globWksp::theApplicationName,
                             globWksp::MU("saveScreenShot") + QFileInfo(path).fileName());
    return SnapShotResult::Saved;
}

std::optional<QImage> GetPictureDiaBox(const CanvasSleep &sleep, const QString &folder) {
    // Five types are listed, so dialogFilter also puts an entry for all of them first.
    const QString filter =
        FileTypes::dialogFilter({FileTypes::pImagePict, FileTypes::pImageJpeg, FileTypes::pImageGif,
                                 FileTypes::pImageTiff, FileTypes::pImagePng});
    const QString path = withCanvasAsleep(
        sleep, [&] { return dialogs::service().openFile(globWksp::MU("choosePicture"), folder, filter); });
    if (path.isEmpty()) return std::nullopt;
    QImageReader reader(path);
    // Auto-transform applies the file's stored orientation, so a rotated photo is read upright.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        trace::put("GetPictureDiaBox: " + path + ": " + reader.errorString());
        // The alert's detail is "PICT-" followed by the reader's error enum value.
        fileAlerts::readError(path, interfaceIsFrench(), "PICT-" + QString::number(int(reader.error())));
        return std::nullopt;
    }
    return picture;
}

std::optional<PrintChoice> printerOpenDiabox(const QPageLayout &setup, const CanvasSleep &sleep) {
    PrintChoice choice;
    choice.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter &printer = *choice.printer;
    // An invalid layout from the caller falls back to localPaper's starting layout.
    printer.setPageLayout(setup.isValid() ? setup : localPaper::startingLayout());
    // The copy count is set to 1 before the dialog. The count the user then asks for moves into
    // the choice, and the printer is set back to 1.
    printer.setCopyCount(1);
    const bool confirmed = withCanvasAsleep(sleep, [&] { return dialogs::service().printDialog(printer); });
    if (!confirmed) return std::nullopt;
    choice.copies = printer.copyCount();
    printer.setCopyCount(1);
    // Pages are copied only when the user chose a range; otherwise both stay 0, meaning every
    // page.
    if (printer.printRange() == QPrinter::PageRange) {
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
    }
    return choice;
}

bool printerPageSetupDiabox(QPageLayout &setup, const CanvasSleep &sleep) {
    // This temporary printer only carries the layout into and out of the dialog; setup is left
    // untouched on cancel.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(setup.isValid() ? setup : localPaper::startingLayout());
    const bool confirmed = withCanvasAsleep(sleep, [&] { return dialogs::service().pageSetup(printer); });
    if (confirmed) setup = printer.pageLayout();
    return confirmed;
}

void dump(const QPrinter &printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The page offsets are measured from the paper's corner in device pixels. The "Computed" lines
    // assume equal margins: paper 4960 wide with the page left at 118 gives 4724.
    const double pageLeft = page.left() - paper.left();
    const double pageTop = page.top() - paper.top();
    const auto n = [](double v) { return QString::number(v); };
    trace::put("  PageLeft =" + n(pageLeft));
    trace::put("  PageTop  =" + n(pageTop));
    trace::put("  PageHeight =" + n(page.height()));
    trace::put("  PageWidth  =" + n(page.width()));
    trace::put("  Height =" + n(paper.height()));
    trace::put("  Width  =" + n(paper.width()));
    trace::put("  Computed height =" + n(paper.height() - 2 * pageTop));
    trace::put("  Computed width  =" + n(paper.width() - 2 * pageLeft));
    trace::put("  RESOLUTION: " + n(printer.resolution()) + ", " + n(printer.resolution()));
}

QString withoutExtension(const QString &name) {
    // The dot must come after the first character. So ".profile" stays whole, "a.b.c" gives "a.b",
    // and "name" is unchanged.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

// The destination is replaced by a copy of the source, so it takes the source's size.
void copyIntegerArray(std::vector<int> &destination, const std::vector<int> &source) { destination = source; }

} // namespace fileUtils
