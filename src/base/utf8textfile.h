// utf8textfile.h — a small text file held in memory as one string: the recent documents, the
// update switch, the random idea banks. Reads UTF-8 files (type "u8") and legacy text files
// (type "text"), writes UTF-8 with no byte-order mark and no length prefix.
#pragma once
#include <QString>
#include <QStringList>

class utf8textfile {
public:
    utf8textfile() = default;                       // links nothing
    explicit utf8textfile(const QString &filePath); // links to filePath

    QString file; // the linked file's path, or empty
    // The whole text. Whatever line ends a file used (CR, LF or CR LF), the text read holds a
    // carriage return (character 13) at each, as the rest of the program expects.
    QString data;

    // Reads the linked file by its type: "u8" files with readData, "text" files with
    // readFromTextFile; a missing file or another type leaves data as it was.
    [[nodiscard]] bool read(bool prefixed);
    // Reads the linked file as UTF-8. prefixed: the byte count is the file's first 4-byte
    // big-endian integer (never more than the bytes there). On failure the read-error alert is
    // shown and data keeps its value.
    [[nodiscard]] bool readData(bool prefixed);
    // Reads a legacy text file: UTF-8 when it carries a byte-order mark or is valid UTF-8 with
    // characters beyond ASCII, Mac Roman otherwise. Then links this object to the sibling
    // fileUtils::withoutExtension(name) + ".utf8", so a later write leaves the file that was read as it was.
    // An unreadable file gives the read-error alert with the detail "UTF8-101".
    [[nodiscard]] bool readFromTextFile(const QString &filePath);
    // The file of that name in the program folder, read as above when it exists.
    [[nodiscard]] bool readFromTextFileNamed(const QString &name);

    // Writes data as UTF-8 over the linked file, atomically: the old file stays whole unless
    // every byte was written; the file ends where the text ends. On failure the write-error
    // alert is shown. write() also stamps the Macintosh codes (nothing to do on this platform).
    [[nodiscard]] bool write();
    [[nodiscard]] bool writeData();

    bool exists() const; // a file is linked and exists
    void linkTo(const QString &filePath) { file = filePath; }

    // data cut at its line ends (the last line kept even when empty).
    QStringList lines() const;

    // Every CR LF and every LF becomes CR.
    static QString withCarriageReturns(const QString &text);
};
