// Looking texts up in the localised dictionary: every label, hint and message goes through MU.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "base/globWksp.h"

namespace {

QStringList sampleKeys(bool otherCase) {
    QStringList keys;
    // Uses every key of the compiled table, upper-cased when otherCase is set, so lookups in the
    // other letter case can be timed against the table's own spelling.
    for (const auto &row : globWksp::compiledTableRows(nullptr))
        keys << (otherCase ? row.key.toUpper() : row.key);
    return keys;
}

void lookUp(benchmark::State &state, bool otherCase) {
    globWksp::initGlobWkspTranslationDictionary();
    const QStringList keys = sampleKeys(otherCase);
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(globWksp::MU(keys.at(i), 1));
        // Wraps back to the first key after the last, so every key is looked up in turn.
        if (++i == keys.size()) i = 0;
    }
}

void BM_MU_asSpelledInTheTable(benchmark::State &state) { lookUp(state, false); }
void BM_MU_otherLetterCase(benchmark::State &state) { lookUp(state, true); }
void BM_MU_missingKey(benchmark::State &state) {
    globWksp::initGlobWkspTranslationDictionary();
    // A key absent from the table, to time a lookup that finds nothing.
    const QString key = "no such key anywhere";
    for (auto _ : state)
        benchmark::DoNotOptimize(globWksp::MU(key, 0));
}
void BM_getTagDictionary_lastLabel(benchmark::State &state) {
    globWksp::initGlobWkspTranslationDictionary();
    // The text is looked up once outside the loop; the loop times only the way back from text to
    // tag.
    const QString text = globWksp::MU("delElas2", 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(globWksp::getTagDictionary(text, 0));
}
void BM_buildDictionary(benchmark::State &state) {
    // Each iteration rebuilds the whole dictionary from scratch.
    for (auto _ : state)
        benchmark::DoNotOptimize(globWksp::initGlobWkspTranslationDictionary());
}

BENCHMARK(BM_MU_asSpelledInTheTable);
BENCHMARK(BM_MU_otherLetterCase);
BENCHMARK(BM_MU_missingKey);
BENCHMARK(BM_getTagDictionary_lastLabel);
BENCHMARK(BM_buildDictionary);

} // namespace
