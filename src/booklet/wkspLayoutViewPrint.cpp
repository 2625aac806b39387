// wkspLayoutViewPrint.cpp — printing the booklet: the cover sheets, then the story's sheet sides in
// print order, each side as many times as the copies asked for before the next. The printer's own
// copy count stays 1; the first page of the job is the first side printed, and a run that would
// print nothing starts no job.
#include "booklet/wkspLayoutView.h"

#include "base/DialogService.h"
#include "base/fileUtils.h"
#include "base/trace.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"
#include "text/textPresenter.h"

#include <QPrinter>

void wkspLayoutView::print(uiEvent &event) {
    lastPrintedSides = 0;
    // The backs: the pupil first turns the printed stack over.
    if (infoLayout->whichSheetsToPrint == 2 && infoLayout->rectoVerso)
        dialogs::service().alert(DialogService::Icon::Stop, QString(),
                                 docTexts::text(QStringLiteral("printPrepare1")) + u'\n' +
                                     docTexts::text(QStringLiteral("printPrepare2")) +
                                     docTexts::text(QStringLiteral("printPrepare3")));
    if (!hasSetup()) {
        printSetup(event);
        return;
    }
    if (marginAlert() && infoLayout->noTextArea) { // nothing fits between the margins
        ui::beepError();
        return;
    }
    if (phase != 1 || !textFormated) computeNow(event);

    const auto canvas = event.canvas();
    auto choice = fileUtils::printerOpenDiabox(*printerSettings, [canvas](bool asleep) {
        if (!canvas) return;
        asleep ? canvas->sleep() : canvas->wake();
    });
    if (!choice) {
        redrawAll(event);
        return;
    }
    const std::shared_ptr<QPrinter> printer(std::move(choice->printer));
    printer->setCopyCount(1);
    const int copies = choice->copies;
    allOrOne = infoLayout->whichSheetsToPrint == 0 || !infoLayout->rectoVerso;
    oneSide = allOrOne ? 1 : 2 - infoLayout->whichSheetsToPrint;
    suppSheets = coverSheet.coverSheets;
    const std::vector<int> sides = imposition::sidesToPrint(suppSheets, int(sheets.size()), choice->fromPage,
                                                            choice->toPage, infoLayout->whichSheetsToPrint,
                                                            infoLayout->rectoVerso);
    if (copies < 1 || sides.empty()) {
        ui::beepError();
        redrawAll(event);
        return;
    }

    // A world unit is 1/96 inch; the world's origin is the paper's corner, outside the printable
    // area by the unprintable margins.
    const double z = printer->resolution() / 96.0;
    prctx[0] = std::make_shared<bGContext>(qint32(std::round(z * -infoPaper.limX[0])),
                                           qint32(std::round(z * -infoPaper.limY[0])), z);
    bGraphics g(bPainterSurface::forPrinter(printer), prctx[0]);
    g.forPrinting = true;
    g.printWorldWidth = printer->width() / z;
    g.printWorldHeight = printer->height() / z;
    g.printWorldHeaderHeight = g.printWorldFooterHeight = 0;
    g.printWorldContentHeight = printer->height() / z;
    g.printTotpages = suppSheets + int(sheets.size());
    textPointer = textLocator();
    textPointer.src = textFormated;

    for (const int side : sides) {
        g.printCurpage = side;
        for (int c = 0; c < copies; ++c) {
            g.openPage();
            if (side <= suppSheets)
                printCovers(g, side - 1);
            else
                printStorySide(g, side - suppSheets - 1);
            g.closePage();
            ++lastPrintedSides;
        }
    }
    if (g.g) g.g->settle();
    g.useNil();
    trace::put(QStringLiteral("booklet printed: %1 sides").arg(lastPrintedSides));
    redrawAll(event);
}

void wkspLayoutView::printCovers(bGraphics &g, int n) {
    // The n-th cover sheet present (slot 0, then slot 1).
    int slot = -1;
    for (int i = 0, seen = -1; i < 2; ++i)
        if (coverSheet.present[size_t(i)] && ++seen == n) slot = i;
    if (slot < 0) return;
    const layoutSheet &sheet = coverSheet.sheet[size_t(slot)];
    const double half = infoPaper.paperWidth / 2;
    double x = 0;
    if (sheet.page[0] < 1) {
        if (infoLayout->pagesBySheet == 2) x = half;
    } else {
        if (coverBack) coverBack->drawPage(g, nullptr, x, 0, false);
        x += half;
    }
    if (sheet.page[1] > 0 && coverFront) coverFront->drawPage(g, nullptr, x, 0, false);
}

void wkspLayoutView::printStorySide(bGraphics &g, int t) {
    if (t < 0 || t >= int(sheets.size())) return;
    const layoutSheet &side = sheets[size_t(t)];
    const double xs[2] = {0, infoPaper.paperWidth / 2};
    for (int k = 0; k < 2; ++k) {
        const auto page = pages(side.page[size_t(k)]);
        if (!page) continue;
        page->drawPage(g, nullptr, textFormated.get(), &textPointer, xs[k], 0, side.page[size_t(k)], false);
    }
}
