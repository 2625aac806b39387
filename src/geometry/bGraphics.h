// bGraphics.h — every drawing call of the program, in world coordinates, over one surface (a
// window's back buffer, a picture, a printer page) through a zoom and scroll context. It keeps
// drawing fast and legible: vertical culling, sub-pixel pens as faded one-pixel lines, text too
// small to read as grey bars, text measured at the zoomed size.
#pragma once
#include <QColor>
#include <QString>
#include <memory>
#include <vector>

#include "geometry/bGContext.h"
#include "geometry/bPicture.h"
#include "geometry/bRect.h"
#include "geometry/bSurface.h"

class bShape;
class bBitmap;

// What a text style gives to textSettings (the text engine's style records fill it in).
struct bTextMetrics {
    QString font = "Verdana";
    double size = 12;
    bool bold = false, italic = false, underline = false;
};

class bGraphics {
public:
    static constexpr double noWrap = -999;

    bGraphics();
    explicit bGraphics(std::shared_ptr<bSurface> surface, bGContextPtr ctx = nullptr);
    bGraphics(const bGraphics &other, bGContextPtr ctx);
    bGraphics(const bGraphics &) = delete;
    bGraphics &operator=(const bGraphics &) = delete;

    std::shared_ptr<bSurface> g;
    bGContextPtr c;
    double penWidth = 1, penHeight = 1;
    double privTextSize = 12;
    std::vector<int> pix; // the last polygon in device pixels: [0, x1, y1, x2, y2, ...]
    qint32 trickHeight = 0, trickWidth = 0; // the size width() and height() tell instead, when set
    bool forPrinting = false;
    qint32 printCurpage = 1, printTotpages = 1;
    double printWorldWidth = 0, printWorldHeight = 0, printWorldHeaderHeight = 0, printWorldFooterHeight = 0,
           printWorldContentHeight = 0;
    QColor backColor = QColor(0xFFFFFF);
    double stringWidthPlain = 0, stringWidthZed = 0;
    bool aPrintPageNeedsFlushing = false;

    void init();

    // Binding keeps pen and text settings.
    void use(const bGraphics &other, bGContextPtr ctx);
    void use(const bPicturePtr &picture, bGContextPtr ctx);
    void use(std::shared_ptr<bSurface> surface, bGContextPtr ctx);
    void useContext(bGContextPtr ctx) { c = std::move(ctx); }
    void useNil() { g.reset(); }
    void useGraphics(std::shared_ptr<bSurface> surface) { g = std::move(surface); }
    bSurface *graphics() const { return g.get(); }

    double z() const { return c ? c->z : 1.0; }
    double sx() const { return c ? c->sx : 0.0; }
    double sy() const { return c ? c->sy : 0.0; }
    const bGContextPtr &Context() const { return c; }

    int width() const;
    int height() const;

    QColor foreColor() const;
    void setForeColor(const QColor &colour);
    void setPen(double w) { penWidth = penHeight = w; }
    // Sets the platform pen for a device width; a pen under one pixel is drawn one pixel wide in
    // the current colour faded towards white (left as is on exact surfaces). Returns w. The
    // drawing operations put the caller's colour back afterwards.
    double adjustTinyPen(double w);

    void drawRect(double x, double y, double w, double h, bool oval = false);
    void fillRect(double x, double y, double w, double h, bool oval = false);
    void drawRect(const bRect &r) { drawRect(r.x(), r.y(), r.w(), r.h(), false); }
    void fillRect(const bRect &r) { fillRect(r.x(), r.y(), r.w(), r.h(), false); }
    void drawOval(double x, double y, double w, double h) { drawRect(x, y, w, h, true); }
    void fillOval(double x, double y, double w, double h) { fillRect(x, y, w, h, true); }
    void clearRect(double x, double y, double w, double h);
    void clearRect(const bRect &r) { clearRect(r.x(), r.y(), r.w(), r.h()); }
    void drawLine(double x1, double y1, double x2, double y2);
    void drawHalo(double x, double y, double w, double h, double pen, const QColor &outer,
                  const QColor &inner);
    void setDrawPoint(double x, double y, const QColor &colour);

    void precalcPolygon(const std::vector<double> &poly, double stamp = 0);
    void drawPolygon(const std::vector<double> &poly, double stamp = 0);
    void fillPolygon(const std::vector<double> &poly, double stamp = 0);
    void drawPolygonDirect(const std::vector<int> &devicePix);
    void fillPolygonDirect(const std::vector<int> &devicePix);
    void drawShape(const bShape &shape);
    void fillShape(const bShape &shape);

    void drawPicture(const bPicturePtr &pic, double x, double y);
    void drawPicture(const bPicturePtr &pic, double x, double y, double w, double h);
    void drawPicture(const bPicturePtr &pic, double x, double y, double w, double h, double srcX, double srcY,
                     double srcW, double srcH);
    void drawCache(const bPicturePtr &pic, double x, double y);
    void drawBitmap(const bBitmap &bmp, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);
    void drawBitmapSXSY(const bBitmap &bmp, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

    // Device pixels; 0 <= x < width, 0 <= y < height (row 0 and column 0 included).
    void setPixel(int x, int y, const QColor &colour);
    QColor pixel(int x, int y) const;

    void setTextFont(const QString &name);
    void setBold(bool b);
    void setItalic(bool b);
    void setUnderline(bool b);
    void setTextSize(double s);
    void textSettings(const QString &font, double size, bool bold, bool italic, bool underline);
    void textSettings(double size, bool bold, bool italic, bool underline);
    void textSettings(const bTextMetrics *metrics);
    double textAscent();
    double textHeight();
    void drawString(const QString &text, double x, double y, double wrapWidth = noWrap);
    void drawStringCropped(const QString &text, double x, double y, double maxW, double h);
    double stringWidth(const QString &text, bool b = false);
    double lastStringWidth(bool zed) const { return zed ? stringWidthZed : stringWidthPlain; }
    double stringHeight(const QString &text, double wrapWidth);

    bool inView(double x, double y, double w, double h) const;
    bool inView(const bRect &r) const { return inView(r.x(), r.y(), r.w(), r.h()); }

    void openPage();
    void closePage() { aPrintPageNeedsFlushing = true; }
    void nextPage();
    void incrementPage(bool skip) {
        if (!skip) ++printCurpage;
    }

private:
    int surfaceHeight() const; // what drawing is culled to, whatever size the layout is told
    void visibleBand(double &top, double &bottom) const;
    bool clipToBand(double &Y, double &H) const; // false: nothing of it is drawn
    double cachedStamp = 0;
    double cachedZ = 0, cachedSx = 0, cachedSy = 0;
    size_t cachedSize = 0;
};
