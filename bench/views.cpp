// views.cpp — a view of 1,000 rectangles on a canvas of 1280 × 800: one step of a drag of 200 selected
// rectangles, one scroll step with all 1,000 in view, and beside each a full redraw of the same content.
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "docframe/zunObject.h"
#include "docframe/zunView.h"
#include "geometry/bGraphics.h"
#include "store/ddDepot.h"
#include "store/pPoint.h"

#include <benchmark/benchmark.h>

namespace {
// A rectangle centred on its position, drawn filled and framed, hit over its whole area.
class benchRect : public zunObject {
public:
    std::shared_ptr<pPoint> centre;
    benchRect(double x, double y) : centre(std::make_shared<pPoint>(x, y)) { loc = centre; }
    bRectPtr getBounds() override { return std::make_shared<bRect>(centre->x - 14, centre->y - 9, 28, 18); }
    void draw(uiEvent &, bGraphics &g, bGraphics *finder) override {
        const bRectPtr b = getBounds();
        g.setForeColor(selected() ? QColor(0xF0A080) : QColor(0xA0C8E8));
        g.fillRect(*b);
        g.setForeColor(QColor(0x404040));
        g.drawRect(b->x(), b->y(), b->w(), b->h());
        if (finder && CLKID) {
            finder->setForeColor(CLKID->c);
            finder->fillRect(*b);
        }
    }
};

class benchView : public zunView {
public:
    using zunView::zunView;
    void recalcBounds() override { bounds = zun::getMinBoundsOf(*content); }
};

// 40 columns by 25 rows fill the canvas; every fifth rectangle is selected.
struct benchViewCanvas {
    ddDepotPtr depot = std::make_shared<ddDepot>();
    uiCanvasPtr canvas = uiCanvas::create(1280, 800);
    std::shared_ptr<benchView> view;

    benchViewCanvas() {
        canvas->sleep();
        canvas->havingBadDreams = false; // the drawing is called by hand
        view = zunView::create<benchView>(depot->asIDsystem(QStringLiteral("VIEW")));
        for (int i = 0; i < 1000; ++i) {
            auto r = std::make_shared<benchRect>(20 + (i % 40) * 31.5, 20 + (i / 40) * 31);
            view->contentObjectInsert(r, -1);
            if (i % 5 == 0) view->selectAdd(r);
        }
        view->recalcBounds();
        canvas->theDocument = view;
        fullRedraw();
    }
    uiEvent event() { return uiEvent(canvas); }
    void fullRedraw() {
        canvas->forceRedraw = true;
        canvas->drawOwn();
        canvas->bufferView->image(); // the painting is finished
    }
    // The redraw the view asked for, as the heartbeat does it.
    void askedRedraw() {
        canvas->drawOwn();
        canvas->bufferView->image();
    }
};

void dragStep200Of1000(benchmark::State &state) {
    benchViewCanvas b;
    uiEvent e = b.event();
    b.view->toolSelectDragBegin(e);
    if (b.view->dragObjects->spList.size() != 200) state.SkipWithError("not 200 dragged");
    const bPoint from(100, 100);
    int step = 0;
    for (auto _ : state) {
        const double d = (step++ % 20) - 10; // back and forth, the objects stay in view
        b.view->toolSelectDragDuring(e, from, bPoint(100 + d, 100 + d), d, d, nullptr);
        b.view->mustRedraw(e, 1); // as the selection tool asks after each step
        b.askedRedraw();
    }
    b.view->toolSelectDragEnd(e);
    if (b.canvas->countOfRedraws < 1 + int(state.iterations()))
        state.SkipWithError("a drag step redrew nothing");
}
BENCHMARK(dragStep200Of1000)->Unit(benchmark::kMillisecond);

void scrollStep1000InView(benchmark::State &state) {
    benchViewCanvas b;
    uiEvent e = b.event();
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 2) ? 1 : -1; // one pixel to and fro, everything stays in view
        b.view->scrollTo(e, b.view->ctx->sx + d, b.view->ctx->sy + d, false);
        b.view->mustRedraw(e, 1);
        b.askedRedraw();
    }
    if (b.canvas->countOfRedraws < 1 + int(state.iterations()))
        state.SkipWithError("a scroll step redrew nothing");
}
BENCHMARK(scrollStep1000InView)->Unit(benchmark::kMillisecond);

void fullRedraw1000(benchmark::State &state) {
    benchViewCanvas b;
    for (auto _ : state)
        b.fullRedraw();
}
BENCHMARK(fullRedraw1000)->Unit(benchmark::kMillisecond);
} // namespace
