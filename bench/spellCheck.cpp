// spellCheck.cpp — spell-checking a 100,000-word text with a pupil's vocabulary (thousands of
// distinct words, one in forty misspelled) with the English dictionary: the dictionary's load alone;
// the whole text from scratch (a checker just loaded, so every word goes to the dictionary once,
// the load not timed); again with the words already known; and one edit of the text alone (a
// character typed and deleted, its paragraph laid out again and the caret placed) with the check of
// its paragraph, against the same edit without spell-checking.
#include "spell/spellChecker.h"
#include "spell/spellMarks.h"
#include "support/novelLayout.h"
#include "support/prose.h"
#include "text/paragObj.h"

namespace {

constexpr int proseWordCount = 100000;
const std::function<bool()> noEnd = [] { return true; };

std::shared_ptr<textPresenter> laidOutProse(benchmark::State &state) {
    int distinct = 0, misspelled = 0;
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(prose(proseWordCount, &distinct, &misspelled));
    t->setWrapAndWidth(novelPageWidth, true);
    state.counters["distinctWords"] = distinct;
    state.counters["wordsMisspelledOnPurpose"] = misspelled;
    return t;
}

int marksIn(const textPresenter &t, spellMarks &marks) {
    int n = 0;
    for (const auto &p : t.chops)
        n += int(marks.marksOf(*p).size());
    return n;
}

void BM_SpellDictionaryLoad_English(benchmark::State &state) {
    for (auto _ : state) {
        spellChecker checker(0);
        if (!checker.hasDictionary()) return state.SkipWithError("no English dictionary");
        benchmark::DoNotOptimize(checker.language());
    }
}
BENCHMARK(BM_SpellDictionaryLoad_English)->Unit(benchmark::kMillisecond);

void BM_SpellCheck_Prose_FromScratch_LoadNotTimed(benchmark::State &state) {
    auto t = laidOutProse(state);
    int misspelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto marks = std::make_shared<spellMarks>(std::make_shared<spellChecker>(0));
        if (!marks->checker()->hasDictionary()) return state.SkipWithError("no English dictionary");
        state.ResumeTiming();
        marks->idleStep(*t, noEnd);
        state.PauseTiming();
        misspelled = marksIn(*t, *marks);
        marks.reset();
        state.ResumeTiming();
    }
    if (misspelled == 0) return state.SkipWithError("no word was found misspelled");
    state.counters["paragraphs"] = double(t->chops.size());
    state.counters["misspelled"] = misspelled;
}
BENCHMARK(BM_SpellCheck_Prose_FromScratch_LoadNotTimed)->Unit(benchmark::kMillisecond);

void BM_SpellCheck_Prose_WordsKnown(benchmark::State &state) {
    auto t = laidOutProse(state);
    const auto checker = std::make_shared<spellChecker>(0);
    if (!checker->hasDictionary()) return state.SkipWithError("no English dictionary");
    for (auto _ : state) {
        auto marks = std::make_shared<spellMarks>(checker);
        marks->idleStep(*t, noEnd);
        benchmark::DoNotOptimize(marks->wholeTextChecked());
    }
}
BENCHMARK(BM_SpellCheck_Prose_WordsKnown)->Unit(benchmark::kMillisecond);

void BM_EditAlone_Prose_WithoutSpelling(benchmark::State &state) {
    auto t = laidOutProse(state);
    keystrokesInTheMiddle(state, *t, [](int) {});
}
BENCHMARK(BM_EditAlone_Prose_WithoutSpelling)->Unit(benchmark::kMicrosecond);

// After each edit the edited paragraph asks for its marks, as drawing it does.
void BM_EditAlone_Prose_WithSpelling(benchmark::State &state) {
    auto t = laidOutProse(state);
    auto marks = spellMarks::attach(*t, 0);
    if (!marks->checker()->hasDictionary()) return state.SkipWithError("no English dictionary");
    marks->idleStep(*t, noEnd); // the whole text is known, as after the first idle moments
    const int before = marks->paragraphsChecked();
    keystrokesInTheMiddle(state, *t,
                          [&](int i) { benchmark::DoNotOptimize(marks->marksOf(*t->chops[size_t(i)])); });
    state.counters["checksPerKeystroke"] =
        double(marks->paragraphsChecked() - before) / double(state.iterations());
}
BENCHMARK(BM_EditAlone_Prose_WithSpelling)->Unit(benchmark::kMicrosecond);

} // namespace
