// globWkspDisplays.h — the workspace values the canvas's widgets read: the heights of the window's
// top and bottom panels (0 until the workspace lays its panels out), and the shared hint displays
// made at start-up: the top tool bar's, the zone bar's and the fields' buttons'.
#pragma once
#include "canvas/rollOverDisplay.h"
#include "text/textStyle.h"

namespace globWksp {

inline int topPanelHeight = 0;
inline int botPanelHeight = 0;

inline textMetrics ROtoptoolMetrics;        // the writing font, 16, bold
inline rollOverDisplayPtr ROtoptoolDisplay; // at the top of the document area, centred on the button
inline textMetrics ROzoneMetrics;           // the writing font, 24, bold italic
inline rollOverDisplayPtr ROzoneDisplay;    // at the bottom of the document area, from the button on
inline rollOverDisplayPtr ROfieldDisplay;   // the tool bar's type, under the pointer: a field's buttons

// Start-up: makes the displays from the writing font chosen just before.
void initRollOverDisplays();

} // namespace globWksp
