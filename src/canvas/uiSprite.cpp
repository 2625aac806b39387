// uiSprite.cpp — the default behaviour of every sprite: nothing, and no press taken.
#include "canvas/uiSprite.h"

#include "canvas/clkIDmanagement.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

uiSprite::~uiSprite() {
    // Unregistering keeps the registry from mapping the colour to this destroyed object.
    if (CLKID) clkIDmanagement::clkidUnregister(CLKID->c, this);
}

void uiSprite::draw(uiEvent &, bGraphics &, bGraphics *) {}

void uiSprite::active() {
    // A second call keeps the first colour, so registering happens only once.
    if (CLKID) return;
    // The unique colour is registered with this raw pointer, and the destructor removes that
    // entry.
    CLKID = std::make_shared<bColor>(clkIDmanagement::clkidUnique());
    clkIDmanagement::clkidRegister(CLKID->c, this);
}

// By default a press is refused, so the sprite gets no drags or release.
bool uiSprite::mouseDown(uiEvent &) { return false; }
void uiSprite::mouseEnter(uiEvent &) {}
void uiSprite::mouseDrag(uiEvent &, uiEvent &) {}
void uiSprite::mouseLeave(uiEvent &) {}
void uiSprite::mouseMove(uiEvent &) {}
void uiSprite::mouseUp(uiEvent &, uiEvent &) {}
bool uiSprite::keyDown(uiEvent &, const QString &) { return false; }
void uiSprite::nextFrame(uiEvent &) {}

void uiSprite::mustRedraw(uiEvent &event, int frames) {
    // When the event has no canvas, the redraw request is dropped.
    if (auto canvas = event.canvas()) canvas->pleaseRedraw(frames);
}

void uiSprite::mouseUpDouble(uiEvent &, uiEvent &) {}
void uiSprite::mouseUpTriple(uiEvent &, uiEvent &) {}
void uiSprite::internalChange(uiEvent &, const QVariant &) {}
void uiSprite::action(uiEvent &, uiSprite *, const QVariant &) {}
bool uiSprite::mouseWheel(uiEvent &, int, int) { return false; }
