// paragCalculator.cpp — line breaking.
#include "text/paragCalculator.h"
#include "base/trace.h"
#include "text/paragObj.h"
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/textMeasurer.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include <algorithm>

void paragCalculator::calculate(const textPresenter &text, int index, double w, bool wrap, double z,
                                paragObj &paragraph, paragPresenter &result) {
    // The text, the paragraph and the measurer may all be gone by the next call.
    struct forgetOnReturn {
        paragCalculator &c;
        ~forgetOnReturn() { c.forgetTheParagraph(); }
    } forget{*this};
    src = &text;
    pgIndex = index;
    pgo = &paragraph;
    pgi = &result;
    presWidth = w;
    doWrap = wrap;
    zoom = z > 0 ? z : 1;
    m = &textUtils::measurer();
    phazALL();
}

void paragCalculator::forgetTheParagraph() {
    src = nullptr;
    pgo = nullptr;
    pgi = nullptr;
    m = nullptr;
    essai.clear(); // keeps its room for the next paragraph
}

const textStyle &paragCalculator::styleOf(int run) const {
    return *src->shownStyleOf(*pgo->tString[size_t(run)]);
}

void paragCalculator::phaz0_init() {
    const paragStyle *ps = pgo->pStyle ? pgo->pStyle.get() : src->defaultParagStyle.get();
    if (ps) {
        width = std::max(0.0, presWidth - ps->dxLeft - ps->dxRight);
        height = ps->dyBefore + ps->dyAfter;
        dyL = src->shownLineGap(ps->dyLine);
        dxF = ps->dxFirst;
    } else {
        width = std::max(0.0, presWidth);
        height = dxF = 0;
        dyL = src->shownLineGap(0);
    }
    firstChop = 1;
    iSeg = 0;
    wReste = std::max(0.0, width - dxF);
    pgi->clear();
    tot = int(pgo->tString.size()) - 1;
    pgi->height = height;
}

void paragCalculator::phazALL() {
    phaz0_init();
    if (presWidth <= 0 || !doWrap) return phaz0_noWrap();
    for (;;) {
        phaz10_startNewLine();
        if (phaz11_mustWeChop()) {
            phaz12_findWhereToChop();
            phaz20_writeTheTry();
            if (iSeg > tot) break;
        } else {
            phaz12_noChopNeeded();
            phaz20_writeTheTry();
            break;
        }
    }
}

void paragCalculator::phaz0_noWrap() {
    double w = 0, a = 0, h = 0;
    for (int i = 0; i <= tot; ++i) {
        auto &run = *pgo->tString[size_t(i)];
        run.vCalcStyle(*m, styleOf(i), zoom);
        pgi->segTS.append(i);
        pgi->segAT.append(1);
        pgi->segLON.append(run.length());
        pgi->segW.append(run.lastW);
        w += run.lastW;
        a = std::max(a, run.lastA);
        h = std::max(h, run.lastH);
    }
    pgi->lnWRAP.append(int(pgi->segTS.size()) - 1);
    pgi->lnW.append(w);
    pgi->lnASC.append(a);
    pgi->lnH.append(h);
    pgi->widthUnwrap = w;
    pgi->height += h;
}

// The width of the rest of a run, measuring only what a line can need: a long rest is measured
// through growing windows until one overflows the free width.
double paragCalculator::measureRest(int run, int at, int avail, int &measured) {
    auto &r = *pgo->tString[size_t(run)];
    const textStyle &s = styleOf(run);
    if (avail > 160) {
        const double nW = std::max(1.0, m->width(s, u"n", zoom));
        int window = int(wReste / nW * 2) + 32;
        while (window < avail) {
            const double wp = r.vWidth(*m, s, zoom, at, window);
            if (wp > wReste) {
                measured = window;
                return wp;
            }
            window *= 2;
        }
    }
    measured = avail;
    return r.vWidth(*m, s, zoom, at, avail);
}

bool paragCalculator::phaz11_mustWeChop() {
    if (tot < 0) return false;
    for (;;) {
        auto &run = *pgo->tString[size_t(iSeg)];
        run.vCalcStyle(*m, styleOf(iSeg), zoom);
        const int start = (essai.isEmpty() && firstChop > 1) ? firstChop : 1;
        const int avail = std::max(0, run.length() - start + 1);
        int measured = avail;
        const double w = measureRest(iSeg, start, avail, measured);
        essai.append({iSeg, run.lastA, run.lastH, w, start, avail, measured});
        if (wReste < w) return true;
        wReste -= w;
        ++iSeg;
        if (iSeg > tot) {
            iSeg = tot;
            return false;
        }
    }
}

void paragCalculator::phaz12_findWhereToChop() {
    int n = int(essai.size()) - 1;
    ess &last = essai[n];
    auto &run = *pgo->tString[size_t(last.seg)];
    const textStyle &s = styleOf(last.seg);
    const int L = run.vLoc2Char(*m, s, zoom, last.at, last.measured, wReste, last.w);
    int keep = std::min(L + 1, last.lon);
    // Never end a line between the two halves of a surrogate pair.
    if (keep < last.lon && run.tData.at(last.at - 1 + keep - 1).isHighSurrogate()) ++keep;
    last.lon = keep;
    last.w = run.vWidth(*m, s, zoom, last.at, std::min(L, keep));

    bool found = false;
    QStringView kept = QStringView(run.tData).mid(last.at - 1, last.lon);
    for (int P = textUtils::findWrapChar(kept); P > 0; P = textUtils::findWrapChar(kept)) {
        const double wP = P > 1 ? run.vWidth(*m, s, zoom, last.at, P - 1) : 0;
        if (wP > wReste && P > 1) {
            kept = kept.left(P - 1);
            continue;
        }
        last.lon = P;
        last.w = wP;
        found = true;
        break;
    }
    if (!found) {
        for (int k = n - 1; k >= 0 && !found; --k) {
            ess &e = essai[k];
            wReste += e.w;
            auto &r = *pgo->tString[size_t(e.seg)];
            const int P = textUtils::findWrapChar(QStringView(r.tData).mid(e.at - 1, e.lon));
            if (P > 0) {
                if (P < e.lon) {
                    e.lon = P;
                    e.w = P > 1 ? r.vWidth(*m, styleOf(e.seg), zoom, e.at, P - 1) : 0;
                }
                n = k;
                found = true;
            }
        }
    }
    totEss = n;
    const ess &e = essai[n];
    iSeg = e.seg;
    firstChop = e.at + e.lon;
    if (firstChop > pgo->tString[size_t(iSeg)]->length()) { // this run is finished
        ++iSeg;
        firstChop = 1;
    }
}

void paragCalculator::phaz12_noChopNeeded() {
    totEss = int(essai.size()) - 1;
    firstChop = 1;
    ++iSeg;
}

void paragCalculator::phaz20_writeTheTry() {
    double w = 0, a = 0, h = 0;
    for (int i = 0; i <= totEss; ++i) {
        const ess &e = essai[i];
        pgi->segTS.append(e.seg);
        pgi->segAT.append(e.at);
        pgi->segLON.append(e.lon);
        pgi->segW.append(e.w);
        w += e.w;
        a = std::max(a, e.a);
        h = std::max(h, e.h);
    }
    pgi->lnWRAP.append(int(pgi->segTS.size()) - 1);
    pgi->lnW.append(w);
    pgi->lnASC.append(a);
    pgi->lnH.append(h);
    pgi->widthUnwrap += w;
    pgi->height += h + dyL;
    wReste = width;
}

void paragCalculator::dumpEss() const {
    trace::put("*** current essai ***");
    for (const ess &e : essai)
        trace::put("  ...  SEG:" + QString::number(e.seg) + "  at:" + QString::number(e.at) +
                   "  lon:" + QString::number(e.lon));
}
