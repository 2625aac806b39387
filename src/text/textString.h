// textString.h — a run: characters sharing one character style. Runs are overridable so that
// special runs (links of the help pages) can draw, measure and export themselves differently.
#pragma once
#include "text/textMeasurer.h"
#include <QString>
#include <memory>

class textStyle;
class bGraphics;

class textString {
public:
    textString() = default;
    textString(const QString &text, std::shared_ptr<textStyle> style);
    virtual ~textString() = default;

    QString tData;                          // a leading form feed marks a page break
    std::shared_ptr<textStyle> tStyle;      // shared, never changed in place once attached
    double lastW = 0, lastH = 0, lastA = 0; // cached metrics of the whole run; lastW 0: not measured
    bool heightKnown = false;               // lastH and lastA measured since the last touch
    double lastSUBW = 0;                    // width of the last measured prefix ...
    int lastTSUBat = 0, lastTSUBlen = -1;   // ... and which prefix it was (start, length)
    // The style (by its generation, never its address) and zoom the cached widths were measured in:
    // measuring in another one (a zoom change, a run without style pasted into a text of another
    // default style, a style made where a freed one lay) measures again. 0: none yet.
    quint64 lastStyle = 0;
    double lastZoom = 0;
    // The running widths of the characters, kept from the run's first measure until it is touched
    // (8 bytes a character): a piece's width is a subtraction. Empty: none kept yet; divisor 0: the
    // measurer keeps none. Only the run measured keeps them: a copy (a clone, an undo record, a
    // clipboard) starts without and measures again if it is ever laid out.
    struct keptWidths : textMeasurer::runningWidths {
        keptWidths() = default;
        keptWidths(const keptWidths &) : runningWidths() {}
        keptWidths &operator=(const keptWidths &) {
            forget();
            return *this;
        }
        void forget() { sums.clear(), divisor = 1; }
    } kept;

    int length() const { return int(tData.size()); }
    bool startsWithFormFeed() const { return !tData.isEmpty() && tData.front() == QChar(12); }
    void touch() { lastW = 0, lastTSUBlen = -1, heightKnown = false, kept.forget(); }

    virtual std::shared_ptr<textString> clone() const; // same class, same style object
    // Removes n characters from position at (1-based); false when the whole run went.
    bool clear(int at, int n);
    std::shared_ptr<textString> copy(int at, int n) const; // nullptr when at is past the end or n < 1
    void becomes(const textString &other);
    void pasteStyle(std::shared_ptr<textStyle> style) { tStyle = std::move(style), touch(); }
    // Appends other's text when both styles are the same; b false: a run without style is taken blindly.
    bool merge(const textString &other, bool b);
    void insert(int at, const QString &text);
    QString toStr() const;
    virtual QString toHtml(const QString &cls) const;

    // Layout: measure the whole run, and the width of len characters from at, in style s.
    virtual void vCalcStyle(textMeasurer &m, const textStyle &s, double zoom);
    virtual double vWidth(textMeasurer &m, const textStyle &s, double zoom, int at, int len);
    // The largest count L of leading characters of [at, at + len) narrower than w; remembers the prefix.
    virtual int vLoc2Char(textMeasurer &m, const textStyle &s, double zoom, int at, int len, double w,
                          double knownWidth);
    virtual void vDraw(bGraphics &g, const textStyle &s, int at, int len, double x, double baseline);

protected:
    void measuringIn(const textStyle &s, double zoom); // forgets widths measured in another style or zoom
    // The width of the piece from the kept running widths; false when they cannot give it (a piece
    // that starts or ends inside a surrogate pair, a measurer that keeps none).
    bool keptWidth(textMeasurer &m, const textStyle &s, double zoom, int at, int len, double &w);
    double wholeWidth(textMeasurer &m, const textStyle &s, double zoom); // lastW, measured when unknown
};
