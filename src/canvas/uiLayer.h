// uiLayer.h — a container of three fixed slots (under, main, over) with its own zoom and scroll
// context, an optional floating sprite and an optional private picture cache. A layer is never hit
// itself; the canvas offers it the presses that hit no sprite.
#pragma once
#include <array>

#include "canvas/uiSprite.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"

class uiLayer : public uiSprite {
public:
    uiLayer();

    std::array<uiSpritePtr, 3> spriteContent; // 1 the main content, 0 under it, 2 over it
    uiSpritePtr spriteFlotting;
    bPicturePtr bufferFinder, bufferView; // the private cache, while caching is on
    bool redrawNeeded = true;
    bool lowMem = false;
    bool privateCached = false;
    int width = 0, height = 0; // the canvas size at the last draw
    bGContextPtr ctx;
    std::unique_ptr<bGraphics> BFG, BVG;
    bool hasBeenDrawnOnce = false;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void active() override {} // never hit
    bool keyDown(uiEvent &event, const QString &key) override;
    void nextFrame(uiEvent &event) override;
    void mustRedraw(uiEvent &event, int frames) override;

    virtual void cached(bool on);
    virtual void gettingFocus(uiEvent &event);
    virtual void loosingFocus(uiEvent &event);
    virtual void print(uiEvent &event, bGraphics &g);
    virtual void adjustResized(uiEvent &event);
    virtual void scrollTo(uiEvent &event, int x, int y, bool b);
    virtual void drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder);
    // True when drawing this layer on screen paints every pixel of the surface first, so that
    // the canvas need not clear its buffer before.
    virtual bool paintsWholeSurface() const { return false; }
    virtual void setSpriteVisible(const uiSpritePtr &s) { setSpriteVisible(1, s); }
    virtual uiSpritePtr spriteVisible() const { return spriteVisible(1); }
    virtual void setSpriteVisible(int index, const uiSpritePtr &s);
    virtual uiSpritePtr spriteVisible(int index) const;
    virtual uiSpritePtr tool(uiEvent &event); // the current tool of a document view
    virtual void beforeFirstDraw(uiEvent &event);
    virtual void beforeFirstDrawAction(uiEvent &event);

private:
    void drawUncached(uiEvent &event, bGraphics &g, bGraphics *finder);
};

using uiLayerPtr = std::shared_ptr<uiLayer>;
