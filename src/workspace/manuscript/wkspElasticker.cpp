// wkspElasticker.cpp — an elasticker: its stored rows, anchor, tab, label and elastic line, and its
// part as an entry of the elasticker menu.
#include "workspace/manuscript/wkspElasticker.h"

#include "base/trace.h"
#include "canvas/menuPopup.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "store/pColor.h"
#include "store/pTextLocator.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/wkspElastiSP.h"
#include "workspace/manuscript/wkspElastiSider.h"
#include "workspace/manuscript/wkspPage.h"

// The three keys of the stored rows: linkStuff reads or writes all of them, setMyColor rewrites
// "COLOR", and setAnchor updates "CARET" in place through storedCaret.
const QString wkspElasticker::colorProperty = QStringLiteral("COLOR");
const QString wkspElasticker::planIdProperty = QStringLiteral("PLANID");
const QString wkspElasticker::caretProperty = QStringLiteral("CARET");

// Colour and veil both start at the blank colour; the veil's second argument, 80, is the same one
// that setMyColor and linkStuff pass when they recolour it.
wkspElasticker::wkspElasticker(const std::shared_ptr<zunView> &view, ddIDPtr planLabel)
    : elastiPlanID(std::move(planLabel)), PRIVmyColor(globElastikers::blankColor()),
      veil(globElastikers::blankColor(), 80) {
    myView = view;
    // Category 2, neither dragged nor selected; attach starts at character 1 and stays inactive
    // until stickOnPage or a stored "CARET" gives it a place.
    category = 2;
    dontDrag = true;
    dontSelect = true;
    kind = std::make_shared<pClassID>(QStringLiteral("mELS"));
    attach.ch = 1;
    attach.inactive = true;
}

// The kind is rebuilt if it was cleared, so callers never get a null class id.
std::shared_ptr<pClassID> wkspElasticker::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mELS"));
    return kind;
}

// Before linkStuff, storedCaret is null and only attach moves; afterwards the stored locator
// object itself is changed, so "CARET" follows without a new setAt.
void wkspElasticker::setAnchor(int ch) {
    attach.setCH(ch);
    if (storedCaret) storedCaret->ch = ch;
}

// attach.src becomes the page editor's text, so the anchor is measured in the manuscript's text;
// with a null page the old src stays.
void wkspElasticker::linkPage(const std::shared_ptr<wkspPage> &p) {
    page = p;
    if (p) attach.src = p->myEditor->src;
}

// linkPage must come first so that stickOnPage keeps the page's text as src. The label and the tab
// are built only once, and shared_from_this needs the elasticker to be owned by a shared_ptr
// already.
void wkspElasticker::prepareNew(const std::shared_ptr<wkspPage> &p, const textLocator *at) {
    linkPage(p);
    if (at) stickOnPage(*at);
    if (!sideKick) {
        const auto self = std::static_pointer_cast<wkspElasticker>(shared_from_this());
        sideKick = std::make_shared<wkspElastiSider>(self);
        sideKick->active();
        alterEgo = std::make_shared<wkspElastiSP>(self);
        alterEgo->active();
    }
    active();
}

// becomes copies the whole locator, including its src, so the src that was there before is put
// back; only when none was linked does the one from at remain.
void wkspElasticker::stickOnPage(const textLocator &at) {
    const auto src = attach.src;
    attach.becomes(at);
    if (!src.expired()) attach.src = src;
    attach.inactive = false;
    setAnchor(at.ch);
    recalcLoc();
}

// With attach.y at 120 and a top margin of 40, loc is (0, 160).
void wkspElasticker::recalcLoc() {
    if (!loc) loc = std::make_shared<bPoint>();
    loc->x = 0;
    loc->y = attach.y + wkspPage::margeY;
}

// With x 10, y 200, w 100, h 18, sideRight is 110 and sideMiddle 209: that is the point where draw
// starts the elastic line.
void wkspElasticker::reset(double x, double y, double w, double h) {
    sideRight = x + w;
    sideMiddle = y + h / 2;
    menubounds = bRect(x, y, w, h);
    if (sideKick) sideKick->reset(x, y, w, h);
}

// The "COLOR" row is written only once the object is linked; the label then recomputes the colours
// it derives from this one.
void wkspElasticker::setMyColor(const QColor &colour) {
    PRIVmyColor = colour;
    veil.prepare(colour, 80);
    if (stuff()) stuff()->setAt(colorProperty, std::make_shared<pColor>(colour));
    if (sideKick) sideKick->recalcColors();
}

// Nothing happens without a page. The page's editor is activated only when the canvas shows
// another editor; then the caret moves, the page scrolls to keep it in view and redraws.
void wkspElasticker::movePage(uiEvent &event) {
    const auto p = page.lock();
    if (!p) return;
    const auto canvas = event.canvas();
    if (canvas && canvas->theEditor() != p->myEditor) canvas->activateEditor(event, p->myEditor);
    p->myEditor->setCaret(anchor());
    p->myEditor->cancelClose();
    p->scrollAutoCheck(event);
    p->mustRedraw(event, 1);
}

// Each stored row wins when present; otherwise the current value is written. For "PLANID", a blank
// elasticker writes nothing.
void wkspElasticker::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    if (const auto colour = stuff()->at(colorProperty).as<pColor>())
        PRIVmyColor = colour->c;
    else
        stuff()->setAt(colorProperty, std::make_shared<pColor>(PRIVmyColor));
    if (const ddIDPtr id = stuff()->at(planIdProperty).id())
        elastiPlanID = id;
    else if (!isBlank())
        stuff()->setAt(planIdProperty, elastiPlanID);
    // The stored locator object is kept as storedCaret, so later setAnchor calls change the row
    // itself.
    if (const auto caret = stuff()->at(caretProperty).as<pTextLocator>()) {
        storedCaret = caret;
        attach.setCH(caret->ch);
        attach.inactive = false;
    } else {
        storedCaret = std::make_shared<pTextLocator>();
        storedCaret->ch = attach.ch;
        stuff()->setAt(caretProperty, storedCaret);
    }
    // Once the rows are read, loc and the veil follow. The label is rebuilt on every link,
    // replacing any that prepareNew built; the tab is made only if it is missing.
    recalcLoc();
    veil.prepare(PRIVmyColor, 80);
    const auto self = std::static_pointer_cast<wkspElasticker>(shared_from_this());
    sideKick = std::make_shared<wkspElastiSider>(self);
    sideKick->active();
    if (!alterEgo) {
        alterEgo = std::make_shared<wkspElastiSP>(self);
        alterEgo->active();
    }
}

void wkspElasticker::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto p = page.lock();
    if (!p || !sideKick) return;
    using namespace globElastikers;
    const bRect paper = p->paper();
    // The tab straddles the paper's left edge, starting a third of its width left of it. With
    // attach.y 100, attach.h 20 and tinyHeight 10, y is textTop + 105, which centres it on the
    // anchor's line.
    const double x = paper.x() - tinyWidth / 3;
    const double y = p->textTop() + attach.y + (attach.h - tinyHeight) / 2;
    // On the caret's line the elastic line joins the label to the tab.
    const auto &editor = p->myEditor;
    // This applies on screen only, while the page is being edited, with a bare caret whose line
    // top equals the anchor's.
    if (!g.forPrinting && editor->inEdition && !editor->hasSelection() && editor->chBegin.y == attach.y) {
        // m is the elbow, halfway across the gap: with sideRight 100 and x 160, m is 130. The line
        // goes right from the label's middle, vertically to the tab's middle, then across to the
        // tab.
        const double m = sideRight + std::abs(sideRight - x) / 2;
        const double Y = y + tinyHeight / 2; // the tab's middle
        // The corners are recorded in the order the segments are drawn.
        titligne = {sideRight, sideMiddle, m, sideMiddle, m, Y, x, Y};
        g.setPen(1);
        g.setForeColor(borderColor());
        g.drawLine(sideRight, sideMiddle, m, sideMiddle);
        g.drawLine(m, sideMiddle, m, Y);
        g.drawLine(m, Y, x, Y);
    }
    // Only what shows: a long story holds hundreds of them, most out of sight.
    if (g.forPrinting || g.inView(x - 1, y - 1, tinyWidth + 2, tinyHeight + 2)) {
        veil.draw(g, x, y, tinyWidth, tinyHeight);
        g.setPen(1);
        g.setForeColor(borderColor());
        g.drawRect(x - 1, y - 1, tinyWidth + 2, tinyHeight + 2);
        // On the finder surface the tab's area is painted in the tab sprite's identifying colour.
        if (finder && alterEgo && alterEgo->CLKID) {
            finder->setForeColor(alterEgo->CLKID->c);
            finder->fillRect(x - 1, y - 1, tinyWidth + 2, tinyHeight + 2);
        }
    }
    // In place, the label is drawn at its own position and not as a menu entry.
    if (g.forPrinting || g.inView(menubounds))
        sideKick->drawAt(event, g, finder, sideKick->position.x, sideKick->position.y, false);
}

// ---- as an entry of the elasticker menu -------------------------------------------------------

void wkspElasticker::answersTo(const std::shared_ptr<menuPopup> &popup) { resp = popup; }

void wkspElasticker::deltaDraw(uiEvent &event, bGraphics &g, bGraphics *finder, const bRect &area,
                               const bPoint &, const QColor &selectColour, bool selected) {
    if (!sideKick) return;
    // When selected, the label moves 12 to the right, which leaves room for the 10-wide bar in the
    // selection colour.
    const double x = area.x() + menuRect.x() + (selected ? 12 : 0), y = area.y() + menuRect.y();
    if (selected) {
        g.setForeColor(selectColour);
        g.fillRect(area.x() + menuRect.x(), y, 10, menuRect.h());
    }
    sideKick->drawAt(event, g, finder, x, y, true);
}

// While shown in the menu, the pointer's events are the menu's.
bool wkspElasticker::mouseDown(uiEvent &event) {
    // Pointer events are forwarded only while the menu is alive; mouseDown returns false
    // otherwise.
    const auto m = resp.lock();
    return m && !stopForwarding && m->mouseDown(event);
}
void wkspElasticker::mouseEnter(uiEvent &event) {
    if (const auto m = resp.lock(); m && !stopForwarding) m->mouseEnter(event);
}
void wkspElasticker::mouseDrag(uiEvent &click, uiEvent &over) {
    // Drags and moves flagged still are not passed on.
    if (const auto m = resp.lock(); m && !stopForwarding && !over.still) m->mouseDrag(click, over);
}
void wkspElasticker::mouseLeave(uiEvent &event) {
    if (const auto m = resp.lock(); m && !stopForwarding) m->mouseLeave(event);
}
void wkspElasticker::mouseMove(uiEvent &event) {
    if (const auto m = resp.lock(); m && !stopForwarding && !event.still) m->mouseMove(event);
}
void wkspElasticker::mouseUp(uiEvent &click, uiEvent &over) {
    if (const auto m = resp.lock(); m && !stopForwarding) m->mouseUp(click, over);
}
