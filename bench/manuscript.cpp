// manuscript.cpp — a project whose manuscript holds the generated 100,000-word novel: opening it up
// to the first draw of the manuscript on a 1280 × 800 canvas, beside the full layout of the same text
// alone (the opening should cost about one layout: the text is laid out once); then one character
// typed through the canvas up to its redraw.
#include "support/novel.h"

#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "spell/spellMarks.h"
#include "text/paragStyle.h"
#include "text/textStore.h"
#include "text/textUtils.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspEditView.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int novelWords = 100000;

void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    dialogs::install(std::make_shared<ScriptedDialogs>());
    if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
    textUtils::registerValueClasses();
    zun::hooks() = {};
}

// The novel in the manuscript's styles: chapter titles in the chapter style, the rest as text.
void fillWithNovel(wkspPage &page) {
    auto &text = *page.myEditor->src;
    text.chopInParags(novel(novelWords));
    auto chapter =
        textUtils::someParams2paragStyle(&page.styles[wkspPage::styleChapter], nullptr, nullptr, nullptr);
    for (auto &p : text.chops)
        if (p->xtractData().startsWith("# ")) p->pStyle = chapter;
    text.recalcAfter(true);
}

// A saved project holding the novel, made once.
const QString &projectPath() {
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty()) return path;
    prepare();
    auto doc = std::make_shared<wkspDocument>();
    if (!doc->constructNew(1)) return path;
    auto view = std::dynamic_pointer_cast<wkspEditView>(doc->editView);
    if (!view) return path;
    fillWithNovel(*view->thePage);
    const QString file = dir.filePath("novel.pim");
    if (doc->saveAsPath(file)) path = file;
    return path;
}

struct shown {
    std::shared_ptr<wkspDocument> doc;
    uiCanvasPtr canvas = uiCanvas::create(1280, 800);
    std::shared_ptr<wkspEditView> view;
};

// Opens the project and draws its manuscript once, the caret in the text.
bool openAndDraw(shown &s) {
    s.doc = std::make_shared<wkspDocument>();
    if (!s.doc->constructOpen(projectPath())) return false;
    s.view = std::dynamic_pointer_cast<wkspEditView>(s.doc->editView);
    if (!s.view) return false;
    s.canvas->sleep();
    s.canvas->undoHost = s.doc;
    s.canvas->theDocument = s.view;
    uiEvent e(s.canvas);
    s.view->viewEntering(e);
    s.canvas->forceRedraw = true;
    s.canvas->drawOwn();
    return true;
}

void BM_OpenManuscript_FirstDraw(benchmark::State &state) {
    if (projectPath().isEmpty()) return state.SkipWithError("the project could not be made");
    for (auto _ : state) {
        shown s;
        if (!openAndDraw(s)) return state.SkipWithError("the project could not be opened");
        benchmark::DoNotOptimize(s.view->bounds);
    }
}
BENCHMARK(BM_OpenManuscript_FirstDraw)->Unit(benchmark::kMillisecond);

void BM_FullLayout_ManuscriptText(benchmark::State &state) {
    prepare();
    wkspPage page;
    fillWithNovel(page);
    auto &text = *page.myEditor->src;
    for (auto _ : state) {
        text.recalcAfter(true);
        benchmark::DoNotOptimize(text.height);
    }
    state.counters["paragraphs"] = double(text.chops.size());
}
BENCHMARK(BM_FullLayout_ManuscriptText)->Unit(benchmark::kMillisecond);

// One character typed through the canvas up to its redraw, with 300 elastickers spread through the
// story and 50 notes beside it, against none: what the marks add to a keystroke (their anchors move,
// the edit keeps where they stood, the tabs and the label column are drawn again).
void typeWithMarks(benchmark::State &state, int elastickers, int notes) {
    if (projectPath().isEmpty()) return state.SkipWithError("the project could not be made");
    shown s;
    if (!openAndDraw(s)) return state.SkipWithError("the project could not be opened");
    auto &editor = *s.view->thePage->myEditor;
    uiEvent e(s.canvas);
    const int length = editor.src->length();
    for (int i = 0; i < elastickers; ++i)
        s.view->placeElastickerAt(e, 1 + int((double(i) + 0.5) * length / elastickers));
    for (int i = 0; i < notes; ++i)
        s.view->placeNewNoteThere(e, 400, 200.0 * i);
    s.canvas->activateEditor(e, s.view->thePage->myEditor);
    editor.setCaret(length / 2);
    s.canvas->forceRedraw = true;
    s.canvas->drawOwn();
    for (auto _ : state) {
        s.canvas->KeyDown(QStringLiteral("x"));
        s.canvas->drawOwn();
    }
    state.counters["elastickers"] = double(s.view->elasLIST.size());
    state.counters["notes"] = double(s.view->noteList.size());
}
void BM_TypeOneCharacter_Manuscript_NoMarks(benchmark::State &state) { typeWithMarks(state, 0, 0); }
void BM_TypeOneCharacter_Manuscript_300Elastickers50Notes(benchmark::State &state) {
    typeWithMarks(state, 300, 50);
}
BENCHMARK(BM_TypeOneCharacter_Manuscript_NoMarks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneCharacter_Manuscript_300Elastickers50Notes)->Unit(benchmark::kMicrosecond);

// One character typed through the canvas up to its redraw; with spelling, the story's text is
// checked in its language (English) as the program does it (the whole text known first, as after a few idle moments),
// so that the difference is what spelling adds to a keystroke.
void typeOneCharacter(benchmark::State &state, bool spelling) {
    if (projectPath().isEmpty()) return state.SkipWithError("the project could not be made");
    shown s;
    if (!openAndDraw(s)) return state.SkipWithError("the project could not be opened");
    auto &editor = *s.view->thePage->myEditor;
    std::shared_ptr<spellMarks> marks;
    if (spelling) {
        marks = spellMarks::attach(*editor.src, 0);
        if (!marks->checker()->hasDictionary()) return state.SkipWithError("no English dictionary");
        marks->idleStep(*editor.src, [] { return true; });
    }
    editor.setCaret(editor.src->length() / 2);
    for (auto _ : state) {
        s.canvas->KeyDown(QStringLiteral("x"));
        s.canvas->drawOwn();
    }
}
void BM_TypeOneCharacter_Manuscript(benchmark::State &state) { typeOneCharacter(state, false); }
void BM_TypeOneCharacter_Manuscript_WithSpelling(benchmark::State &state) { typeOneCharacter(state, true); }
BENCHMARK(BM_TypeOneCharacter_Manuscript)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeOneCharacter_Manuscript_WithSpelling)->Unit(benchmark::kMicrosecond);
} // namespace
