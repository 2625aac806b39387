// toolZoom.h — the zoom tool: a click zooms in by an eighth (out with the option key) between 0.5
// and 2, keeping the world point under the mouse where it is.
#pragma once
#include "canvas/uiSprite.h"

#include <memory>

class zunView;

class toolZoom : public uiSprite {
public:
    static constexpr double step = 0.125, smallest = 0.5, largest = 2.0;

    bool zoomOUT = false; // the option key was held at the press
    std::weak_ptr<zunView> curView;

    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
};
