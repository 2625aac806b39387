// documentExports.cpp — exporting a view as text, picture or web page.
#include "app/documentExports.h"

#include "base/DialogService.h"
#include "base/FileTypes.h"
#include "base/fileAlerts.h"
#include "base/fileUtils.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "docframe/docTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace documentExports {
namespace {
// The longest prefix of a view name or story title that a proposed file name keeps; a 31-character
// name such as "My very long chapter title here" proposes "My very long chapter titl" plus the
// extension. It is also passed to safeFileName for story titles.
constexpr int nameLength = 25;

// Asks for the place; empty when cancelled.
QString askWhere(const QString &titleKey, const QString &proposed, const QString &filter) {
    // The dialog's title is traced before the dialog opens, so the trace shows which export was
    // asked for even when it is then cancelled.
    trace::put(docTexts::text(titleKey));
    const QString path = dialogs::service().saveFile(docTexts::text(titleKey),
                                                     QDir(prefs::dialogFolder()).filePath(proposed), filter);
    prefs::rememberDialogFolder(path);
    return path;
}

// A view that has nothing to export says so before any file name is asked for.
bool nothingToExport() {
    trace::put(QStringLiteral("export: nothing to export in this view"));
    dialogs::service().alert(DialogService::Icon::Note, docTexts::text("appName"),
                             docTexts::text("exportNothing"));
    // Answers false so that each export can return this call directly as its own result: nothing
    // was written.
    return false;
}

// Turns a write's outcome into the export's result, so every export reports success, sound and
// alert the same way.
bool finish(bool written, const QString &name, const QString &path) {
    if (!written) {
        trace::put(QStringLiteral("export not written: ") + path);
        dialogs::service().beep();
        // The sound alone would leave the user believing the file is there.
        fileAlerts::writeError(path, docTexts::interfaceLanguage() == 1, QStringLiteral("EXPORT"));
        return false;
    }
    trace::put(name + QStringLiteral(" ---> OK"));
    // absolutePath gives the folder that holds the file, not the file itself: "/home/u/Docs/a.txt"
    // opens "/home/u/Docs".
    dialogs::service().openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    return true;
}
} // namespace

QString proposedName(const QString &name, const QString &extension) {
    // left returns the whole name when it is shorter than 25 characters, and an empty name
    // proposes just the extension, e.g. ".txt".
    return name.left(nameLength) + extension;
}

bool writeTextFile(const QString &path, const QString &text) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = text.toUtf8();
    // A short write stops the && before commit, so the temporary file is dropped when the
    // QSaveFile goes out of scope and false is answered.
    return file.write(bytes) == bytes.size() && file.commit();
}

bool writePNG(const QString &path, const QImage &picture) {
    if (picture.isNull()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded into memory first, so an encoding failure answers false without the
    // file at path ever being opened.
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool exportText(const QString &viewName, const std::function<QString()> &text) {
    // An unset callback counts as an empty text and ends at the nothing-to-export note, before any
    // dialog.
    const QString content = text ? text() : QString();
    if (content.isEmpty()) return nothingToExport();
    const QString path = askWhere(QStringLiteral("exTxt"), proposedName(viewName, QStringLiteral(".txt")),
                                  FileTypes::dialogFilter({FileTypes::pText}));
    if (path.isEmpty()) return false;
    return finish(writeTextFile(path, content), viewName, path);
}

bool exportPicture(const QString &viewName, const std::function<QImage()> &picture) {
    const QImage image = picture ? picture() : QImage();
    if (image.isNull()) return nothingToExport();
    const QString path = askWhere(QStringLiteral("exPNG"), proposedName(viewName, QStringLiteral(".png")),
                                  FileTypes::dialogFilter({FileTypes::pImagePng}));
    if (path.isEmpty()) return false;
    return finish(writePNG(path, image), viewName, path);
}

namespace {
// Asks where to put a file named after the story (else "Manuscript"); empty when cancelled.
QString askWhereForStory(const QString &titleKey, const QString &storyTitle, const QString &extension,
                         const QString &type) {
    const QString fallback = docTexts::text("zon5"); // "Manuscript"
    return askWhere(titleKey, fileUtils::safeFileName(storyTitle, fallback, nameLength) + extension,
                    FileTypes::dialogFilter({type}));
}
} // namespace

bool exportHTML(const QString &storyTitle, const std::function<QString(const QString &path)> &page) {
    const QString path =
        askWhereForStory(QStringLiteral("exHtml"), storyTitle, QStringLiteral(".html"), FileTypes::pHtml);
    if (path.isEmpty()) return false;
    // The page's pictures are named after the place chosen, so the page is made only now.
    const QString content = page ? page(path) : QString();
    // Unlike text and pictures, an empty page is only found after the place was chosen, so the
    // note comes after the dialog here.
    if (content.isEmpty()) return nothingToExport();
    return finish(writeTextFile(path, content), storyTitle, path);
}

bool exportEbook(const QString &storyTitle, const std::function<bool(const QString &path)> &write) {
    const QString path =
        askWhereForStory(QStringLiteral("exEpub"), storyTitle, QStringLiteral(".epub"), FileTypes::pEpub);
    if (path.isEmpty()) return false;
    // An unset write callback counts as a failed write, so the error sound and alert follow.
    return finish(write && write(path), storyTitle, path);
}

} // namespace documentExports
