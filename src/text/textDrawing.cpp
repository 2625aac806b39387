// textDrawing.cpp — drawing of laid-out text, its selection and its caret through bGraphics.
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "text/paragObj.h"
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

void textStyle::applyTo(bGraphics &g) const {
    g.textSettings(tFont, tSize, tBold, tItalic, tUnderline);
    g.setForeColor(QColor::fromRgb(QRgb(tColor)));
}

void textMetrics::draw(bGraphics &g, double x, double y) const {
    applyTo(g);
    g.drawString(tData, x, y);
}

void textMetrics::drawUnderlined(bGraphics &g, double w) const {
    draw(g);
    g.drawLine(dx, dy + 1, dx + w, dy + 1);
}

bGraphics &textUtils::bGraphicsHelper() {
    static const bPicturePtr picture = bPicture::create(1, 1);
    static bGraphics helper(picture ? picture->surface() : nullptr);
    return helper;
}

// Each word is drawn where the layout measured it, so that whatever the surface does inside a
// word (kerning) never moves the next words away from the caret and selection positions.
void textString::vDraw(bGraphics &g, const textStyle &s, int at, int len, double x, double baseline) {
    if (at == 1 && startsWithFormFeed()) ++at, --len;
    if (len <= 0) return;
    textMeasurer &m = textUtils::measurer();
    const double z = g.z();
    int start = at - 1;
    const int end = at - 1 + len;
    while (start < end) {
        int stop = start;
        while (stop < end && tData.at(stop) != QChar(' '))
            ++stop;
        while (stop < end && tData.at(stop) == QChar(' '))
            ++stop;
        const QStringView word = QStringView(tData).mid(start, stop - start);
        g.drawString(word.toString(), x, baseline);
        x += m.width(s, word, z); // widths are sums of advances: word by word adds up to the line
        start = stop;
    }
}

void paragPresenter::drawOneLine(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int line,
                                 double x, double baseline, double maxWidth) {
    const double right = x + maxWidth;
    for (int s = firstSeg(line); s <= lnWRAP[line]; ++s) {
        auto &run = *paragraph.tString[size_t(segTS[s])];
        const textStyle &st = *presenter.shownStyleOf(run);
        st.applyTo(g);
        if (maxWidth > 0 && x + segW[s] > right) {
            QString t = run.tData.mid(segAT[s] - 1, segLON[s]);
            if (segAT[s] == 1 && run.startsWithFormFeed()) t.remove(0, 1);
            g.drawStringCropped(t, x, baseline, right - x, lnH[line]);
            return;
        }
        run.vDraw(g, st, segAT[s], segLON[s], x, baseline);
        x += segW[s];
    }
}

void paragPresenter::draw(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int index, double x,
                          double y, bool marked, double maxWidth) {
    if (presenter.width() > 0 && !g.inView(x, y, presenter.width(), height)) return;
    const frame f = frameFor(presenter, index, x);
    if (marked) {
        // Just left of the first line, level with it: in its indent or the margin, over no text, and
        // every line stays where the layout put it.
        const double left = lineCount() > 0 ? lineX(f, 0) : f.baseX;
        const double cy = y + f.before + (lineCount() > 0 ? lnH[0] / 2 : 0);
        g.setForeColor(QColor(0x999999));
        for (double dx : {-30.0, -20.0, -10.0})
            g.fillOval(left + dx - 3, cy - 3, 6, 6);
    }
    double top = y + f.before;
    for (int line = 0; line < lineCount(); ++line) {
        drawOneLine(g, presenter, paragraph, line, lineX(f, line), top + lnASC[line], maxWidth);
        top += lnH[line] + f.gap;
    }
}

namespace {
// A zigzag 1.5 units deep, one tooth every 2 units, from left to right with its top at y.
void drawWave(bGraphics &g, double left, double right, double y) {
    bool down = true;
    for (double px = left; px < right; px += 2, down = !down) {
        const double nx = std::min(right, px + 2);
        g.drawLine(px, down ? y : y + 1.5, nx, down ? y + 1.5 : y);
    }
}
} // namespace

void paragPresenter::drawMarks(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int index,
                               double x, double y) {
    if (presenter.width() > 0 && !g.inView(x, y, presenter.width(), height)) return;
    const std::vector<textMark> &marks = presenter.marks->marksOf(paragraph);
    if (marks.empty()) return;
    const frame f = frameFor(presenter, index, x);
    const int chars = paragraph.textLength();
    g.setForeColor(QColor(0xD8, 0x1E, 0x1E));
    textLocator from, to;
    for (const textMark &m : marks) {
        if (m.at < 1 || m.len < 1 || m.at + m.len - 1 > chars) continue; // marks of another version
        char2loc(presenter, paragraph, index, x, y, m.at, from);
        char2loc(presenter, paragraph, index, x, y, m.at + m.len, to);
        double top = from.y;
        for (int line = from.wrapLine; line <= to.wrapLine && line < lineCount(); ++line) {
            const double left = line == from.wrapLine ? from.x : lineX(f, line);
            const double right = line == to.wrapLine ? to.x : lineX(f, line) + lnW[line];
            drawWave(g, left, right, top + lnASC[line] + 1.5);
            top += lnH[line] + f.gap;
        }
    }
}

void textPresenter::draw(bGraphics &g, double x, double y) {
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    textUtils::presenterWasChapter = false;
    const bool showMarks = marks && !g.forPrinting && marks->marksShown();
    if (chops.empty()) {
        layoutOf(-1).draw(g, *this, *emptyParag, -1, x, y, false);
    } else {
        // Only the paragraphs in the visible band are visited, found by their running heights: the
        // one before the first whose bottom reaches the band (a rounding never loses one), then on
        // until one starts below it, as each paragraph's own test would tell.
        const int n = int(chops.size());
        const bool culled = width() > 0;
        constexpr double tall = 1e7;
        int first = 0;
        if (culled) {
            int lo = 0, hi = n; // the first paragraph whose bottom reaches the band, n when none does
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (g.inView(x, y - tall, width(), tall + paragTop(mid + 1)))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            first = std::max(0, lo - 1);
        }
        for (int i = first; i < n; ++i) {
            if (culled && !g.inView(x, y + paragTop(i), width(), tall)) break;
            if (chops[size_t(i)]->layoutWaits) { // shown: its own height now, unless wholly above
                if (culled && !g.inView(x, y + paragTop(i), width(), paragHeight(i))) continue;
                layOutWaiting(i, false);
            }
            layoutOf(i).draw(g, *this, *chops[size_t(i)], i, x, y + paragTop(i), pageBreakBefore(i));
            if (showMarks) layoutOf(i).drawMarks(g, *this, *chops[size_t(i)], i, x, y + paragTop(i));
        }
        textUtils::presenterWasChapter =
            paragStyleOf(n - 1)->name.compare(QLatin1String("chapitre"), Qt::CaseInsensitive) == 0;
    }
    needRedraw = false;
}

void textPresenter::drawSelection(bGraphics &g, double x, double y, double maxX, quint32 colour,
                                  const textLocator &a, const textLocator &b) {
    const textLocator &from = a.ch <= b.ch ? a : b;
    const textLocator &to = a.ch <= b.ch ? b : a;
    g.setForeColor(QColor::fromRgb(QRgb(colour)));
    if (from.pgiNo == to.pgiNo && from.wrapLine == to.wrapLine) {
        g.fillRect(x + from.x - 1, y + from.y - 1, std::min(to.x, maxX) - from.x + 2, from.h + 2);
        return;
    }
    g.fillRect(x + from.x - 1, y + from.y - 1, maxX - from.x + 2, from.h + 1);
    const double bandTop = from.y + from.h;
    if (to.y > bandTop) g.fillRect(x - 1, y + bandTop, maxX + 2, to.y - bandTop);
    g.fillRect(x - 1, y + to.y - 1, to.x + 2, to.h + 2);
}

void textPresenter::drawCaret(bGraphics &g, double x, double y, bool visible, quint32 colour,
                              const textLocator &locator) {
    if (!visible) return;
    g.setForeColor(QColor::fromRgb(QRgb(colour)));
    g.fillRect(x + locator.x, y + locator.y - 1, 1, locator.h + 2);
}
