// textString.cpp — runs of equally styled characters.
#include "text/textString.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include <cmath>

textString::textString(const QString &text, std::shared_ptr<textStyle> style)
    : tData(text), tStyle(std::move(style)) {}

std::shared_ptr<textString> textString::clone() const { return std::make_shared<textString>(*this); }

// Positions are 1-based, and an at below 1 counts as 1. The answer is false only when the whole
// run was cleared (at 1 with n at least its length); otherwise it is true, even when n < 1 left
// the run unchanged.
bool textString::clear(int at, int n) {
    if (at < 1) at = 1;
    if (n < 1) return true;
    if (at == 1 && n >= length()) {
        tData.clear();
        touch();
        return false;
    }
    tData.remove(at - 1, n);
    touch();
    return true;
}

// Null when at is past the last character or n < 1. A count running past the end is clipped by
// mid, so copy(4, 10) of a 5-character run gives its last 2 characters.
std::shared_ptr<textString> textString::copy(int at, int n) const {
    if (at < 1) at = 1;
    if (at > length() || n < 1) return nullptr;
    auto r = clone();
    r->tData = tData.mid(at - 1, n);
    r->touch();
    return r;
}

void textString::becomes(const textString &other) {
    tData = other.tData;
    tStyle = other.tStyle;
    lastW = other.lastW;
    lastH = other.lastH;
    lastA = other.lastA;
    heightKnown = other.heightKnown;
    lastSUBW = other.lastSUBW;
    lastTSUBat = other.lastTSUBat;
    lastTSUBlen = other.lastTSUBlen;
    lastStyle = other.lastStyle;
    lastZoom = other.lastZoom;
    kept.forget();
}

// Measures stand only while both the style's generation and the zoom match the pair last recorded.
// A change in either touches the run once and records the new pair.
void textString::measuringIn(const textStyle &s, double zoom) {
    if (lastStyle == s.generation.value() && lastZoom == zoom) return;
    touch();
    lastStyle = s.generation.value();
    lastZoom = zoom;
}

// Appends other when both are unstyled, when only this is styled and b is false, or when both
// styles are one object or alike. An unstyled run never takes a styled one.
bool textString::merge(const textString &other, bool b) {
    bool same;
    if (!tStyle)
        same = !other.tStyle;
    else if (!other.tStyle)
        same = !b;
    else
        same = tStyle == other.tStyle || tStyle->isSameAs(other.tStyle.get());
    if (!same) return false;
    tData += other.tData;
    touch();
    return true;
}

void textString::insert(int at, const QString &text) {
    // The 0-based index is bounded to the run. At 1 or less inserts at the front, and at 9 in a
    // 5-character run appends, since qBound(0, 8, 5) = 5.
    tData.insert(qBound(0, at - 1, length()), text);
    touch();
}

QString textString::toStr() const { return "[" + tData + "]" + (tStyle ? " " + tStyle->toStr() : QString()); }

QString textString::toHtml(const QString &cls) const {
    QString t = startsWithFormFeed() ? tData.mid(1) : tData;
    if (t.isEmpty()) return cls.isEmpty() || !tStyle ? QString() : QStringLiteral("&nbsp;");
    t = t.toHtmlEscaped();
    if (!tStyle) return t;
    // Tags nest with bold innermost: a bold, italic, underlined run with no class gives
    // <u><i><b>text</b></i></u>.
    if (tStyle->tBold) t = "<b>" + t + "</b>";
    if (tStyle->tItalic) t = "<i>" + t + "</i>";
    if (tStyle->tUnderline && cls.isEmpty()) t = "<u>" + t + "</u>";
    return t;
}

void textString::vCalcStyle(textMeasurer &m, const textStyle &s, double zoom) {
    measuringIn(s, zoom);
    wholeWidth(m, s, zoom);
    if (heightKnown) return;
    lastH = m.lineHeight(s);
    lastA = m.ascent(s);
    heightKnown = true;
}

// The running widths are kept from the first measure on: most runs are wider than what is left of
// their line, and measuring them whole first would go over their characters twice.
double textString::wholeWidth(textMeasurer &m, const textStyle &s, double zoom) {
    // A width of 0 counts as not yet measured, so an empty run is measured again on each call.
    if (lastW == 0 && !keptWidth(m, s, zoom, 1, length(), lastW)) lastW = m.width(s, tData, zoom);
    return lastW;
}

double textString::vWidth(textMeasurer &m, const textStyle &s, double zoom, int at, int len) {
    if (len <= 0) return 0;
    measuringIn(s, zoom);
    if (at == 1 && len >= length()) return wholeWidth(m, s, zoom);
    if (at == lastTSUBat && len == lastTSUBlen) return lastSUBW;
    double w = 0;
    if (keptWidth(m, s, zoom, at, len, w)) return w;
    QStringView v = QStringView(tData).mid(at - 1, len);
    if (at > 1 && !v.isEmpty() && v.front() == QChar(12))
        v = v.mid(1); // only a run's first char breaks pages
    lastSUBW = m.width(s, v, zoom);
    lastTSUBat = at;
    lastTSUBlen = len;
    return lastSUBW;
}

bool textString::keptWidth(textMeasurer &m, const textStyle &s, double zoom, int at, int len, double &w) {
    const int n = length();
    // A divisor of 0 means no running widths are kept. at may be n + 1, the position after the
    // last character.
    if (kept.divisor == 0 || at < 1 || at > n + 1) return false;
    // sums holds n + 1 running totals, made on first use. When they cannot be made, the kept
    // widths are dropped so later calls go straight to measuring.
    if (kept.sums.size() != size_t(n) + 1 && !m.keepWidths(s, tData, zoom, kept)) {
        kept.sums.clear();
        kept.divisor = 0;
        return false;
    }
    int from = at - 1;
    const int to = std::min(n, from + len);
    // As measuring the piece: only a run's first character breaks pages, and a measured piece's
    // leading form feed has no width.
    if (at > 1 && from < to && tData.at(from) == QChar(12)) ++from;
    if (from < to && tData.at(from) == QChar(12)) ++from;
    if (from >= to) {
        w = 0;
        return true;
    }
    if (tData.at(from).isLowSurrogate() || tData.at(to - 1).isHighSurrogate()) return false;
    // With sums 0, 5, 11, 18 for "abc", at 2 and len 2 give 18 − 5 = 13 before the divisor.
    const double sum = kept.sums[size_t(to)] - kept.sums[size_t(from)];
    w = kept.divisor != 1 ? sum / kept.divisor : sum;
    return true;
}

// Answers the largest count of characters from at whose width stays below w, and 0 when len or w
// is not positive.
int textString::vLoc2Char(textMeasurer &m, const textStyle &s, double zoom, int at, int len, double w,
                          double knownWidth) {
    if (len <= 0 || w <= 0) return 0;
    // Start from the average character width of what is known, then settle one character at a time.
    double avg = knownWidth > 0 ? knownWidth / len : m.width(s, u"n", zoom);
    if (avg <= 0) avg = 1;
    // For example, knownWidth 100 over len 10 gives avg 10, so w 34 starts the guess at n = 3.
    int n = qBound(0, int(w / avg), len);
    double wn = vWidth(m, s, zoom, at, n);
    while (n < len && wn < w) {
        const int step = std::max(1, int((w - wn) / avg));
        const int next = std::min(len, n + step);
        const double wnext = vWidth(m, s, zoom, at, next);
        // When a multi-character step reaches w, the walk goes one character at a time from n, so
        // the answer is the last count still below w.
        if (wnext >= w && step > 1) { // overshoot: walk forward one by one from n
            for (int k = n + 1; k <= next; ++k) {
                const double wk = vWidth(m, s, zoom, at, k);
                if (wk >= w) return k - 1 >= 0 ? (vWidth(m, s, zoom, at, k - 1), k - 1) : 0;
            }
        }
        n = next;
        wn = wnext;
    }
    while (n > 0 && wn >= w) {
        --n;
        wn = vWidth(m, s, zoom, at, n);
    }
    return n;
}
