// recordingSurface.h — a drawing surface that records the exact integer calls that reach the
// platform, with fixed text metrics: every character is `charWidth` pixels wide per 10 pixels of
// text size, ascent 0.8 and line height 1.2 times the size.
#pragma once
#include <QString>
#include <QStringList>

#include "geometry/bPicture.h"
#include "geometry/bSurface.h"

// This bSurface answers each drawing call by appending one text line to calls, so tests compare
// exact integer arguments. Queries of size, colour and font return the stored fields.
class recordingSurface : public bSurface {
public:
    recordingSurface(int w = 200, int h = 100) : w(w), h(h) {}

    QStringList calls;
    int w, h;
    // The current fore colour as 0xRRGGBB. It starts black, so recorded calls end in '#000000'
    // until a colour is set.
    quint32 colour = 0;
    int penW = 1, penH = 1;
    int size = 12;
    QString font = "Verdana";
    int pages = 0;

    // Gives six lowercase hex digits, zero padded: 0x336699 gives '336699' and 0 gives '000000'.
    QString col() const { return QString::number(colour, 16).rightJustified(6, '0'); }
    // Each recorded draw ends with the colour current at that moment.
    void put(const QString &what) { calls << what + " #" + col(); }

    int width() const override { return w; }
    int height() const override { return h; }
    quint32 foreColor() const override { return colour; }
    void setForeColor(quint32 rgb) override { colour = rgb; }
    // The recorded line shows only penW; penH is stored but never printed.
    void setPenSize(int pw, int ph) override { penW = pw, penH = ph; }
    void setTextFont(const QString &name) override { font = name; }
    void setTextSize(int px) override { size = px; }
    // Styles are ignored and leave no trace in calls.
    void setBold(bool) override {}
    void setItalic(bool) override {}
    void setUnderline(bool) override {}
    QString textFont() const override { return font; }
    int textSize() const override { return size; }
    void drawLine(int x1, int y1, int x2, int y2) override {
        put(QString("line %1 %2 %3 %4 pen %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(penW));
    }
    void drawRect(int x, int y, int rw, int rh) override {
        put(QString("rect %1 %2 %3 %4").arg(x).arg(y).arg(rw).arg(rh));
    }
    void fillRect(int x, int y, int rw, int rh) override {
        put(QString("fill %1 %2 %3 %4").arg(x).arg(y).arg(rw).arg(rh));
    }
    void drawOval(int x, int y, int rw, int rh) override {
        put(QString("oval %1 %2 %3 %4").arg(x).arg(y).arg(rw).arg(rh));
    }
    void fillOval(int x, int y, int rw, int rh) override {
        put(QString("filloval %1 %2 %3 %4").arg(x).arg(y).arg(rw).arg(rh));
    }
    void fillPolygon(const std::vector<int> &pix) override {
        QStringList v;
        for (int p : pix)
            v << QString::number(p);
        put("polygon " + v.join(' '));
    }
    // Records the picture's own size, then the destination and source rectangles, for example
    // 'picture 10x8 0 0 25 8 from 0 0 10 8'.
    void drawPicture(const bPicture &pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                     int sh) override {
        put(QString("picture %1x%2 %3 %4 %5 %6 from %7 %8 %9 %10")
                .arg(pic.width())
                .arg(pic.height())
                .arg(dx)
                .arg(dy)
                .arg(dw)
                .arg(dh)
                .arg(sx)
                .arg(sy)
                .arg(sw)
                .arg(sh));
    }
    void drawString(const QString &text, int x, int y, int wrap) override {
        put(QString("text \"%1\" %2 %3 size %4 wrap %5").arg(text).arg(x).arg(y).arg(size).arg(wrap));
    }
    // Widths scale with the text size: 'abc' at size 12 is 3 × 6 × 12 / 10 = 21.6 pixels.
    double charWidth = 6; // at size 10
    double stringWidth(const QString &text) override { return text.size() * charWidth * size / 10.0; }
    double stringHeight(const QString &, int) override { return 1.2 * size; }
    double textAscent() override { return 0.8 * size; }
    double textHeight() override { return 1.2 * size; }
    // Every pixel reads back as the same colour, whatever was written.
    quint32 pixel(int, int) const override { return 0x123456; }
    // Pixel writes record their own colour argument, not the fore colour.
    void setPixel(int x, int y, quint32 rgb) override {
        calls
            << QString("pixel %1 %2 #%3").arg(x).arg(y).arg(QString::number(rgb, 16).rightJustified(6, '0'));
    }
    // Page breaks are only counted in pages; they add nothing to calls.
    void newPage() override { ++pages; }
};
