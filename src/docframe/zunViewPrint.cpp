// zunViewPrint.cpp — printing a view with its header and footer, the page setup, the picture export
// and the text export's header.
#include "docframe/zunView.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunDocument.h"
#include "geometry/bGraphics.h"

#include <cmath>

void zunView::print(uiEvent &) {}

void zunView::printSetup(uiEvent &) {}

std::unique_ptr<bGraphics> zunView::printPrepare(uiEvent &) { return nullptr; }

void zunView::printPages(uiEvent &, bGraphics &) {}

void zunView::printHeaders(uiEvent &, bGraphics &) {}

void zunView::printSetupInternal(uiEvent &) {}

bPicturePtr zunView::exportAsPNG(uiEvent &event) {
    recalcBounds();
    if (bounds.unDef || bounds.w() <= 0 || bounds.h() <= 0) return nullptr;
    const bRect r = getBounds();
    auto picture = bPicture::create(int(std::ceil(r.w())), int(std::ceil(r.h())), 32);
    if (!picture) return nullptr;
    auto place = std::make_shared<bGContext>(qint32(-std::floor(r.x())), qint32(-std::floor(r.y())), 1.0);
    bGraphics g;
    g.use(picture, place);
    g.forPrinting = true; // drawn as printed: no marks of the screen
    g.printWorldHeaderHeight = 0;
    g.printWorldContentHeight = r.h(); // nothing of the picture is left out
    g.setForeColor(backgroundColor);
    g.fillRect(r);
    uiLayer::drawVisible(event, g, nullptr);
    picture->surface()->settle();
    return picture;
}

QString zunView::makeExportTXTHeader(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto doc = canvas ? std::dynamic_pointer_cast<zunDocument>(canvas->undoHost.lock()) : nullptr;
    const QString title = doc ? doc->storyTitle(false) : QString();
    const QString author = doc ? doc->storyAuthor(false) : QString();
    return title + QLatin1Char('\n') + author + QStringLiteral("\t\n") + nameOfView() +
           QStringLiteral("\n\n");
}
