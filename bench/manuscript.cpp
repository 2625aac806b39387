// manuscript.cpp — a project whose manuscript holds the generated novel (1,000, 100,000 and
// 1,000,000 words), saved with the manuscript on screen: opening it up to the first draw of the
// manuscript on a 1280 × 800 canvas (its close not timed), beside the full layout of the same text
// alone (the opening lays out what it shows, and spare time the rest, counted apart); then one
// character typed through the canvas up to its redraw, each benchmark checking that what it typed
// is in the story.
#include "support/novelLayout.h"
#include "support/novelProject.h"
#include "support/threadClock.h"

#include "spell/spellMarks.h"

#include <benchmark/benchmark.h>

namespace {

void sizes(benchmark::internal::Benchmark *b) { b->Arg(1000)->Arg(100000)->Arg(1000000); }

void BM_OpenManuscript_FirstDraw(benchmark::State &state) {
    const QString path = projectPath(int(state.range(0)));
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    for (auto _ : state) {
        auto s = std::make_unique<shownProject>();
        if (!openAndDraw(*s, path)) return state.SkipWithError("the project did not open on its manuscript");
        benchmark::DoNotOptimize(s->view->bounds);
        state.PauseTiming();
        s.reset(); // the close is not part of the opening
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenManuscript_FirstDraw)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Opening and its yardstick in one run: each iteration opens the project up to the first draw of its
// manuscript, lays out what spare time would lay out next, then lays out the text it opened again
// whole with every kept width forgotten, as a text just read; all in this thread's processor time.
// Counters: each one's mean and the ratio of the opening to the layout.
void BM_OpenManuscript_AgainstItsLayoutAlone(benchmark::State &state) {
    const QString path = projectPath(int(state.range(0)));
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    double opening = 0, spare = 0, layout = 0;
    for (auto _ : state) {
        auto s = std::make_unique<shownProject>();
        const double t0 = threadCpuMs();
        if (!openAndDraw(*s, path)) return state.SkipWithError("the project did not open on its manuscript");
        const double t1 = threadCpuMs();
        auto &text = *s->view->thePage->myEditor->src;
        text.layOutSome([] { return true; }); // what spare time lays out after the first draw
        const double t1b = threadCpuMs();
        forgetWidths(text);
        const double t2 = threadCpuMs();
        layOutWhole(text);
        benchmark::DoNotOptimize(text.height);
        const double t3 = threadCpuMs();
        opening += t1 - t0;
        spare += t1b - t1;
        layout += t3 - t2;
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["openMs"] = opening / n;
    state.counters["layoutMs"] = layout / n;
    state.counters["thenSpareTimeMs"] = spare / n;
    state.counters["ratio"] = layout > 0 ? opening / layout : 0;
}
BENCHMARK(BM_OpenManuscript_AgainstItsLayoutAlone)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_FullLayout_ManuscriptText(benchmark::State &state) {
    prepareProjects();
    wkspPage page;
    fillWithNovel(page, int(state.range(0)));
    auto &text = *page.myEditor->src;
    for (auto _ : state) {
        layOutWhole(text);
        benchmark::DoNotOptimize(text.height);
    }
    state.counters["paragraphs"] = double(text.chops.size());
}
BENCHMARK(BM_FullLayout_ManuscriptText)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Types x in the middle of the story through the canvas, each key drawn; fails when the story did
// not grow by one character a key.
void typeThroughTheCanvas(benchmark::State &state, shownProject &s) {
    auto &editor = *s.view->thePage->myEditor;
    uiEvent e(s.canvas);
    s.canvas->activateEditor(e, s.view->thePage->myEditor);
    const int at = storyLength(s) / 2;
    editor.setCaret(at);
    s.canvas->forceRedraw = true;
    s.canvas->drawOwn();
    const int before = storyLength(s);
    const int redrawsBefore = s.canvas->countOfRedraws;
    for (auto _ : state) {
        s.canvas->KeyDown(QStringLiteral("x"));
        s.canvas->drawOwn();
    }
    // The novel has no x of its own: every x in the story was typed here.
    const int typed = storyLength(s) - before;
    if (typed != int(state.iterations()) || editor.src->xtractData().count(QChar('x')) != typed)
        return state.SkipWithError("the typed characters are not in the story");
    if (s.canvas->countOfRedraws - redrawsBefore != int(state.iterations()))
        return state.SkipWithError("a keystroke was not drawn");
}

// One character typed through the canvas up to its redraw, with 300 elastickers spread through the
// story and 50 notes beside it, against none: what the marks add to a keystroke (their anchors move,
// the edit keeps where they stood, the tabs and the label column are drawn again).
void typeWithMarks(benchmark::State &state, int words, int elastickers, int notes) {
    const QString path = projectPath(words);
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    shownProject s;
    if (!openAndDraw(s, path)) return state.SkipWithError("the project did not open on its manuscript");
    uiEvent e(s.canvas);
    const int length = storyLength(s);
    for (int i = 0; i < elastickers; ++i)
        s.view->placeElastickerAt(e, 1 + int((double(i) + 0.5) * length / elastickers));
    for (int i = 0; i < notes; ++i)
        s.view->placeNewNoteThere(e, 400, 200.0 * i);
    typeThroughTheCanvas(state, s);
    state.counters["elastickers"] = double(s.view->elasLIST.size());
    state.counters["notes"] = double(s.view->noteList.size());
}
void BM_TypeOneCharacter_Manuscript_NoMarks(benchmark::State &state) {
    typeWithMarks(state, int(state.range(0)), 0, 0);
}
void BM_TypeOneCharacter_Manuscript_300Elastickers50Notes(benchmark::State &state) {
    typeWithMarks(state, int(state.range(0)), 300, 50);
}
BENCHMARK(BM_TypeOneCharacter_Manuscript_NoMarks)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneCharacter_Manuscript_300Elastickers50Notes)->Apply(sizes)->Unit(benchmark::kMicrosecond);

// One character typed through the canvas up to its redraw; with spelling, the story's text is
// checked in its language (English) as the program does it (the whole text known first, as after a
// few idle moments), so that the difference is what spelling adds to a keystroke.
void BM_TypeOneCharacter_Manuscript_WithSpelling(benchmark::State &state) {
    const QString path = projectPath(int(state.range(0)));
    if (path.isEmpty()) return state.SkipWithError("the project could not be made");
    shownProject s;
    if (!openAndDraw(s, path)) return state.SkipWithError("the project did not open on its manuscript");
    auto &text = *s.view->thePage->myEditor->src;
    const auto marks = spellMarks::attach(text, 0);
    if (!marks->checker()->hasDictionary()) return state.SkipWithError("no English dictionary");
    marks->idleStep(text, [] { return true; });
    typeThroughTheCanvas(state, s);
}
BENCHMARK(BM_TypeOneCharacter_Manuscript_WithSpelling)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
