// textStyle.h — the character style of a run (font, size, colour, bold, italic, underline and an
// optional attached object) and the merge rules that fold a someParams dictionary into it.
#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class someParams;
class ddSerializable;
class bGraphics;

// A number that no style has had before: taken when a style is made, copied or assigned, and again
// when its operations change it. What was measured in a style is remembered by this number, never by
// the style's address, which a style made after another was freed may reuse.
class styleGeneration {
public:
    styleGeneration() : number(next()) {}
    styleGeneration(const styleGeneration &) : number(next()) {}
    styleGeneration &operator=(const styleGeneration &) {
        number = next();
        return *this;
    }
    void renew() { number = next(); }
    quint64 value() const { return number; }

private:
    static quint64 next();
    quint64 number;
};

class textStyle {
public:
    textStyle() { setDefault(); }
    textStyle(const textStyle &) = default;
    textStyle &operator=(const textStyle &) = default;
    virtual ~textStyle() = default;
    static std::shared_ptr<textStyle> copyOf(const textStyle *other); // the defaults for nil

    // Metrics of the last text measured with recalc (not part of the style's identity).
    int width = 0, height = 0, ascent = 0;
    QString tFont;
    int tSize = 14;
    bool tBold = false, tItalic = false, tUnderline = false;
    quint32 tColor = 0;                       // 0xRRGGBB
    std::shared_ptr<ddSerializable> tSpecial; // attached object, shared by reference
    int ID = 0;
    // Changes when the operations below change the style; the fields above are not to be changed
    // in place once a run uses the style.
    styleGeneration generation;

    void setDefault();
    void set(const QString &font, int size, bool bold, bool italic, bool underline, quint32 colour);
    void becomes(const textStyle &other);
    // Exclusion reading: params names what stays, everything else comes from other.
    void becomes(const textStyle *other, const someParams *params);
    // Inclusion reading applied in place ("ALL" = a full becomes).
    void restrict_PERIMEE(const textStyle *other, const someParams *params);
    // Inclusion reading: base itself when nothing is named, override itself for "ALL", else a new copy.
    static std::shared_ptr<textStyle> restrict(const std::shared_ptr<textStyle> &base,
                                               const std::shared_ptr<textStyle> &override,
                                               const someParams *params);
    void intoSomeParams(someParams *params) const;
    void recalc(const QString &text); // measure text into width, height, ascent
    void applyTo(bGraphics &g) const; // font, size, bold, italic, underline and colour
    QString toStr() const;
    bool isSameAs(const textStyle *other) const;
};

// A text label: a string drawn in a style at a position.
class textMetrics : public textStyle {
public:
    textMetrics() = default;
    textMetrics(const QString &text, const textStyle *style);
    QString tData;
    int dx = 0, dy = 0;
    void recalc() { textStyle::recalc(tData); }
    void set(const QString &text, const QString &font, int size, bool bold, bool italic);
    void setForecolor(quint32 c) { tColor = c; }
    quint32 forecolor() const { return tColor; }
    void xy(int x, int y) { dx = x, dy = y; }
    void draw(bGraphics &g) const { draw(g, dx, dy); } // at the baseline start, without wrapping
    void draw(bGraphics &g, double x, double y) const;
    void drawUnderlined(bGraphics &g, double w) const; // then a line from (dx, dy + 1) to (dx + w, dy + 1)
};
