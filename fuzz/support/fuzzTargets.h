// fuzzTargets.h — the fuzz targets as plain functions. Each takes one input (a file's bytes, a
// server's answer, a socket request, ...) through one reader of outside input and checks what must
// hold afterwards, not only that nothing crashed. The libFuzzer programs (fuzzMain.cpp) and the
// replay of the committed corpora in the normal test suite call the same functions.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzTargets {

// What one input broke, in one line; empty when everything that must hold held.
using check = QString (*)(const uint8_t *data, size_t size);

struct target {
    const char *name; // also the corpus folder's name under fuzz/corpus/
    check run;
};

// Every target, in the order `pim.sh fuzz` runs them.
const std::vector<target> &all();

QString storeReader(const uint8_t *data, size_t size);
QString document(const uint8_t *data, size_t size);
QString storedText(const uint8_t *data, size_t size);
QString bookletSettings(const uint8_t *data, size_t size);
QString ideaBank(const uint8_t *data, size_t size);
QString textTable(const uint8_t *data, size_t size);
QString helpMarkup(const uint8_t *data, size_t size);
QString linkingWords(const uint8_t *data, size_t size);
QString recentList(const uint8_t *data, size_t size);
QString preferences(const uint8_t *data, size_t size);
QString pageSetup(const uint8_t *data, size_t size);
QString spellWordList(const uint8_t *data, size_t size);
QString recoveryNote(const uint8_t *data, size_t size);
QString updateAnswer(const uint8_t *data, size_t size);
QString instanceRequest(const uint8_t *data, size_t size);
QString paste(const uint8_t *data, size_t size);
QString readAloudText(const uint8_t *data, size_t size);
QString readingComfort(const uint8_t *data, size_t size);
QString schoolSettings(const uint8_t *data, size_t size);

// ---- Shared by the targets ----
inline QByteArray bytesOf(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}
// A private folder for the files a target writes, the same for the whole run.
QString scratchFolder();
// Writes bytes to name in the scratch folder, replacing what was there; answers the file's path
// (empty when it could not be written).
QString writeScratch(const QString &name, const QByteArray &bytes);
// Writes bytes to path, replacing what was there; false when it could not be written.
bool writeFile(const QString &path, const QByteArray &bytes);
// The bytes of a file; empty when it cannot be read.
QByteArray readWhole(const QString &path);

} // namespace fuzzTargets
