// bDisplayList.h — a frame kept as the list of its drawing calls. The next frame is recorded the
// same way and compared with it call by call: only where the two lists differ must pixels be
// painted again, and only those pixels go to the screen. A window holding a long story thus
// paints, for a typed letter, the few words and the caret that changed, not the whole window.
#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/bSurface.h"

class QPainter;
class bPainterSurface;

// One drawing call with everything that decides its pixels, and the pixels it may touch.
struct bDrawCall {
    enum class Kind : quint8 {
        Line,
        FrameRect,
        FillRect,
        FrameOval,
        FillOval,
        Polygon,
        Picture,
        Text,
        Pixel,
        Painting
    };
    Kind kind = Kind::FillRect;
    int v[9] = {};      // the call's integers, in its own order (a text: x, y, wrap width)
    quint32 colour = 0; // 0xRRGGBB
    int penW = 1, penH = 1;
    QString font; // text calls only
    int textSize = 0;
    quint8 textStyle = 0; // bold 1, italic 2, underline 4
    QString text;
    QImage picture; // the picture as it was when drawn (pictures are shared, copied on change)
    bool exactPicture = false, transparentWhite = false;
    std::vector<int> points;                  // a polygon: [0, x1, y1, x2, y2, …]
    std::function<void(QPainter &)> painting; // drawing code of its own: never the same twice
    QRect bounds;                             // every pixel the call may change, generously
    size_t hash = 0;

    bool sameAs(const bDrawCall &other) const;
};

class bDisplayList {
public:
    std::vector<bDrawCall> calls;
    QSize size; // of the surface the calls were made for

    // Where this frame's pixels may differ from those of `before`, drawn on the same surface: the
    // bounds of every call that has no equal in `before` (in the same order among the matched
    // calls) and of every call of `before` left without one. A few rectangles; the whole surface
    // when there is no earlier frame of that size.
    QRegion damageSince(const bDisplayList &before) const;

    // Draws the calls onto target: all of them when `clip` is empty, else only those that touch
    // it, clipped to it, so that the pixels inside are those of the whole frame.
    void replay(bPainterSurface &target, const QRegion &clip = QRegion()) const;

    // The pixels a region covers (its rectangles do not overlap).
    static qint64 areaOf(const QRegion &region);

    // The calls whose bounds hold `point`, one per line, for a message when pixels disagree.
    QString describeAt(const QPoint &point) const;
};

// A surface that draws nothing: it keeps each call in a display list. Text is measured, and
// pixels are read, on the surface the list is meant for.
class bRecordingSurface : public bSurface {
public:
    explicit bRecordingSurface(std::shared_ptr<bPainterSurface> target);

    void begin();        // a new, empty frame
    bDisplayList take(); // the frame recorded since begin
    const std::shared_ptr<bPainterSurface> &target() const { return onto; }

    int width() const override;
    int height() const override;

    quint32 foreColor() const override { return colour; }
    void setForeColor(quint32 rgb) override { colour = rgb & 0xFFFFFF; }
    void setPenSize(int w, int h) override;

    void setTextFont(const QString &name) override { font = name; }
    void setTextSize(int pixels) override { size = std::max(1, pixels); }
    void setBold(bool on) override { setStyle(1, on); }
    void setItalic(bool on) override { setStyle(2, on); }
    void setUnderline(bool on) override { setStyle(4, on); }
    QString textFont() const override { return font; }
    int textSize() const override { return size; }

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

    double stringWidth(const QString &text) override;
    double stringHeight(const QString &text, int wrapWidth) override;
    double textAscent() override;
    double textHeight() override;

    quint32 pixel(int x, int y) const override;
    void setPixel(int x, int y, quint32 rgb) override;

private:
    void setStyle(quint8 bit, bool on) { style = on ? (style | bit) : (style & ~bit); }
    bPainterSurface &measurer(); // the target, set to the current text settings
    bDrawCall &add(bDrawCall::Kind kind, const QRect &bounds);
    void addBox(bDrawCall::Kind kind, int x, int y, int w, int h, int pad, bool withPen);
    void finish(bDrawCall &call);

    std::shared_ptr<bPainterSurface> onto;
    bDisplayList list;
    quint32 colour = 0;
    int penW = 1, penH = 1;
    QString font = QStringLiteral("Verdana");
    int size = 12;
    quint8 style = 0;
};
