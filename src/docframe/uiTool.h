// uiTool.h — a pass-through tool: every mouse event goes on to the sprite under the mouse, and a
// press that sprite takes makes it the receiver of the drags and the release.
#pragma once
#include "canvas/uiSprite.h"

class uiTool : public uiSprite {
public:
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
    // These go to the sprite under the mouse now (over's).
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
    void mouseUpTriple(uiEvent &click, uiEvent &over) override;

protected:
    // The sprite under the mouse of event, unless it is this tool itself.
    uiSpritePtr under(const uiEvent &event) const;
};
