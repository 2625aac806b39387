// canvas.cpp — the canvas at 1280 × 800 with 1,000 sprites: one heartbeat with nothing to redraw,
// a full redraw of the view and the finder, and one hit test.
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "geometry/bGraphics.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
// A card-like sprite: a filled rectangle (every tenth an oval) with a frame, hit over its whole area.
class cardSprite : public uiSprite {
public:
    cardSprite(double x, double y, bool oval) : x(x), y(y), oval(oval) { active(); }
    double x, y;
    bool oval;
    void draw(uiEvent &, bGraphics &g, bGraphics *finder) override {
        g.setForeColor(QColor(0xE8D8A0));
        g.fillRect(x, y, 30, 20, oval);
        g.setForeColor(QColor(0x404040));
        g.drawRect(x, y, 30, 20, oval);
        if (finder) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(x, y, 30, 20, oval);
        }
    }
    bool mouseDown(uiEvent &) override { return true; }
};

struct benchCanvas {
    uiCanvasPtr canvas = uiCanvas::create(1280, 800);
    std::shared_ptr<uiLayer> document = std::make_shared<uiLayer>();
    std::shared_ptr<uiList> cards = std::make_shared<uiList>();
    benchCanvas() {
        canvas->sleep();
        canvas->havingBadDreams = false; // heartbeats are called by hand
        canvas->theDocument = document;
        document->setSpriteVisible(cards);
        for (int i = 0; i < 1000; ++i)
            cards->add(std::make_shared<cardSprite>(10 + (i % 40) * 31.5, 10 + (i / 40) * 31, i % 10 == 0));
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
};

void heartbeatNothingToRedraw(benchmark::State &state) {
    benchCanvas b;
    b.canvas->platform.mouseX = 300;
    b.canvas->platform.mouseY = 200;
    for (auto _ : state)
        b.canvas->nextFrame();
    if (b.canvas->countOfRedraws != 1) state.SkipWithError("the heartbeat redrew");
}
BENCHMARK(heartbeatNothingToRedraw)->Unit(benchmark::kMicrosecond);

void fullRedrawViewAndFinder(benchmark::State &state) {
    benchCanvas b;
    for (auto _ : state) {
        b.canvas->forceRedraw = true;
        b.canvas->drawOwn();
        b.canvas->bufferView->image(); // the painting is finished
    }
}
BENCHMARK(fullRedrawViewAndFinder)->Unit(benchmark::kMillisecond);

void hitTest(benchmark::State &state) {
    benchCanvas b;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.canvas->locateInFinder(15 + (i % 40) * 31, 15 + (i / 40 % 25) * 31));
        ++i;
    }
}
BENCHMARK(hitTest)->Unit(benchmark::kNanosecond);
} // namespace
