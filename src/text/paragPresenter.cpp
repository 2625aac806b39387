// paragPresenter.cpp — the line table of one paragraph and its point/character/print loop.
#include "text/paragPresenter.h"
#include "text/paragCalculator.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include <cmath>

int paragPresenter::nbCharOneLine(int first, int last) const {
    int n = 0;
    for (int s = first; s <= last; ++s)
        n += segLON[s];
    return n;
}

void paragPresenter::clear() {
    lnW.clear();
    lnASC.clear();
    lnH.clear();
    lnWRAP.clear();
    segTS.clear();
    segAT.clear();
    segLON.clear();
    segW.clear();
    height = 0;
    widthUnwrap = 0;
}

void paragPresenter::recalc(textPresenter &presenter, paragObj &paragraph, int index) {
    presenter.getCalculator().calculate(presenter, index, presenter.width(), presenter.wrap(),
                                        presenter.zoom(), paragraph, *this);
}

paragPresenter::frame paragPresenter::frameFor(const textPresenter &presenter, int index, double x) const {
    const paragStyle &s = *presenter.paragStyleOfOrEmpty(index);
    frame f;
    f.before = std::trunc(s.dyBefore);
    f.gap = std::trunc(presenter.shownLineGap(s.dyLine));
    f.after = std::trunc(s.dyAfter);
    f.usable = std::max(0.0, presenter.width() - s.dxLeft - s.dxRight);
    f.align = f.usable == 0 ? 1 : s.align;
    f.baseX = std::trunc(s.dxLeft + x);
    f.first = s.dxFirst;
    return f;
}

double paragPresenter::lineX(const frame &f, int line) const {
    switch (f.align) {
    case 3:
        return f.baseX + f.usable - lnW[line];
    case 2:
        return f.baseX + (f.usable - lnW[line]) / 2;
    default:
        return f.baseX + (line == 0 ? f.first : 0);
    }
}

namespace {
// Offset within a line of the character boundary nearest to dx (halves go to the closer side).
int nearestInLine(const paragPresenter &pp, textPresenter &presenter, paragObj &paragraph, int line,
                  double dx) {
    textMeasurer &m = textUtils::measurer();
    int offset = 0;
    double acc = 0;
    const int first = pp.firstSeg(line), last = pp.lnWRAP[line];
    for (int s = first; s <= last; ++s) {
        const int lon = pp.segLON[s];
        if (dx < acc + pp.segW[s] || s == last) {
            auto &run = *paragraph.tString[size_t(pp.segTS[s])];
            const textStyle &st = *presenter.shownStyleOf(run);
            int lo = 0, hi = lon; // the largest k whose prefix ends at or before dx
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (acc + run.vWidth(m, st, presenter.zoom(), pp.segAT[s], mid) <= dx)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            int k = lo;
            if (k < lon) {
                const double wl = acc + run.vWidth(m, st, presenter.zoom(), pp.segAT[s], k);
                const double wr = acc + run.vWidth(m, st, presenter.zoom(), pp.segAT[s], k + 1);
                if (dx - wl > wr - dx) ++k;
            }
            const QString &t = run.tData;
            const int idx = pp.segAT[s] - 1 + k; // never between the halves of a surrogate pair
            if (k > 0 && k < lon && idx < t.size() && t.at(idx).isLowSurrogate()) --k;
            return offset + k;
        }
        acc += pp.segW[s];
        offset += lon;
    }
    return offset;
}

// The style typing takes at position ch of the paragraph: that of the character before it.
std::shared_ptr<textStyle> styleBefore(textPresenter &presenter, paragObj &paragraph, int ch) {
    if (paragraph.tString.empty()) return presenter.defaultTextStyle;
    int p = std::max(1, ch - 1);
    return presenter.textStyleOf(*paragraph.tString[size_t(paragraph.findChop(p))]);
}
} // namespace

int paragPresenter::loc2char(textPresenter &presenter, paragObj &paragraph, int index, double x, double y,
                             double px, double py, textLocator &locator) {
    const frame f = frameFor(presenter, index, x);
    const int lines = lineCount();
    double top = y + f.before;
    int before = 0;
    int line = 0;
    for (; line < lines - 1; ++line) {
        const double next = top + lnH[line] + f.gap;
        if (py < next) break;
        before += lineChars(line);
        top = next;
    }
    int offset = 0;
    if (lines > 0) {
        offset = nearestInLine(*this, presenter, paragraph, line, px - lineX(f, line));
        const int count = lineChars(line);
        // Past the end of a wrapped line the caret stays on it, before its last character.
        if (line < lines - 1)
            offset = std::min(offset, std::max(0, count - 1));
        else
            offset = std::min(offset, count);
    }
    locator.wrapLine = line;
    locator.y = top;
    locator.h = lines > 0 ? lnH[line] : 0;
    locator.peekPgStyle = presenter.paragStyleOfOrEmpty(index);
    const int ch = before + offset + 1;
    locator.peekTxStyle = styleBefore(presenter, paragraph, ch);
    return ch;
}

void paragPresenter::char2loc(textPresenter &presenter, paragObj &paragraph, int index, double x, double y,
                              int ch, textLocator &locator) {
    const frame f = frameFor(presenter, index, x);
    const int lines = lineCount();
    double top = y + f.before;
    int rem = std::max(1, ch);
    int line = 0;
    for (; line < lines; ++line) {
        const int cnt = lineChars(line) + (line == lines - 1 ? 1 : 0);
        if (rem <= cnt || line == lines - 1) break;
        rem -= cnt;
        top += lnH[line] + f.gap;
    }
    double cx = 0;
    if (lines > 0) {
        line = std::min(line, lines - 1);
        rem = std::min(rem, lineChars(line) + 1);
        cx = lineX(f, line);
        int want = rem - 1; // characters before the position on this line
        textMeasurer &m = textUtils::measurer();
        for (int s = firstSeg(line); s <= lnWRAP[line] && want > 0; ++s) {
            auto &run = *paragraph.tString[size_t(segTS[s])];
            if (want >= segLON[s]) {
                cx += segW[s];
                want -= segLON[s];
            } else {
                cx += run.vWidth(m, *presenter.shownStyleOf(run), presenter.zoom(), segAT[s], want);
                want = 0;
            }
        }
    }
    locator.x = cx;
    locator.y = top;
    locator.h = lines > 0 ? lnH[line] : 0;
    locator.wrapLine = line;
    locator.peekPgStyle = presenter.paragStyleOfOrEmpty(index);
    locator.peekTxStyle = styleBefore(presenter, paragraph, ch);
}

bool paragPresenter::drawInto(bGraphics *g, textPresenter &presenter, paragObj &paragraph, int index,
                              double x, double y, double budget, textLocator &locator, bool pageEmpty) {
    const frame f = frameFor(presenter, index, x);
    const int lines = lineCount();
    const int start = std::max(0, locator.wrapLine);
    const bool mustTakeOne = pageEmpty; // a page always takes a line, even one taller than the page
    double used = start > 0 ? 0 : f.before;
    double top = y + used;
    bool tookOne = false;
    for (int line = start; line < lines; ++line) {
        if (used + lnH[line] > budget && !(mustTakeOne && !tookOne)) {
            locator.inactive = true;
            locator.usedHeight = used;
            return false;
        }
        if (g) drawOneLine(*g, presenter, paragraph, line, lineX(f, line), top + lnASC[line], 0);
        tookOne = true;
        used += lnH[line] + f.gap;
        top += lnH[line] + f.gap;
        locator.wrapLine = line + 1;
        locator.y = top;
    }
    used += f.after;
    locator.usedHeight = used;
    locator.inactive = false;
    return true;
}
