// wkspTargetSprite.h — the focus point banner as something to click: the pointing finger over it,
// and a press released over it takes the pupil to the focus point field of the project sheet.
#pragma once
#include "canvas/uiSprite.h"

class wkspTargetSprite : public uiSprite {
public:
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
};
