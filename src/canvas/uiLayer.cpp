// uiLayer.cpp — layers: three contents, a context, a private cache.
#include "canvas/uiLayer.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

#include <algorithm>

uiLayer::uiLayer() = default;

namespace {
// An out-of-range index lands on the nearest edge slot: 5 writes slot 2 and -1 writes slot 0,
// instead of failing.
int slot(int index) { return std::clamp(index, 0, 2); }
} // namespace

void uiLayer::setSpriteVisible(int index, const uiSpritePtr &s) { spriteContent[size_t(slot(index))] = s; }

uiSpritePtr uiLayer::spriteVisible(int index) const { return spriteContent[size_t(slot(index))]; }

void uiLayer::drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto contents = spriteContent; // a sprite may replace a slot while drawing
    // Slots draw from 0 to 2, so the over slot ends on top.
    for (const auto &s : contents)
        if (s) s->draw(event, g, finder);
}

// Draws through the layer's own context straight into the caller's graphics; without a finder, BFG
// is bound to an empty surface so sprites draw no hit pixels.
void uiLayer::drawUncached(uiEvent &event, bGraphics &g, bGraphics *finder) {
    BVG->use(g, ctx);
    if (finder)
        BFG->use(*finder, ctx);
    else
        BFG->use(std::shared_ptr<bSurface>(), ctx);
    drawVisible(event, *BVG, finder ? BFG.get() : nullptr);
    if (spriteFlotting) spriteFlotting->draw(event, *BVG, finder ? BFG.get() : nullptr);
    redrawNeeded = false;
}

void uiLayer::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // Printing bypasses the context, the cache, the floating sprite and the first-draw hook.
    if (g.forPrinting) {
        drawVisible(event, g, nullptr);
        return;
    }
    if (!hasBeenDrawnOnce) {
        hasBeenDrawnOnce = true;
        beforeFirstDraw(event);
    }
    adjustResized(event);
    auto canvas = event.canvas();
    if (canvas) {
        // The size follows the canvas on every draw, so the size check below sees resizes.
        width = canvas->width();
        height = canvas->height();
    }
    if (!BVG) BVG = std::make_unique<bGraphics>();
    if (!BFG) BFG = std::make_unique<bGraphics>();
    if (!privateCached) {
        drawUncached(event, g, finder);
        return;
    }
    const bool resized = canvas && canvas->justResized;
    // Either buffer failing to allocate drops both and sets lowMem; the check below then turns
    // caching off and draws uncached.
    if (resized || !bufferView || bufferView->width() != width || bufferView->height() != height) {
        lowMem = false;
        bufferView = bPicture::create(width, height, 24);
        if (!bufferView) {
            lowMem = true;
        } else {
            bufferFinder = bPicture::create(width, height, 24);
            if (!bufferFinder) {
                bufferView.reset();
                lowMem = true;
            } else {
                bufferFinder->exact = true;
                bufferFinder->transparentWhite = true;
            }
        }
        redrawNeeded = true;
    }
    if (!bufferView) {
        privateCached = false;
        drawUncached(event, g, finder);
        return;
    }
    // Sprites are redrawn into the cache only when it is stale; otherwise the pictures from a
    // previous draw are reused.
    if (redrawNeeded) {
        bufferView->imageForWriting().fill(Qt::white);
        bufferFinder->imageForWriting().fill(Qt::white);
        BVG->use(bufferView, ctx);
        BFG->use(bufferFinder, ctx);
        drawVisible(event, *BVG, BFG.get());
        bufferView->surface()->settle();
        bufferFinder->surface()->settle();
    }
    // Rebound to the real target so the floating sprite draws over the copied pictures on every
    // draw, never into the cache.
    BVG->use(g, ctx);
    if (finder)
        BFG->use(*finder, ctx);
    else
        BFG->use(std::shared_ptr<bSurface>(), ctx);
    if (g.g) g.g->drawPicture(*bufferView, 0, 0, width, height, 0, 0, width, height);
    if (finder && finder->g) finder->g->drawPicture(*bufferFinder, 0, 0, width, height, 0, 0, width, height);
    if (spriteFlotting) spriteFlotting->draw(event, *BVG, finder ? BFG.get() : nullptr);
    redrawNeeded = false;
}

bool uiLayer::keyDown(uiEvent &event, const QString &key) {
    const auto contents = spriteContent;
    // Slots are asked from the top (2) down; the first that takes the key stops the search.
    for (int i = 2; i >= 0; --i)
        if (contents[size_t(i)] && contents[size_t(i)]->keyDown(event, key)) return true;
    return false;
}

void uiLayer::nextFrame(uiEvent &event) {
    const auto contents = spriteContent;
    for (const auto &s : contents)
        if (s) s->nextFrame(event);
}

// Marks the layer's cache stale and asks the canvas for that many frames.
void uiLayer::mustRedraw(uiEvent &event, int frames) {
    redrawNeeded = true;
    if (auto canvas = event.canvas()) canvas->pleaseRedraw(frames);
}

void uiLayer::cached(bool on) {
    // After an allocation failure, cached(true) clears lowMem so the next draw tries again;
    // turning caching off frees both pictures.
    if (on) lowMem = false; // asking again tries to allocate again
    privateCached = on && !lowMem;
    if (!privateCached) {
        bufferView.reset();
        bufferFinder.reset();
    }
    redrawNeeded = true;
}

void uiLayer::gettingFocus(uiEvent &) {}
void uiLayer::loosingFocus(uiEvent &) {}
void uiLayer::print(uiEvent &event, bGraphics &g) { drawVisible(event, g, nullptr); }
void uiLayer::adjustResized(uiEvent &) {}

// Only the scroll of an existing context moves; the last argument is unused here.
void uiLayer::scrollTo(uiEvent &, int x, int y, bool) {
    if (ctx) {
        ctx->sx = x;
        ctx->sy = y;
    }
}

// No tool, so events go to the sprite under the mouse.
uiSpritePtr uiLayer::tool(uiEvent &) { return nullptr; }
void uiLayer::beforeFirstDraw(uiEvent &) {}
void uiLayer::beforeFirstDrawAction(uiEvent &) {}
