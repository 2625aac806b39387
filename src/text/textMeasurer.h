// textMeasurer.h — how the text engine measures text. Layout asks only this interface, so tests
// can put in a measurer of fixed widths and get figures that no installed font can change.
#pragma once
#include <QFont>
#include <QStringView>
#include <cmath>
#include <memory>
#include <vector>

class textStyle;

class textMeasurer {
public:
    virtual ~textMeasurer() = default;
    // Width in world units at the given zoom: the zoomed font's width divided by the zoom.
    // A leading form feed is not measured.
    virtual double width(const textStyle &style, QStringView text, double zoom) = 0;
    // Line height and ascent of the unzoomed font.
    virtual double lineHeight(const textStyle &style) = 0;
    virtual double ascent(const textStyle &style) = 0;

    // A run keeps the running widths of its characters so that any of its pieces is measured by one
    // subtraction: sums[k] is the width of its first k characters (sums[0] = 0; a surrogate pair's
    // width counts at its second half) before the division by `divisor`. For every piece that starts
    // and ends outside a surrogate pair, (sums[end] - sums[start]) / divisor must be exactly the
    // width() of the piece once its leading form feed is left out. Answers false when this
    // measurer's widths are not such sums; the run then asks width() for every piece.
    struct runningWidths {
        std::vector<double> sums;
        double divisor = 1;
    };
    virtual bool keepWidths(const textStyle &, QStringView, double, runningWidths &) { return false; }
};

// The measurer over the platform's fonts (pixel sizes: one world unit is one point at zoom 1).
// A width is the sum of the characters' advances, each measured once per font and size, so
// measuring a piece of a line costs its length and never a new shaping of the text; advances are
// whole 64ths of a pixel, so their running sums are exact and a run can keep them. Text is drawn
// with fontFor, which turns kerning off, so that what is drawn matches what was measured.
class qtTextMeasurer : public textMeasurer {
public:
    static QFont fontFor(const textStyle &style, int pixels);
    qtTextMeasurer();
    ~qtTextMeasurer() override;
    double width(const textStyle &style, QStringView text, double zoom) override;
    double lineHeight(const textStyle &style) override;
    double ascent(const textStyle &style) override;
    bool keepWidths(const textStyle &style, QStringView text, double zoom, runningWidths &out) override;

private:
    struct cache;
    std::unique_ptr<cache> d;
};

// Every character the same width; for tests and for fuzzing the layout.
class fixedTextMeasurer : public textMeasurer {
public:
    explicit fixedTextMeasurer(double charWidth = 10, double height = 16, double asc = 12)
        : cw(charWidth), h(height), a(asc) {}
    double width(const textStyle &, QStringView text, double) override {
        if (!text.isEmpty() && text.front() == QChar(12)) text = text.mid(1);
        return cw * double(text.size());
    }
    double lineHeight(const textStyle &) override { return h; }
    double ascent(const textStyle &) override { return a; }
    bool keepWidths(const textStyle &, QStringView text, double, runningWidths &out) override {
        if (cw * 64 != std::floor(cw * 64)) return false; // other widths would not subtract exactly
        out.divisor = 1;
        out.sums.resize(size_t(text.size()) + 1);
        for (size_t k = 0; k < out.sums.size(); ++k)
            out.sums[k] = cw * double(k);
        return true;
    }

private:
    double cw, h, a;
};
