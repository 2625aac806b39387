// popSystem.cpp — closing the open popup menu.
#include "canvas/popSystem.h"

#include "canvas/menuPopup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

void popSystem::hidePop(uiEvent &event) {
    auto canvas = event.canvas();
    if (!canvas) return;
    auto menu = std::dynamic_pointer_cast<menuPopup>(canvas->thePopup());
    if (!menu) return;
    // The canvas's popup is cleared first, then hide tells the opener and the canvas redraws at
    // once.
    canvas->showPopup(nullptr);
    menu->hide(event);
    canvas->drawRemote();
}
