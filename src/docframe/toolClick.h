// toolClick.h — a tool that does nothing: the placeholder at index 0 and the tools whose views are
// not built yet. It shows the pointing finger and refuses every press.
#pragma once
#include "canvas/uiSprite.h"

class toolClick : public uiSprite {
public:
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
};
