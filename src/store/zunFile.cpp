// zunFile.cpp — document and preferences files.
#include "store/zunFile.h"

#include "base/fileUtils.h"
#include "base/prefs.h"

#include <QDir>
#include <QFileInfo>

namespace zun {
namespace {
// Empty until set at start-up; while empty, the getters below answer the defaults.
QString documentFileExtension;
QString documentFileType;
} // namespace
QString docFileExtension() {
    // With nothing set this gives ".dd"; after setDocumentFileExtension(".pim") it gives ".pim",
    // and setting an empty string brings the default back.
    return documentFileExtension.isEmpty() ? QStringLiteral(".dd") : documentFileExtension;
}
QString docFileType() {
    return documentFileType.isEmpty() ? QStringLiteral("application/ddFile") : documentFileType;
}
void setDocumentFileExtension(const QString &ext) { documentFileExtension = ext; }
void setDocumentFileType(const QString &type) { documentFileType = type; }
} // namespace zun

const QString zunFile::prefExtension = QStringLiteral(".vPref");
const QString zunFile::prefFileType = QStringLiteral("application/zunPref");

bool zunFile::link(const QString &path, ddDepotPtr depot, const QString &type, const QString &ext) {
    // Each link makes a new ddFile over the depot and replaces any earlier one; vf and
    // completeName follow the new path.
    ddf = std::make_unique<ddFile>(std::move(depot));
    ddf->linkDirect(path, type, ext);
    vf = path;
    completeName = QFileInfo(path).fileName();
    return true;
}

bool zunFile::open(const QString &name, ddDepotPtr depot) {
    docName = name;
    // For example "notes" becomes "notes.dd" in the program folder while no extension is set.
    const QString path = QDir(prefs::programFolder()).filePath(withExtension(name));
    return link(path, std::move(depot), zun::docFileType(), zun::docFileExtension());
}

bool zunFile::openFile(const QString &path, ddDepotPtr depot) {
    if (path.isEmpty()) return false;
    // docName is the file name without its extension, the same form that open() takes.
    docName = fileUtils::withoutExtension(QFileInfo(path).fileName());
    return link(path, std::move(depot), zun::docFileType(), zun::docFileExtension());
}

bool zunFile::openPref(const QString &name, ddDepotPtr depot) {
    isPref = true;
    docName = name;
    const QString path = QDir(prefs::programFolder()).filePath(name + prefExtension);
    return link(path, std::move(depot), prefFileType, prefExtension);
}

// An empty vf means nothing is linked, so this answers false without asking the file system.
bool zunFile::exists() const { return !vf.isEmpty() && QFileInfo::exists(vf); }

ddReadReport zunFile::read() {
    // Neither linked nor on disk: NotFound with the path, without reaching ddFile::read.
    if (!ddf || !exists()) return {ddReadStatus::NotFound, vf};
    return ddf->read();
}

ddWriteReport zunFile::write() {
    // Macintosh type and creator codes ("Pim1", "Qvo2") have no counterpart here.
    return ddf ? ddf->write() : ddWriteReport(ddWriteStatus::NotLinked);
}

void zunFile::close() {
    // Does nothing when no file is linked; ddf itself stays, so depot() still answers afterwards.
    if (ddf) ddf->cleanUp();
}
