// paragPresenter.h — one paragraph's line table and the loop that draws it, maps points to
// characters and back, and prints it within what is left of a page.
#pragma once
#include <QList>
#include <memory>

class paragObj;
class textPresenter;
class textLocator;
class bGraphics;

class paragPresenter {
public:
    // Lines and segments, indexed from 0; a segment is a piece of one run lying on one line.
    QList<double> lnW, lnASC, lnH;
    QList<int> lnWRAP; // index of each line's last segment
    QList<int> segTS, segAT, segLON;
    QList<double> segW;
    double height = 0;
    double widthUnwrap = 0;

    int lineCount() const { return int(lnWRAP.size()); }
    int firstSeg(int line) const { return line == 0 ? 0 : lnWRAP[line - 1] + 1; }
    int nbCharOneLine(int firstSeg, int lastSeg) const;
    int lineChars(int line) const { return nbCharOneLine(firstSeg(line), lnWRAP[line]); }
    void clear();

    void recalc(textPresenter &presenter, paragObj &paragraph, int index);

    // The loop's geometry, shared by every mode so that drawing, caret and clicks agree.
    struct frame {
        double before = 0, gap = 0, after = 0; // whole units, as laid out on screen
        double baseX = 0, usable = 0, first = 0;
        int align = 1;
    };
    frame frameFor(const textPresenter &presenter, int index, double x) const;
    double lineX(const frame &f, int line) const;

    // Mode 0: draw at (x, y); marked: show the page-break mark above it.
    void draw(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int index, double x, double y,
              bool marked, double maxWidth = 0);
    // Mode 1: the 1-based position in the paragraph nearest to (px, py); fills line, top, height.
    int loc2char(textPresenter &presenter, paragObj &paragraph, int index, double x, double y, double px,
                 double py, textLocator &locator);
    // Mode 2: place the 1-based position ch of the paragraph: x, line, top and height.
    void char2loc(textPresenter &presenter, paragObj &paragraph, int index, double x, double y, int ch,
                  textLocator &locator);
    // Mode 3: print lines from locator.wrapLine while they fit into budget; g may be null to measure only.
    // Answers true when the paragraph is finished; locator.usedHeight tells the height used.
    // pageEmpty: nothing is on this page yet, so the first line is taken even when it is too tall.
    bool drawInto(bGraphics *g, textPresenter &presenter, paragObj &paragraph, int index, double x, double y,
                  double budget, textLocator &locator, bool pageEmpty);

    // The marks of the paragraph drawn at (x, y) as wavy lines under their words.
    void drawMarks(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int index, double x,
                   double y);

private:
    void drawOneLine(bGraphics &g, textPresenter &presenter, paragObj &paragraph, int line, double x,
                     double baseline, double maxWidth);
};
