// bPainterSurface.h — the real drawing surface: a QPainter over a picture, a printer page or a
// widget. The painter opens on the first drawing call and stays open until settle(), so that a
// whole redraw costs one begin and one end. Fonts are sized in pixels: one world unit is one
// point at zoom 1 on screen, in pictures and on paper alike.
#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <optional>

#include "geometry/bSurface.h"

class QPrinter;

class bPainterSurface : public bSurface {
public:
    // keepAlive holds whatever owns the device (a picture, a printer) for as long as the surface.
    bPainterSurface(QPaintDevice *device, std::shared_ptr<void> keepAlive, bool exact);
    ~bPainterSurface() override;

    static std::shared_ptr<bPainterSurface> forPrinter(const std::shared_ptr<QPrinter> &printer);

    int width() const override;
    int height() const override;
    bool exact() const override { return exactDrawing; }

    quint32 foreColor() const override { return colour; }
    void setForeColor(quint32 rgb) override { colour = rgb & 0xFFFFFF; }
    void setPenSize(int w, int h) override;

    void setTextFont(const QString &name) override;
    void setTextSize(int pixels) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    QString textFont() const override { return font.family(); }
    int textSize() const override { return pixelSize; }

    void drawLine(int x1, int y1, int x2, int y2) override;
    void drawRect(int x, int y, int w, int h) override;
    void fillRect(int x, int y, int w, int h) override;
    void drawOval(int x, int y, int w, int h) override;
    void fillOval(int x, int y, int w, int h) override;
    void fillPolygon(const std::vector<int> &pix) override;
    void drawPicture(const bPicture &pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                     int sh) override;
    void drawString(const QString &text, int x, int y, int wrapWidth) override;
    void paintWith(const std::function<void(QPainter &)> &painting) override;
    // A picture's pixels as drawPicture draws them, given with the picture's two drawing flags.
    void drawPictureImage(const QImage &src, bool exactPicture, bool transparentWhite, int dx, int dy, int dw,
                          int dh, int sx, int sy, int sw, int sh);
    // Drawing from now on changes only the pixels inside `region` (an empty region: no limit).
    void setClip(const QRegion &region);

    double stringWidth(const QString &text) override;
    double stringHeight(const QString &text, int wrapWidth) override;
    double textAscent() override;
    double textHeight() override;

    quint32 pixel(int x, int y) const override;
    void setPixel(int x, int y, quint32 rgb) override;

    void newPage() override;
    void settle() override;

    // The open painter, for drawing code that already speaks QPainter (none without a device).
    QPainter *platformPainter() { return device ? &painter() : nullptr; }

    // Lines of text as wrapped at wrapWidth pixels (words kept whole when they fit).
    QStringList wrapLines(const QString &text, int wrapWidth);

protected:
    QPainter &painter();
    virtual void drawn() {} // after every change of pixels
    QImage *imageDevice = nullptr;

private:
    const QFontMetricsF &metrics();
    void fontChanged();
    // Draws one line from the glyphs kept for that text in the current font (shaped once);
    // false when it must be drawn as text (decorated fonts, printers, exact drawing).
    bool drawShaped(QPainter &p, const QString &text, int x, int y);

    QPaintDevice *device;
    std::shared_ptr<void> keepAlive;
    bool exactDrawing;
    std::unique_ptr<QPainter> open;
    quint32 colour = 0;
    int penW = 1, penH = 1;
    QFont font;
    int pixelSize = 12;
    std::optional<QFontMetricsF> fontMetrics;
    QString fontKey; // the kept glyphs' key of the current font; empty until asked
    QRegion clip;
    bool printerPageStarted = false;
    QPrinter *printer = nullptr;
};
