// btnHandleline.h — the strip along a toolbar panel's edge: its picture repeated downwards over
// its own height and stretched across the whole width. It behaves as a button of the panel that
// does nothing.
#pragma once
#include <memory>

#include "canvas/btnSprite.h"
#include "geometry/bVeil.h"

class btnHandleline : public btnSprite {
public:
    // pictureName: the strip's picture ("handle toolbar2").
    btnHandleline(std::weak_ptr<ActionnABLE> resp, const QString &pictureName);

    std::unique_ptr<bVeil> theLine; // none without picture
    int posX = 0, posY = 0;         // the strip's centre

    int height() const; // the picture's height; 0 without
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void moveTo(double x, double y) override;
    void drawFantom(uiEvent &event, bGraphics *finder);
    void drawIcone(uiEvent &, bGraphics &) {}
};
