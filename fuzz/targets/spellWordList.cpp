// spellWordList.cpp — the pupil's own word list ("myWords.txt"). Every word read is one non-empty
// line that the checker then accepts; a word added is written with the others and every one of
// them reads back.
#include "scratchPreferences.h"

#include "spell/spellWords.h"

namespace fuzzTargets {

QString spellWordList(const uint8_t *data, size_t size) {
    if (scratchPreferences().isEmpty()) return {};
    spellWords::reset();
    const QString path = spellWords::listPath();
    if (path.isEmpty()) return {};
    if (!writeFile(path, bytesOf(data, size))) return {};
    const QStringList words = spellWords::mine();
    for (const QString &word : words) {
        if (word.trimmed().isEmpty() || word.contains(u'\n') || word.contains(u'\r'))
            return QStringLiteral("the word \"%1\" is not one line").arg(word.left(40));
        if (!spellWords::isMine(word)) return QStringLiteral("the word \"%1\" read is not accepted").arg(word.left(40));
    }
    const QString added = QStringLiteral("zuzevuvword");
    if (!spellWords::addMine(added)) return QStringLiteral("the list cannot be written again");
    spellWords::reset();
    const QStringList back = spellWords::mine();
    for (const QString &word : words + QStringList{added})
        if (!back.contains(word)) return QStringLiteral("\"%1\" is lost when a word is added").arg(word.left(40));
    return {};
}

} // namespace fuzzTargets
