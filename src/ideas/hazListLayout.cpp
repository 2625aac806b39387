// hazListLayout.cpp — the idea dialog's list laid out from measured text.
#include "ideas/hazListLayout.h"

#include <algorithm>

namespace hazListLayout {
namespace {

// The type's size in points at scale 1: labels, headings, title.
constexpr double labelPoints = 21, headingPoints = 42, titlePoints = 76;
// A heading ends this far left of its labels, and its top is this far above its row's.
constexpr double headingSpace = 12, headingUp = 6;
// Rows are never closer than this, so that two hover boxes never overlap.
constexpr double rowHeight = 28;
// The title is kept while its type stays at least this large.
constexpr double smallestTitledScale = 0.6;

struct attempt {
    plan p;
    double hatRight = 0, hatTop = 0; // the hat's column ends there; no hat when hatRight <= 0
    double listMiddle = 0;
};

// The layout at scale s: one column (as drawn when there is room) or two; with or without title.
attempt tryScale(const input &in, const measurer &measure, double s, int columns, bool withTitle) {
    attempt a;
    plan &p = a.p;
    p.scale = s;
    const int n = int(in.rows.size());
    const QRectF &inner = in.inner, &buttons = in.buttons;
    const double gap = in.gap;
    // In two columns the second starts with the second group (the gap before it dropped).
    const int split = in.headings.size() >= 2 ? in.headings[1].row : n;

    std::vector<QString> labelTexts;
    for (const auto &r : in.rows)
        labelTexts.push_back(r.value_or(QString()));
    const measured labels = measure(labelPoints * s, false, labelTexts);
    const double th = labels.lineHeight;
    std::vector<double> labelWidth(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        labelWidth[size_t(i)] = in.rows[size_t(i)] ? labels.widths[size_t(i)] : 0;
    const double row = std::max(rowHeight * s, th + 4); // hover boxes never overlap
    std::vector<QString> headingTexts;
    for (const heading &h : in.headings)
        headingTexts.push_back(h.text);
    const measured headings = measure(headingPoints * s, true, headingTexts);
    const double headingHeight = headings.lineHeight;
    const measured title = measure(titlePoints * s, true, {in.title});
    const double titleHeight = withTitle ? title.lineHeight : 0, titleWidth = title.widths.at(0);

    // Each row's column and line.
    std::vector<int> column(size_t(n), 0), line(size_t(n), 0);
    int lines = 0;
    for (int i = 0; i < n; ++i) {
        const bool second = columns == 2 && i >= split;
        column[size_t(i)] = second ? 1 : 0;
        line[size_t(i)] = second ? i - split : i;
        lines = std::max(lines, line[size_t(i)] + 1);
    }
    if (columns == 2) // the gap that ends the first column is dropped
        lines = std::max(split > 0 && !in.rows[size_t(split - 1)] ? split - 1 : split, n - split);

    // Down: the title, 10 points of space, the rows; a heading's top is 6 points above its row's.
    const double available = in.canvas.height() - in.topPanel - in.bottomPanel - 120;
    double y0 = in.topPanel + std::max(-50.0, (available - lines * row) / 2) + 80;
    const double above = withTitle ? 10 * s + titleHeight : headingUp * s, up = headingUp * s;
    double below = lines * row;
    for (const heading &h : in.headings)
        below = std::max(below, line[size_t(h.row)] * row - up + headingHeight);
    y0 = std::min(y0, inner.bottom() - below);
    y0 = std::max(y0, inner.top() + above);
    bool fits = y0 + below <= inner.bottom() + 0.01;

    // Across: one column's labels at 2/5 of the width, further left when one would reach the edge
    // or a button; two columns side by side from the left edge, each heading left of its labels.
    const double canvasW = in.canvas.width();
    std::vector<double> x(2, 2.0 * canvasW / 5.0), widest(2, 0), widestHeading(2, 0);
    for (int i = 0; i < n; ++i)
        widest[size_t(column[size_t(i)])] =
            std::max(widest[size_t(column[size_t(i)])], labelWidth[size_t(i)] + 10);
    for (size_t k = 0; k < in.headings.size(); ++k) {
        const int c = column[size_t(in.headings[k].row)];
        widestHeading[size_t(c)] = std::max(widestHeading[size_t(c)], headings.widths[k]);
    }
    if (columns == 2) {
        x[0] = inner.left() + widestHeading[0] + headingSpace * s;
        x[1] = x[0] + widest[0] + 2 * gap + widestHeading[1] + headingSpace * s;
    }
    for (int i = 0; i < n; ++i) {
        if (!in.rows[size_t(i)]) continue;
        const int c = column[size_t(i)];
        const double top = y0 + row * line[size_t(i)] - 1, bottom = top + th + 4;
        double limit = inner.right();
        if (bottom > buttons.top() && top < buttons.bottom()) limit = std::min(limit, buttons.left());
        if (columns == 1)
            x[0] = std::min(x[0], limit - (labelWidth[size_t(i)] + 10));
        else
            fits = fits && x[size_t(c)] + labelWidth[size_t(i)] + 10 <= limit;
    }
    double headingsLeft = x[0] - 2;
    for (size_t k = 0; k < in.headings.size(); ++k) {
        const int c = column[size_t(in.headings[k].row)];
        const double left = x[size_t(c)] - headingSpace * s - headings.widths[k];
        headingsLeft = std::min(headingsLeft, left);
        fits = fits && left >= inner.left() - 0.01;
        p.headings.emplace_back(left, y0 + row * line[size_t(in.headings[k].row)] - up, headings.widths[k],
                                headingHeight);
    }
    for (int i = 0; i < n; ++i) {
        const double bx = x[size_t(column[size_t(i)])], by = y0 + row * line[size_t(i)];
        p.at.emplace_back(bx, by);
        p.labels.emplace_back(bx - 2, by - 1, labelWidth[size_t(i)] + 12, th + 4);
    }
    if (withTitle) {
        const double titleX = std::clamp((canvasW - titleWidth) / 2, inner.left(),
                                         std::max(inner.left(), inner.right() - titleWidth));
        p.title = QRectF(titleX, y0 - above, titleWidth, titleHeight);
        fits = fits && titleWidth <= inner.width() && !p.title.intersects(buttons);
    }
    a.hatRight = columns == 1 ? headingsLeft - gap : 0;
    a.hatTop = withTitle ? p.title.bottom() + gap : inner.top();
    a.listMiddle = y0 + lines * row / 2;
    p.fits = fits;
    return a;
}

// The largest type that fits, down to a floor.
attempt largest(const input &in, const measurer &measure, int columns, bool withTitle, double floor) {
    for (double s = 1;; s = std::max(floor, s - 0.02)) {
        attempt a = tryScale(in, measure, s, columns, withTitle);
        if (a.p.fits || s <= floor) return a;
    }
}

} // namespace

plan layout(const input &in, const measurer &measure) {
    attempt best = largest(in, measure, 1, true, smallestTitledScale);
    if (!best.p.fits) {
        best = largest(in, measure, 1, false, in.smallestScale);
        if (in.headings.size() >= 2) {
            const attempt two = largest(in, measure, 2, false, in.smallestScale);
            if (two.p.fits && (!best.p.fits || two.p.scale > best.p.scale + 0.05)) best = two;
        }
    }
    // The hat: left of the headings, below the title, no larger than drawn nor than the list's type.
    plan p = best.p;
    const QSizeF hat = in.hat;
    if (hat.width() > 0 && hat.height() > 0 && best.hatRight > 0) {
        const double colLeft = in.inner.left(), colRight = best.hatRight;
        const double k = std::min(
            {p.scale, (colRight - colLeft) / hat.width(), (in.inner.bottom() - best.hatTop) / hat.height()});
        const double hw = hat.width() * k, hh = hat.height() * k;
        if (hw >= 32 && hh >= 32) {
            const double hx = std::clamp(in.canvas.width() / 5.0 - hw / 2, colLeft, colRight - hw);
            const double hy = std::clamp(best.listMiddle - hh / 2, best.hatTop, in.inner.bottom() - hh);
            p.hat = QRectF(hx, hy, hw, hh);
        }
    }
    return p;
}

} // namespace hazListLayout
