// picFile.cpp — lazily loaded picture files.
#include "store/picFile.h"

#include "store/fileUtilsStreams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

picFile::picFile(const QString &folder, const QString &name) : fItem(QDir(folder).filePath(name)) {
    tryAndFailed = !QFileInfo(fItem).isFile();
}

QImage picFile::picture() {
    if (tryAndFailed) return {};
    if (!cached.isNull()) return cached;
    QFile file(fItem);
    if (!QFileInfo(fItem).isFile() || !file.open(QIODevice::ReadOnly)) {
        tryAndFailed = true;
        return {};
    }
    // One opening: PNG files are decoded from their bytes, other formats by the platform's reader.
    if (file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        cached = fileUtils::strpng2picture(file.readAll(), false);
    } else {
        QImageReader reader(&file, QFileInfo(fItem).suffix().toLatin1());
        cached = reader.read();
    }
    if (cached.isNull()) tryAndFailed = true;
    return cached;
}

void picFile::tryAgain() {
    cached = QImage();
    tryAndFailed = false;
}
