// btnPanel.h — a toolbar panel across the whole width of the canvas, at its top or its bottom: a
// background of the "fond toolbar2" picture repeated downwards and stretched across, a handle
// strip along its inner edge, and the sprites laid on it (toolbars) drawn below the panel's top.
// The background is rendered once into a picture and only copied until the width changes.
#pragma once
#include <memory>

#include "canvas/btnHandleline.h"
#include "canvas/uiList.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "geometry/bVeil.h"

class btnPanel : public uiSprite {
public:
    explicit btnPanel(int height); // the buttons' height; the strip is added to it

    int bgHeight = 0;              // the whole panel, strip included
    bool bottomAttached = false;   // at the bottom of the canvas, the strip on its top
    std::unique_ptr<bVeil> bgVeil; // none without picture
    bPicturePtr bgCache;           // the rendered background, canvas width x bgHeight
    std::shared_ptr<btnHandleline> myLine;
    std::shared_ptr<uiList> btnList;
    bGContextPtr ctx;
    std::unique_ptr<bGraphics> BGV, BGF;

    void add(const uiSpritePtr &sprite) { btnList->add(sprite); }
    int height() const { return bgHeight; }

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override { btnList->nextFrame(event); }
    void mouseEnter(uiEvent &event) override;
    void action(uiEvent &, uiSprite *, const QVariant &) override {}

private:
    void renderBackground(uiEvent &event, int width, int stripCentre);
};
using btnPanelPtr = std::shared_ptr<btnPanel>;
