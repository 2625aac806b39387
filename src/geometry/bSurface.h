// bSurface.h — the platform drawing surface under bGraphics: every value here is already in
// device pixels, rounded, exactly as the platform receives it. Tests put a recording surface in
// its place to see those integer calls.
#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QPainter;
class bPicture;

class bSurface {
public:
    virtual ~bSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // An exact surface (the hit-test finder) draws without antialiasing, keeps every colour as
    // given and paints pictures as silhouettes in the current colour.
    virtual bool exact() const { return false; }

    // Colours are 24-bit RGB values (0xRRGGBB).
    virtual quint32 foreColor() const = 0;
    virtual void setForeColor(quint32 rgb) = 0;
    virtual void setPenSize(int w, int h) = 0;

    virtual void setTextFont(const QString &name) = 0;
    virtual void setTextSize(int pixels) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual QString textFont() const = 0;
    virtual int textSize() const = 0;

    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void drawRect(int x, int y, int w, int h) = 0;
    virtual void fillRect(int x, int y, int w, int h) = 0;
    virtual void drawOval(int x, int y, int w, int h) = 0;
    virtual void fillOval(int x, int y, int w, int h) = 0;
    // pix[0] is a placeholder, then x1, y1, x2, y2, ...
    virtual void fillPolygon(const std::vector<int> &pix) = 0;
    virtual void drawPicture(const bPicture &pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                             int sh) = 0;
    // Baseline at y; wrapWidth 0 means no wrapping.
    virtual void drawString(const QString &text, int x, int y, int wrapWidth) = 0;
    // Drawing code that already speaks QPainter, given the surface's painter (none: nothing drawn).
    virtual void paintWith(const std::function<void(QPainter &)> &painting) { (void)painting; }

    // Measured with the current text settings, in device pixels.
    virtual double stringWidth(const QString &text) = 0;
    virtual double stringHeight(const QString &text, int wrapWidth) = 0;
    virtual double textAscent() = 0;
    virtual double textHeight() = 0; // line height

    virtual quint32 pixel(int x, int y) const = 0;
    virtual void setPixel(int x, int y, quint32 rgb) = 0;

    // Printer surfaces start a new page; others ignore it.
    virtual void newPage() {}
    // Finishes pending painting so that the pixels can be read or copied elsewhere.
    virtual void settle() {}
};
