// canvasDrawingTest.cpp — the finder picture holds only identity colours, layers with a private
// cache draw and hit like uncached ones, scroll arithmetic and the progress text.
#include "canvas/clkIDmanagement.h"
#include "canvas/scrollMetrics.h"
#include "canvas/ui.h"
#include "canvas/uiPainterSprite.h"
#include "canvasFixture.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(Finder, AfterAFullRedrawEveryPixelIsWhiteOrARegisteredIdentity) {
    QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    canvasFixture f;
    using S = fakeSprite::Shape;
    f.add("oval", 5, 5, 47, 33, S::Oval);
    f.add("polygon", 40, 20, 51, 37, S::Polygon);
    auto pic = f.add("picture", 100, 10, 45, 45, S::Picture);
    // A picture with a soft round mask, drawn scaled: its silhouette must stay exact.
    QImage round(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            round.setPixel(
                x, y, qRgba(200, 40, 40, std::clamp(255 - int(std::hypot(x - 7.5, y - 7.5) * 30), 0, 255)));
    pic->picture = bPicture::fromImage(round);
    f.add("text", 120, 50, 60, 30, S::Text);
    auto zoomed = std::make_shared<fakeLayer>("interface", f.log);
    zoomed->ctx = std::make_shared<bGContext>(3, 2, 1.37);
    auto inner = std::make_shared<fakeSprite>("zoomedOval", f.log, 10, 30, 33.3, 21.7, S::Oval);
    zoomed->setSpriteVisible(inner);
    f.canvas->theInterface = zoomed;
    f.redraw();
    const QImage &finder = f.canvas->bufferFinder->image();
    int foreign = 0, hits = 0;
    for (int y = 0; y < finder.height(); ++y)
        for (int x = 0; x < finder.width(); ++x) {
            const quint32 c = finder.pixel(x, y) & 0xFFFFFF;
            if (!clkIDmanagement::isFinderColour(c))
                ++foreign;
            else if (c != 0xFFFFFF)
                ++hits;
        }
    EXPECT_EQ(foreign, 0);
    EXPECT_GT(hits, 3000);
    EXPECT_EQ(f.canvas->locateInFinder(122, 10 + 22), pic); // inside the picture's round shape
    EXPECT_EQ(f.canvas->locateInFinder(101, 11), nullptr);  // its transparent corner
}

TEST(LayerCache, ACachedLayerDrawsAndHitsLikeAnUncachedOne) {
    canvasFixture f;
    auto s = f.add("s", 10, 10, 30, 30);
    f.redraw();
    const QImage plain = f.canvas->bufferView->image().copy();
    f.document->cached(true);
    f.redraw();
    EXPECT_TRUE(f.document->bufferView != nullptr);
    EXPECT_EQ(f.canvas->bufferView->image(), plain);
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), s);
    s->x = 100; // the cache is stale until the layer is told
    f.redraw();
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), s);
    f.document->mustRedraw(*f.canvas->eventDraw, 0);
    f.redraw();
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), nullptr);
    EXPECT_EQ(f.canvas->locateInFinder(110, 20), s);
    f.document->cached(false);
    EXPECT_EQ(f.document->bufferView, nullptr);
}

TEST(ScrollMetrics, TheThumbCoversTheUnionOfWorldAndView) {
    struct Case {
        double wStart, wDim, vStart, vDim;
        int sDim, tStart, tDim;
    };
    const Case cases[] = {
        {0, 1000, 0, 250, 100, 0, 25},    // at the top
        {0, 1000, 500, 250, 100, 50, 25}, // half-way
        {0, 1000, 900, 250, 100, 78, 22}, // the view runs past the end: range 1150
        {100, 1000, 0, 250, 110, 0, 25},  // the view starts before the world: range 1100
        {0, 100000, 0, 250, 100, 0, 20},      // a long world: the thumb keeps a size to hold
        {0, 100000, 49875, 250, 100, 40, 20}, // half-way, on what the thumb can travel
        {0, 100000, 99750, 250, 100, 80, 20}, // at the end: the thumb at the track's end
    };
    for (const auto &c : cases) {
        scrollMetrics m;
        m.scrollerChanged(c.sDim);
        m.worldChanged(c.wStart, c.wDim, c.vStart, c.vDim);
        EXPECT_EQ(m.tStart, c.tStart) << c.vStart;
        EXPECT_EQ(m.tDim, c.tDim) << c.vStart;
        EXPECT_LE(m.tStart + m.tDim, c.sDim);
    }
}

TEST(ScrollMetrics, MovingTheThumbStaysOnTheTrack) {
    scrollMetrics m;
    m.scrollerChanged(100);
    m.worldChanged(0, 1000, 0, 250);
    EXPECT_DOUBLE_EQ(m.moveThumbBy(10), 100);
    EXPECT_EQ(m.tStart, 10);
    m.moveThumbBy(1000);
    EXPECT_EQ(m.tStart, 75);
    EXPECT_DOUBLE_EQ(m.vStart, 750);
    m.moveThumbBy(-1000);
    EXPECT_DOUBLE_EQ(m.vStart, 0);
    scrollMetrics empty;
    empty.worldChanged(0, 0, 0, 10); // no world: nothing computed
    EXPECT_EQ(empty.factor, 0);
}

TEST(ProgressText, TwentyDotsAtMostAndOneMoreDotWithoutATotal) {
    QStringList shown;
    ui::progressStart("silent", 10); // no display registered: nothing
    ui::setProgressDisplay([&](const QString &t) { shown << t; });
    ui::progressStart("Reading", 200);
    ui::progressRun(0);
    ui::progressRun(100);
    ui::progressRun(200);
    ui::progressRun(500);
    ui::progressStart("Saving", 0);
    ui::progressRun(3);
    ui::progressRun(4);
    ui::setProgressDisplay(nullptr);
    const QString dots20(20, '.');
    EXPECT_EQ(shown, QStringList({"Reading", "Reading.0%", "Reading" + dots20.left(11) + "50%",
                                  "Reading" + dots20 + "100%", "Reading" + dots20 + "100%", "Saving",
                                  "Saving.", "Saving.."}));
}

TEST(Shade, IsATranslucentWhiteVeil) {
    auto pic = bPicture::create(20, 20, 24);
    pic->imageForWriting().fill(Qt::black);
    bGraphics g(pic->surface());
    canvasFixture f;
    f.canvas->paintTheShade(g);
    EXPECT_EQ(qRed(pic->image().pixel(10, 10)), 153); // 60 % white over black
}

TEST(PainterSprite, DrawsQPainterCodeIntoTheBackBufferAndCoversTheCanvasWhenHit) {
    canvasFixture f;
    auto viewer = std::make_shared<uiPainterSprite>(
        [](QPainter &p, const QSize &size) { p.fillRect(QRect(QPoint(0, 0), size), QColor(0x224466)); },
        true);
    f.document->setSpriteVisible(viewer);
    f.redraw();
    EXPECT_EQ(f.canvas->bufferView->image().pixel(199, 99) & 0xFFFFFF, 0x224466u);
    EXPECT_EQ(f.canvas->locateInFinder(0, 0), viewer);
}
