// toolClick.cpp — the tool that refuses every press.
#include "docframe/toolClick.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"

bool toolClick::mouseDown(uiEvent &) { return false; }

void toolClick::mouseEnter(uiEvent &event) { mouseMove(event); }

void toolClick::mouseMove(uiEvent &event) { toolSupport::setCursor(event, theCursorUTILS::cursDoigt); }
