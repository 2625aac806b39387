// hazLook.h — what the idea dialog's pieces share in how they look: their colours, the room kept
// between them, and the wrapped lines of a show card.
#pragma once
#include "ideas/hazShowcard.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class bGraphics;

namespace hazLook {

QString text(const QString &key); // in the interface language
QColor listColour();
QColor headingColour();
QColor cardTextColour();
QColor cardSoftColour();

// The text split into lines no wider than width (words longer than a line stand alone).
QStringList wrap(bGraphics &g, const QString &paragraph, double width, double firstIndent);
// Draws the lines of a show card from y, in width from x, their type scaled by scale; answers the y
// below them.
double drawLines(bGraphics &g, const std::vector<hazLine> &lines, double x, double y, double width,
                 double bottom, double scale, bool measureOnly = false);

// Kept clear inside the dialog's area, and between two of its pieces.
inline constexpr double edge = 12, gap = 8;
// The list's type and the cards are never made smaller than this.
inline constexpr double smallestListScale = 0.3, smallestCardScale = 0.2;

} // namespace hazLook
