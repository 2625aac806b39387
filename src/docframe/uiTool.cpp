// uiTool.cpp — the pass-through tool.
#include "docframe/uiTool.h"

#include "canvas/uiEvent.h"

// Returns null when the sprite hit is the tool itself, so forwarding never calls back into the
// tool's own handler.
uiSpritePtr uiTool::under(const uiEvent &event) const {
    uiSpritePtr sp = event.sprite();
    return sp.get() == this ? nullptr : sp;
}

// The sprite under the mouse becomes event.target only when it accepts the press. When there is no
// sprite, or it refuses the press, the method returns false and target is left as it was.
bool uiTool::mouseDown(uiEvent &event) {
    const uiSpritePtr sp = under(event);
    if (!sp || !sp->mouseDown(event)) return false;
    event.target = sp;
    return true;
}

void uiTool::mouseEnter(uiEvent &event) {
    if (const uiSpritePtr sp = under(event)) sp->mouseEnter(event);
}

void uiTool::mouseLeave(uiEvent &event) {
    if (const uiSpritePtr sp = under(event)) sp->mouseLeave(event);
}

void uiTool::mouseMove(uiEvent &event) {
    if (const uiSpritePtr sp = under(event)) sp->mouseMove(event);
}

// Drags and releases look up the sprite under over, which can differ from the sprite that took the
// press.
void uiTool::mouseDrag(uiEvent &click, uiEvent &over) {
    if (const uiSpritePtr sp = under(over)) sp->mouseDrag(click, over);
}

void uiTool::mouseUp(uiEvent &click, uiEvent &over) {
    if (const uiSpritePtr sp = under(over)) sp->mouseUp(click, over);
}

void uiTool::mouseUpDouble(uiEvent &click, uiEvent &over) {
    if (const uiSpritePtr sp = under(over)) sp->mouseUpDouble(click, over);
}

void uiTool::mouseUpTriple(uiEvent &click, uiEvent &over) {
    if (const uiSpritePtr sp = under(over)) sp->mouseUpTriple(click, over);
}
