// toolCenter.h — the centring tool: a click brings the object (or the place) under the mouse to the
// middle of the canvas, 40 % from its top.
#pragma once
#include "canvas/uiSprite.h"

class toolCenter : public uiSprite {
public:
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
};
