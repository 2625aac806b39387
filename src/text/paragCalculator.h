// paragCalculator.h — breaks one paragraph into display lines. Works run by run: whole runs are
// measured once per line and only the run that overflows is searched for where to cut.
#pragma once
#include <QList>

class paragObj;
class paragPresenter;
class textPresenter;
class textStyle;
class textMeasurer;

class paragCalculator {
public:
    // Lays out paragraph index of text (-1: the one empty paragraph of an empty text) into result.
    // Width: the presenter's width (0 or less, or wrap false: one line); zoom: for measuring. Nothing
    // of the text, the paragraph or the measurer is kept once it returns.
    void calculate(const textPresenter &text, int index, double width, bool wrap, double zoom,
                   paragObj &paragraph, paragPresenter &result);

private:
    struct ess {
        int seg;        // run index
        double a, h, w; // ascent, line height, width
        int at, lon;    // start in the run (1-based) and length
        int measured;   // how many characters the width w covers
    };
    void phazALL();
    void forgetTheParagraph();
    void phaz0_init();
    void phaz0_noWrap();
    void phaz10_startNewLine() { essai.clear(); }
    bool phaz11_mustWeChop();
    void phaz12_findWhereToChop();
    void phaz12_noChopNeeded();
    void phaz20_writeTheTry();
    const textStyle &styleOf(int run) const;
    double measureRest(int run, int at, int avail, int &measured);
    void dumpEss() const;

    // Set for the length of one calculate call only.
    const textPresenter *src = nullptr;
    int pgIndex = 0;
    paragObj *pgo = nullptr;
    paragPresenter *pgi = nullptr;
    textMeasurer *m = nullptr;
    double presWidth = 0, zoom = 1;
    bool doWrap = true;
    QList<ess> essai;
    double width = 0, height = 0, dxF = 0, dyL = 0, wReste = 0;
    int firstChop = 1, iSeg = 0, tot = -1, totEss = -1;
};
