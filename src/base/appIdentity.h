// appIdentity.h — the program's identity and the program-wide constants that start-up sets once
// and every layer reads: name, version, interface and writing fonts, workspace colours and sizes.
#pragma once
#include <QColor>
#include <QString>

namespace globWksp {

// "Pim! Zuzevuv": the text of "appName" in the interface language.
inline QString theApplicationName = "Pim! Zuzevuv";
// "1.0.0": the program's own major, minor and bug-fix numbers joined by ".".
inline QString theApplicationVersion;
// The interface font ("Verdana" when installed, else "System") and the writing font
// (Times New Roman, Times, a Serif font, else "System"): chosen at start-up from the installed fonts.
inline QString theFontSystem = "System";
inline QString theFontWriting = "System";

// Workspace colours and sizes (colours from hue, saturation and brightness at start-up).
inline QColor tableColor;
inline QColor tableColorDK;
inline int tableTitleSize = 72;
inline QColor theSelectionColorLT;
inline QColor theSelectionColor;
inline QColor theSelectionColorDK;
inline QColor theTargetColorDK;
inline QColor theTargetColorLT;
inline QColor theTargetColor;
inline int margeDragOut = 24;
inline int spaceBetweenTools = 16;

// Text metrics of the word "annule" in the interface font at 12: the buttons' widths derive from it.
struct TextMetrics {
    double width = 0;
    double height = 0;
    double ascent = 0;
};
inline TextMetrics btnWtxtMetrics;

} // namespace globWksp
