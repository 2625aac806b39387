// picFile.h — a picture file loaded on first use and cached; a file that is missing or does not
// load is tried once and then skipped until tryAgain.
#pragma once
#include <QImage>
#include <QString>

class picFile {
public:
    picFile(const QString &folder, const QString &name);

    QString fItem;             // the file's path
    bool tryAndFailed = false; // true when the file is missing or did not load

    // The picture, or a null one. Loads it the first time (PNG files by their bytes, other formats
    // by the platform's reader).
    QImage picture();
    void tryAgain();

private:
    QImage cached;
};
