// globPlan.h — what the storyline plan shares: its five stages (names, colours, prefixes), its sizes
// and text styles, the columns' widths, which stage a position falls in, and the order and numbers
// of the plan's labels.
#pragma once
#include "text/someParams.h"

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace globPlan {

inline constexpr int stageCount = 5;
inline constexpr int margeX = 5;          // the columns' inner margins
inline constexpr int planWidth = 790;     // the plan's columns take planWidth - 40
inline constexpr int minSectionH = 200;   // a column is never shorter
inline constexpr int bandHeight = 18;     // the band naming the stages
inline constexpr int labelHeight = 18;    // a label's height
inline constexpr int textSize = 14;       // the columns' text
inline constexpr int sectionFontSize = 10; // the stage names and the labels' numbers

// Start-up: the styles (after the fonts are chosen). Drawing before it uses the same defaults.
void initGlobPlan();

QString sectionKey(int stage);    // "storyline01" … "storyline05"
QString sectionName(int stage);   // in the interface language: "1. Exposition" …
QString sectionPrefix(int stage); // the name's first two characters: "1." …
QColor sectionColor(int stage);   // the stage's colour; stage clamped to 0 … 4
QColor paperColor();              // the columns' paper
QColor lineColor();               // 0x444455: the band's frame and the plan's sides
QString sectionFont();            // the interface font
// The columns' text style: writing font, size 14, aligned left, 2 points between lines, black.
const someParams &sty();
// A label's text style: the interface font at 10, aligned left.
const someParams &labelSty();

// The widths of the five columns for the plan's whole width: 4/25 of it each, the rest for stage 2.
std::array<double, stageCount> columnWidths(double totWidth);
// The stage holding x: the first column whose right side lies beyond x, counted from -totWidth / 2;
// beyond the last side, the last stage.
int whichZone(double x, const std::array<double, stageCount> &widths);
// The left side of a stage's column.
double stageLeft(int stage, const std::array<double, stageCount> &widths);

// One label or stage marker, as the order and the numbers need it.
struct labelPlace {
    double x = 0;
    int zone = 0;
    bool quiet = false;
};
// The labels' indexes in plan order: by the whole part of x (floor, also left of the middle), a
// stage marker before a label at the same whole x, otherwise in the given order.
std::vector<int> planOrder(const std::vector<labelPlace> &labels);
// The numbers ("2.1") of the labels by index, empty for the markers: walked in plan order, each
// stage's count starts again at 1 whenever the walk reaches a stage beyond all met before.
std::vector<QString> planNumbers(const std::vector<labelPlace> &labels);

} // namespace globPlan
