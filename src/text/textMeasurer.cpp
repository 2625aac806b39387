// textMeasurer.cpp — measuring through QFontMetricsF, with the fonts of recent styles kept.
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <cmath>

namespace {
struct fontKey {
    QString font;
    int pixels;
    bool bold, italic, underline;
    bool operator==(const fontKey &o) const {
        return pixels == o.pixels && bold == o.bold && italic == o.italic && underline == o.underline &&
               font == o.font;
    }
};
size_t qHash(const fontKey &k, size_t seed = 0) {
    return qHashMulti(seed, k.font, k.pixels, k.bold, k.italic, k.underline);
}
} // namespace

// One font at one pixel size: its metrics and the advance of every character met so far.
struct fontEntry {
    explicit fontEntry(const QFont &f) : fm(f), height(fm.height()), ascent(fm.ascent()) { latin.fill(-1); }
    QFontMetricsF fm;
    double height, ascent; // asked of every run on every line: kept rather than asked of the font
    std::array<double, 256> latin;
    QHash<char32_t, double> other;
    bool inSixtyFourths = true; // every advance met so far is a whole number of 64ths

    double advance(char32_t c) {
        if (c < 256) {
            double &a = latin[c];
            if (a < 0) a = met(fm.horizontalAdvance(QChar(char16_t(c))));
            return a;
        }
        auto it = other.constFind(c);
        if (it != other.constEnd()) return it.value();
        const double a = met(fm.horizontalAdvance(QString::fromUcs4(&c, 1)));
        other.insert(c, a);
        return a;
    }
    double met(double a) {
        if (a * 64 != std::floor(a * 64)) inSixtyFourths = false;
        return a;
    }
};

struct qtTextMeasurer::cache {
    QHash<fontKey, fontEntry *> fonts;
    fontKey lastKey{QString(), -1, false, false, false};
    fontEntry *last = nullptr;
    ~cache() { qDeleteAll(fonts); }

    fontEntry &metrics(const textStyle &s, int pixels) {
        fontKey k{s.tFont, std::max(1, pixels), s.tBold, s.tItalic, s.tUnderline};
        if (last && k == lastKey) return *last;
        auto it = fonts.constFind(k);
        if (it == fonts.constEnd()) {
            if (fonts.size() > 256) {
                qDeleteAll(fonts);
                fonts.clear();
            }
            it = fonts.insert(k, new fontEntry(qtTextMeasurer::fontFor(s, k.pixels)));
        }
        lastKey = k;
        last = it.value();
        return *last;
    }
};

qtTextMeasurer::qtTextMeasurer() : d(std::make_unique<cache>()) {}
qtTextMeasurer::~qtTextMeasurer() = default;

double qtTextMeasurer::width(const textStyle &style, QStringView text, double zoom) {
    if (!text.isEmpty() && text.front() == QChar(12)) text = text.mid(1);
    if (text.isEmpty()) return 0;
    if (zoom <= 0) zoom = 1;
    const int pixels = int(std::floor(zoom * style.tSize));
    fontEntry &f = d->metrics(style, pixels);
    double w = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            w += f.advance(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            w += f.advance(c.unicode());
        }
    }
    return zoom != 1 ? w / zoom : w;
}

bool qtTextMeasurer::keepWidths(const textStyle &style, QStringView text, double zoom, runningWidths &out) {
    if (zoom <= 0) zoom = 1;
    fontEntry &f = d->metrics(style, int(std::floor(zoom * style.tSize)));
    const qsizetype n = text.size();
    out.sums.resize(size_t(n) + 1);
    double *sums = out.sums.data();
    double w = 0;
    sums[0] = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            sums[i + 1] = w;
            w += f.advance(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            w += f.advance(c.unicode());
        }
        sums[i + 1] = w;
    }
    out.divisor = zoom;
    // Sums of whole 64ths are exact, so a difference of two is the sum width() makes of the piece.
    return f.inSixtyFourths;
}

double qtTextMeasurer::lineHeight(const textStyle &style) { return d->metrics(style, style.tSize).height; }

double qtTextMeasurer::ascent(const textStyle &style) { return d->metrics(style, style.tSize).ascent; }

QFont qtTextMeasurer::fontFor(const textStyle &s, int pixels) {
    QFont f(s.tFont);
    f.setPixelSize(std::max(1, pixels));
    f.setBold(s.tBold);
    f.setItalic(s.tItalic);
    f.setUnderline(s.tUnderline);
    f.setKerning(false); // widths are sums of character advances: drawing must not kern either
    return f;
}
