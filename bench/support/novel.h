// novel.h — the generated novel the text benchmarks share: always the same text.
#pragma once
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr double pageWidth = 420;

// About `words` words in paragraphs of 5 to 50 words, one in twenty of 200 words, a chapter
// title every hundred paragraphs. Always the same text.
QString novel(int words) {
    static const char *const vocabulary[] = {
        "the",     "little",    "dragon", "walked",     "slowly",  "towards",   "a",        "mysterious",
        "castle,", "where",     "nobody", "had",        "ever",    "returned.", "Suddenly", "well-known",
        "voices",  "whispered", "and",    "everything", "changed", "forever."};
    QRandomGenerator rng(42);
    QStringList parags;
    int done = 0;
    while (done < words) {
        if (parags.size() % 100 == 0) parags << "# Chapter " + QString::number(parags.size() / 100 + 1);
        const int n = parags.size() % 20 == 7 ? 200 : 5 + int(rng.bounded(46));
        QStringList w;
        for (int i = 0; i < n; ++i)
            w << vocabulary[rng.bounded(int(std::size(vocabulary)))];
        parags << w.join(' ');
        done += n;
    }
    return parags.join('\r');
}

std::shared_ptr<textPresenter> laidOutNovel(int words) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(novel(words));
    auto chap = std::make_shared<paragStyle>();
    chap->name = "chapitre";
    for (auto &p : t->chops)
        if (p->xtractData().startsWith("# ")) p->pStyle = chap;
    t->setWrapAndWidth(pageWidth, true);
    return t;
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
