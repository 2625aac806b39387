// textMeasurer.cpp — measuring through QFontMetricsF, with the fonts of recent styles kept.
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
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

struct qtTextMeasurer::cache {
    QHash<fontKey, QFontMetricsF *> fonts;
    fontKey lastKey{QString(), -1, false, false, false};
    QFontMetricsF *last = nullptr;
    ~cache() { qDeleteAll(fonts); }

    QFontMetricsF &metrics(const textStyle &s, int pixels) {
        fontKey k{s.tFont, std::max(1, pixels), s.tBold, s.tItalic, s.tUnderline};
        if (last && k == lastKey) return *last;
        auto it = fonts.constFind(k);
        if (it == fonts.constEnd()) {
            if (fonts.size() > 256) {
                qDeleteAll(fonts);
                fonts.clear();
            }
            QFont f(s.tFont);
            f.setPixelSize(k.pixels);
            f.setBold(s.tBold);
            f.setItalic(s.tItalic);
            f.setUnderline(s.tUnderline);
            it = fonts.insert(k, new QFontMetricsF(f));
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
    const double w = d->metrics(style, pixels).horizontalAdvance(text.toString());
    return zoom != 1 ? w / zoom : w;
}

double qtTextMeasurer::lineHeight(const textStyle &style) { return d->metrics(style, style.tSize).height(); }

double qtTextMeasurer::ascent(const textStyle &style) { return d->metrics(style, style.tSize).ascent(); }
