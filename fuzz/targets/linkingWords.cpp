// linkingWords.cpp — a linking-words table read in both languages. There are always the twelve
// kinds, each with at most as many words as the picker's grid has cells, and no word is empty.
#include "fuzzTargets.h"

#include "workspace/linking/linkingWordsTable.h"

namespace fuzzTargets {

QString linkingWords(const uint8_t *data, size_t size) {
    const QString table = QString::fromUtf8(bytesOf(data, size));
    for (int language : {0, 1}) {
        int skipped = 0;
        const auto sections = linkingWords::parse(table, language, &skipped);
        if (int(sections.size()) != linkingWords::sectionCount)
            return QStringLiteral("language %1: %2 kinds of linking word").arg(language).arg(sections.size());
        if (skipped < 0) return QStringLiteral("a negative count of skipped rows");
        for (const auto &section : sections) {
            if (int(section.entries.size()) > linkingWords::maxWordsPerSection)
                return QStringLiteral("a kind holds %1 words").arg(section.entries.size());
            for (const auto &entry : section.entries)
                if (entry.word.trimmed().isEmpty()) return QStringLiteral("an empty linking word");
        }
    }
    return {};
}

} // namespace fuzzTargets
