// toolTextedit.h — the text tool: a press on an object with a text puts the caret there (the object
// is selected alone and its editor takes the focus); a press elsewhere clears the selection.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bGContext.h"
#include "geometry/bPoint.h"

class toolTextedit : public uiSprite {
public:
    bGContextPtr ctx;
    bPoint xy{0, 0};

    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
};
