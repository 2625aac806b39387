// btnFantom.cpp — forwarding sprites.
#include "canvas/btnFantom.h"

#include "canvas/uiEvent.h"

btnFantom::btnFantom(std::weak_ptr<uiSprite> r, int l) : resp(std::move(r)), lequel(l) { active(); }

bool btnFantom::mouseDown(uiEvent &event) {
    if (inactif) return false;
    auto r = resp.lock();
    return r && r->mouseDown(event);
}

void btnFantom::mouseEnter(uiEvent &event) {
    if (auto r = resp.lock(); r && !inactif) r->mouseEnter(event);
}

// Drags go on even while inactive: a press that began before still needs its drags; the
// heartbeat's repeated drags at a still pointer are not forwarded.
void btnFantom::mouseDrag(uiEvent &click, uiEvent &over) {
    if (auto r = resp.lock(); r && !over.still) r->mouseDrag(click, over);
}

void btnFantom::mouseLeave(uiEvent &event) {
    if (auto r = resp.lock(); r && !inactif) r->mouseLeave(event);
}

void btnFantom::mouseMove(uiEvent &event) {
    if (auto r = resp.lock(); r && !inactif && !event.still) r->mouseMove(event);
}

void btnFantom::mouseUp(uiEvent &click, uiEvent &over) {
    if (auto r = resp.lock(); r && !inactif) r->mouseUp(click, over);
}

void btnFantom::nextFrame(uiEvent &event) {
    if (auto r = resp.lock(); r && !inactif) r->nextFrame(event);
}
