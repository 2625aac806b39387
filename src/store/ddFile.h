// ddFile.h — links a store to its file on disk and moves it in and out in one pass.
#pragma once
#include "store/BinaryFile.h"
#include "store/ddDepot.h"

class ddFile {
public:
    explicit ddFile(ddDepotPtr depot = nullptr); // a new empty store when none is given

    BinaryFile binfile;
    ddDepotPtr depot;
    QString folderFile; // the linked file's path; empty when none is linked
    QString fileType = QStringLiteral("application/ddFile");
    QString fileExt = QStringLiteral(".dd");

    // Links the file at path; empty arguments keep the current type and extension. True when the
    // file exists.
    bool linkDirect(const QString &path, const QString &type = {}, const QString &ext = {});
    // Asks the user for a file (open or save dialog of the dialog service) and links it; false when
    // the user chose none.
    [[nodiscard]] bool openAs();
    [[nodiscard]] bool saveAs(const QString &defaultName);

    // Reads the whole store from the linked file (the store is emptied first). A missing file is
    // NotFound, without any alert; a file that cannot be opened has had the read-error alert.
    ddReadReport read();
    // Writes the whole store: answers the number of write operations, 0 when nothing was saved
    // (the old file is then untouched and the write-error alert was shown).
    [[nodiscard]] int write();
    void cleanUp();
};
