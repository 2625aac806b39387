// wkspView.cpp — the workspace views' common behaviour.
#include "workspace/wkspView.h"

#include "base/appIdentity.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/pGContext.h"
#include "workspace/globWkspViews.h"
#include "workspace/wkspDocument.h"

// Every workspace view starts on the table colour, centred.
wkspView::wkspView(ddIDPtr id) : zunView(std::move(id)) {
    backgroundColor = globWksp::tableColour();
    autoCentered = true;
}

// The base's entering runs first, then this view's buttons join the document's tool bar.
void wkspView::viewEntering(uiEvent &event) {
    zunView::viewEntering(event);
    installMyButtons(event);
}

void wkspView::installMyButtons(uiEvent &event) {
    if (const auto doc = wkspDocument::of(event)) doc->installViewButtons(event, *myButtons);
}

// The space bar wins over everything unless an editor is open on the canvas: panning, or zooming
// with command. Next comes the view's own choice. Then command swaps editing and selecting in both
// directions. Otherwise null.
uiSpritePtr wkspView::toolWhileModifiers(uiEvent &event, const uiSpritePtr &tool) {
    using zunViewTools::named;
    const auto canvas = event.canvas();
    if (event.spacebarDown && !(canvas && canvas->theEditor()))
        return zunViewTools::tool(event.commandDown ? named::zooming : named::panning);
    if (uiSpritePtr own = toolWhileModSpecific(event, tool)) return own;
    if (event.commandDown) {
        const auto selecting = zunViewTools::tool(named::selecting);
        const auto editing = zunViewTools::tool(named::editing);
        if (tool && tool == editing) return selecting;
        if (tool && tool == selecting) return editing;
    }
    return nullptr;
}

int wkspView::topInset(uiEvent &event) const {
    const auto doc = wkspDocument::of(event);
    // The banner's height is added below the base inset; 0 without a document or while the banner
    // is hidden.
    return zunView::topInset(event) + (doc ? doc->targetBandHeight() : 0);
}

void wkspView::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    zunView::draw(event, g, finder);
    // The banner goes over the drawn content and is left out of printing.
    if (!g.forPrinting) globWksp::ifTheTargetExistsDrawIt(event, g, finder);
}

void wkspView::drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) {
    zunView::drawVisible(event, g, finder);
    if (keepsStoredRows) drawSectionTitle(g);
    recalcBounds();
}

void wkspView::prepareSerialize(ddSerializable &what) {
    if (keepsStoredRows && (&what == contentID.get() || &what == selectionID.get())) return;
    zunView::prepareSerialize(what);
}

void wkspView::recalcBounds() {
    if (keepsStoredRows) bounds = bRect(-300, -globWksp::titleSize - 24, 600, globWksp::titleSize + 48);
}

QString wkspView::exportAsTXT(uiEvent &event) { return makeExportTXTHeader(event); }

void wkspView::shareContextOf(wkspView &first) {
    // The first view's own group context is taken when it has one, else its stored one, so joins
    // in a chain all end on one context. The zoom is then read again from it.
    groupCtx = first.groupCtx ? first.groupCtx : first.storedCtx;
    ctx = groupCtx;
    zoomDirectGet(true);
}

void wkspView::initContext(int width, int height) {
    autoCentered = true;
    // The size goes to the shared or stored context, or to lastCanvasSize when neither exists.
    // Centring comes before the heading check, which corrects it.
    if (const auto c = groupCtx ? groupCtx : storedCtx)
        c->wh.becomes(width, height);
    else
        lastCanvasSize.becomes(width, height);
    adjustCentered(nullptr);
    showTopOfContent();
}

void wkspView::showTopOfContent() {
    // Centred, a view taller than the window would hide its heading under the tool bar.
    recalcBounds();
    // Nothing to do without a context or with empty bounds.
    if (!ctx || bounds.w() <= 0 || bounds.h() <= 0) return;
    const double wanted = globWksp::topPanelHeight + 8;
    const double at = mathAndGraphics::world2pixValue(bounds.y(), ctx->sy, ctx->z);
    uiEvent none(nullptr);
    // The heading's top should sit 8 pixels under the top panel. If it maps above that, the scroll
    // moves by the difference: with panel 40 and top at 30, sy grows by 18.
    if (at < wanted)
        scrollTo(none, int(std::lround(ctx->sx)), int(std::lround(ctx->sy + (wanted - at))), false);
}

void wkspView::adjustCentered(uiEvent *event) {
    // A view not on its group's context centres as the base does.
    if (!groupCtx || groupCtx != ctx) return zunView::adjustCentered(event);
    const auto own = storedCtx;
    storedCtx = groupCtx; // for the time of the centring only: the view's own row stays its own
    zunView::adjustCentered(event);
    storedCtx = own;
}

void wkspView::drawSectionTitle(bGraphics &g) { globWksp::drawSectionTitle(g, nameOfView(), 0, 0); }
