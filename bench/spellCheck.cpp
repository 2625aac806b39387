// spellCheck.cpp — spell-checking the generated 100,000-word novel with the English dictionary:
// from scratch (a new checker, so every word goes to the dictionary once), again with the words
// already known, and one keystroke with the check of its paragraph against the same keystroke
// without spell-checking.
#include "spell/spellChecker.h"
#include "spell/spellMarks.h"
#include "support/novelLayout.h"
#include "text/paragObj.h"

namespace {

constexpr int novelWords = 100000;
const std::function<bool()> noEnd = [] { return true; };

void BM_SpellCheck_Novel_FromScratch(benchmark::State &state) {
    auto t = laidOutNovel(novelWords);
    int misspelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto marks = std::make_shared<spellMarks>(std::make_shared<spellChecker>(0));
        state.ResumeTiming();
        marks->idleStep(*t, noEnd);
        state.PauseTiming();
        misspelled = 0;
        for (const auto &p : t->chops)
            misspelled += int(marks->marksOf(*p).size());
        marks.reset();
        state.ResumeTiming();
    }
    state.counters["paragraphs"] = double(t->chops.size());
    state.counters["misspelled"] = misspelled;
}
BENCHMARK(BM_SpellCheck_Novel_FromScratch)->Unit(benchmark::kMillisecond);

void BM_SpellCheck_Novel_WordsKnown(benchmark::State &state) {
    auto t = laidOutNovel(novelWords);
    const auto checker = std::make_shared<spellChecker>(0);
    for (auto _ : state) {
        auto marks = std::make_shared<spellMarks>(checker);
        marks->idleStep(*t, noEnd);
        benchmark::DoNotOptimize(marks->wholeTextChecked());
    }
}
BENCHMARK(BM_SpellCheck_Novel_WordsKnown)->Unit(benchmark::kMillisecond);

void BM_Keystroke_Novel_WithoutSpelling(benchmark::State &state) {
    auto t = laidOutNovel(novelWords);
    keystrokesInTheMiddle(state, *t, [](int) {});
}
BENCHMARK(BM_Keystroke_Novel_WithoutSpelling)->Unit(benchmark::kMicrosecond);

// After each edit the edited paragraph asks for its marks, as drawing it does.
void BM_Keystroke_Novel_WithSpelling(benchmark::State &state) {
    auto t = laidOutNovel(novelWords);
    auto marks = spellMarks::attach(*t, 0);
    marks->idleStep(*t, noEnd); // the whole text is known, as after the first idle moments
    const int before = marks->paragraphsChecked();
    keystrokesInTheMiddle(state, *t,
                          [&](int i) { benchmark::DoNotOptimize(marks->marksOf(*t->chops[size_t(i)])); });
    state.counters["checksPerKeystroke"] =
        double(marks->paragraphsChecked() - before) / double(state.iterations());
}
BENCHMARK(BM_Keystroke_Novel_WithSpelling)->Unit(benchmark::kMicrosecond);

} // namespace
