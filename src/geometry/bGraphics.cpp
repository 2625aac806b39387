// bGraphics.cpp — drawing in world coordinates over one surface.
#include "geometry/bGraphics.h"

#include "geometry/bBitmap.h"
#include "geometry/bShape.h"
#include "geometry/mathAndGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
quint32 rgbOf(const QColor &c) { return c.rgb() & 0xFFFFFF; }

// Puts the caller's colour back on the surface once a drawing with a faded thin pen is done, so
// that the next drawing fades from the colour the caller asked for, not from the faded one.
class KeepColour {
public:
    // The colour is read when the guard is made, before any pen fading, and written back when the
    // drawing's scope ends.
    explicit KeepColour(bSurface *s) : surface(s), saved(s ? s->foreColor() : 0) {}
    ~KeepColour() {
        if (surface) surface->setForeColor(saved);
    }
    KeepColour(const KeepColour &) = delete;
    KeepColour &operator=(const KeepColour &) = delete;

private:
    bSurface *surface;
    quint32 saved;
};
} // namespace

bGraphics::bGraphics() { init(); }

bGraphics::bGraphics(std::shared_ptr<bSurface> surface, bGContextPtr ctx)
    : g(std::move(surface)), c(std::move(ctx)) {
    init();
}

// Only the other's surface is shared. Pen and text settings start from init, not from other.
bGraphics::bGraphics(const bGraphics &other, bGContextPtr ctx) : g(other.g), c(std::move(ctx)) { init(); }

void bGraphics::init() {
    penWidth = penHeight = 1.0;
    privTextSize = 12.0;
    printCurpage = 1;
    printTotpages = 1;
    backColor = QColor(0xFFFFFF);
}

// Unlike the constructors, use keeps this object's pen, text size and print settings.
void bGraphics::use(const bGraphics &other, bGContextPtr ctx) {
    g = other.g;
    c = std::move(ctx);
}

void bGraphics::use(const bPicturePtr &picture, bGContextPtr ctx) {
    // Draws into the picture through its own surface; without a picture there is no surface and
    // every drawing does nothing.
    g = picture ? picture->surface() : nullptr;
    c = std::move(ctx);
}

void bGraphics::use(std::shared_ptr<bSurface> surface, bGContextPtr ctx) {
    g = std::move(surface);
    c = std::move(ctx);
}

int bGraphics::width() const {
    // A non-zero trickWidth or trickHeight stands in for the surface size in width(), height() and
    // every bounds check that uses them.
    if (trickWidth != 0) return trickWidth;
    return g ? g->width() : 0;
}

int bGraphics::height() const {
    if (trickHeight != 0) return trickHeight;
    return g ? g->height() : 0;
}

// The real surface height, used for clipping even when trickHeight is set; without a surface it
// falls back to height().
int bGraphics::surfaceHeight() const { return g ? g->height() : height(); }

QColor bGraphics::foreColor() const { return g ? QColor(QRgb(g->foreColor())) : QColor(0, 0, 0); }

void bGraphics::setForeColor(const QColor &colour) {
    if (g) g->setForeColor(rgbOf(colour));
}

// Pens under one pixel are drawn one pixel wide. On a surface that is not exact the colour fades
// instead, in proportion to the missing width. Example: w 0.5 with saturation 80 and brightness 40
// gives saturation 40 and brightness 40 + 60 × 0.5 = 70.
double bGraphics::adjustTinyPen(double w) {
    if (!g) return w;
    int n = qRound(w);
    if (w < 1) {
        if (!g->exact()) {
            // Keep the hue; lose saturation and gain brightness in proportion to the missing width.
            const double f = std::max(0.0, w);
            double h = 0, s = 0, b = 0;
            mathAndGraphics::toHSB(QColor(QRgb(g->foreColor())), h, s, b);
            s = std::max(0.0, f * s);
            b = std::min(100.0, b + (100.0 - b) * (1.0 - f));
            g->setForeColor(rgbOf(mathAndGraphics::HSB(h, s, b)));
        }
        n = 1;
    }
    g->setPenSize(n, n);
    return w;
}

bool bGraphics::clipToBand(double &Y, double &H) const {
    // Only the vertical extent is cut, to 50 pixels beyond the surface, so that very tall shapes
    // at high zoom stay within the platform's coordinate range. The surface itself, not the size
    // a layout is given (a panel's area is smaller than the surface it is drawn on).
    const double B = surfaceHeight() + 50;
    // Example: surface height 600 gives B 650. Y −200 and H 1000 are cut to Y −50 and H 850, then
    // to H 700, so the shape ends at 650.
    if (Y + H < -50 || Y > B) return false;
    if (Y < -50) {
        const double cut = -Y - 50;
        Y += std::min(H, cut);
        H = std::max(0.0, H - cut);
    }
    if (Y + H > B) H = std::max(0.0, H - (Y + H - B));
    // Less than one pixel left means nothing is drawn.
    return H >= 1;
}

void bGraphics::drawRect(double x, double y, double w, double h, bool oval) {
    if (!g) return;
    double X = x * z() + sx(), Y = y * z() + sy(), W = w * z(), H = h * z();
    // The guard comes first, so the colour adjustTinyPen fades is restored once the frame is
    // drawn.
    KeepColour keep(g.get());
    adjustTinyPen(penWidth * z());
    if (!clipToBand(Y, H)) return;
    if (oval)
        g->drawOval(qRound(X), qRound(Y), qRound(W), qRound(H));
    else
        g->drawRect(qRound(X), qRound(Y), qRound(W), qRound(H));
}

void bGraphics::fillRect(double x, double y, double w, double h, bool oval) {
    if (!g) return;
    double X = x * z() + sx(), Y = y * z() + sy(), W = w * z(), H = h * z();
    if (!clipToBand(Y, H)) return;
    if (oval)
        g->fillOval(qRound(X), qRound(Y), qRound(W), qRound(H));
    else
        g->fillRect(qRound(X), qRound(Y), qRound(W), qRound(H));
}

void bGraphics::clearRect(double x, double y, double w, double h) {
    // The surface colour is left white for later drawing; no guard restores it.
    setForeColor(QColor(0xFFFFFF));
    fillRect(x, y, w, h);
}

void bGraphics::drawLine(double x1, double y1, double x2, double y2) {
    if (!g) return;
    const double X1 = x1 * z() + sx(), Y1 = y1 * z() + sy(), X2 = x2 * z() + sx(), Y2 = y2 * z() + sy();
    KeepColour keep(g.get());
    const int n = qRound(adjustTinyPen(penWidth * z()));
    // Thick pens move the line left by half their width, x only: pen 2 shifts it 1, pen 3 shifts
    // it 2.
    const int shift = n > 1 ? qRound(n / 2.0) : 0;
    g->drawLine(qRound(X1) - shift, qRound(Y1), qRound(X2) - shift, qRound(Y2));
}

void bGraphics::drawHalo(double x, double y, double w, double h, double pen, const QColor &outer,
                         const QColor &inner) {
    if (!g) return;
    const int X = qRound(x * z() + sx()), Y = qRound(y * z() + sy()), W = qRound(w * z()),
              H = qRound(h * z());
    KeepColour keep(g.get());
    // The pen is in device pixels, not zoomed. The outer frame is one pixel larger on each side
    // and two pixels thicker, and is drawn before the inner one, which covers its middle.
    const int p = std::max(1, qRound(pen));
    g->setForeColor(rgbOf(outer));
    g->setPenSize(p + 2, p + 2);
    g->drawRect(X - 1, Y - 1, W + 2, H + 2);
    g->setForeColor(rgbOf(inner));
    g->setPenSize(p, p);
    g->drawRect(X, Y, W, H);
}

void bGraphics::setDrawPoint(double x, double y, const QColor &colour) {
    if (!g) return;
    KeepColour keep(g.get());
    g->setForeColor(rgbOf(colour));
    // Without a context x and y are already device pixels; with one, the point grows to a square
    // of the zoom, at least one pixel.
    if (!c) {
        g->fillRect(qRound(x), qRound(y), 1, 1);
        return;
    }
    const int side = std::max(1, qRound(z()));
    g->fillRect(qRound(x * z() + sx()), qRound(y * z() + sy()), side, side);
}

void bGraphics::precalcPolygon(const std::vector<double> &poly, double stamp) {
    // A positive stamp with the same point count, zoom and scroll reuses the last points. A stamp
    // of 0 or less always recomputes.
    if (stamp > 0 && stamp == cachedStamp && cachedSize == poly.size() && cachedZ == z() &&
        cachedSx == sx() && cachedSy == sy() && !pix.empty())
        return; // the same shape at the same place: the points are already there
    pix.clear();
    // Without a context the values, the leading 0 included, are only rounded.
    if (!c) {
        pix.reserve(poly.size());
        for (double v : poly)
            pix.push_back(qRound(v));
    } else {
        pix.reserve(poly.size());
        // The result keeps the layout [0, x1, y1, …]. A point that rounds to the same pixel as the
        // one before it is dropped.
        pix.push_back(0);
        for (size_t i = 1; i + 1 < poly.size(); i += 2) {
            const int px = qRound(poly[i] * c->z + c->sx), py = qRound(poly[i + 1] * c->z + c->sy);
            if (pix.size() >= 3 && pix[pix.size() - 2] == px && pix.back() == py) continue;
            pix.push_back(px);
            pix.push_back(py);
        }
    }
    cachedStamp = stamp;
    cachedSize = poly.size();
    cachedZ = z();
    cachedSx = sx();
    cachedSy = sy();
}

void bGraphics::drawPolygonDirect(const std::vector<int> &p) {
    if (!g) return;
    KeepColour keep(g.get());
    const double n = adjustTinyPen(penWidth * z());
    if (n == 0) return;
    // The outline moves up and left so a thick pen sits about centred: pen 4 gives an offset of 1.
    const int o = qRound(n / 2 - 1);
    // Consecutive points are joined; the last point is not joined back to the first.
    for (size_t i = 1; i + 3 < p.size(); i += 2)
        g->drawLine(p[i] - o, p[i + 1] - o, p[i + 2] - o, p[i + 3] - o);
}

void bGraphics::fillPolygonDirect(const std::vector<int> &p) {
    if (g) g->fillPolygon(p);
}

void bGraphics::drawPolygon(const std::vector<double> &poly, double stamp) {
    precalcPolygon(poly, stamp);
    drawPolygonDirect(pix);
}

void bGraphics::fillPolygon(const std::vector<double> &poly, double stamp) {
    precalcPolygon(poly, stamp);
    fillPolygonDirect(pix);
}

void bGraphics::drawShape(const bShape &shape) { drawPolygon(shape.polygon, shape.stampValue()); }

void bGraphics::fillShape(const bShape &shape) { fillPolygon(shape.polygon, shape.stampValue()); }

void bGraphics::drawPicture(const bPicturePtr &pic, double x, double y) {
    if (!pic) return;
    drawPicture(pic, x, y, pic->width(), pic->height());
}

void bGraphics::drawPicture(const bPicturePtr &pic, double x, double y, double w, double h) {
    if (!pic) return;
    drawPicture(pic, x, y, w, h, 0, 0, pic->width(), pic->height());
}

void bGraphics::drawPicture(const bPicturePtr &pic, double x, double y, double w, double h, double srcX,
                            double srcY, double srcW, double srcH) {
    if (!g || !pic) return;
    // Destination is mapped and zoomed; the source rectangle is in the picture's own pixels and is
    // only rounded.
    g->drawPicture(*pic, qRound(x * z() + sx()), qRound(y * z() + sy()), qRound(w * z()), qRound(h * z()),
                   qRound(srcX), qRound(srcY), qRound(srcW), qRound(srcH));
}

void bGraphics::drawCache(const bPicturePtr &pic, double x, double y) {
    if (!g || !pic) return;
    // Only the position is mapped: the picture is drawn at its own pixel size whatever the zoom.
    g->drawPicture(*pic, qRound(x * z() + sx()), qRound(y * z() + sy()), pic->width(), pic->height(), 0, 0,
                   pic->width(), pic->height());
}

void bGraphics::drawBitmap(const bBitmap &bmp, int dx, int dy, int dw, int dh, int srcx, int srcy, int sw,
                           int sh) {
    // All coordinates are device pixels, used as given.
    if (g && bmp.pic) g->drawPicture(*bmp.pic, dx, dy, dw, dh, srcx, srcy, sw, sh);
}

void bGraphics::drawBitmapSXSY(const bBitmap &bmp, int dx, int dy, int dw, int dh, int srcx, int srcy, int sw,
                               int sh) {
    // Adds the scroll but not the zoom, truncating it to an int.
    drawBitmap(bmp, dx + int(sx()), dy + int(sy()), dw, dh, srcx, srcy, sw, sh);
}

void bGraphics::setPixel(int x, int y, const QColor &colour) {
    // Pixels outside width() and height() are ignored; reading one gives black.
    if (!g || x < 0 || y < 0 || x >= width() || y >= height()) return;
    g->setPixel(x, y, rgbOf(colour));
}

QColor bGraphics::pixel(int x, int y) const {
    if (!g || x < 0 || y < 0 || x >= width() || y >= height()) return QColor(0, 0, 0);
    return QColor(QRgb(g->pixel(x, y)));
}

void bGraphics::setTextFont(const QString &name) {
    if (g) g->setTextFont(name);
}
void bGraphics::setBold(bool b) {
    if (g) g->setBold(b);
}
void bGraphics::setItalic(bool b) {
    if (g) g->setItalic(b);
}
void bGraphics::setUnderline(bool b) {
    if (g) g->setUnderline(b);
}

void bGraphics::setTextSize(double s) {
    privTextSize = s;
    // The exact size is kept so later zoomed sizes start from it; the surface gets the whole
    // pixels below it.
    if (g) g->setTextSize(int(std::floor(s)));
}

void bGraphics::textSettings(const QString &font, double size, bool bold, bool italic, bool underline) {
    if (!font.isEmpty()) setTextFont(font);
    textSettings(size, bold, italic, underline);
}

void bGraphics::textSettings(double size, bool bold, bool italic, bool underline) {
    setTextSize(size);
    setBold(bold);
    setItalic(italic);
    setUnderline(underline);
}

void bGraphics::textSettings(const bTextMetrics *m) {
    // A null pointer means the default bTextMetrics. An empty font name leaves the current font in
    // place.
    const bTextMetrics plain;
    if (!m) m = &plain;
    textSettings(m->font, m->size, m->bold, m->italic, m->underline);
}

double bGraphics::textAscent() {
    if (!g) return 0;
    // The unzoomed size is set again because drawing and measuring at a zoom leave the zoomed size
    // on the surface.
    g->setTextSize(int(std::floor(privTextSize)));
    return g->textAscent();
}

double bGraphics::textHeight() {
    if (!g) return 0;
    g->setTextSize(int(std::floor(privTextSize)));
    return g->textHeight();
}

void bGraphics::visibleBand(double &top, double &bottom) const {
    if (forPrinting) {
        // When printing, the visible band is the page's content, under its header, in device
        // pixels.
        top = printWorldHeaderHeight * z();
        bottom = top + z() * printWorldContentHeight;
    } else {
        top = 0;
        bottom = surfaceHeight();
    }
}

void bGraphics::drawString(const QString &text, double x, double y, double wrapWidth) {
    if (!g) return;
    const double zz = c ? c->z : 1.0;
    const int size = int(std::floor(zz * privTextSize));
    const double X = x * zz + sx(), Y = y * zz + sy();
    double top = 0, bottom = 0;
    visibleBand(top, bottom);
    // Above 4 pixels the zoomed text is drawn. Example: size 12 at zoom 0.3 gives 3, and a bar is
    // drawn instead.
    if (size > 4) {
        g->setTextSize(size);
        const double asc = g->textAscent(), lh = g->textHeight();
        // Text whose line box lies wholly outside the visible band is skipped.
        if (Y - asc + lh < top || Y - asc > bottom) return;
        // noWrap becomes 0, no wrapping; any other width is zoomed and kept to at least one pixel.
        const int wrap = wrapWidth == noWrap ? 0 : std::max(1, qRound(wrapWidth * zz));
        g->drawString(text, qRound(X), qRound(Y), wrap);
        return;
    }
    // Too small to read: a bar the size of the text.
    if (text.isEmpty() || text.at(0).unicode() <= 32) return;
    g->setTextSize(int(std::floor(privTextSize)));
    // The bar is measured at the unzoomed size and then scaled by the zoom.
    const double tw = g->stringWidth(text), asc = g->textAscent(), lh = g->textHeight();
    const int bx = qRound(X), by = qRound(Y - zz * asc);
    const int bw = std::max(1, qRound(zz * tw) - 1), bh = qRound(zz * lh);
    if (by + bh < top || by > bottom) return;
    g->fillRect(bx, by, bw, bh);
}

void bGraphics::drawStringCropped(const QString &text, double x, double y, double maxW, double h) {
    if (!g || text.isEmpty()) return;
    const double zz = c ? c->z : 1.0;
    const int size = int(std::floor(zz * privTextSize));
    const double X = x * zz + sx(), Y = y * zz + sy();
    // C is the zoomed room in device pixels; the text shown must stay narrower than it.
    const double C = std::floor(maxW * zz);
    if (size > 4) {
        g->setTextSize(size);
        const int L = int(text.size());
        const double en = g->stringWidth("n");
        if (en <= 0) return;
        // A first guess from the width of "n". Example: C 100 and an "n" 8 wide give 12
        // characters.
        int n = int(std::max(0.0, std::min(double(L), C / en)));
        if (n == 0) return;
        double w = g->stringWidth(text.left(n));
        if (w < C) {
            // When even L characters at the guessed width fit, the whole text is tried at once;
            // otherwise characters are added by steps sized from the room left.
            if (n < L && L * en < C) {
                n = L;
                w = g->stringWidth(text);
            } else {
                const int step = std::max(1, int((C - w) / en));
                while (w <= C && n < L) {
                    n = std::min(L, n + step);
                    w = g->stringWidth(text.left(n));
                }
            }
        }
        // Characters are removed one at a time until the width is below C. If one character is
        // still too wide, nothing is drawn.
        while (n >= 1 && w >= C) {
            if (n == 1) return;
            --n;
            w = g->stringWidth(text.left(n));
        }
        g->drawString(text.left(n), qRound(X), qRound(Y), 0);
        return;
    }
    g->setTextSize(int(std::floor(privTextSize)));
    const double asc = g->textAscent();
    // At tiny sizes a bar stands for the text, its height taken from h, not from the font.
    g->fillRect(qRound(X), qRound(Y - zz * asc), std::max(1, int(C) - 1), int(std::floor(zz * h)));
}

double bGraphics::stringWidth(const QString &text, bool b) {
    (void)b;
    if (!g) return 0;
    // A leading character with code 12 is not measured.
    const QString t = text.startsWith(QChar(12)) ? text.mid(1) : text;
    double result = 0;
    // The width is measured at the zoomed size and divided by the zoom, so it fits the zoomed
    // text. Example: z 2 and size 12 measure at 24; 100 pixels give 50. stringWidthZed keeps the
    // device width.
    if (c && c->z != 1.0 && c->z > 0) {
        g->setTextSize(int(std::floor(c->z * privTextSize)));
        stringWidthZed = g->stringWidth(t);
        result = stringWidthZed / c->z;
    } else {
        g->setTextSize(int(std::floor(privTextSize)));
        result = stringWidthZed = g->stringWidth(t);
    }
    stringWidthPlain = result;
    return result;
}

double bGraphics::stringHeight(const QString &text, double wrapWidth) {
    if (!g) return 0;
    const double zz = (c && c->z > 0) ? c->z : 1.0;
    g->setTextSize(int(std::floor(zz * privTextSize)));
    // Height is measured on the zoomed wrap and size, then divided back into world units.
    const int wrap = wrapWidth == noWrap ? 0 : std::max(1, qRound(wrapWidth * zz));
    const double hh = g->stringHeight(text, wrap);
    return zz != 1.0 ? hh / zz : hh;
}

bool bGraphics::inView(double x, double y, double w, double h) const {
    const double X = x * z() + sx(), Y = y * z() + sy(), W = w * z(), H = h * z();
    // Horizontally the test uses width(), which may be trickWidth; vertically it uses the visible
    // band, which depends on printing.
    if (X + W < 0 || X > width()) return false;
    double top = 0, bottom = 0;
    visibleBand(top, bottom);
    return !(Y + H < top || Y > bottom);
}

void bGraphics::openPage() {
    // The flag is cleared before newPage, so a second openPage without a closePage starts no
    // further page.
    if (!aPrintPageNeedsFlushing) return;
    aPrintPageNeedsFlushing = false;
    if (g) g->newPage();
}

void bGraphics::nextPage() {
    closePage();
    openPage();
}
