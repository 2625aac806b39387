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

    // Reads the whole store from the linked file (the store is emptied first). A missing file is
    // NotFound; a file that cannot be opened or read is NotReadable, with the system's reason.
    ddReadReport read();
    // Writes the whole store over the linked file. Unless the report says Written, the old file is
    // untouched; the report says why, for the caller to tell.
    ddWriteReport write();
    void cleanUp();
};
