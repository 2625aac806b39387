// zunViewPrint.cpp — printing a view with its header and footer, the page setup, the picture export
// and the text export's header.
#include "docframe/zunView.h"

#include "base/DialogService.h"
#include "base/localPaper.h"
#include "base/trace.h"
#include "canvas/ui.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/viewPrinting.h"
#include "docframe/zunDocument.h"
#include "docframe/zunObject.h"
#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"
#include "geometry/bSurface.h"
#include "text/textLook.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <optional>

// Returns null for a null canvas, and also when the canvas's undo host has expired or is not a
// zunDocument.
std::shared_ptr<zunDocument> zunView::documentOnCanvas(const uiCanvas *canvas) {
    return canvas ? std::dynamic_pointer_cast<zunDocument>(canvas->undoHost.lock()) : nullptr;
}

// The view's owner comes first, and the document on the event's canvas is used only when the owner
// is gone.
std::shared_ptr<zunDocument> zunView::documentOf(uiEvent &event) const {
    if (auto doc = owner_.lock()) return doc;
    return documentOnCanvas(event.canvas().get());
}

// The order of preference is this view's own confirmed setup, then the setup last confirmed in any
// view, then the local paper's default. printSetupInternal fills both of the first two.
QPageLayout zunView::startingPageLayout() const {
    if (printerSettings) return *printerSettings;
    if (const auto &last = viewPrinting::lastConfirmedSetup()) {
        trace::put(QStringLiteral("using last printsetup made!!"));
        return *last;
    }
    return localPaper::startingLayout();
}

namespace {
// What is printed or exported shows the pupil's texts as styled, whatever look the screen shows
// them in; the view's bounds follow their heights there and back.
class shownAsStyled {
public:
    // Bounds are recomputed only when the screen look's plain() is false. The styled guard is put
    // in place before that recalculation, so the heights are measured in the styled look.
    explicit shownAsStyled(zunView &v) : view(v), changes(!textLooks::onScreen().plain()) {
        styled.emplace();
        if (changes) view.recalcAllBounds();
    }
    // The guard is dropped before the recalculation, so the bounds return to the heights of the
    // screen look.
    ~shownAsStyled() {
        styled.reset();
        if (changes) view.recalcAllBounds();
    }

private:
    zunView &view;
    // Kept from construction, so the destructor recomputes in exactly the cases the constructor
    // did.
    const bool changes;
    // Held in an optional so the destructor can end its lifetime before the last recalcBounds
    // rather than after it.
    std::optional<textLooks::asStyled> styled;
};
} // namespace

// Each sprite in the content that is a zunObject recalculates first, and the view's own bounds
// come last.
void zunView::recalcAllBounds() {
    if (content)
        for (const auto &sprite : content->spList)
            if (const auto object = std::dynamic_pointer_cast<zunObject>(sprite)) object->recalcBounds();
    recalcBounds();
}

// The styled guard spans the whole run, from the dialog through the last page. A null graphics
// means the dialog was cancelled or no page fits.
void zunView::print(uiEvent &event) {
    const shownAsStyled styled(*this);
    std::unique_ptr<bGraphics> g = printPrepare(event);
    if (!g) return;
    viewPrinting::runPlan plan;
    plan.pages = printing.pages;
    plan.fromPage = printing.fromPage;
    plan.toPage = printing.toPage;
    plan.copies = printing.copies;
    plan.pageStep = printing.pageStep;
    // Both callbacks receive the same graphics, and each one selects its own context, so their
    // order does not matter.
    const bool printed = viewPrinting::runPages(
        plan, *g, *prctx[0], [&](bGraphics &page) { printPages(event, page); },
        [&](bGraphics &page) { printHeaders(event, page); });
    if (g->g) g->g->settle(); // the last page goes out with the end of the painting
    g->useNil();
    // Clears the printer, range and page counts, so nothing carries over to the next print.
    printing = printRun();
    if (!printed) ui::beepError();
}

void zunView::printSetup(uiEvent &event) { printSetupInternal(event); }

std::unique_ptr<bGraphics> zunView::printPrepare(uiEvent &event) {
    // Starts from an empty run, so a cancelled or refused print leaves no values from an earlier
    // one.
    printing = printRun();
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(startingPageLayout());
    // A print to a file is proposed under the story's name.
    if (const auto doc = documentOf(event)) printer->setDocName(doc->docName());
    bool confirmed;
    {
        // The canvas sleeps only while the modal dialog is open; the scope ends as soon as it
        // returns.
        uiCanvasSleep asleep(event.canvas());
        confirmed = dialogs::service().printDialog(*printer);
    }
    if (!confirmed) return nullptr;

    // Copies and ranges are the program's business: the printer prints each page it is given once.
    printing.copies = printer->copyCount();
    printer->setCopyCount(1);
    // The from and to pages are only taken for an explicit range; otherwise they keep printRun's
    // defaults.
    if (printer->printRange() == QPrinter::PageRange) {
        printing.fromPage = printer->fromPage();
        printing.toPage = printer->toPage();
    }
    // These are QPrinter's device-pixel sizes of the page, which are also what the bands are drawn
    // against.
    printing.pw = printer->width();
    printing.ph = printer->height();

    const bRect outer = getBounds();
    // Without a positive width in both the bounds and getBounds, measurePages receives no content
    // rectangle.
    const bool hasBounds = bounds.w() > 0 && outer.w() > 0;
    const viewPrinting::pageGeometry page = viewPrinting::measurePages(
        printing.pw, printing.ph, printer->resolution(), hasBounds ? &outer : nullptr, bounds.h());
    if (page.pages < 1) { // the page has no room for content between its bands
        ui::beepError();
        printing = printRun();
        return nullptr;
    }
    printing.pages = page.pages;
    // This is the height of content that one page advances. For example, a usable height of 700 at
    // a content scale of 0.5 gives a step of 350.
    printing.pageStep = page.usableHeight * page.contentScale;
    printing.printer = printer;

    // Contexts are made only when missing, so later prints reuse them. Index 0 places the content
    // and index 1 places the bands.
    for (auto &c : prctx)
        if (!c) c = std::make_shared<bGContext>();
    viewPrinting::placeContexts(page, printing.pw, printing.ph, hasBounds ? &bounds : nullptr, *prctx[0],
                                *prctx[1]);

    auto g = std::make_unique<bGraphics>(bPainterSurface::forPrinter(printer), prctx[0]);
    g->forPrinting = true;
    g->printWorldWidth = page.worldWidth;
    g->printWorldHeight = page.worldHeight;
    // Numbering starts at page 1, and the header and footer bands share one height.
    g->printCurpage = 1;
    g->printTotpages = page.pages;
    g->printWorldHeaderHeight = page.bandUnits;
    g->printWorldFooterHeight = page.bandUnits;
    g->printWorldContentHeight = page.usableHeight;
    return g;
}

void zunView::printPages(uiEvent &event, bGraphics &g) {
    g.useContext(prctx[0]);
    drawVisible(event, g, nullptr);
}

void zunView::printHeaders(uiEvent &event, bGraphics &g) {
    g.useContext(prctx[1]);
    const auto doc = documentOf(event);
    // Prefers the file's name without its folders, then the document's name, then an empty string
    // when there is no document.
    const QString file = doc && doc->hasFile() ? QFileInfo(doc->filePath()).fileName()
                         : doc                 ? doc->docName()
                                               : QString();
    const viewPrinting::bandTexts texts =
        viewPrinting::todaysBandTexts(doc ? doc->storyTitle(false) : QString(),
                                      doc ? doc->storyAuthor(false) : QString(), nameOfView(), file);
    viewPrinting::drawBands(g, texts, printing.pw, printing.ph);
}

// A cancelled page setup changes nothing. A confirmed one becomes this view's setup and the one
// other views start from.
void zunView::printSetupInternal(uiEvent &event) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(startingPageLayout());
    bool confirmed;
    {
        uiCanvasSleep asleep(event.canvas());
        confirmed = dialogs::service().pageSetup(printer);
    }
    if (!confirmed) {
        trace::put(QStringLiteral("printerSettings: CANCELLED"));
        return;
    }
    const QPageLayout layout = printer.pageLayout();
    printerSettings = std::make_shared<QPageLayout>(layout);
    viewPrinting::lastConfirmedSetup() = layout;
    printerSettingsReviewed = true;
    // The saved form is created on first use.
    if (!printerSettingsSaved) printerSettingsSaved = std::make_shared<pPlainString>();
    const QString text = viewPrinting::pageLayoutText(layout);
    // The document is marked changed only when the saved text differs, so confirming the same
    // setup again leaves it clean.
    if (printerSettingsSaved->text != text) {
        printerSettingsSaved->text = text;
        if (const auto doc = documentOf(event)) doc->setChanged(true); // kept with the document
    }
}

bPicturePtr zunView::exportAsPNG(uiEvent &event) {
    const shownAsStyled styled(*this);
    // The picture has a 40-unit margin on every side. For example, bounds (10, 20, 300, 200) give
    // r = (-30, -20, 380, 280).
    const bRect r(bounds.x() - 40, bounds.y() - 40, bounds.w() + 80, bounds.h() + 80);
    trace::put(QStringLiteral("ExportAsPNG...  bounds=") + r.toStr());
    const bPicturePtr picture = bPicture::create(int(r.w()), int(r.h()), 24);
    if (!picture) return nullptr;
    // Shifts by the negative of r's corner, so that with r = (-30, -20, …) the corner at (-30,
    // -20) lands on pixel (0, 0) at a scale of 1.
    auto place = std::make_shared<bGContext>(qint32(-r.x()), qint32(-r.y()), 1.0);
    bGraphics g(picture->surface(), place);
    g.forPrinting = true; // drawn as printed: no caret, no marks of the screen
    g.printWorldHeaderHeight = 0;
    g.printWorldContentHeight = r.h(); // nothing of the picture is left out
    // The whole rectangle is painted in the view's background colour before the content is drawn
    // over it.
    g.setForeColor(backgroundColor);
    g.fillRect(r);
    drawVisible(event, g, nullptr);
    g.g->settle();
    return picture;
}

QString zunView::makeExportTXTHeader(uiEvent &event) {
    const auto doc = documentOf(event);
    const QString title = doc ? doc->storyTitle(false) : QString();
    const QString author = doc ? doc->storyAuthor(false) : QString();
    // Gives the title, then the author followed by a tab, then the view's name and a blank line.
    // For example, "T\nA\t\nV\n\n"; without a document it is "\n\t\n" + the name + "\n\n".
    return title + u'\n' + author + u'\t' + u'\n' + nameOfView() + u'\n' + u'\n';
}
