// globPlan.cpp — the plan's stages, styles, columns and the labels' order and numbers.
#include "workspace/globPlan.h"

#include "base/appIdentity.h"
#include "docframe/docTexts.h"
#include "geometry/mathAndGraphics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace globPlan {
namespace {
struct hsb {
    double h, s, b;
};
constexpr hsb stageColours[stageCount] = {{260, 21, 97}, {320, 21, 94}, {16, 33, 96}, {60, 40, 88}, {96, 30, 90}};

someParams makeSty() {
    return someParams({"font", globWksp::theFontWriting, "size", textSize, "align", 1, "dyLine", 2, "color", 0});
}
someParams makeLabelSty() {
    return someParams({"font", globWksp::theFontSystem, "size", sectionFontSize, "align", 1, "color", 0});
}
// Built on first use, so drawing before initGlobPlan still finds a style.
someParams &styStore() {
    static someParams s = makeSty();
    return s;
}
someParams &labelStyStore() {
    static someParams s = makeLabelSty();
    return s;
}
} // namespace

void initGlobPlan() {
    // Rebuilding both styles here picks up the font names chosen at start-up.
    styStore() = makeSty();
    labelStyStore() = makeLabelSty();
}

QString sectionKey(int stage) {
    // Clamped and counted from 1: stage 0 gives "storyline01", stage 9 gives "storyline05".
    return QStringLiteral("storyline0%1").arg(std::clamp(stage, 0, stageCount - 1) + 1);
}

QString sectionName(int stage) { return docTexts::text(sectionKey(stage)); }

QString sectionPrefix(int stage) { return sectionName(stage).left(2); }

QColor sectionColor(int stage) {
    const hsb &c = stageColours[std::clamp(stage, 0, stageCount - 1)];
    return mathAndGraphics::HSB(c.h, c.s, c.b);
}

QColor paperColor() { return mathAndGraphics::HSB(230, 12, 100); }
QColor lineColor() { return QColor(0x444455); }
QString sectionFont() { return globWksp::theFontSystem; }
const someParams &sty() { return styStore(); }
const someParams &labelSty() { return labelStyStore(); }

std::array<double, stageCount> columnWidths(double totWidth) {
    // The middle column takes what the four floored ones leave, so the widths sum to totWidth
    // exactly: for 750, four columns of 120 and 270.
    const double narrow = std::floor(totWidth * 4 / 25);
    return {narrow, narrow, totWidth - 4 * narrow, narrow, narrow};
}

double stageLeft(int stage, const std::array<double, stageCount> &widths) {
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // The columns are centred on x = 0. Stage is clamped to 0 … stageCount, so stage 5 answers the
    // right side of the last column.
    double left = -total / 2;
    for (int i = 0; i < std::clamp(stage, 0, stageCount); ++i)
        left += widths[size_t(i)];
    return left;
}

int whichZone(double x, const std::array<double, stageCount> &widths) {
    double right = stageLeft(0, widths);
    for (int i = 0; i < stageCount; ++i) {
        right += widths[size_t(i)];
        // The comparison is strict, so an x lying exactly on a side falls in the next column. With
        // widths 120, 120, 270, 120, 120, x = -255 gives zone 1.
        if (right > x) return i;
    }
    return stageCount - 1;
}

std::vector<int> planOrder(const std::vector<labelPlace> &labels) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&labels](int a, int b) {
        // The floor sends -0.5 to -1, ahead of 0.2 at 0. Ties keep their input order because the
        // sort is stable.
        const double fa = std::floor(labels[size_t(a)].x), fb = std::floor(labels[size_t(b)].x);
        if (fa != fb) return fa < fb;
        return labels[size_t(a)].quiet && !labels[size_t(b)].quiet;
    });
    return order;
}

std::vector<QString> planNumbers(const std::vector<labelPlace> &labels) {
    std::vector<QString> numbers(labels.size());
    int highest = -1, n = 0;
    for (const int i : planOrder(labels)) {
        const labelPlace &l = labels[size_t(i)];
        // The counter restarts only on a stage beyond all those met. With zones 0, 1, 0 in order,
        // the numbers are 1.1, 2.1, 1.2.
        if (l.zone > highest) {
            highest = l.zone;
            n = 0;
        }
        // A marker can still restart the count, since the check above runs first, but it keeps an
        // empty number.
        if (l.quiet) continue;
        numbers[size_t(i)] = QStringLiteral("%1.%2").arg(l.zone + 1).arg(++n);
    }
    return numbers;
}

} // namespace globPlan
