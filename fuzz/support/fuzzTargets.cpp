// fuzzTargets.cpp — the table of targets and the scratch files they share.
#include "fuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace fuzzTargets {

// The table is built on the first call and kept for the whole run; each entry pairs a corpus name
// with the function that checks one input.
const std::vector<target> &all() {
    static const std::vector<target> targets{
        {"storeReader", storeReader},
        {"document", document},
        {"storedText", storedText},
        {"bookletSettings", bookletSettings},
        {"ideaBank", ideaBank},
        {"textTable", textTable},
        {"helpMarkup", helpMarkup},
        {"linkingWords", linkingWords},
        {"recentList", recentList},
        {"preferences", preferences},
        {"pageSetup", pageSetup},
        {"spellWordList", spellWordList},
        {"recoveryNote", recoveryNote},
        {"updateAnswer", updateAnswer},
        {"instanceRequest", instanceRequest},
        {"paste", paste},
        {"schoolSettings", schoolSettings},
        {"readAloudText", readAloudText},
        {"readingComfort", readingComfort},
    };
    return targets;
}

// The folder is made on the first call and kept until the program ends, so every target shares it;
// if it could not be made, every call answers empty.
QString scratchFolder() {
    static QTemporaryDir dir;
    return dir.isValid() ? dir.path() : QString();
}

QString writeScratch(const QString &name, const QByteArray &bytes) {
    const QString folder = scratchFolder();
    if (folder.isEmpty()) return {};
    const QString path = QDir(folder).filePath(name);
    return writeFile(path, bytes) ? path : QString();
}

// Truncate drops the tail of a longer earlier file; a write shorter than the bytes counts as a
// failure, while empty bytes succeed.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unreadable file and an empty one both give empty bytes, so a caller cannot tell them apart.
QByteArray readWhole(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzzTargets
