// hazListLayout.h — where the random idea dialog puts its list of kinds of idea: the title, the
// group headings, the labels and the hat. A computation from measured text and the room there is to
// boxes, with no canvas and no drawing, so that any size can be tried on it.
#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace hazListLayout {

// The list's font measured at a size in points (italic for the headings and the title): the
// height of a line, and the width of each text.
struct measured {
    double lineHeight = 0;
    std::vector<double> widths;
};
using measurer = std::function<measured(double points, bool italic, const std::vector<QString> &texts)>;

struct heading {
    int row = 0; // the row it stands left of
    QString text;
};

struct input {
    QSizeF canvas;                            // the whole canvas
    double topPanel = 0, bottomPanel = 0;     // the tool bar's and the zone bar's heights
    QRectF inner;                             // where the list may go
    QRectF buttons;                           // the buttons, with the room kept around them
    double gap = 8;                           // between two pieces
    std::vector<std::optional<QString>> rows; // each row's label; none: a gap between two groups
    std::vector<heading> headings;            // in the order of their rows
    QString title;
    QSizeF hat;                 // the hat picture's size as drawn; empty: no hat
    double smallestScale = 0.3; // the list's type is never made smaller than this
};

struct plan {
    bool fits = false;            // false: even the smallest type overflows (the best there is)
    double scale = 1;             // of the list's type: below 1 when the canvas is short of room
    QRectF title;                 // empty when the title was left out for room
    std::vector<QPointF> at;      // each row's label origin (a gap's is meaningless)
    std::vector<QRectF> labels;   // each row's hover box
    std::vector<QRectF> headings; // each heading's box
    QRectF hat;                   // empty when the hat has no room
};

// The list at the largest type that fits: in one column with the title while its type stays large
// enough, else in one column or two (the second group starting the second), whichever keeps the
// type larger, without the title. The hat goes left of the headings, below the title.
plan layout(const input &in, const measurer &measure);

} // namespace hazListLayout
