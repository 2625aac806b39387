// booklet.cpp — the booklet's layout on a generated story of 10 and of 100 Letter pages, and of
// 100,000 words: flowing
// the laid-out story into pages and imposing them on sheets, beside laying the whole story out
// again at the page width (what a change of the page width costs). The ratio of the two
// says how much of a recomputation the flow and the imposition cost.
#include "support/novel.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "booklet/booklet.h"
#include "booklet/wkspLayoutView.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "text/paragStyle.h"
#include "text/textPresenter.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"

#include <QPageSize>
#include <benchmark/benchmark.h>
#include <map>

namespace {

struct bookletRig {
    std::shared_ptr<wkspDocument> doc;
    wkspLayoutViewPtr view;
    uiCanvasPtr canvas;
    std::shared_ptr<textPresenter> story;
    uiEvent event() { return uiEvent(canvas); }
};

std::shared_ptr<textPresenter> storyOf(int words) {
    auto t = std::make_shared<textPresenter>();
    t->chopInParags(novel(words));
    auto chap = std::make_shared<paragStyle>();
    chap->name = "chapitre";
    for (auto &p : t->chops)
        if (p->xtractData().startsWith("# ")) p->pStyle = chap;
    return t;
}

// A document whose layout view, on Letter portrait with one page per sheet, holds a story of about
// `pages` pages, computed once.
std::unique_ptr<bookletRig> rigFor(int words) {
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    dialogs::install(std::make_shared<ScriptedDialogs>());
    zun::hooks() = {};
    wkspSections::install();
    booklet::install();
    auto rig = std::make_unique<bookletRig>();
    rig->doc = std::make_shared<wkspDocument>();
    if (!rig->doc->constructNew(0)) return nullptr;
    rig->view = std::dynamic_pointer_cast<wkspLayoutView>(rig->doc->viewByID(rig->doc->viewByName("zon9")));
    if (!rig->view) return nullptr;
    rig->story = storyOf(words);
    rig->view->textSource = [s = rig->story] { return s; };
    rig->view->printerSettings = std::make_shared<QPageLayout>(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    rig->canvas = uiCanvas::create(1280, 800);
    rig->canvas->sleep();
    rig->canvas->undoHost = rig->doc;
    rig->canvas->theDocument = rig->view;
    auto e = rig->event();
    rig->view->computeNow(e);
    return rig;
}

// Words for about that many pages, measured once on a first story.
int wordsFor(int pages) {
    static const double wordsPerPage = [] {
        const auto rig = rigFor(20000);
        return rig ? 20000.0 / std::max(1, rig->view->pagesCount() + 1) : 300.0;
    }();
    return int(pages * wordsPerPage);
}

bookletRig &rigOfWords(int words) {
    static std::map<int, std::unique_ptr<bookletRig>> rigs;
    auto &r = rigs[words];
    if (!r) r = rigFor(words);
    if (!r) r = std::make_unique<bookletRig>();
    return *r;
}

bookletRig &rig(int pages) { return rigOfWords(wordsFor(pages)); }

void flowAndImpose(benchmark::State &state, bookletRig &r) {
    if (!r.view) return state.SkipWithError("no layout view");
    auto e = r.event();
    for (auto _ : state) {
        r.view->P02_pagesArrange(e);
        r.view->P03_sheetsArrange(e);
        benchmark::DoNotOptimize(r.view->sheets.size());
    }
    state.counters["pages"] = double(r.view->pagesCount() + 1);
}
void BM_Booklet_FlowAndImpose(benchmark::State &state) { flowAndImpose(state, rig(int(state.range(0)))); }
void BM_Booklet_FlowAndImpose_Words(benchmark::State &state) {
    flowAndImpose(state, rigOfWords(int(state.range(0))));
}
BENCHMARK(BM_Booklet_FlowAndImpose)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Booklet_FlowAndImpose_Words)->Arg(100000)->Unit(benchmark::kMillisecond);

void textResize(benchmark::State &state, bookletRig &r) {
    if (!r.view) return state.SkipWithError("no layout view");
    for (auto _ : state) {
        r.view->textFormated->recalcAfter(true); // what a change of page width costs
        benchmark::DoNotOptimize(r.view->textFormated->height);
    }
    state.counters["pages"] = double(r.view->pagesCount() + 1);
}
void BM_Booklet_TextResize(benchmark::State &state) { textResize(state, rig(int(state.range(0)))); }
void BM_Booklet_TextResize_Words(benchmark::State &state) { textResize(state, rigOfWords(int(state.range(0)))); }
BENCHMARK(BM_Booklet_TextResize)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Booklet_TextResize_Words)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
