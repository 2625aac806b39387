// fileUtils.h — file and dialog helpers that many parts share: the standard questions, opening a
// PDF guide, screenshots, choosing a picture file, the printer dialogs.
#pragma once
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fileUtils {

// A document's or a file's name in the quotation marks of the interface's language.
QString quoted(const QString &name);
// A modal question with the caution icon. The action button reads actionCaption, or the text of
// "bOK" (" OK ") when that is empty; an empty cancel or alternate caption leaves that button out;
// the explanation shows only when not empty. Answers 1 for the action button, 2 for the
// alternate, 0 otherwise.
int queryDialog(const QString &message, const QString &explanation, const QString &actionCaption,
                const QString &cancelCaption, const QString &alternateCaption);
// The three standard questions. kind 1: the file was not found; otherwise it is not a document.
int queryDlogNotFound(const QString &filePath, int kind);
int queryDlogSave(const QString &name);   // 1 save, 2 don't save, 0 cancel
int queryDlogRevert(const QString &name); // 1 revert, 0 cancel

// Opens a PDF document with the system's viewer: the file of that name in the program folder,
// else in its "pdf" folder; otherwise the "docNotFound" message with the name in brackets.
// Answers whether a file was handed to the viewer.
bool openAcrobatPDF(const QString &name);
// The "pdf" folder beside the program ("PDF" is accepted too); empty when there is none.
QString folderPDF();
// prefs::PIMhasFolderPDF := the "pdf" folder exists, is a folder and holds at least one item.
void checkFolderPDF();

// Screenshots "Screen " + four-digit number + ".PNG" in the program folder. The counter holds the
// next number to try; it is 1 when the program starts.
enum class SnapShotResult { Saved, Copied, NoFreeName, NotWritten, NoPicture };
SnapShotResult takeSnapShot(const QImage &picture, bool toClipboard);
int snapshotCounter();
void setSnapshotCounter(int next);
QString snapshotName(int number); // "Screen 0007.PNG"

// Puts the canvas to sleep (true) and wakes it (false) around a modal dialog; may be empty.
using CanvasSleep = std::function<void(bool asleep)>;

// Lets the user choose a picture file (PICT, JPEG, GIF, TIFF or PNG) and reads it. Nothing
// chosen gives none; a file that cannot be decoded gives none and the read-error alert.
std::optional<QImage> GetPictureDiaBox(const CanvasSleep &sleep = {}, const QString &folder = {});

// What the print dialog answered: the printer, the copies asked for and the pages asked for
// (fromPage and toPage 1-based; both 0: every page).
struct PrintChoice {
    std::unique_ptr<QPrinter> printer;
    int copies = 1;
    int fromPage = 0, toPage = 0;
};
// The print dialog over a printer set up with the page setup; none when the user cancels.
// Copies are the program's business: the count asked for is handed back and the printer's own
// copy count is set to 1, so that the printer never multiplies what the program repeats.
std::optional<PrintChoice> printerOpenDiabox(const QPageLayout &setup, const CanvasSleep &sleep = {});
// The page-setup dialog; on confirmation setup takes the chosen layout and the answer is true.
bool printerPageSetupDiabox(QPageLayout &setup, const CanvasSleep &sleep = {});
// Writes a printer's page measures to the trace log, nine lines.
void dump(const QPrinter &printer);

// A file name made from a story title: line ends and tabs become blanks, path separators, reserved
// and control characters go, runs of blanks become one, leading dots and blanks at the ends go, and
// it is cut to maxLength characters; fallback when nothing is left.
QString safeFileName(const QString &title, const QString &fallback, int maxLength);

// The name without the part from its last "." on, when that dot stands after the first character.
QString withoutExtension(const QString &name);

void copyIntegerArray(std::vector<int> &destination, const std::vector<int> &source);

} // namespace fileUtils
