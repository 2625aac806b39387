// paintRequestTest.cpp — input that changes what the canvas shows asks its window for a paint at
// once, without waiting for the heartbeat; input that changes nothing asks for none.
#include "canvasFixture.h"

#include <gtest/gtest.h>

namespace {
// The window as the canvas sees it: it only counts the paints asked for.
class countingHost : public uiCanvasHost {
public:
    int refreshes = 0;
    void canvasRefresh() override { ++refreshes; }
    void canvasRefreshRect(int, int, int, int) override { ++refreshes; }
    void canvasSetCursor(const QCursor &) override {}
    void canvasHideCursorUntilMoved() override {}
    QString canvasWindowTitle() const override { return {}; }
    void canvasBringIntoFocus() override {}
};

// A sprite that changes its looks on whatever input it gets, when told to.
class changingSprite : public fakeSprite {
public:
    using fakeSprite::fakeSprite;
    bool changes = true;
    void changed(uiEvent &e) {
        if (changes) mustRedraw(e, 1);
    }
    bool mouseDown(uiEvent &e) override {
        changed(e);
        return true;
    }
    void mouseDrag(uiEvent &e, uiEvent &) override { changed(e); }
    void mouseUp(uiEvent &e, uiEvent &) override { changed(e); }
    void mouseEnter(uiEvent &e) override { changed(e); }
    void mouseMove(uiEvent &e) override { changed(e); }
};

// The editor with the keyboard, which keys and wheel turns reach first.
class changingEditor : public focusABLE {
public:
    bool changes = true;
    bool focusGetting(uiEvent &) override { return true; }
    void focusLoosing(uiEvent &) override {}
    void nextBlinking(uiEvent &, bool) override {}
    bool keyDown(uiEvent &e, const QString &) override { return changed(e); }
    bool mouseWheel(uiEvent &e, int, int) override { return changed(e); }
    bool changed(uiEvent &e) {
        if (const auto c = e.canvas(); c && changes) c->pleaseRedraw(1);
        return true;
    }
};

struct paintFixture : canvasFixture {
    countingHost host;
    std::shared_ptr<changingSprite> sprite = std::make_shared<changingSprite>("s", log, 10, 10, 60, 40);
    std::shared_ptr<changingEditor> editor = std::make_shared<changingEditor>();
    paintFixture() {
        content->add(sprite);
        canvas->activateEditor(*canvas->eventDraw, editor);
        redraw();
        canvas->setHost(&host);
        host.refreshes = 0;
    }
    ~paintFixture() { canvas->setHost(nullptr); }
};

// Each input after what it needs (a press before a drag or a release), from a canvas with nothing
// waiting to be drawn.
struct inputCase {
    const char *name;
    std::function<void(uiCanvas &)> before, send;
};

const auto nothing = [](uiCanvas &) {};
const auto pressed = [](uiCanvas &c) { c.MouseDown(20, 20); };
const inputCase inputs[] = {
    {"key", nothing, [](uiCanvas &c) { c.KeyDown("x"); }},
    {"press", nothing, [](uiCanvas &c) { c.MouseDown(20, 20); }},
    {"drag", pressed, [](uiCanvas &c) { c.MouseDrag(30, 20); }},
    {"release", pressed, [](uiCanvas &c) { c.MouseUp(20, 20); }},
    {"move", nothing, [](uiCanvas &c) { c.MouseMove(30, 30); }},
    {"wheel", nothing, [](uiCanvas &c) { c.MouseWheel(30, 30, 0, 1); }},
};

void sendAlone(paintFixture &f, const inputCase &in) {
    in.before(*f.canvas);
    f.canvas->pleaseRedraw(0);
    f.canvas->drawOwn();
    f.host.refreshes = 0;
    in.send(*f.canvas);
}
} // namespace

TEST(PaintRequest, InputThatChangesTheLooksAsksForOnePaintBeforeAnyHeartbeat) {
    for (const auto &in : inputs) {
        paintFixture f;
        sendAlone(f, in);
        EXPECT_EQ(f.host.refreshes, 1) << in.name;
    }
}

TEST(PaintRequest, InputThatChangesNothingAsksForNoPaint) {
    for (const auto &in : inputs) {
        paintFixture f;
        f.sprite->changes = f.editor->changes = false;
        sendAlone(f, in);
        EXPECT_EQ(f.host.refreshes, 0) << in.name;
    }
}

TEST(PaintRequest, TheAskedPaintDrawsTheChange) {
    paintFixture f;
    const int before = f.canvas->countOfRedraws;
    f.canvas->KeyDown("x");
    ASSERT_EQ(f.host.refreshes, 1);
    bGraphics window; // the window's paint, as the widget does it
    f.canvas->Paint(window);
    EXPECT_EQ(f.canvas->countOfRedraws, before + 1);
    EXPECT_FALSE(f.canvas->redrawNeeded);
}

// Typing needs no hit test: the frame after a key leaves the finder as it was, and a press, a
// move or the keys' rest brings it up to date before anything looks into it.
TEST(PaintRequest, AFrameAfterAKeyDrawsNoFinderYetAPressFindsTheSpriteWhereItIsNow) {
    paintFixture f;
    const auto moved = [&] {
        f.sprite->x = 120; // the key moves the sprite
        f.canvas->KeyDown("x");
        bGraphics window;
        f.canvas->Paint(window);
    };
    moved();
    EXPECT_EQ(f.canvas->bufferView->image().pixelColor(130, 20), QColor(0x3366CC)) << "the key's frame is shown";
    EXPECT_EQ(f.canvas->locateInFinder(130, 20), nullptr) << "its finder was not drawn";
    f.canvas->MouseDown(130, 20);
    EXPECT_EQ(f.canvas->eventClic->receiver(), f.sprite) << "the press found the sprite where it is now";
    EXPECT_EQ(f.canvas->locateInFinder(130, 20), f.sprite);
    EXPECT_EQ(f.canvas->locateInFinder(20, 20), nullptr);
}

TEST(PaintRequest, TheFinderIsDrawnAgainInTheHeartbeatOnceTheKeysHaveRested) {
    paintFixture f;
    f.sprite->changes = false; // the heartbeats draw no frame of their own
    f.sprite->x = 120;
    f.canvas->KeyDown("x");
    bGraphics window;
    f.canvas->Paint(window);
    f.now += 50'000; // still typing: the key's extra frame draws no finder either
    f.beat();
    EXPECT_EQ(f.canvas->locateInFinder(130, 20), nullptr);
    const int frames = f.canvas->countOfRedraws;
    f.now += 200'000;
    f.beat();
    EXPECT_EQ(f.canvas->locateInFinder(130, 20), f.sprite);
    EXPECT_EQ(f.canvas->countOfRedraws, frames) << "the same frame again, not a new one";
}

namespace {
// The window as the canvas sees it, keeping the regions it is asked to show.
class regionHost : public countingHost {
public:
    QRegion shown;
    void canvasRefreshRegion(const QRegion &region) override {
        ++refreshes;
        shown += region;
    }
};
} // namespace

// A frame is painted into the back buffer, and sent to the window, only where it differs from the
// frame before: a sprite that moves sends its old place and its new one, not the still sprite.
TEST(PaintRequest, AFrameShowsOnlyWhereItDiffersFromTheFrameBefore) {
    canvasFixture f;
    const auto moving = f.add("moving", 10, 10, 30, 20);
    f.add("still", 150, 60, 30, 20);
    regionHost host;
    f.canvas->setHost(&host);
    f.redraw();
    EXPECT_EQ(host.shown, QRegion(0, 0, 200, 100)) << "a forced frame is shown whole";
    host.shown = QRegion();
    moving->x = 60;
    f.canvas->pleaseRedraw(0);
    f.canvas->drawOwn();
    EXPECT_TRUE(host.shown.contains(QRect(10, 10, 30, 20)) && host.shown.contains(QRect(60, 10, 30, 20)));
    EXPECT_TRUE((QRegion(10, 10, 30, 20) - host.shown).isEmpty()) << "the old place is shown again";
    EXPECT_TRUE((QRegion(60, 10, 30, 20) - host.shown).isEmpty()) << "the new place is shown";
    EXPECT_FALSE(host.shown.intersects(QRect(150, 60, 30, 20))) << "the still sprite is not";
    const QImage buffer = f.canvas->bufferView->image();
    EXPECT_EQ(buffer.pixelColor(20, 20), QColor(Qt::white)) << "the old place is cleared";
    EXPECT_EQ(buffer.pixelColor(70, 20), QColor(0x3366CC));
    host.shown = QRegion();
    f.canvas->pleaseRedraw(0);
    f.canvas->drawOwn();
    EXPECT_TRUE(host.shown.isEmpty()) << "a frame like the one before shows nothing";
    f.canvas->setHost(nullptr);
}
