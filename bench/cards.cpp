// cards.cpp — a characters view of 500 filled cards, one in ten with a 400 × 300 picture, on a
// canvas of 1280 × 800: opening the saved document (reading, linking the cards, the first layout of
// the index), one scroll step of the index, and the index's text export.
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunFldImage.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/sections/wkspSections.h"
#include "workspace/wkspDocument.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Builds a 400 × 300 picture whose pixels follow the seed, so each pictured card gets its own
// image; with seed 10, the pixel at (0, 0) has red 10, green 0 and blue 10.
QImage picture(int seed) {
    QImage img(400, 300, QImage::Format_ARGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            img.setPixel(x, y, qRgb((x + seed) % 256, (y * 3) % 256, (x * y + seed) % 256));
    return img;
}

// The saved document, made once for every benchmark of the program.
struct savedCards {
    // The folder lives as long as the static object from saved(), so the saved file stays on disk
    // for every benchmark in the run.
    QTemporaryDir dir;
    QString path;
    savedCards() {
        if (globWksp::dictionaryKeyCount() == 0) globWksp::initGlobWkspTranslationDictionary();
        dialogs::install(std::make_shared<ScriptedDialogs>());
        docTexts::setInterfaceLanguage(0);
        zun::hooks().makeWindow = nullptr;
        wkspSections::install();
        auto doc = std::make_shared<wkspDocument>();
        // If the document cannot be made, path stays empty and each benchmark skips with an error.
        if (!doc->constructNew(1)) return;
        const auto chars = wkspCards::cardView(*doc, QStringLiteral("zon3a"));
        uiEvent none(nullptr);
        // Adds 499 cards (1 to 499); open() expects 500 records, one more than these.
        for (int i = 1; i < 500; ++i) {
            auto card = chars->recordNew(nullptr, true);
            // Each field gets a text naming its tag and the card's number, so no two cards read
            // alike.
            for (int f = 0; f < card->fieldCount(); ++f)
                card->field(f)->setValue(none,
                                         QStringLiteral("%1 of card %2, written by a pupil who likes owls")
                                             .arg(card->field(f)->tag())
                                             .arg(i));
            // The card is added to the stack and given an ID before the file is saved.
            chars->stack->addRecord(card);
            chars->newIDforObject(card);
            // Cards 10, 20, … 490 get a picture, 49 in all, but only when they have an image field
            // tagged "z3 pho".
            if (i % 10 == 0)
                if (auto img =
                        std::dynamic_pointer_cast<zunFldImage>(card->findField(QStringLiteral("z3 pho"))))
                    img->setPicture(none, picture(i));
        }
        path = dir.filePath(QStringLiteral("cards.pim"));
        // A failed save clears the path, which the benchmarks read as "no document".
        if (!doc->saveAsPath(path)) path.clear();
    }
};
// The function-local static is built on the first call only, so the 500 cards are written and
// saved once, whichever benchmark runs first.
savedCards &saved() {
    static savedCards s;
    return s;
}

// open() must succeed before show(), which hands the document and view that open() set to the
// canvas.
struct openCards {
    uiCanvasPtr canvas = uiCanvas::create(1280, 800);
    std::shared_ptr<wkspDocument> doc;
    std::shared_ptr<wkspLiDBView> view;
    bool open(const QString &path) {
        doc = std::make_shared<wkspDocument>();
        if (!doc->constructOpen(path)) return false;
        view = wkspCards::cardView(*doc, QStringLiteral("zon3a"));
        if (!view) return false;
        view->setCurrentPage(-1);
        view->decorate();
        // Opening counts as failed unless all 500 records were read back.
        return view->stack->recordCount() == 500;
    }
    void show() {
        canvas->sleep();
        canvas->havingBadDreams = false;
        canvas->undoHost = doc;
        canvas->theDocument = view;
        // A forced redraw paints everything, and image() waits until that painting is done.
        canvas->forceRedraw = true;
        canvas->drawOwn();
        canvas->bufferView->image();
    }
};

void open500Cards(benchmark::State &state) {
    const QString path = saved().path;
    if (path.isEmpty()) return state.SkipWithError("no document");
    for (auto _ : state) {
        // A fresh openCards each iteration, so the canvas's creation and the previous one's
        // teardown fall inside the timing too.
        openCards c;
        if (!c.open(path)) return state.SkipWithError("not 500 cards");
    }
}
BENCHMARK(open500Cards)->Unit(benchmark::kMillisecond);

void indexScrollStep500(benchmark::State &state) {
    openCards c;
    if (saved().path.isEmpty() || !c.open(saved().path)) return state.SkipWithError("no document");
    c.show();
    uiEvent e(c.canvas);
    int step = 0;
    for (auto _ : state) {
        // The step alternates -20 and +20 (step 0 gives -20, step 1 gives +20), so the index goes
        // back and forth instead of drifting toward its end.
        const int d = (step++ % 2) ? 20 : -20;
        c.view->scrollTo(e, c.view->ctx->sx, c.view->ctx->sy + d, false);
        c.view->mustRedraw(e, 1);
        c.canvas->drawOwn();
        c.canvas->bufferView->image();
    }
}
BENCHMARK(indexScrollStep500)->Unit(benchmark::kMillisecond);

void indexExport500(benchmark::State &state) {
    openCards c;
    if (saved().path.isEmpty() || !c.open(saved().path)) return state.SkipWithError("no document");
    uiEvent e(c.canvas);
    qsizetype size = 0;
    for (auto _ : state)
        size = c.view->exportAsTXT(e).size();
    // Records the length, in characters, of the last export.
    state.counters["chars"] = double(size);
}
BENCHMARK(indexExport500)->Unit(benchmark::kMillisecond);
} // namespace
