// textLayout.cpp — the text engine on a whole novel: full layout against QTextLayout on the same
// paragraphs, apart and interleaved in one benchmark that gives their ratio; the edit of one
// keystroke alone (a character typed and deleted, its paragraph laid out again and the caret placed;
// nothing drawn) in a long and in a short text, beside the whole keystroke through the canvas (the
// key routed to the manuscript's editor, the edit, the redraw of the canvas); caret to the end and
// back, HTML export.
#include "support/novelLayout.h"
#include "support/novelProject.h"
#include "support/threadClock.h"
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
#include <ctime>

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

// QTextLayout on the same paragraphs, in the same font and at the same width; answers the height.
double qtLayoutHeight(const QStringList &parags) {
    const textStyle s;
    QFont f(s.tFont);
    f.setPixelSize(s.tSize);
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
    return height;
}

void BM_QTextLayout_Novel(benchmark::State &state) {
    const QStringList parags = novel(100000).split('\r');
    for (auto _ : state)
        benchmark::DoNotOptimize(qtLayoutHeight(parags));
}
BENCHMARK(BM_QTextLayout_Novel)->Unit(benchmark::kMillisecond);

// Both layouts of the novel in turn within each iteration, each timed in this thread's processor
// time, so that their ratio comes from one run on a shared machine: ours again over the widths its
// runs keep (as BM_FullLayout_Novel), ours with every width forgotten first (as a text just read),
// and QTextLayout's. Counters: each one's mean and ours / QTextLayout's for both of ours.
void BM_FullLayout_RatioToQTextLayout_Novel(benchmark::State &state) {
    auto t = laidOutNovel(100000);
    const QStringList parags = novel(100000).split('\r');
    double ours = 0, oursCold = 0, theirs = 0;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        t->recalcAfter(true);
        benchmark::DoNotOptimize(t->height);
        const double t1 = threadCpuMs();
        forgetWidths(*t);
        const double t2 = threadCpuMs();
        t->recalcAfter(true);
        benchmark::DoNotOptimize(t->height);
        const double t3 = threadCpuMs();
        benchmark::DoNotOptimize(qtLayoutHeight(parags));
        const double t4 = threadCpuMs();
        ours += t1 - t0;
        oursCold += t3 - t2;
        theirs += t4 - t3;
    }
    const double n = double(state.iterations());
    state.counters["oursMs"] = ours / n;
    state.counters["oursColdMs"] = oursCold / n;
    state.counters["qtMs"] = theirs / n;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["ratioCold"] = theirs > 0 ? oursCold / theirs : 0;
}
BENCHMARK(BM_FullLayout_RatioToQTextLayout_Novel)->Unit(benchmark::kMillisecond);

// The edit of one keystroke alone in the middle of the novel, or of a short text.
void editInTheMiddle(benchmark::State &state, int words) {
    auto t = laidOutNovel(words);
    keystrokesInTheMiddle(state, *t, [](int) {});
}
void BM_EditAlone_TypeAndDelete_Novel(benchmark::State &state) { editInTheMiddle(state, 100000); }
void BM_EditAlone_TypeAndDelete_Short(benchmark::State &state) { editInTheMiddle(state, 1000); }
BENCHMARK(BM_EditAlone_TypeAndDelete_Novel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditAlone_TypeAndDelete_Short)->Unit(benchmark::kMicrosecond);

// The whole keystroke: a character typed through the canvas into the novel's manuscript and drawn.
void BM_WholeKeystroke_ThroughTheCanvas_Novel(benchmark::State &state) {
    const QString path = projectPath(100000);
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    shownProject s;
    if (!openAndDraw(s, path)) return state.SkipWithError("the project did not open on its manuscript");
    auto &editor = *s.view->thePage->myEditor;
    uiEvent e(s.canvas);
    s.canvas->activateEditor(e, s.view->thePage->myEditor);
    editor.setCaret(storyLength(s) / 2);
    const int before = storyLength(s);
    for (auto _ : state) {
        s.canvas->KeyDown(QStringLiteral("x"));
        s.canvas->drawOwn();
    }
    if (storyLength(s) - before != int(state.iterations()))
        state.SkipWithError("the typed characters are not in the story");
}
BENCHMARK(BM_WholeKeystroke_ThroughTheCanvas_Novel)->Unit(benchmark::kMicrosecond);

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
