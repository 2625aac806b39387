// bDisplayList.cpp — frames as lists of drawing calls, their differences and their replay.
#include "geometry/bDisplayList.h"

#include "geometry/bPainterSurface.h"
#include "geometry/bPicture.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// Mixes value into seed in the manner of boost's hash_combine, so the result depends on the order
// of the values: the hash of a call changes when two of its integers are swapped.
size_t mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Images that share their data have equal cache keys and need no comparison. Otherwise the rows
// are compared only over the bytes that hold pixels (width × depth / 8), leaving out the padding
// that can end each Qt scan line.
bool samePixels(const QImage &a, const QImage &b) {
    if (a.cacheKey() == b.cacheKey()) return true;
    if (a.size() != b.size() || a.format() != b.format()) return false;
    const qsizetype bytes = qsizetype(a.width()) * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(bytes)) != 0) return false;
    return true;
}

// How far ahead in the earlier frame a call may find its equal: beyond, the calls skipped would
// all count as changed anyway, and a far jump would leave every later call without an equal.
constexpr int furthestMatch = 2048;
// More changed rectangles than this are taken as their bounding rectangle.
constexpr int mostRectangles = 24;

// Rectangles that touch or nearly touch become one: a typed letter changes a word, its caret and
// often the word after it, side by side.
void addDamage(std::vector<QRect> &rects, QRect r, const QRect &area) {
    // Only the part on the surface counts, so a call wholly off the surface adds no damage.
    r = r.intersected(area);
    if (r.isEmpty()) return;
    // The search starts again after each merge, because the grown rectangle may now reach one it
    // passed before. Example: r = (10,10) 5×5 next to an existing (17,10) 5×5; near spans x 6…18,
    // touches x 17, and the two become (10,10) 12×5.
    bool merged = true;
    while (merged) {
        merged = false;
        const QRect near = r.adjusted(-4, -4, 4, 4);
        for (size_t i = 0; i < rects.size(); ++i)
            if (rects[i].intersects(near)) {
                r = r.united(rects[i]);
                rects.erase(rects.begin() + qsizetype(i));
                merged = true;
                break;
            }
    }
    rects.push_back(r);
    // Past 24 rectangles, all of them collapse into their one bounding rectangle.
    if (int(rects.size()) > mostRectangles) {
        QRect all;
        for (const QRect &each : rects)
            all = all.united(each);
        rects.assign(1, all);
    }
}

} // namespace

bool bDrawCall::sameAs(const bDrawCall &o) const {
    // The hash is the cheap first test. A Painting call never equals anything, since its
    // std::function cannot be compared.
    if (hash != o.hash || kind != o.kind || kind == Kind::Painting) return false;
    // All nine integers are compared, including those the kind leaves at zero.
    if (std::memcmp(v, o.v, sizeof v) != 0 || colour != o.colour || bounds != o.bounds) return false;
    switch (kind) {
    case Kind::Line:
    case Kind::FrameRect:
    case Kind::FrameOval:
        return penW == o.penW && penH == o.penH;
    case Kind::Text:
        return textSize == o.textSize && textStyle == o.textStyle && font == o.font && text == o.text;
    case Kind::Polygon:
        return points == o.points;
    case Kind::Picture:
        return exactPicture == o.exactPicture && transparentWhite == o.transparentWhite &&
               samePixels(picture, o.picture);
    // Fills, ovals and pixels are fully decided by kind, integers, colour and bounds, which have
    // already been checked.
    default:
        return true;
    }
}

qint64 bDisplayList::areaOf(const QRegion &region) {
    qint64 area = 0;
    // The rectangles of a QRegion do not overlap, so their summed areas are the exact pixel count.
    for (const QRect &r : region)
        area += qint64(r.width()) * r.height();
    return area;
}

QRegion bDisplayList::damageSince(const bDisplayList &before) const {
    const QRect area(QPoint(0, 0), size);
    // With a different size the old calls say nothing about the new pixels, so the whole surface
    // is damaged.
    if (before.size != size) return QRegion(area);
    std::unordered_map<size_t, std::vector<int>> earlier;
    earlier.reserve(before.calls.size());
    // Indices are pushed in ascending order, so each list is sorted, as upper_bound below needs.
    for (int i = 0; i < int(before.calls.size()); ++i)
        earlier[before.calls[size_t(i)].hash].push_back(i);
    std::vector<char> matched(before.calls.size(), 0);
    std::vector<QRect> rects;
    int last = -1; // the matched calls keep their order: a call may only match after the last match
    // Calls are matched greedily and in order. Example: before [A,B,C], now [A,C]: A matches 0 and
    // C matches 2, so only B's bounds are damaged. Now [C,A]: C matches 2, then A must lie after
    // 2, so A is damaged and the earlier A is damaged too.
    for (const bDrawCall &call : calls) {
        bool found = false;
        if (const auto it = earlier.find(call.hash); it != earlier.end()) {
            const std::vector<int> &candidates = it->second;
            // Only candidates strictly after the last match and at most furthestMatch past it are
            // tried, so no earlier call is matched twice.
            for (auto c = std::upper_bound(candidates.begin(), candidates.end(), last);
                 c != candidates.end() && *c - last <= furthestMatch; ++c)
                if (call.sameAs(before.calls[size_t(*c)])) {
                    matched[size_t(*c)] = 1;
                    last = *c;
                    found = true;
                    break;
                }
        }
        // A new call with no equal may have painted pixels that differ.
        if (!found) addDamage(rects, call.bounds, area);
    }
    for (size_t i = 0; i < before.calls.size(); ++i)
        if (!matched[i]) addDamage(rects, before.calls[i].bounds, area);
    QRegion damage;
    for (const QRect &r : rects)
        damage += r;
    return damage;
}

void bDisplayList::replay(bPainterSurface &target, const QRegion &clip) const {
    // The clip is set before any call runs, so every call below is cut to it.
    target.setClip(clip);
    for (const bDrawCall &c : calls) {
        // A call whose bounds miss the clip cannot change a pixel inside it, because the bounds
        // hold every pixel the call may touch.
        if (!clip.isEmpty() && !clip.intersects(c.bounds)) continue;
        // Each call sets its own colour, so replay does not depend on state left by the previous
        // call.
        target.setForeColor(c.colour);
        const int *v = c.v;
        switch (c.kind) {
        case bDrawCall::Kind::Line:
            target.setPenSize(c.penW, c.penH);
            target.drawLine(v[0], v[1], v[2], v[3]);
            break;
        case bDrawCall::Kind::FrameRect:
            target.setPenSize(c.penW, c.penH);
            target.drawRect(v[0], v[1], v[2], v[3]);
            break;
        case bDrawCall::Kind::FillRect:
            target.fillRect(v[0], v[1], v[2], v[3]);
            break;
        case bDrawCall::Kind::FrameOval:
            target.setPenSize(c.penW, c.penH);
            target.drawOval(v[0], v[1], v[2], v[3]);
            break;
        case bDrawCall::Kind::FillOval:
            target.fillOval(v[0], v[1], v[2], v[3]);
            break;
        case bDrawCall::Kind::Polygon:
            target.fillPolygon(c.points);
            break;
        case bDrawCall::Kind::Picture:
            target.drawPictureImage(c.picture, c.exactPicture, c.transparentWhite, v[0], v[1], v[2], v[3],
                                    v[4], v[5], v[6], v[7]);
            break;
        case bDrawCall::Kind::Text:
            target.setTextFont(c.font);
            target.setTextSize(c.textSize);
            // The style bits follow bDrawCall: bold 1, italic 2, underline 4.
            target.setBold(c.textStyle & 1);
            target.setItalic(c.textStyle & 2);
            target.setUnderline(c.textStyle & 4);
            target.drawString(c.text, v[0], v[1], v[2]);
            break;
        case bDrawCall::Kind::Pixel:
            // A pixel carries its colour as an argument as well as in the current colour.
            target.setPixel(v[0], v[1], c.colour);
            break;
        case bDrawCall::Kind::Painting:
            target.paintWith(c.painting);
            break;
        }
    }
    // The clip is cleared at the end, so later drawing on the target is not limited to this
    // region.
    target.setClip(QRegion());
}

QString bDisplayList::describeAt(const QPoint &point) const {
    // Indexed by Kind's value, so the order must follow the enum: frame is FrameRect, fill
    // FillRect, oval FrameOval, disc FillOval.
    static const char *const kinds[] = {"line",    "frame",   "fill", "oval",  "disc",
                                        "polygon", "picture", "text", "pixel", "painting"};
    QString out;
    for (size_t i = 0; i < calls.size(); ++i) {
        const bDrawCall &c = calls[i];
        if (!c.bounds.contains(point)) continue;
        // Colour as six zero-padded hex digits; the text is cut to its first 40 characters.
        out += QStringLiteral("#%1 %2 [%3 %4 %5 %6 %7 %8 %9 %10] #%11 in (%12, %13, %14 x %15) %16\n")
                   .arg(i)
                   .arg(kinds[int(c.kind)])
                   .arg(c.v[0])
                   .arg(c.v[1])
                   .arg(c.v[2])
                   .arg(c.v[3])
                   .arg(c.v[4])
                   .arg(c.v[5])
                   .arg(c.v[6])
                   .arg(c.v[7])
                   .arg(c.colour, 6, 16, QLatin1Char('0'))
                   .arg(c.bounds.x())
                   .arg(c.bounds.y())
                   .arg(c.bounds.width())
                   .arg(c.bounds.height())
                   .arg(c.text.left(40));
    }
    return out;
}

// ---- recording -----------------------------------------------------------------------------------

bRecordingSurface::bRecordingSurface(std::shared_ptr<bPainterSurface> target) : onto(std::move(target)) {
    // The recorder starts with the target's font, size and colour, so a frame recorded now matches
    // one drawn on the target directly. Without a target the defaults are kept.
    if (onto) {
        font = onto->textFont();
        size = onto->textSize();
        colour = onto->foreColor();
    }
    begin();
}

void bRecordingSurface::begin() {
    list.calls.clear();
    // The size is read from the target at each begin. After a resize the next frame has a new
    // size, and damageSince then returns the whole surface.
    list.size = QSize(width(), height());
}

bDisplayList bRecordingSurface::take() {
    // After the move the list is assigned a fresh value, so begin works on an empty list of known
    // state.
    bDisplayList frame = std::move(list);
    list = bDisplayList();
    begin();
    return frame;
}

int bRecordingSurface::width() const { return onto ? onto->width() : 0; }
int bRecordingSurface::height() const { return onto ? onto->height() : 0; }

void bRecordingSurface::setPenSize(int w, int h) {
    // Negative pen sizes are recorded as 0.
    penW = std::max(0, w);
    penH = std::max(0, h);
}

// Setters on the recorder only change its own fields, so before each measurement the target is
// given the recorder's text settings. onto must be non-null; every caller checks it.
bPainterSurface &bRecordingSurface::measurer() {
    onto->setTextFont(font);
    onto->setTextSize(size);
    onto->setBold(style & 1);
    onto->setItalic(style & 2);
    onto->setUnderline(style & 4);
    return *onto;
}

// The returned reference is valid only until the next call is added, since emplace_back may
// reallocate. Each caller fills and finishes its call before adding another.
bDrawCall &bRecordingSurface::add(bDrawCall::Kind kind, const QRect &bounds) {
    bDrawCall &call = list.calls.emplace_back();
    call.kind = kind;
    call.colour = colour;
    call.bounds = bounds;
    return call;
}

void bRecordingSurface::finish(bDrawCall &call) {
    // The hash covers kind, colour, all nine integers and the extras of a kind. Font, pen size and
    // picture pixels are left out and checked by sameAs instead, so finish must run after every
    // field is set.
    size_t h = mix(size_t(call.kind), call.colour);
    for (const int each : call.v)
        h = mix(h, size_t(unsigned(each)));
    switch (call.kind) {
    case bDrawCall::Kind::Text:
        h = mix(h, qHash(call.text));
        h = mix(h, size_t(call.textSize) * 8 + call.textStyle);
        break;
    case bDrawCall::Kind::Polygon:
        for (const int each : call.points)
            h = mix(h, size_t(unsigned(each)));
        break;
    case bDrawCall::Kind::Picture:
        // Only a picture's width and height enter the hash; its pixels are compared in sameAs.
        h = mix(h, size_t(call.picture.width()) * 65536 + size_t(call.picture.height()));
        break;
    default:
        break;
    }
    call.hash = h;
}

namespace {
bool offSurface(const QRect &r, int w, int h) {
    // True only when the rectangle lies wholly outside; QRect's right() and bottom() are the last
    // pixel inside.
    return r.right() < 0 || r.bottom() < 0 || r.left() >= w || r.top() >= h;
}
} // namespace

void bRecordingSurface::drawLine(int x1, int y1, int x2, int y2) {
    // Example: pen 3 gives pad 5, so a line from (10,20) to (30,20) has bounds (5,15) to (35,25).
    const int pad = std::max({1, penW, penH}) + 2;
    const QRect r =
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
            .adjusted(-pad, -pad, pad, pad);
    if (!onto || offSurface(r, width(), height())) return;
    bDrawCall &c = add(bDrawCall::Kind::Line, r);
    c.v[0] = x1, c.v[1] = y1, c.v[2] = x2, c.v[3] = y2;
    c.penW = penW, c.penH = penH;
    finish(c);
}

void bRecordingSurface::addBox(bDrawCall::Kind kind, int x, int y, int w, int h, int pad, bool withPen) {
    // Empty or inverted boxes record nothing.
    if (!onto || w <= 0 || h <= 0) return;
    const QRect r = QRect(x, y, w, h).adjusted(-pad, -pad, pad, pad);
    if (offSurface(r, width(), height())) return;
    bDrawCall &c = add(kind, r);
    c.v[0] = x, c.v[1] = y, c.v[2] = w, c.v[3] = h;
    // Only framed kinds record the pen. Fills keep penW = penH = 1, so two equal fills match
    // whatever pen was set.
    if (withPen) c.penW = penW, c.penH = penH;
    finish(c);
}

// Rectangles are filled and framed on whole pixels; ovals are antialiased a pixel past their box.
void bRecordingSurface::drawRect(int x, int y, int w, int h) {
    addBox(bDrawCall::Kind::FrameRect, x, y, w, h, 1, true);
}
void bRecordingSurface::fillRect(int x, int y, int w, int h) {
    addBox(bDrawCall::Kind::FillRect, x, y, w, h, 1, false);
}
void bRecordingSurface::drawOval(int x, int y, int w, int h) {
    addBox(bDrawCall::Kind::FrameOval, x, y, w, h, 2, true);
}
void bRecordingSurface::fillOval(int x, int y, int w, int h) {
    addBox(bDrawCall::Kind::FillOval, x, y, w, h, 2, false);
}

void bRecordingSurface::fillPolygon(const std::vector<int> &pix) {
    // pix[0] is not a coordinate; fewer than 7 entries means fewer than three points, and nothing
    // is recorded.
    if (!onto || pix.size() < 7) return;
    int left = pix[1], right = pix[1], top = pix[2], bottom = pix[2];
    for (size_t i = 1; i + 1 < pix.size(); i += 2) {
        left = std::min(left, pix[i]), right = std::max(right, pix[i]);
        top = std::min(top, pix[i + 1]), bottom = std::max(bottom, pix[i + 1]);
    }
    const QRect r = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-2, -2, 2, 2);
    if (offSurface(r, width(), height())) return;
    bDrawCall &c = add(bDrawCall::Kind::Polygon, r);
    c.points = pix;
    finish(c);
}

void bRecordingSurface::drawPicture(const bPicture &pic, int dx, int dy, int dw, int dh, int sx, int sy,
                                    int sw, int sh) {
    if (!onto || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const QRect r = QRect(dx, dy, dw, dh).adjusted(-1, -1, 1, 1);
    if (offSurface(r, width(), height())) return;
    const QImage &pixels = pic.image(); // finishes any drawing into it first
    if (pixels.isNull()) return;
    bDrawCall &c = add(bDrawCall::Kind::Picture, r);
    // The current colour paints only a silhouette, on an exact surface: elsewhere a picture drawn
    // after a caret of another colour is still the same picture.
    if (!onto->exact()) c.colour = 0;
    // v holds destination then source: dx, dy, dw, dh, sx, sy, sw, sh, the order replay passes
    // them back.
    const int values[] = {dx, dy, dw, dh, sx, sy, sw, sh};
    std::copy(std::begin(values), std::end(values), c.v);
    c.picture = pixels;
    c.exactPicture = pic.exact;
    c.transparentWhite = pic.transparentWhite;
    finish(c);
}

void bRecordingSurface::drawString(const QString &text, int x, int y, int wrapWidth) {
    if (!onto || text.isEmpty()) return;
    bPainterSurface &m = measurer();
    const double ascent = m.textAscent(), lineHeight = m.textHeight();
    double wide = 0;
    int lines = 1;
    // One line with no wrap width is measured directly; any other text is wrapped as the target
    // would wrap it, and its widest line and line count are used.
    if (wrapWidth <= 0 && !text.contains('\r') && !text.contains('\n')) {
        wide = m.stringWidth(text);
    } else {
        const QStringList wrapped = m.wrapLines(text, wrapWidth);
        lines = int(wrapped.size());
        for (const QString &line : wrapped)
            wide = std::max(wide, m.stringWidth(line));
    }
    // Glyphs reach past their advances (italics, accents, antialiasing): a margin of half the
    // size on either side and a quarter above and below keeps every pixel inside.
    const int padX = size / 2 + 3, padY = size / 4 + 3;
    // Example: size 12 gives padX 9 and padY 6; text 50 wide with ascent 10 at (20,100) has bounds
    // from (11,84), 69 wide and one line height plus 13 tall.
    const QRect r(x - padX, int(y - ascent) - padY, int(wide) + 2 * padX + 1,
                  int(lines * lineHeight) + 2 * padY + 1);
    if (offSurface(r, width(), height())) return;
    bDrawCall &c = add(bDrawCall::Kind::Text, r);
    c.v[0] = x, c.v[1] = y, c.v[2] = wrapWidth;
    c.font = font;
    c.textSize = size;
    c.textStyle = style;
    c.text = text;
    finish(c);
}

void bRecordingSurface::paintWith(const std::function<void(QPainter &)> &painting) {
    if (!onto || !painting) return;
    // Its bounds are the whole surface, and sameAs never matches it, so any frame holding such a
    // call, or following one, is damaged everywhere.
    bDrawCall &c = add(bDrawCall::Kind::Painting, QRect(0, 0, width(), height()));
    c.painting = painting;
    finish(c);
}

// Without a target every measure is 0.
double bRecordingSurface::stringWidth(const QString &text) { return onto ? measurer().stringWidth(text) : 0; }

double bRecordingSurface::stringHeight(const QString &text, int wrapWidth) {
    return onto ? measurer().stringHeight(text, wrapWidth) : 0;
}

double bRecordingSurface::textAscent() { return onto ? measurer().textAscent() : 0; }
double bRecordingSurface::textHeight() { return onto ? measurer().textHeight() : 0; }

quint32 bRecordingSurface::pixel(int x, int y) const { return onto ? onto->pixel(x, y) : 0; }

void bRecordingSurface::setPixel(int x, int y, quint32 rgb) {
    // Pixels outside the surface are not recorded.
    if (!onto || x < 0 || y < 0 || x >= width() || y >= height()) return;
    bDrawCall &c = add(bDrawCall::Kind::Pixel, QRect(x, y, 1, 1));
    // The colour comes from the argument, with any alpha bits dropped, not from the current
    // colour.
    c.colour = rgb & 0xFFFFFF;
    c.v[0] = x, c.v[1] = y;
    finish(c);
}
