// globWkspViews.h — what the workspace's views share: the table and selection colours, the title
// style, the selection halo, and the focus point (its banner over every view and the jumps to the
// project sheet's fields).
#pragma once
#include <QColor>
#include <QString>

class bGraphics;
class uiEvent;

namespace globWksp {

inline constexpr int titleSize = 72; // the section name above a sheet, in the writing font, italic

QColor tableColour();          // HSB 40, 15, 94: behind the sheets
QColor darkTableColour();      // HSB 42, 18, 88: the section titles
QColor selectionColour();      // HSB 55, 50, 100
QColor selectionDarkColour();  // HSB 50, 90, 100
QColor selectionLightColour(); // HSB 60, 20, 100

// The section name with its base line at (x, y), centred on x, in the title style.
void drawSectionTitle(bGraphics &g, const QString &name, double x, double y);
// The selection halo around the rectangle grown by 1 on every side.
void drawSelectionHalo(bGraphics &g, double x, double y, double w, double h);

// The focus point banner under the top panel when the project sheet's focus point field holds
// text; its band is the focus point sprite's in the finder.
void ifTheTargetExistsDrawIt(uiEvent &event, bGraphics &g, bGraphics *finder);
// The project sheet comes on screen with the editor on its focus point field, card 0.
void goToTargetField(uiEvent &event);
// The same for any field of the project sheet by name, on the given card; nothing when the sheet
// has no such field.
void goToProjectField(uiEvent &event, const QString &fieldName, int card);

} // namespace globWksp
