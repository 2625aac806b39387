// toolNotetaker.cpp — making notes with the mouse.
#include "workspace/manuscript/toolNotetaker.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "workspace/manuscript/wkspEditView.h"

// One shared tool, made once by a function-local static.
std::shared_ptr<toolNotetaker> toolNotetaker::instance() {
    static const auto tool = std::make_shared<toolNotetaker>();
    return tool;
}

// Outside a manuscript view the press is left to others; inside, placeNewNote does all the
// placing.
bool toolNotetaker::mouseDown(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto view = canvas ? std::dynamic_pointer_cast<wkspEditView>(canvas->theDocument) : nullptr;
    if (!view) return false;
    view->placeNewNote(event);
    return true;
}

void toolNotetaker::mouseMove(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursNote);
}
