// zunFile.h — the file of a document (".pim") or of a preferences store (".vPref").
#pragma once
#include "store/ddFile.h"

#include <memory>

namespace zun {
// The document extension and file type set at start-up (".pim", "document/pim"); ".dd" and
// "application/ddFile" while they are not set.
QString docFileExtension();
QString docFileType();
void setDocumentFileExtension(const QString &ext);
void setDocumentFileType(const QString &type);
} // namespace zun

class zunFile {
public:
    static const QString prefExtension; // ".vPref"
    static const QString prefFileType;  // "application/zunPref"

    std::unique_ptr<ddFile> ddf;
    QString vf; // the file's path; empty when none
    qint32 savedMrk = 0;
    QString docName;
    QString completeName;
    bool isPref = false;

    // name + the document extension in the program folder.
    [[nodiscard]] bool open(const QString &name, ddDepotPtr depot);
    // A chosen document file; false for an empty path.
    [[nodiscard]] bool openFile(const QString &path, ddDepotPtr depot);
    // name + ".vPref" in the program folder.
    [[nodiscard]] bool openPref(const QString &name, ddDepotPtr depot);
    QString withExtension(const QString &name) const { return name + zun::docFileExtension(); }
    bool exists() const;
    // NotFound when the file does not exist.
    ddReadReport read();
    ddWriteReport write(); // NotLinked when no file is linked; see ddFile::write
    void close();
    ddDepotPtr depot() const { return ddf ? ddf->depot : nullptr; }

private:
    bool link(const QString &path, ddDepotPtr depot, const QString &type, const QString &ext);
};
