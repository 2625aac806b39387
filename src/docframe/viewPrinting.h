// viewPrinting.h — what printing a view needs besides the view: the page setup as stored text, the
// page geometry and page count, the header and footer bands, and the run over pages and copies.
//
// Units: the content is printed at I device pixels per world unit, so that the view's bounds fill
// the page width; the header and footer are drawn at G = resolution / 96, in units of 1/96 inch,
// with the origin at the page centre. Each band is 48 of those units tall on paper, which is
// 48 × G / I world units of the content: that is what is kept free of content at the top and the
// bottom of each page, whatever the content's width.
#pragma once
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"
#include "geometry/bRect.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

namespace viewPrinting {

// ---- The page setup as stored text ----------------------------------------------------------
// "pageLayout 1;size=A4;orientation=portrait;units=mm;margins=10,10,10,10": the paper by its
// standard name (or "custom:W×H" in points for a paper of its own), the orientation, the unit of
// the margins and the margins left, top, right, bottom.
QString pageLayoutText(const QPageLayout &layout);
// None for a text that is not one of ours or does not describe a usable page.
std::optional<QPageLayout> pageLayoutFromText(const QString &text);

// The page setup confirmed last in any view since the program started; none before.
std::optional<QPageLayout> &lastConfirmedSetup();

// ---- Page geometry --------------------------------------------------------------------------
inline constexpr double bandHeight = 48; // each band, in 1/96 inch
// World units left free between the content and the footer; a last fragment shorter than this
// goes on the page before it instead of a page of its own.
inline constexpr double shortestFragment = 30;

// Pages for content height h with usable height s per page (s > 0): whole pages of s, plus one
// for a remainder of at least shortestFragment units; at least one.
int pageCount(double h, double s);

struct pageGeometry {
    double headerScale = 1;                 // G: device pixels per 1/96 inch
    double contentScale = 1;                // I: device pixels per world unit
    double bandUnits = 0;                   // one band in world units: 48 × G / I
    double worldWidth = 0, worldHeight = 0; // the printable page in world units
    double usableHeight = 0;                // content per page, world units; not positive: no room
    int pages = 0;                          // 0 when there is no room for content
};
// pw, ph: the printable page in device pixels; res: device pixels per inch; outer: the view's
// getBounds (none: the content is printed at header scale); contentHeight: the bounds' height.
pageGeometry measurePages(int pw, int ph, int res, const bRect *outer, double contentHeight);

// Sets the two printing contexts: bands (z = G, origin at the page centre) and content (z = I,
// centred horizontally on bounds; on one page centred vertically, on several starting one band
// below the top of the page).
void placeContexts(const pageGeometry &geometry, int pw, int ph, const bRect *bounds, bGContext &content,
                   bGContext &bands);

// ---- Header and footer ----------------------------------------------------------------------
struct bandTexts {
    QString title, author; // the story's
    QString viewName;      // the environment printed
    QString fileName;      // the document's
    QString longDate;
    int year = 0;
};
// The texts of today in the interface language.
bandTexts todaysBandTexts(const QString &title, const QString &author, const QString &viewName,
                          const QString &fileName);
// Draws both bands of the page g.printCurpage of g.printTotpages; g is bound to the bands' context
// over a page of pw × ph device pixels.
void drawBands(bGraphics &g, const bandTexts &texts, int pw, int ph);

// ---- The run over pages ---------------------------------------------------------------------
struct runPlan {
    int pages = 1;
    int fromPage = 0, toPage = 0; // 1-based, as the print dialog answered; 0 to 0: every page
    int copies = 1;
    double pageStep = 0; // device pixels the content moves up from one page to the next
};
// Prints the pages asked for, each copies times in a row (collating is the printer's business
// for none: the pages come as the program makes them). content draws the content of the page
// with g.forPrinting set; bands draws its header and footer. The content context's sy is moved for
// each page from where it stood and put back at the end. False, and nothing printed, for a
// reversed range, a range past the last page, or no copies.
bool runPages(const runPlan &plan, bGraphics &g, bGContext &contentContext,
              const std::function<void(bGraphics &)> &content, const std::function<void(bGraphics &)> &bands);

} // namespace viewPrinting
