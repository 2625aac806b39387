// fuzzTargets.cpp — the table of targets and the scratch files they share.
#include "fuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace fuzzTargets {

const std::vector<target> &all() {
    static const std::vector<target> targets{
        {"storeReader", storeReader},
        {"document", document},
    };
    return targets;
}

QString scratchFolder() {
    static QTemporaryDir dir;
    return dir.isValid() ? dir.path() : QString();
}

QString writeScratch(const QString &name, const QByteArray &bytes) {
    const QString folder = scratchFolder();
    if (folder.isEmpty()) return {};
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return {};
    return path;
}

QByteArray readWhole(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzzTargets
