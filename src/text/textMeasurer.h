// textMeasurer.h — how the text engine measures text. Layout asks only this interface, so tests
// can put in a measurer of fixed widths and get figures that no installed font can change.
#pragma once
#include <QFont>
#include <QStringView>
#include <memory>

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
};

// The measurer over the platform's fonts (pixel sizes: one world unit is one point at zoom 1).
// A width is the sum of the characters' advances, each measured once per font and size, so
// measuring a piece of a line costs its length and never a new shaping of the text. Text is
// drawn with fontFor, which turns kerning off, so that what is drawn matches what was measured.
class qtTextMeasurer : public textMeasurer {
public:
    static QFont fontFor(const textStyle &style, int pixels);
    qtTextMeasurer();
    ~qtTextMeasurer() override;
    double width(const textStyle &style, QStringView text, double zoom) override;
    double lineHeight(const textStyle &style) override;
    double ascent(const textStyle &style) override;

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

private:
    double cw, h, a;
};
