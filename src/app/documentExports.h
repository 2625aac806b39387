// documentExports.h — the File ▸ Export commands' frame: the proposed file name, the save dialog,
// the writing (reported as done only when the file was really written), the folder shown after.
#pragma once
#include <QImage>
#include <QString>
#include <functional>

namespace documentExports {

// The first 25 characters of a name, then the extension (".txt").
QString proposedName(const QString &name, const QString &extension);

// Atomic writes: true only when every byte reached the file.
bool writeTextFile(const QString &path, const QString &text);
bool writePNG(const QString &path, const QImage &picture);

// The export commands. Each asks where to write (a cancelled dialog changes nothing), writes, and
// on success traces name + " ---> OK" and opens the folder that holds the file; a file that could
// not be written plays the error sound and shows the write-error alert; a view with nothing to
// export says so (before asking, for text and pictures) and writes nothing. True only when the
// file was written.
bool exportText(const QString &viewName, const std::function<QString()> &text);
bool exportPicture(const QString &viewName, const std::function<QImage()> &picture);
bool exportHTML(const QString &storyTitle, const std::function<QString(const QString &path)> &page);
// The story's e-book: write makes the file at the place chosen and answers whether it did.
bool exportEbook(const QString &storyTitle, const std::function<bool(const QString &path)> &write);

} // namespace documentExports
