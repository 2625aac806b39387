// globElastikers.h — the look shared by every elasticker: label size and gaps beside the page, the
// tab at the page's edge, the label font and style, and the colours of their frames and paper.
#pragma once
#include "text/someParams.h"

#include <QColor>
#include <QString>

namespace globElastikers {
inline constexpr double siderWratio = 0.35; // a label's width as a part of the text column's
inline constexpr double siderH = 18;        // a label's height
inline constexpr double marg = 3;           // between labels, and before their text
inline constexpr double minWidth = 100;
inline constexpr double tinyWidth = 33; // the tab at the page's edge (14 high)
inline constexpr double tinyHeight = 14;
inline constexpr double distanceFromPage = 59; // from the label column to the text column
inline constexpr double fontSizeRatio = 0.6;
inline constexpr double fontSize = 10; // floor(siderH × fontSizeRatio)
inline constexpr double stepColor = 0.29;

// The system font; the default paragraph style in that font at 10 points, left aligned.
QString fontName();
const someParams &sty();
QColor borderColor();       // frames and the elastic line
QColor paperColor();        // the manuscript's paper
QColor paperColorLighter(); // the text column's frame
QColor blankColor();        // a new blank elasticker
// The colour of the labels of stage 0 … 4 of the storyline plan (any other stage: the first).
QColor stageColor(int stage);
// Start-up: the values above made ready at once (they are otherwise made on first use) and the
// elasticker tool put in its place among the tools.
void init();
} // namespace globElastikers
