// layoutImposition.cpp — sheet sides, cover sheets, totals and the sides a print run prints.
#include "booklet/layoutImposition.h"

#include "base/trace.h"
#include "docframe/docTexts.h"

namespace imposition {

// Each element is one sheet side with a left and a right slot; a slot holding -1 carries no page.
// A pageCount of 0 or less gives no sides.
std::vector<layoutSheet> storySheets(int pageCount, int pagesBySheet, bool rectoVerso) {
    std::vector<layoutSheet> sides;
    const int last = pageCount - 1;
    if (pageCount <= 0) return sides;
    // With one page per sheet, each page fills the left slot of its own side. Five pages give
    // {0,-1} through {4,-1}.
    if (pagesBySheet < 2) {
        for (int i = 0; i <= last; ++i)
            sides.push_back({{i, -1}});
    } else if (!rectoVerso) {
        // Printed on one side, the pages pair off in reading order. With five pages this gives
        // {0,1}, {2,3}, {4,-1}.
        for (int i = 0; i <= last; i += 2)
            sides.push_back({{i, i + 1 <= last ? i + 1 : -1}});
        trace::put(QStringLiteral("%1  reste:%2  totA:%3").arg(sides.size()).arg(pageCount % 2).arg(pageCount));
    } else {
        // With both sides printed, each run of four pages k..k+3 gives a front {k+3,k} and a back
        // {k+1,k+2}. Any slot past the last page becomes -1.
        const auto slot = [last](int i) { return i <= last ? i : -1; };
        for (int k = 0; k <= last; k += 4) {
            sides.push_back({{slot(k + 3), k}});
            // The back side is added only when the group has a second page. Six pages give {3,0},
            // {1,2}, {-1,4}, {5,-1}. Five pages stop after {-1,4}.
            if (k + 1 <= last) sides.push_back({{slot(k + 1), slot(k + 2)}});
        }
    }
    return sides;
}

coverPlan coverSheets(int pagesBySheet, bool withCover, bool withBack) {
    coverPlan plan;
    if (pagesBySheet >= 2) {
        if (withCover || withBack) {
            plan.present[0] = true;
            // With two pages per sheet, both covers share one sheet as flags. With a cover only,
            // this gives {0,1}, one sheet and one cover page.
            plan.sheet[0].page = {withBack ? 1 : 0, withCover ? 1 : 0};
            plan.coverSheets = 1;
        }
        plan.coverPages = int(withCover) + int(withBack);
    } else {
        // With one page per sheet, each cover gets its own sheet: the cover in slot 0 on the right
        // half, the back cover in slot 1 on the left. The comma operator sets both fields under
        // the single if.
        if (withCover) plan.present[0] = true, plan.sheet[0].page = {-1, 1};
        if (withBack) plan.present[1] = true, plan.sheet[1].page = {1, -1};
        plan.coverPages = plan.coverSheets = int(withCover) + int(withBack);
    }
    return plan;
}

int paperSheets(int coverSheets, int storySides, bool rectoVerso) {
    // Two sides fit on one sheet, rounded up, so 5 story sides take 3 sheets.
    return coverSheets + (rectoVerso ? (storySides + 1) / 2 : storySides);
}

QString totalsLine(int pages, int sheets) {
    // English says "0 pages" and "1 page"; French says "0 page" and "1 page", and "2 pages".
    const bool french = docTexts::interfaceLanguage() == 1;
    const auto counted = [french](int n, const char *one, const char *more) {
        // In English 0 takes the plural, while in French only 2 and above do.
        const bool plural = french ? n >= 2 : n != 1;
        // The argument is a text key, such as "pg" or "pgs", looked up through docTexts.
        return QString::number(n) + docTexts::text(QString::fromLatin1(plural ? more : one));
    };
    return docTexts::text(QStringLiteral("LAYtot")) + counted(pages, "pg", "pgs") + QStringLiteral(", ") +
           counted(sheets, "sh", "shs");
}

std::vector<int> sidesToPrint(int coverSheets, int storySides, int from, int to, int which, bool rectoVerso) {
    std::vector<int> sides;
    const int total = coverSheets + storySides;
    // A range of 0–0 stands for every side, from 1 to the total.
    if (from == 0 && to == 0) from = 1, to = total;
    if (to < from) return sides;
    // A front-only or back-only choice matters only when both sides are printed.
    const bool all = which == 0 || !rectoVerso;
    // Fronts need an odd story number and backs an even one. For example, 1 cover sheet, 4 story
    // sides and which 2 give {3,5}.
    const int oneSide = 2 - which; // 1 fronts, 0 backs
    // The requested range is clipped to 1..total.
    for (int n = std::max(1, from); n <= std::min(to, total); ++n) {
        if (n <= coverSheets) {
            // A cover sheet is printed for "all" or "fronts" and skipped for "backs".
            if (all || oneSide == 1) sides.push_back(n);
        } else {
            const int storyNo = n - coverSheets; // from 1: odd numbers are fronts
            if (all || storyNo % 2 == oneSide) sides.push_back(n);
        }
    }
    return sides;
}

} // namespace imposition
