// toolPan.h — the pan tool: dragging moves the view's content with the mouse.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bGContext.h"

#include <memory>

class zunView;

class toolPan : public uiSprite {
public:
    bGContextPtr ctx;   // the view's context
    int ox = 0, oy = 0; // the scroll offsets at the press
    std::weak_ptr<zunView> curView;
    bool justStarting = false; // the first drag step is to come

    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
};
