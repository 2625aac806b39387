// wkspElastiPlan.cpp — the plan's labels and stage markers: stored form, place, drawing, link.
#include "workspace/plan/wkspElastiPlan.h"

#include "base/appIdentity.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/toolSupport.h"
#include "docframe/zunFieldEditor.h"
#include "docframe/zunView.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "text/textMeasurer.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include "workspace/globPlan.h"
#include "workspace/plan/wkspPlan.h"
#include "workspace/plan/wkspPlanView.h"

#include <algorithm>
#include <cmath>

// The key of the row that holds two ints: the stage, then 1 for a quiet marker and 0 for a label.
const QString wkspElastiPlan::zoneProperty = QStringLiteral("ZONE&QUIET");
const QString wkspElastiPlan::textProperty = QStringLiteral("TEXT");
const QString wkspElastiPlan::positionProperty = QStringLiteral("POSITION");

namespace {
QColor borderColour() { return mathAndGraphics::HSB(44, 70, 15); }

// The number is measured in the label style made bold; if no text style comes out, each character
// is taken as 6 wide, so "12" gives 12.
double numberWidth(const QString &number) {
    someParams p = globPlan::labelSty();
    p.set("bold", true);
    const auto style = textUtils::someParams2textStyle(&p, nullptr, nullptr, nullptr);
    return style ? textUtils::measurer().width(*style, number, 1) : 6.0 * number.size();
}

// Both the editor and its text are set to one line, and wrapping is turned off, so a long label
// grows wider instead of breaking into lines; this runs again after linking and cloning.
void keepOneLine(const zunTextObjectPartPtr &ed) {
    ed->singleLineOnly = true;
    if (ed->src) {
        ed->src->singleLineOnly = true;
        ed->src->setWrapAndWidth(0, false);
    }
}
} // namespace

// position_ and loc are the same point, so moving the stored position moves the sprite; a quiet
// marker can be neither selected nor dragged.
wkspElastiPlan::wkspElastiPlan(const std::shared_ptr<zunView> &view, bool q) : quiet(q) {
    myView = view;
    kind = std::make_shared<pClassID>(QStringLiteral("mELP"));
    position_ = std::make_shared<pPoint>();
    loc = position_;
    category = 1;
    dontSelect = quiet;
    dontDrag = quiet;
    myEditor = std::make_shared<zunFieldEditor>(globPlan::labelSty(), bPoint());
    keepOneLine(myEditor);
    recalcBounds();
}

// kind is made again if it has been cleared, so the class ID is always "mELP".
std::shared_ptr<pClassID> wkspElastiPlan::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mELP"));
    return kind;
}

// funkyHeader is made once, handing presses over to the selection tool; when its tool has expired
// it is pointed at the selection tool again. The editor is made to answer to this label.
void wkspElastiPlan::active() {
    zunObject::active();
    const auto self = std::static_pointer_cast<uiSprite>(shared_from_this());
    if (!funkyHeader) {
        funkyHeader = std::make_shared<btnHandOverToTool>(self, zunViewTools::tool(zunViewTools::named::selecting));
        funkyHeader->active();
    } else if (!funkyHeader->tool.lock()) {
        funkyHeader->tool = zunViewTools::tool(zunViewTools::named::selecting);
    }
    myEditor->resp = self;
    myEditor->toolSheep = true; // the text tool writes in it, the selection tool picks the label up
    myEditor->active();
}

void wkspElastiPlan::prepareNew(double x, double y) { moveTo(x, y); }

// active runs before the editor is linked, so the editor is already wired to this label when it
// reads its row.
void wkspElastiPlan::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    active();
    ddStuff &rows = *stuff();
    dataID = rows.at(zoneProperty).as<ddArray>();
    // With no zone row, one is made from the current stage and quiet flag. A stored row is read
    // back instead, with the stage clamped to 0..stageCount - 1, so a stored 9 becomes the last
    // stage.
    if (!dataID) {
        dataID = std::make_shared<ddArray>();
        dataID->append(qint32(zone));
        dataID->append(qint32(quiet ? 1 : 0));
        rows.setAt(zoneProperty, dataID);
    } else {
        if (dataID->a.size() > 0) zone = std::clamp(int(dataID->get(0)), 0, globPlan::stageCount - 1);
        if (dataID->a.size() > 1) quiet = dataID->get(1) != 0;
    }
    // This label registers itself on the row, so prepareSerialize is called before the row is
    // written.
    dataID->setOups(std::dynamic_pointer_cast<wkspElastiPlan>(shared_from_this()));
    dontSelect = quiet;
    dontDrag = quiet;
    // A marker stops here: it has no position or text row.
    if (quiet) return; // markers are placed by their view
    auto stored = rows.at(positionProperty).as<pPoint>();
    // Without a stored position, the current one is copied into a new row. Afterwards, position_
    // is that row, so every moveTo writes into it.
    if (!stored) {
        stored = std::make_shared<pPoint>(*position_);
        rows.setAt(positionProperty, stored);
    }
    position_ = stored;
    loc = position_;
    myEditor->linkStuff(textProperty, bPoint(myEditor->topX, myEditor->topY));
    const someParams style = globPlan::labelSty();
    // An empty text is given the label style, so the first characters typed use it.
    if (myEditor->src->length() == 0) myEditor->src->becomesWith(QString(), &style);
    keepOneLine(myEditor);
    // moveTo clamps the stored position into the plan and derives the stage from x again.
    moveTo(position_->x, position_->y);
}

void wkspElastiPlan::linkDrop() {
    zunObject::linkDrop();
    // Once dataID is cleared, prepareSerialize no longer recognises the old row.
    dataID.reset();
}

void wkspElastiPlan::prepareSerialize(ddSerializable &what) {
    // Only this label's own zone row is rewritten, from the current stage and quiet flag, so it
    // follows the stage changes that moveTo makes.
    if (&what != dataID.get()) return;
    dataID->empty();
    dataID->append(qint32(zone));
    dataID->append(qint32(quiet ? 1 : 0));
}

QString wkspElastiPlan::myName() const {
    // A marker is named by its stage's prefix, a label by its text.
    if (quiet) return zunObject::myName() + globPlan::sectionPrefix(zone) + QStringLiteral("  (QUIET)");
    return zunObject::myName() + myEditor->text();
}

QString wkspElastiPlan::text() const { return quiet ? globPlan::sectionName(zone) : myEditor->text(); }

void wkspElastiPlan::moveTo(double x, double y) {
    // A non-finite coordinate becomes 0 before it is clamped.
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    if (!quiet) {
        if (const auto p = plan()) {
            // x is kept within half the plan's width of its centre: with the plan at x = 0 and
            // totWidth 800, x = 500 becomes 400. y stays at least 20 above the band's top. The
            // stage is chosen from x relative to the centre.
            const double half = p->totWidth / 2, px = p->loc ? p->loc->x : 0;
            x = std::clamp(x, px - half, px + half);
            y = std::min(y, p->yEchelle() - 20);
            zone = p->whichZone(x - px);
        }
    }
    // Moving changes the shared point in place, so the stored row and loc follow.
    position_->becomes(x, y);
    loc = position_;
    placeEditor();
    recalcBounds();
}

void wkspElastiPlan::placeEditor() {
    myEditor->recalcLocators();
    // A text with no height counts as a line of 12. The editor starts 3 to the right of the foot,
    // centred vertically in the label: with a label height of 20 and a line of 12, its top is 4
    // below the label's top.
    const double lineH = myEditor->src && myEditor->src->height > 0 ? myEditor->src->height : 12;
    myEditor->topX = loc->x + 3;
    myEditor->topY = loc->y - globPlan::labelHeight + (globPlan::labelHeight - lineH) / 2;
}

double wkspElastiPlan::textWidth() const {
    // A label is its text's widest line plus 3, and never narrower than minWidth (100); a marker
    // is always minWidth.
    if (quiet) return minWidth;
    const double w = myEditor->src ? myEditor->src->biggestWidth : 0;
    return std::max(minWidth, w + 3);
}

void wkspElastiPlan::recalcBounds() {
    // The number box lies left of the foot and the text right of it, with the label ending at y.
    // With a number 7 wide, widthNum is 13; with w 100, the bounds run from x - 13 and are 13 +
    // 100 + 6 = 119 wide.
    widthNum = quiet ? 18 : numberWidth(number) + 6;
    const double w = textWidth();
    // The editor's minimum width is w less the 3 it is shifted by.
    myEditor->minDim.x = w - 3;
    bounds_ = bRect(loc->x - widthNum, loc->y - globPlan::labelHeight, widthNum + w + 6, globPlan::labelHeight);
}

bRectPtr wkspElastiPlan::getBounds() { return std::make_shared<bRect>(bounds_); }

// After an edit, the label is resized, the view recomputes its bounds, and a plan view passes the
// change on to the manuscript.
void wkspElastiPlan::internalChange(uiEvent &event, const QVariant &) {
    placeEditor();
    recalcBounds();
    if (const auto view = myView.lock()) view->recalcBounds();
    if (const auto plan = std::dynamic_pointer_cast<wkspPlanView>(myView.lock())) plan->tellManuscript();
    mustRedraw(event, 1);
}

bool wkspElastiPlan::focusGetting(uiEvent &event) { return zunObject::focusGetting(event); }

void wkspElastiPlan::nextFrame(uiEvent &event) {
    // A marker's editor is never animated.
    if (!quiet) myEditor->nextFrame(event);
}

// Markers are never drawn. Placement and bounds are recomputed on every draw, so the label follows
// its text's current width.
void wkspElastiPlan::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (quiet) return;
    placeEditor();
    recalcBounds();
    const bRect r = bounds_;
    const double x = loc->x, y = loc->y;
    const QColor stage = globPlan::sectionColor(zone);
    // The leader from the label's foot down to the band.
    if (const auto p = plan()) {
        g.setPen(1);
        g.setForeColor(mathAndGraphics::HSB(stage, 0, 10, -20));
        // The leader runs from the foot down to the band's top.
        g.drawLine(x, y, x, p->yEchelle());
    }
    g.setForeColor(Qt::white);
    g.fillRect(r);
    g.setForeColor(stage);
    // The number box is filled in the stage's colour, over the white of the whole label.
    g.fillRect(r.x(), r.y(), widthNum, r.h());
    g.setPen(1);
    g.setForeColor(borderColour());
    // The line at the foot separates the number box from the text.
    g.drawLine(x, r.y(), x, r.y() + r.h());
    g.drawRect(r);
    g.textSettings(globPlan::sectionFont(), globPlan::sectionFontSize, true, false, false);
    g.setForeColor(Qt::black);
    // The number's baseline sits two thirds of the way down the label.
    g.drawString(number, r.x() + 3, r.y() + r.h() * 2 / 3 + 1);
    // In the finder image a later fill overwrites an earlier one. The header's identity covers the
    // whole label, then the editor's covers the part right of the foot, so only the number box is
    // left to the header.
    if (finder) {
        if (funkyHeader && funkyHeader->CLKID) {
            finder->setForeColor(QColor::fromRgb(QRgb(funkyHeader->identity())));
            finder->fillRect(r);
        }
        if (myEditor->CLKID) {
            finder->setForeColor(QColor::fromRgb(QRgb(myEditor->identity())));
            finder->fillRect(x + 1, r.y(), r.x() + r.w() - x - 1, r.h());
        }
    }
    myEditor->draw(event, g, finder);
    drawDecor(event, g, finder);
    // The halo is not drawn while the label is being dragged, nor when printing.
    if (selected() && !flyAround && !g.forPrinting)
        g.drawHalo(r.x() - 2, r.y() - 2, r.w() + 4, r.h() + 4, 1, globWksp::theSelectionColor,
                   globWksp::theSelectionColorDK);
}

void wkspElastiPlan::drawDecor(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // The link button is drawn only for a linked label and never when printing. It sits 2 to the
    // right of the label, centred on its height.
    if (!linked() || !placedSP || g.forPrinting) return;
    const bRect r = bounds_;
    placedSP->drawAt(event, g, finder, r.x() + r.w() + 2 + placedSP->diametre / 2, r.y() + r.h() / 2);
}

bool wkspElastiPlan::mouseDown(uiEvent &event) {
    // An unlinked label, or one with no jump target, leaves the press to others.
    if (!linked() || !placedSP || !placedSP->labas) return false;
    placedSP->labas->jumpNow(event);
    return true;
}

void wkspElastiPlan::mouseEnter(uiEvent &event) {
    // A linked label shows a pointing finger, an unlinked one the arrow.
    toolSupport::setCursor(event, linked() ? theCursorUTILS::cursDoigt : theCursorUTILS::cursFleche);
}

void wkspElastiPlan::prepareJumper(int index, jumpABLEPtr where) {
    // A negative index or no target unlinks the label. The button is kept, but it loses its
    // target.
    if (index < 0 || !where) {
        placedOnPage = -1;
        if (placedSP) placedSP->labas.reset();
        return;
    }
    placedOnPage = index;
    if (!placedSP) {
        // The button is made once, and its colour is taken from the stage at that time; a later
        // change of stage does not recolour it.
        placedSP = std::make_shared<btnRemoteRef>(std::weak_ptr<uiSprite>(), 14);
        placedSP->letter = QStringLiteral(">");
        placedSP->bgColor = {QColor(0xFFFFFF), globPlan::sectionColor(zone)};
        placedSP->active();
    }
    placedSP->labas = std::move(where);
}

std::shared_ptr<zunObject> wkspElastiPlan::clone() {
    // The copy is built with the same view and quiet flag before becoming this label, so its quiet
    // settings match from the start.
    auto copy = std::make_shared<wkspElastiPlan>(myView.lock(), quiet);
    copy->becomes(*this);
    return copy;
}

// The copy gets its own point and its own editor clone, so moving or editing it leaves the source
// alone. It starts unlinked, with no buttons (active makes a new header), and cloneLoc keeps the
// source's position.
void wkspElastiPlan::becomes(const zunObject &other) {
    beZunObject(other);
    const auto *o = dynamic_cast<const wkspElastiPlan *>(&other);
    if (!o) return;
    thePlan = o->thePlan;
    zone = o->zone;
    quiet = o->quiet;
    dontSelect = quiet;
    dontDrag = quiet;
    number = o->number;
    position_ = std::make_shared<pPoint>(*o->position_);
    loc = position_;
    cloneLoc = bPoint(o->loc->x, o->loc->y);
    myEditor = std::static_pointer_cast<zunTextObjectPart>(o->myEditor->clone());
    keepOneLine(myEditor);
    placedOnPage = -1;
    placedSP.reset();
    funkyHeader.reset();
    placeEditor();
    recalcBounds();
}
