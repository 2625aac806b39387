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

namespace {
bool isPngFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}
} // namespace

QImage picFile::picture() {
    if (tryAndFailed) return {};
    if (!cached.isNull()) return cached;
    if (!QFileInfo(fItem).isFile()) {
        tryAndFailed = true;
        return {};
    }
    if (isPngFile(fItem)) {
        cached = fileUtils::openAsPNG(fItem, false);
    } else {
        QImageReader reader(fItem);
        cached = reader.read();
    }
    if (cached.isNull()) tryAndFailed = true;
    return cached;
}

void picFile::tryAgain() {
    cached = QImage();
    tryAndFailed = false;
}
