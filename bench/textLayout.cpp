// textLayout.cpp — the text engine on a whole novel: full layout against QTextLayout on the same
// paragraphs, one keystroke in a long and in a short text, caret to the end and back, HTML export.
#include "support/novelLayout.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include <QApplication>
#include <QFont>
#include <QRandomGenerator>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_FullLayout_Novel(benchmark::State &state) {
    auto t = laidOutNovel(100000);
    for (auto _ : state) {
        t->recalcAfter(true);
        benchmark::DoNotOptimize(t->height);
    }
    state.counters["paragraphs"] = double(t->chops.size());
}
BENCHMARK(BM_FullLayout_Novel)->Unit(benchmark::kMillisecond);

void BM_QTextLayout_Novel(benchmark::State &state) {
    const QStringList parags = novel(100000).split('\r');
    const textStyle s;
    QFont f(s.tFont);
    f.setPixelSize(s.tSize);
    for (auto _ : state) {
        double height = 0;
        for (const QString &p : parags) {
            QTextLayout layout(p, f);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(novelPageWidth);
                height += line.height();
            }
            layout.endLayout();
        }
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_QTextLayout_Novel)->Unit(benchmark::kMillisecond);

// One keystroke in the middle of the novel, or of a short text.
void typeInTheMiddle(benchmark::State &state, int words) {
    auto t = laidOutNovel(words);
    keystrokesInTheMiddle(state, *t, [](int) {});
}
void BM_Keystroke_Novel(benchmark::State &state) { typeInTheMiddle(state, 100000); }
void BM_Keystroke_Short(benchmark::State &state) { typeInTheMiddle(state, 1000); }
BENCHMARK(BM_Keystroke_Novel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_Short)->Unit(benchmark::kMicrosecond);

void BM_CaretToTheEndAndBack_Novel(benchmark::State &state) {
    auto t = laidOutNovel(100000);
    textLocator caret;
    for (auto _ : state) {
        t->char2Loc(t->length() + 1, caret);
        t->char2Loc(1, caret);
        benchmark::DoNotOptimize(caret.y);
    }
}
BENCHMARK(BM_CaretToTheEndAndBack_Novel)->Unit(benchmark::kMicrosecond);

void BM_HtmlExport_Novel(benchmark::State &state) {
    auto t = laidOutNovel(100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(t->exportAsHTML());
}
BENCHMARK(BM_HtmlExport_Novel)->Unit(benchmark::kMillisecond);

} // namespace
