// toolCreate.h — a creation tool (which 1 … 6): dragging draws a rectangle where an object of its
// kind would go. None of them creates anything on release yet, and no tool button chooses them.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"

#include <memory>

class zunView;

class toolCreate : public uiSprite {
public:
    explicit toolCreate(int which);

    std::weak_ptr<zunView> curView;
    bRect selRect;  // world units, normalised
    bPoint xy, xy2; // canvas pixels: the press and the mouse now
    int which;
    bool addSelect = false; // shift was held at the press

    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};
