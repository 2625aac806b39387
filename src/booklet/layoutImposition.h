// layoutImposition.h — which book pages go on which side of which sheet, in print order; the cover
// sheets; the totals line. Pure arithmetic, shared by the view, the print run and the console.
#pragma once
#include <QString>
#include <array>
#include <vector>

// One sheet side: the book page on its left half and on its right half (−1: none). In a cover
// sheet the slots are flags: left 1 the back cover, right 1 the cover.
struct layoutSheet {
    std::array<int, 2> page{-1, -1};
    bool operator==(const layoutSheet &o) const { return page == o.page; }
};

namespace imposition {

// The story's sheet sides in print order for pageCount book pages.
std::vector<layoutSheet> storySheets(int pageCount, int pagesBySheet, bool rectoVerso);

struct coverPlan {
    std::array<bool, 2> present{false, false}; // cover sheet slots 0 and 1
    std::array<layoutSheet, 2> sheet;
    int coverPages = 0, coverSheets = 0;
};
coverPlan coverSheets(int pagesBySheet, bool withCover, bool withBack);

// The sheets of paper a print run takes: one for each cover sheet, and for the story one per side,
// or one per two sides when both sides are printed.
int paperSheets(int coverSheets, int storySides, bool rectoVerso);

// "Total: 10 pages, 3 sheets" in the interface language, each word singular or plural as that
// language has it for its number.
QString totalsLine(int pages, int sheets);

// Which sheet sides a print run prints, 1-based as the print dialog counts them: the cover sheets
// first, then the story sides. from/to: the dialog's range (0–0: all); which: 0 all, 1 fronts,
// 2 backs (only with both sides printed). A story side is a front when its number among the story
// sides (from 1) is odd; cover sheets are fronts. Empty for a reversed range or nothing to print.
std::vector<int> sidesToPrint(int coverSheets, int storySides, int from, int to, int which, bool rectoVerso);

} // namespace imposition
