// FileTypes.cpp — the file-type table.
#include "base/FileTypes.h"

#include <QFileInfo>

#include "base/globWksp.h"

namespace FileTypes {
namespace {
// Extensions are split at ';', so ".tif;.tiff" gives two entries. An empty string gives an empty
// list rather than a list holding one empty entry.
FileType row(const QString &name, const QString &extensions, const QString &typeCode,
             const QString &creator = {}) {
    return {name, extensions.isEmpty() ? QStringList() : extensions.split(u';'), typeCode, creator};
}
} // namespace

// Built once on first use. Order matters, because byName and typeOf both return the first match.
const std::vector<FileType> &all() {
    static const std::vector<FileType> table = {
        row(pText, ".txt", "TEXT"),
        row(pApplication_ddFile, ".dd", "ZUNb"),
        row(pApplication_zunFile, ".zun", "ZUNd"),
        row(pApplication_zunPref, ".vpref", "ZUNp"),
        row(pDocument_Pim, ".pim", "Pim1"),
        row(pImageGif, ".gif", "GIFf"),
        row(pImageJpeg, ".jfif;.jpe;.jpeg;.jpg", "JPEG"),
        row(pImagePict, ".pict;.pic;.pct", "????"),
        row(pImageXBmp, ".bmp", "????"),
        row(pImageTiff, ".jfx;.tif;.tiff", "TIFF"),
        row(pSpecialAny, "", "????", "????"),
        row(pU8, ".u8;.utf8", "utf8"),
        row(pImagePng, ".png", "PNGf"),
        row(pHtml, ".html;.htm", "HTML"),
        row(pEpub, ".epub", "EPUB"),
    };
    return table;
}

// Names are compared case-insensitively; null when no row matches.
const FileType *byName(const QString &name) {
    for (const FileType &type : all())
        if (type.name.compare(name, Qt::CaseInsensitive) == 0) return &type;
    return nullptr;
}

// Only the last dot counts, and the extension is lowercased, so "Photo.JPG" gives ".jpg" and the
// JPEG row's name. A name with no dot, or one starting with it like ".profile", gives an empty
// string. The row without extensions is never matched.
QString typeOf(const QString &filePath) {
    const QString fileName = QFileInfo(filePath).fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0) return {};
    const QString extension = fileName.mid(dot).toLower();
    for (const FileType &type : all())
        if (type.extensions.contains(extension)) return type.name;
    return {};
}

QString label(const QString &typeName) {
    const QString key = "ft " + typeName;
    const QString text = globWksp::MU(key);
    return text == key ? typeName : text; // a type without a text of its own shows its name
}

// Unknown names are skipped, and a type without extensions offers "*". With two or more entries,
// an extra first entry lists every pattern at once, as in "label (*.gif *.png);;label
// (*.gif);;label (*.png)". A single type gets no such entry.
QString dialogFilter(const QStringList &typeNames) {
    QStringList entries;
    QStringList allPatterns;
    for (const QString &name : typeNames) {
        const FileType *type = byName(name);
        if (!type) continue;
        QStringList patterns;
        for (const QString &extension : type->extensions)
            patterns << "*" + extension;
        if (patterns.isEmpty()) patterns << "*";
        entries << label(type->name) + " (" + patterns.join(u' ') + ")";
        allPatterns << patterns;
    }
    if (entries.size() > 1)
        entries.prepend(label(QStringLiteral("all")) + " (" + allPatterns.join(u' ') + ")");
    return entries.join(";;");
}

// The first listed extension, so ".jfif" for the JPEG row. Empty for an unknown type or one
// without extensions.
QString defaultExtension(const QString &typeName) {
    const FileType *type = byName(typeName);
    return type && !type->extensions.isEmpty() ? type->extensions.first() : QString();
}

} // namespace FileTypes
