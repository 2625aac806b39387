// popSystem.h — the one open popup menu of a canvas.
#pragma once

class uiEvent;

namespace popSystem {
// Closes the canvas's open menu, if any: its opener hears its highlighted entry (normally none),
// and the canvas redraws at once.
void hidePop(uiEvent &event);
} // namespace popSystem
