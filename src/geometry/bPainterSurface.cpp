// bPainterSurface.cpp — the QPainter surface.
#include "geometry/bPainterSurface.h"

#include "geometry/bPicture.h"

#include <QGlyphRun>
#include <QHash>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <unordered_map>

namespace {
// The glyphs of texts drawn lately, by font: the same words are drawn again at every redraw, and
// shaping them anew was most of a redraw. A font keeps a few thousand texts, then starts again.
struct shapedText {
    // Runs are laid out from a line placed at the origin, so drawShaped shifts them by the point
    // given and up by the baseline to put the text's baseline on the caller's y.
    QList<QGlyphRun> runs;
    double baseline = 0; // where the runs put the baseline
};
// Keyed first by fontKey (the font's key plus the image's vertical DPI), then by the text itself;
// the table is static, so every surface drawing on an image shares it.
QHash<QString, QHash<QString, shapedText>> &shapedTexts() {
    static QHash<QString, QHash<QString, shapedText>> kept;
    return kept;
}
// Limit for each font's table in both shapedTexts and measuredWidths; reaching it clears that
// font's whole table instead of evicting single entries.
constexpr qsizetype mostTextsPerFont = 20000;
// The widths measured on pictures lately, by font: labels cropped to their room measure the same
// texts at every redraw.
QHash<QString, QHash<QString, double>> &measuredWidths() {
    static QHash<QString, QHash<QString, double>> kept;
    return kept;
}

// Pictures drawn at another size on screen, scaled once: the same stretched pieces (scroll bars,
// frames) are drawn at every redraw. Drawn from a picture already at its size, a picture's pixels
// are the same whether the frame is painted whole or only in part: a painter scaling a picture
// through a clip samples it from the clip's corner, not from the picture's.
struct scaledKey {
    // The QImage cacheKey: copies sharing the same data hit the same entry, and an image changed
    // since gets a new key.
    qint64 picture;
    QRect from;
    QSize to;
    bool operator==(const scaledKey &o) const { return picture == o.picture && from == o.from && to == o.to; }
};
struct scaledKeyHash {
    // Hashes all seven numbers that operator== compares, so equal keys always hash alike.
    size_t operator()(const scaledKey &k) const {
        return qHashMulti(0, k.picture, k.from.x(), k.from.y(), k.from.width(), k.from.height(), k.to.width(),
                          k.to.height());
    }
};
// 48 << 20 is 50,331,648 bytes, counted as the sizeInBytes of the scaled images only.
constexpr qint64 mostScaledBytes = 48 << 20;

// The reference points into the map and stays valid across later insertions, but a call that
// clears the map invalidates it, so use it before scaling again.
const QImage &scaledPicture(const QImage &src, const QRect &from, const QSize &to) {
    static std::unordered_map<scaledKey, QImage, scaledKeyHash> kept;
    static qint64 keptBytes = 0;
    const scaledKey key{qint64(src.cacheKey()), from, to};
    if (const auto it = kept.find(key); it != kept.end()) return it->second;
    // The source rectangle is cut out first, then stretched to exactly `to` without keeping
    // proportions, e.g. a 10×40 piece drawn at 10×200 is stretched vertically only.
    QImage scaled = src.copy(from).scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // When the new image would pass the limit the whole cache is emptied and the count restarts;
    // an image larger than the limit on its own is still kept.
    if (keptBytes + scaled.sizeInBytes() > mostScaledBytes) {
        kept.clear();
        keptBytes = 0;
    }
    keptBytes += scaled.sizeInBytes();
    return kept.emplace(key, std::move(scaled)).first->second;
}
} // namespace

// The device type picks out images (shaped text, cached widths, pixel access, scaled pictures) and
// printers (paging); keep holds whatever owns the device alive for as long as this surface.
bPainterSurface::bPainterSurface(QPaintDevice *dev, std::shared_ptr<void> keep, bool exact)
    : device(dev), keepAlive(std::move(keep)), exactDrawing(exact) {
    if (device && device->devType() == QInternal::Image) imageDevice = static_cast<QImage *>(device);
    if (device && device->devType() == QInternal::Printer) printer = static_cast<QPrinter *>(device);
    font.setPixelSize(pixelSize);
    font.setKerning(false); // text is measured as sums of character advances: draw it the same way
    // Exact surfaces draw glyphs without antialiasing, so text pixels carry only the set colour.
    if (exactDrawing) font.setStyleStrategy(QFont::NoAntialias);
}

// Ends an open painter so the device finishes what was drawn before the surface goes.
bPainterSurface::~bPainterSurface() { settle(); }

std::shared_ptr<bPainterSurface> bPainterSurface::forPrinter(const std::shared_ptr<QPrinter> &printer) {
    if (!printer) return nullptr;
    // The printer's shared pointer doubles as keepAlive, so the surface keeps the printer alive;
    // printing is never exact.
    return std::make_shared<bPainterSurface>(printer.get(), printer, false);
}

// The painter opens lazily on the first drawing and stays open until settle(); a new painter
// starts unclipped, so the stored clip is applied again.
QPainter &bPainterSurface::painter() {
    if (!open) {
        open = std::make_unique<QPainter>();
        // Without a device the painter is never begun; the drawing methods return early on a null
        // device before reaching here.
        if (device) open->begin(device);
        open->setRenderHint(QPainter::Antialiasing, !exactDrawing);
        open->setRenderHint(QPainter::TextAntialiasing, !exactDrawing);
        open->setRenderHint(QPainter::SmoothPixmapTransform, !exactDrawing);
        printerPageStarted = true;
        if (!clip.isEmpty()) open->setClipRegion(clip);
    }
    return *open;
}

// The clip is stored even with no painter open, so the next painter() picks it up; an empty region
// turns clipping off.
void bPainterSurface::setClip(const QRegion &region) {
    clip = region;
    if (!open || !open->isActive()) return;
    if (clip.isEmpty())
        open->setClipping(false);
    else
        open->setClipRegion(clip);
}

void bPainterSurface::paintWith(const std::function<void(QPainter &)> &painting) {
    if (!device || !painting) return;
    QPainter &p = painter();
    // save and restore keep pens, brushes and transforms the callback sets from leaking into later
    // drawing through this surface.
    p.save();
    painting(p);
    p.restore();
    drawn();
}

// Ends and discards the painter; the next drawing call opens a fresh one through painter(), which
// setPixel relies on.
void bPainterSurface::settle() {
    if (open) {
        if (open->isActive()) open->end();
        open.reset();
    }
}

int bPainterSurface::width() const { return device ? device->width() : 0; }
int bPainterSurface::height() const { return device ? device->height() : 0; }

void bPainterSurface::setPenSize(int w, int h) {
    // Negative sizes become 0; the drawing methods then draw a 0 pen one pixel wide through max(1,
    // pen).
    penW = std::max(0, w);
    penH = std::max(0, h);
}

// Both are derived from the font, so they are dropped here and rebuilt lazily by metrics() and by
// the first text call that needs the key.
void bPainterSurface::fontChanged() {
    fontMetrics.reset();
    fontKey.clear();
}

bool bPainterSurface::drawShaped(QPainter &p, const QString &text, int x, int y) {
    // Returning false sends the text down the usual drawText path: non-image devices, exact
    // surfaces, decorated fonts, right-to-left layout and control characters are never cached.
    if (!imageDevice || exactDrawing || font.underline() || font.strikeOut() || font.overline()) return false;
    if (p.layoutDirection() == Qt::RightToLeft) return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20) return false; // tabs and other controls: as drawing text treats them
    if (fontKey.isEmpty()) fontKey = font.key() + QLatin1Char('@') + QString::number(imageDevice->logicalDpiY());
    auto &texts = shapedTexts()[fontKey];
    auto it = texts.find(text);
    if (it == texts.end()) {
        // At the limit the font's whole table is dropped before the new text is added.
        if (texts.size() >= mostTextsPerFont) texts.clear();
        shapedText shaped;
        QTextLayout layout(text, font, imageDevice);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(p.layoutDirection()); // as drawing the text would read it
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // With the line at the origin, glyph positions are relative to the layout's top, so the
        // first non-empty run's first glyph y is the baseline offset.
        if (line.isValid()) line.setPosition(QPointF(0, 0));
        layout.endLayout();
        shaped.runs = layout.glyphRuns();
        for (const QGlyphRun &run : shaped.runs)
            if (!run.positions().isEmpty()) {
                shaped.baseline = run.positions().constFirst().y();
                break;
            }
        it = texts.insert(text, shaped);
    }
    for (const QGlyphRun &run : it->runs)
        p.drawGlyphRun(QPointF(x, y - it->baseline), run);
    return true;
}

void bPainterSurface::setTextFont(const QString &name) {
    // Each setter returns early when nothing changes, so repeated text settings keep the cached
    // metrics and font key.
    if (name == font.family()) return;
    font.setFamily(name);
    fontChanged();
}

void bPainterSurface::setTextSize(int pixels) {
    // Sizes under one pixel become 1, e.g. 0 or -3 both give a 1-pixel font.
    pixels = std::max(1, pixels);
    if (pixels == pixelSize) return;
    pixelSize = pixels;
    font.setPixelSize(pixels);
    fontChanged();
}

void bPainterSurface::setBold(bool on) {
    if (on == font.bold()) return;
    font.setBold(on);
    fontChanged();
}

void bPainterSurface::setItalic(bool on) {
    if (on == font.italic()) return;
    font.setItalic(on);
    fontChanged();
}

void bPainterSurface::setUnderline(bool on) {
    if (on == font.underline()) return;
    font.setUnderline(on);
    fontChanged();
}

const QFontMetricsF &bPainterSurface::metrics() {
    if (!fontMetrics) {
        // Metrics are built for the device when there is one, so they match its resolution.
        if (device)
            fontMetrics.emplace(font, device);
        else
            fontMetrics.emplace(font);
    }
    return *fontMetrics;
}

namespace {
// Colours are kept as 0xRRGGBB; the top byte is forced to fully opaque, e.g. 0x336699 gives
// 0xFF336699.
QColor rgbOf(quint32 c) { return QColor(QRgb(c | 0xFF000000u)); }
} // namespace

void bPainterSurface::drawLine(int x1, int y1, int x2, int y2) {
    if (!device) return;
    QPainter &p = painter();
    QPen pen(rgbOf(colour));
    pen.setWidth(std::max(1, penW));
    // Square caps extend the line by half the pen at each end, so both end points are covered.
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(x1, y1, x2, y2);
    drawn();
}

void bPainterSurface::drawRect(int x, int y, int w, int h) {
    if (!device || w <= 0 || h <= 0) return;
    // The outline lies inside the rectangle, as thick as the pen.
    const int pw = std::min(std::max(1, penW), w), ph = std::min(std::max(1, penH), h);
    QPainter &p = painter();
    const QColor c = rgbOf(colour);
    // Four bands, top, bottom, left and right, overlapping at the corners.
    p.fillRect(x, y, w, ph, c);
    p.fillRect(x, y + h - ph, w, ph, c);
    p.fillRect(x, y, pw, h, c);
    p.fillRect(x + w - pw, y, pw, h, c);
    drawn();
}

void bPainterSurface::fillRect(int x, int y, int w, int h) {
    if (!device || w <= 0 || h <= 0) return;
    painter().fillRect(x, y, w, h, rgbOf(colour));
    drawn();
}

void bPainterSurface::drawOval(int x, int y, int w, int h) {
    if (!device || w <= 0 || h <= 0) return;
    QPainter &p = painter();
    const double pw = std::max(1, penW);
    QPen pen(rgbOf(colour));
    pen.setWidthF(pw);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The stroke is centred on the path, so the ellipse is inset by half the pen: pen 4 on a 20×10
    // box gives a 16×6 ellipse at x+2, y+2, keeping the outline inside the box.
    p.drawEllipse(QRectF(x + pw / 2, y + pw / 2, std::max(0.0, w - pw), std::max(0.0, h - pw)));
    drawn();
}

void bPainterSurface::fillOval(int x, int y, int w, int h) {
    if (!device || w <= 0 || h <= 0) return;
    QPainter &p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(rgbOf(colour));
    p.drawEllipse(QRect(x, y, w, h));
    drawn();
}

void bPainterSurface::fillPolygon(const std::vector<int> &pix) {
    // pix[0] is skipped; seven entries are that slot plus three x,y pairs, and an odd trailing
    // value is ignored by the loop bound.
    if (!device || pix.size() < 7) return; // at least three points after the placeholder
    QPolygon poly;
    poly.reserve(int(pix.size() / 2));
    for (size_t i = 1; i + 1 < pix.size(); i += 2)
        poly << QPoint(pix[i], pix[i + 1]);
    QPainter &p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(rgbOf(colour));
    p.drawPolygon(poly);
    drawn();
}

void bPainterSurface::drawPicture(const bPicture &pic, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                                  int sh) {
    if (!device || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    drawPictureImage(pic.image(), pic.exact, pic.transparentWhite, dx, dy, dw, dh, sx, sy, sw, sh);
}

void bPainterSurface::drawPictureImage(const QImage &src, bool exactPicture, bool transparentWhite, int dx, int dy,
                                       int dw, int dh, int sx, int sy, int sw, int sh) {
    if (!device || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    if (src.isNull()) return;
    const QRect from(sx, sy, sw, sh);
    QPainter &p = painter();
    if (exactDrawing && !exactPicture) {
        // On the finder a picture is its silhouette in the finder colour: exact colours only.
        QImage part = src.copy(from).scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QImage shape(part.size(), QImage::Format_ARGB32);
        const QRgb on = QRgb(colour | 0xFF000000u);
        for (int y = 0; y < part.height(); ++y) {
            const QRgb *in = reinterpret_cast<const QRgb *>(part.constScanLine(y));
            QRgb *out = reinterpret_cast<QRgb *>(shape.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                out[x] = qAlpha(in[x]) >= 128 ? on : 0;
        }
        p.drawImage(QPoint(dx, dy), shape);
    } else if (transparentWhite) {
        QImage part = src.copy(from).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < part.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
        }
        p.drawImage(QRect(dx, dy, dw, dh), part);
    } else if (imageDevice && (dw != sw || dh != sh)) {
        p.drawImage(QPoint(dx, dy), scaledPicture(src, from, QSize(dw, dh)));
    } else {
        p.drawImage(QRect(dx, dy, dw, dh), src, from);
    }
    drawn();
}

// Splits on any line-break form, then wraps greedily at single spaces; a word wider than wrapWidth
// stays alone on its line unbroken, and wrapWidth <= 0 only splits paragraphs. Empty text gives
// one empty line.
QStringList bPainterSurface::wrapLines(const QString &text, int wrapWidth) {
    QStringList lines;
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n")); // compiled once
    const QStringList paragraphs = text.split(lineBreaks);
    const QFontMetricsF &m = metrics();
    for (const QString &para : paragraphs) {
        if (wrapWidth <= 0) {
            lines << para;
            continue;
        }
        QString line;
        const QStringList words = para.split(' ');
        for (int i = 0; i < words.size(); ++i) {
            const QString tryLine = line.isEmpty() && i == 0 ? words[i] : line + ' ' + words[i];
            // A line is only broken when it already holds something, so the first word of each
            // line is taken whatever its width.
            if (!line.isEmpty() && m.horizontalAdvance(tryLine) > wrapWidth) {
                lines << line;
                line = words[i];
            } else {
                line = tryLine;
            }
        }
        lines << line;
    }
    return lines;
}

void bPainterSurface::drawString(const QString &text, int x, int y, int wrapWidth) {
    if (!device || text.isEmpty()) return;
    QPainter &p = painter();
    p.setFont(font);
    p.setPen(rgbOf(colour));
    // An unwrapped single line tries the cached glyph path; otherwise each line is drawn one
    // lineSpacing lower, y being the first line's baseline.
    if (wrapWidth <= 0 && !text.contains('\r') && !text.contains('\n')) {
        if (!drawShaped(p, text, x, y)) p.drawText(QPointF(x, y), text);
    } else {
        const double lh = textHeight();
        double line = y;
        for (const QString &l : wrapLines(text, wrapWidth)) {
            p.drawText(QPointF(x, line), l);
            line += lh;
        }
    }
    drawn();
}

double bPainterSurface::stringWidth(const QString &text) {
    // Only image surfaces cache widths, under the same font key as shaped text; other devices
    // measure every time.
    if (!imageDevice) return metrics().horizontalAdvance(text);
    if (fontKey.isEmpty()) fontKey = font.key() + QLatin1Char('@') + QString::number(imageDevice->logicalDpiY());
    auto &widths = measuredWidths()[fontKey];
    if (const auto it = widths.constFind(text); it != widths.constEnd()) return *it;
    if (widths.size() >= mostTextsPerFont) widths.clear();
    const double w = metrics().horizontalAdvance(text);
    widths.insert(text, w);
    return w;
}

double bPainterSurface::stringHeight(const QString &text, int wrapWidth) {
    // Line count times line spacing, e.g. three wrapped lines at a spacing of 15 give 45.
    return wrapLines(text, wrapWidth).size() * textHeight();
}

double bPainterSurface::textAscent() { return metrics().ascent(); }

double bPainterSurface::textHeight() { return metrics().lineSpacing(); }

quint32 bPainterSurface::pixel(int x, int y) const {
    // Outside the image or off image devices the result is 0, the same value as black; alpha is
    // masked off the result.
    if (!imageDevice || x < 0 || y < 0 || x >= imageDevice->width() || y >= imageDevice->height()) return 0;
    // Raster painting is immediate: the pixels can be read while the painter is open.
    return imageDevice->pixel(x, y) & 0xFFFFFF;
}

void bPainterSurface::setPixel(int x, int y, quint32 rgb) {
    if (!imageDevice || x < 0 || y < 0 || x >= imageDevice->width() || y >= imageDevice->height()) return;
    // Any open painter is ended before writing straight into the image; the next drawing call
    // opens a new one.
    settle();
    imageDevice->setPixel(x, y, rgb | 0xFF000000u);
    drawn();
}

void bPainterSurface::newPage() {
    // Only printers page; painter() is called first so the printer has been begun before newPage,
    // even when nothing was drawn on the first page.
    if (!printer) return;
    painter(); // the first page begins with the painter
    printer->newPage();
}
