// novelLayout.h — the generated novel laid out on a page as the text benchmarks lay it out, and
// keystrokes typed in the middle of it.
#pragma once
#include "novel.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double novelPageWidth = 420;

// The whole text laid out at once: a very long text read from a file otherwise lays out its first
// paragraphs only and the others when they are shown or in spare time.
inline void layOutWhole(textPresenter &t) {
    t.recalcAfter(true);
    t.layOutSome([] { return true; });
}

std::shared_ptr<textPresenter> laidOutNovel(int words) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(novel(words));
    auto chap = std::make_shared<paragStyle>();
    chap->name = "chapitre";
    for (auto &p : t->chops)
        if (p->xtractData().startsWith("# ")) p->pStyle = chap;
    t->setWrapAndWidth(novelPageWidth, true);
    return t;
}

// Forgets every width a run keeps, as in a text just read.
inline void forgetWidths(textPresenter &t) {
    for (auto &p : t.chops)
        for (auto &run : p->tString)
            run->touch();
}

// One keystroke in the middle of an ordinary paragraph in the middle of the text: the character
// goes in, its paragraph is laid out again and the caret placed; then a backspace takes it out the
// same way. `afterEach` runs after each of the two edits, with the edited paragraph's index.
template <typename After>
void keystrokesInTheMiddle(benchmark::State &state, textPresenter &t, After afterEach) {
    int middle = int(t.chops.size()) / 2;
    while (t.chops[size_t(middle)]->length() > 400)
        ++middle;
    const int at = t.chopStart(middle) + t.chops[size_t(middle)]->length() / 2;
    textLocator caret;
    for (auto _ : state) {
        t.paste(at, 0, "x", nullptr);
        t.char2Loc(at + 1, caret);
        afterEach(middle);
        t.clear(at, 1);
        t.char2Loc(at, caret);
        afterEach(middle);
        benchmark::DoNotOptimize(caret.y);
    }
}

} // namespace
