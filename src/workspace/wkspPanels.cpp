// wkspPanels.cpp — the workspace window's interface layer: the tool bar at the top (shared tools,
// the view's own buttons, the editing buttons and printing), the zone bar at the bottom (the
// section buttons, browsing, recentring and zoom), the two scrollers, and the re-centring of the
// views when the window changes size.
#include "workspace/wkspDocument.h"

#include "canvas/btnCentering.h"
#include "canvas/btnCutCopyPasteDup.h"
#include "canvas/btnGroup.h"
#include "canvas/btnPanel.h"
#include "canvas/btnScroller.h"
#include "canvas/btnUndoRedo.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "workspace/btnPrintNow.h"
#include "workspace/btnReadAloud.h"
#include "workspace/btnWkspSections.h"
#include "workspace/wkspTargetSprite.h"
#include "workspace/wkspView.h"
#include "workspace/wkspViews.h"

#include <algorithm>
#include <set>

namespace {
constexpr int zoneBarHeight = 46; // the bottom panel, its strip included
// The scrollers' end zones: the horizontal one leaves room for the zone bar's buttons, which rise
// over its left part (further than 480 pixels when the buttons need it, so its arrow shows).
constexpr int hLess = 480, hMore = 90, vLess = 120, vMore = 120, arrowRoom = 4;
} // namespace

void wkspDocument::initInterfaceLayer() {
    const auto c = canvas();
    if (!c) return; // no window: nothing to show the panels on
    interfaceLayer_ = std::make_shared<uiLayer>();
    c->theInterface = interfaceLayer_;

    auto panels = std::make_shared<uiList>();
    toolboxGroup_ = std::make_shared<btnGroup>(-2, 0, btnGroup::fromStart, btnGroup::fromEnd);
    toolRightGroup_ = std::make_shared<btnGroup>(-2, 0, btnGroup::fromEnd, btnGroup::fromEnd);
    initToolpanel_variante3(*toolboxGroup_, *toolRightGroup_);
    toolbarPanel_ = std::make_shared<btnPanel>(toolboxGroup_->height() + 2);
    toolbarPanel_->add(toolboxGroup_);
    toolbarPanel_->add(toolRightGroup_);

    zonebarGroup_ = std::make_shared<btnGroup>(6, 1, btnGroup::fromStart, btnGroup::fromStart);
    funkyGroup_ = std::make_shared<btnGroup>(-2, 1, btnGroup::fromEnd, btnGroup::fromStart);
    initZonePanel(*zonebarGroup_, *funkyGroup_);
    // The bottom panel holds its tallest button whole (the help character), a pixel above and below.
    zonebarPanel_ = std::make_shared<btnPanel>(std::max(zonebarGroup_->height(), funkyGroup_->height()) + 2);
    zonebarPanel_->bgHeight = std::max(zoneBarHeight, zonebarPanel_->bgHeight);
    zonebarPanel_->bottomAttached = true;
    zonebarPanel_->add(zonebarGroup_);
    zonebarPanel_->add(funkyGroup_);
    panels->add(toolbarPanel_);
    panels->add(zonebarPanel_);

    globWksp::topPanelHeight = toolbarPanel_->height();
    globWksp::botPanelHeight = zonebarPanel_->height();

    // Beneath the panels: the scrollers of the view on screen.
    auto scrollers = std::make_shared<uiList>();
    const int zoneBarEnd = zonebarGroup_->outMargeX + zonebarGroup_->width() + arrowRoom;
    viewScroller_[0] =
        std::make_shared<btnScroller>(std::weak_ptr<scrollABLE>(), std::max(hLess, zoneBarEnd), hMore, 0);
    viewScroller_[1] = std::make_shared<btnScroller>(std::weak_ptr<scrollABLE>(), vLess, vMore, 1);
    for (const auto &s : viewScroller_) {
        s->active();
        scrollers->add(s);
    }
    interfaceLayer_->setSpriteVisible(0, scrollers);
    interfaceLayer_->setSpriteVisible(1, panels);

    targetSprite_ = std::make_shared<wkspTargetSprite>();
    targetSprite_->active();
    adjustViewScrollers(currentEvent());
}

void wkspDocument::initToolpanel_variante3(btnGroup &left, btnGroup &right) {
    const auto ro = globWksp::ROtoptoolDisplay;
    left.setMarges(16, 1);
    left.addButton(theTools::newBtnForTool("mode TEXT", theTools::theEditing, ro, docTexts::text("ro text")));
    left.addButton(
        theTools::newBtnForTool("mode SELECT", theTools::theSelecting, ro, docTexts::text("ro select")));
    left.addSpace(spaceBetweenTools_);
    left.fixedPartHere();

    right.setMarges(16, 1);
    btnBIU_ = wkspViews::makeBoldItalicUnderlineButton(ro);
    if (btnBIU_) {
        right.addButton(btnBIU_);
        right.addSpace(spaceBetweenTools_);
    }
    right.addButton(std::make_shared<btnReadAloud>(btnReadAloud::role::readOrPause, ro));
    right.addButton(std::make_shared<btnReadAloud>(btnReadAloud::role::stop, ro));
    right.addSpace(spaceBetweenTools_);
    right.addButton(std::make_shared<btnUndoRedo>(true, ro)); // Undo first, as pupils know it
    right.addButton(std::make_shared<btnUndoRedo>(false, ro));
    right.addSpace(spaceBetweenTools_);
    for (const int which : {1, 2, 3, 5})
        right.addButton(std::make_shared<btnCutCopyPasteDup>(which, ro));
    right.addSpace(spaceBetweenTools_);
    right.addButton(std::make_shared<btnPrintNow>(ro));
}

void wkspDocument::initZonePanel(btnGroup &zones, btnGroup &right) {
    zones.setMarges(18, 1);
    for (const auto &b : zoneBtnAccess_)
        zones.addButton(b);
    const auto ro = globWksp::ROtoptoolDisplay;
    right.setMarges(14, 1);
    right.addButton(theTools::newBtnForTool("mode PAN", theTools::thePanning, ro, docTexts::text("ro nav")));
    right.addButton(std::make_shared<btnCentering>(ro));
    right.addButton(wkspViews::makeZoomScaleButton(ro));
    right.addSpace(spaceBetweenTools_);
    helperButton_ = makeHelperButton();
    if (helperButton_) right.addButton(helperButton_);
}

QSize wkspDocument::minimumCanvasSize() const {
    // Each bar's two groups side by side with a gap, their margins at both ends; the views' area
    // between the panels keeps room for the vertical scroller's end zones and a track.
    const auto across = [](const btnGroupPtr &left, const btnGroupPtr &right) {
        return left && right ? left->outMargeX + left->width() + 16 + right->width() + right->outMargeX : 0;
    };
    const int w = std::max(across(toolboxGroup_, toolRightGroup_), across(zonebarGroup_, funkyGroup_));
    const int h = globWksp::topPanelHeight + globWksp::botPanelHeight + vLess + vMore + 40;
    return {w, h};
}

void wkspDocument::installViewButtons(uiEvent &event, const uiList &buttons) {
    if (!toolboxGroup_) return;
    toolboxGroup_->fixedPartAdd(buttons, spaceBetweenTools_);
    if (toolbarPanel_) toolbarPanel_->mustRedraw(event, 1);
}

void wkspDocument::adjustViewScrollers(uiEvent &) {
    const auto c = canvas();
    if (!c) return;
    const int w = c->width(), h = c->height();
    if (viewScroller_[0]) viewScroller_[0]->setBounds(0, h - globWksp::botPanelHeight - 15, w, 16);
    if (viewScroller_[1]) viewScroller_[1]->setBounds(w - 15, 0, 16, h);
}

namespace {
// Each zoom and scroll once: the views of a card group share theirs.
template <class F> void forEachContext(const std::vector<wkspViewPtr> &views, F f) {
    std::set<const bGContext *> done;
    for (const auto &v : views)
        if (v && v->ctx && done.insert(v->ctx.get()).second) f(*v);
}
} // namespace

void wkspDocument::winMovedOrResized() {
    const auto c = canvas();
    if (!c || !c->eventDraw) return;
    c->snapEventDraw();
    uiEvent &event = *c->eventDraw;
    forEachContext(views_, [&event](wkspView &v) { v.adjustCentered(&event); });
}

void wkspDocument::initViewContexts(int width, int height) {
    // The canvas's own size when it has one: the window's frame holds the menu bar too.
    if (const auto c = canvas(); c && c->width() > 0 && c->height() > 0) {
        width = c->width();
        height = c->height();
    }
    contextSize_ = QSize(width, height); // for the views built later
    forEachContext(views_, [width, height](wkspView &v) { v.initContext(width, height); });
}
