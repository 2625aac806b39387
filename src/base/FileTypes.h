// FileTypes.h — the file types the program knows: each type name with its file name extensions
// and its Macintosh type code. Every type test, open dialog filter and file creation by type
// goes through this table.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace FileTypes {

struct FileType {
    QString name;           // "document/pim"
    QStringList extensions; // with their dots, lower case: ".pim"
    QString typeCode;       // Macintosh four-character code (kept for the record; no use on this platform)
    QString creatorCode;    // only "special/any" has one
};

// The type names, in registration order.
inline const QString pText = QStringLiteral("text");
inline const QString pApplication_ddFile = QStringLiteral("application/ddFile");
inline const QString pApplication_zunFile = QStringLiteral("application/zunFile");
inline const QString pApplication_zunPref = QStringLiteral("application/zunPref");
inline const QString pDocument_Pim = QStringLiteral("document/pim");
inline const QString pImageGif = QStringLiteral("image/gif");
inline const QString pImageJpeg = QStringLiteral("image/jpeg");
inline const QString pImagePict = QStringLiteral("image/pict");
inline const QString pImageXBmp = QStringLiteral("image/x-bmp");
inline const QString pImageTiff = QStringLiteral("image/tiff");
inline const QString pSpecialAny = QStringLiteral("special/any");
inline const QString pU8 = QStringLiteral("u8");
inline const QString pImagePng = QStringLiteral("image/png");
inline const QString pHtml = QStringLiteral("text/html");
inline const QString pEpub = QStringLiteral("application/epub+zip");

// Every row, in registration order.
const std::vector<FileType> &all();
// The row of that type name (compared without regard to case), or nullptr.
const FileType *byName(const QString &name);
// The type name of a file from its name's extension (without regard to case); empty when no
// row claims the extension.
QString typeOf(const QString &filePath);
// An open or save dialog filter for those types, one entry per type ("PNG picture (*.png)": the
// text of "ft " + the type name in the interface language as label, else the type name), preceded,
// when there are several, by an entry for all of them together ("ft all"), which the dialog then
// offers first. "special/any" gives "*".
QString dialogFilter(const QStringList &typeNames);
QString label(const QString &typeName);
// The first extension of the type ("" when it has none), for naming a file to create.
QString defaultExtension(const QString &typeName);

} // namespace FileTypes
