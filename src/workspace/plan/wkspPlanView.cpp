// wkspPlanView.cpp — the storyline view: loading the plan and its labels, pinning new labels, their
// order and numbers, the link with the manuscript's elastickers and the text export.
#include "workspace/plan/wkspPlanView.h"

#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "docframe/zunViewTools.h"
#include "geometry/mathAndGraphics.h"
#include "store/pGContext.h"
#include "workspace/globPlan.h"
#include "workspace/wkspDocument.h"

#include <algorithm>

namespace {
// These two codes name the plan and the labels among the stored objects; newAnyObject and
// loadContent choose what to build by comparing against them.
const QString planCode = QStringLiteral("mPLA");
const QString labelCode = QStringLiteral("mELP");
} // namespace

// The code "zon2" is also the name that `of` looks up in a document's views, so the two must stay
// the same.
wkspPlanView::wkspPlanView(ddIDPtr id) : wkspView(std::move(id)) {
    codeOfView = QStringLiteral("zon2");
    setNameOfView(docTexts::text(QStringLiteral("zon2")));
}

// Returns nullptr before any lookup when the document has no view named "zon2"; the dynamic cast
// also gives nullptr if the view found under that name is not a wkspPlanView.
std::shared_ptr<wkspPlanView> wkspPlanView::of(const wkspDocument &doc) {
    if (!doc.viewNamed().contains(QStringLiteral("zon2"))) return nullptr;
    return std::dynamic_pointer_cast<wkspPlanView>(doc.viewByID(doc.viewByName(QStringLiteral("zon2"))));
}

// Any code other than the plan's or the label's gives nullptr; a label gets the current thePlan
// here, so a label made while thePlan is still null has no plan.
zunObjectPtr wkspPlanView::newAnyObject(const QString &classCode) {
    const auto self = std::static_pointer_cast<zunView>(shared_from_this());
    if (classCode == planCode) return std::make_shared<wkspPlan>(self);
    if (classCode == labelCode) {
        // false makes an ordinary label; addSilentFive passes true for the quiet stage markers.
        auto label = std::make_shared<wkspElastiPlan>(self, false);
        label->thePlan = thePlan;
        return label;
    }
    return nullptr;
}

// The plan needs its id before active() and is put at index 0 of the content, so it is drawn
// first; the caller is the one that stores it in thePlan.
wkspPlanPtr wkspPlanView::newPlan() {
    auto plan = std::static_pointer_cast<wkspPlan>(newAnyObject(planCode));
    newIDforObject(plan); // binds it: its five texts get their rows
    plan->active();
    content->insert(0, plan); // under everything
    return plan;
}

// Works in two passes: the first keeps the plan and only collects label ids, so that every label
// is built after thePlan is set and receives it through newAnyObject.
void wkspPlanView::loadContent() {
    thePlan.reset();
    order_.clear();
    std::vector<ddIDPtr> labelIDs;
    for (const auto &[id, code] : storedObjects()) {
        // Only the first stored plan is used; any later "mPLA" entry is skipped.
        if (code == planCode && !thePlan) {
            thePlan = std::static_pointer_cast<wkspPlan>(newAnyObject(planCode));
            thePlan->setPID(id);
            thePlan->active();
            content->add(thePlan);
        } else if (code == labelCode) {
            labelIDs.push_back(id);
        }
    }
    // A view stored without its plan (damaged) keeps its labels on a new one.
    if (!thePlan) {
        // An empty new view also takes this branch; the trace is written only when stored labels
        // exist to be carried over.
        if (!labelIDs.empty()) trace::put(QStringLiteral("wkspPlanView: no plan stored, a new one takes the labels"));
        thePlan = newPlan();
    }
    // A second quiet marker stored for the same stage is left out of the content.
    std::array<bool, globPlan::stageCount> markerSeen{};
    for (const auto &id : labelIDs) {
        auto label = std::static_pointer_cast<wkspElastiPlan>(newAnyObject(labelCode));
        label->setPID(id);
        // quiet and zone are known only after setPID has loaded the stored label.
        if (label->quiet) {
            if (markerSeen[size_t(label->zone)]) continue; // one marker per stage
            markerSeen[size_t(label->zone)] = true;
        }
        label->active();
        content->add(label);
    }
    // Missing markers are added first, then all markers are placed against the plan, and only then
    // are labels sorted, so numbering uses their final x positions.
    addSilentFive();
    placeSilentFive();
    sortElastiPlan();
    recalcBounds();
}

// For a fresh plan that is alone in the content, the markers for stages 0 to 4 land at indexes 1
// to 5; the index is clamped to the list size.
void wkspPlanView::addSilentFive() {
    std::array<bool, globPlan::stageCount> present{};
    for (const auto &l : allLabels())
        if (l->quiet) present[size_t(l->zone)] = true;
    const auto self = std::static_pointer_cast<zunView>(shared_from_this());
    for (int z = 0; z < globPlan::stageCount; ++z) {
        if (present[size_t(z)]) continue;
        auto marker = std::make_shared<wkspElastiPlan>(self, true);
        marker->zone = z;
        marker->thePlan = thePlan;
        newIDforObject(marker);
        marker->active();
        // Right after the plan, in stage order, so that a marker comes before the labels at its place.
        content->insert(std::min(1 + z, int(content->spList.size())), marker);
    }
}

// Each marker sits at the plan's x plus its stage's left offset, at the plan's y; nothing moves
// when there is no plan.
void wkspPlanView::placeSilentFive() {
    if (!thePlan) return;
    for (const auto &l : allLabels())
        if (l->quiet) l->moveTo(thePlan->loc->x + thePlan->stageLeft(l->zone), thePlan->loc->y);
}

std::vector<wkspElastiPlanPtr> wkspPlanView::allLabels() const {
    std::vector<wkspElastiPlanPtr> all;
    for (const auto &s : content->spList)
        if (auto l = std::dynamic_pointer_cast<wkspElastiPlan>(s)) all.push_back(l);
    return all;
}

// Records each label's content index in `at`, hands (x, zone, quiet) to globPlan, writes numbers
// back by position, and turns planOrder's indexes into places back into content indexes through
// `at`.
void wkspPlanView::sortElastiPlan() {
    std::vector<wkspElastiPlanPtr> all;
    std::vector<int> at;
    for (int i = 0; i < int(content->spList.size()); ++i)
        if (auto l = std::dynamic_pointer_cast<wkspElastiPlan>(content->spList[size_t(i)])) {
            all.push_back(l);
            at.push_back(i);
        }
    std::vector<globPlan::labelPlace> places;
    for (const auto &l : all)
        places.push_back({l->x(), l->zone, l->quiet});
    const std::vector<QString> numbers = globPlan::planNumbers(places);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->number = numbers[i];
        all[i]->recalcBounds();
    }
    // order_ holds content indexes, so any insert or removal leaves it stale until the next sort;
    // sortedLabels guards against that.
    order_.clear();
    for (const int k : globPlan::planOrder(places))
        order_.push_back(at[size_t(k)]);
}

// For example, rank 0 gives the content index of the first label in plan order.
int wkspPlanView::elasticK(int rank) const {
    return rank >= 0 && rank < int(order_.size()) ? order_[size_t(rank)] : -1;
}

// The size check and the cast drop entries that have gone stale since the last sort.
std::vector<wkspElastiPlanPtr> wkspPlanView::sortedLabels() const {
    std::vector<wkspElastiPlanPtr> sorted;
    for (const int i : order_)
        if (i < int(content->spList.size()))
            if (auto l = std::dynamic_pointer_cast<wkspElastiPlan>(content->spList[size_t(i)]))
                sorted.push_back(l);
    return sorted;
}

// Sorts first, so the list reflects the labels' current positions rather than the last sort.
std::vector<wkspPlanLabel> wkspPlanView::planLabelsInOrder() {
    sortElastiPlan();
    std::vector<wkspPlanLabel> out;
    for (const auto &l : sortedLabels())
        out.push_back({l->pID(), l->number, l->text(), l->quiet, l->zone, l->x()});
    return out;
}

std::vector<wkspElastiPlanPtr> wkspPlanView::labels() const {
    std::vector<wkspElastiPlanPtr> only;
    for (const auto &l : sortedLabels())
        if (!l->quiet) only.push_back(l);
    return only;
}

// An id number of 0 never matches. The search covers every object, the plan included, so
// findLabel's cast can still yield nullptr.
int wkspPlanView::findThisElasID(qint32 idNo) const {
    if (idNo == 0) return -1;
    for (int i = 0; i < int(content->spList.size()); ++i)
        if (auto o = std::dynamic_pointer_cast<zunObject>(content->spList[size_t(i)]))
            if (o->pID() && o->pID()->no() == idNo) return i;
    return -1;
}

wkspElastiPlanPtr wkspPlanView::findLabel(qint32 idNo) const {
    const int i = findThisElasID(idNo);
    return i < 0 ? nullptr : std::dynamic_pointer_cast<wkspElastiPlan>(content->spList[size_t(i)]);
}

// The manuscript is the document's edit view when that view is a wkspPlanMarks; it is kept weakly
// for tellManuscript, and the previous one is kept when none is found.
void wkspPlanView::updateElastiPlaced(uiEvent &event) {
    const auto doc = wkspDocument::of(event);
    const auto manuscript = doc ? std::dynamic_pointer_cast<wkspPlanMarks>(doc->editView()) : nullptr;
    if (manuscript) manuscript_ = manuscript;
    for (const auto &l : allLabels()) {
        // markOfPlanLabel gives the mark's index or -1; a label without an id, or without a
        // manuscript, is unlinked.
        const int i = manuscript && l->pID() ? manuscript->markOfPlanLabel(l->pID()) : -1;
        const jumpABLEPtr jump = i >= 0 ? manuscript->jumpToMark(i) : nullptr;
        if (jump)
            l->prepareJumper(i, jump);
        else
            l->prepareJumper();
    }
}

// Does nothing when no manuscript was found on entering or it has been released.
void wkspPlanView::tellManuscript() {
    if (const auto m = manuscript_.lock()) m->planChanged();
}

// Returns nullptr when there is no plan. The label is inserted as one undo step, left unselected,
// and the current editor is dropped before the label's editor opens with the caret at the end.
wkspElastiPlanPtr wkspPlanView::newElasPlanObject(uiEvent &event, double x, double y) {
    if (!thePlan) return nullptr;
    auto label = std::static_pointer_cast<wkspElastiPlan>(newAnyObject(labelCode));
    label->prepareNew(x, y);
    actionInsert(event, label, undos::label(QStringLiteral("undoNewEla")));
    selectClear(event);
    label->setSelected(false);
    dropEditor(event);
    // Without a canvas the label is still inserted, but no editor is opened.
    if (const auto canvas = event.canvas()) {
        canvas->activateEditor(event, label->myEditor);
        label->myEditor->selectCaretAtEnd();
    }
    toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    recalcBounds();
    mustRedraw(event, 1);
    return label;
}

wkspElastiPlanPtr wkspPlanView::placeNewElastiPlan(uiEvent &event) {
    if (!ctx) return nullptr;
    // Mouse pixels are turned into world units using the context's scroll offset and zoom.
    const double x = mathAndGraphics::pix2worldValue(event.mousex, ctx->sx, ctx->z);
    const double y = mathAndGraphics::pix2worldValue(event.mousey, ctx->sy, ctx->z);
    return newElasPlanObject(event, x, y);
}

void wkspPlanView::makeButtons() {
    // Builds the button only once, and not at all when the label-creator tool is missing.
    if (btnNewLabel || !theTools::theElasCreator) return;
    btnNewLabel = theTools::newBtnForTool(QStringLiteral("ico NEWELAS"), theTools::theElasCreator,
                                          globWksp::ROtoptoolDisplay, docTexts::text(QStringLiteral("ro elas+")));
    if (btnNewLabel) myButtons->add(btnNewLabel);
}

void wkspPlanView::viewEntering(uiEvent &event) {
    makeButtons();
    wkspView::viewEntering(event);
    // The links to the manuscript's marks are rebuilt on each entry.
    updateElastiPlaced(event);
    sortElastiPlan();
    recalcBounds();
    mustRedraw(event, 1);
}

bool wkspPlanView::toolDoubleClicEdit(uiEvent &event) {
    const auto sp = event.sprite();
    // A double click on empty space (no sprite, or the view itself) makes a label at the mouse; a
    // double click on an object keeps the default behaviour.
    if (!sp || sp == shared_from_this()) return placeNewElastiPlan(event) != nullptr;
    return wkspView::toolDoubleClicEdit(event);
}

void wkspPlanView::toolSelectDragDuring(uiEvent &event, const bPoint &p1, const bPoint &p2, double dx,
                                        double dy, const zunObjectPtr &objUnder) {
    wkspView::toolSelectDragDuring(event, p1, p2, dx, dy, objUnder);
    // Numbers are recomputed and the manuscript is told at each step of the drag, not only at its
    // end.
    sortElastiPlan();
    tellManuscript();
}

undoDragPtr wkspPlanView::undoDRG(uiEvent &event, const undoDragPtr &rec) {
    // An undone drag moves labels back, so their numbers and the manuscript menu are refreshed the
    // same way.
    auto red = wkspView::undoDRG(event, rec);
    sortElastiPlan();
    tellManuscript();
    return red;
}

void wkspPlanView::contentObjectRemove(const zunObjectPtr &obj) {
    const auto label = std::dynamic_pointer_cast<wkspElastiPlan>(obj);
    // The plan and the quiet markers are refused with a trace; every other object goes to the base
    // removal.
    if ((obj && obj == thePlan) || (label && label->quiet)) {
        trace::put(QStringLiteral("wkspPlanView: the plan and its stage markers stay"));
        return;
    }
    wkspView::contentObjectRemove(obj);
}

void wkspPlanView::contentObjectInsertPostProcessing(const zunObjectPtr &obj, int) {
    // Every label that comes back in, whether pasted or restored by an undo, points to the current
    // plan.
    if (const auto label = std::dynamic_pointer_cast<wkspElastiPlan>(obj)) label->thePlan = thePlan;
}

// Sorting, bounds and the manuscript notice run both for inserts and for removals.
void wkspPlanView::contentPostProcessing(const zunObjects &objs, bool inserted) {
    if (inserted)
        for (const auto &o : objs) {
            const auto label = std::dynamic_pointer_cast<wkspElastiPlan>(o);
            if (!label || !label->cloneLoc) continue;
            // A pasted copy stands a little above the label it was copied from.
            const bPoint from = *label->cloneLoc;
            label->cloneLoc.reset();
            label->moveTo(from.x, from.y - 14);
        }
    sortElastiPlan();
    recalcBounds();
    tellManuscript();
}

// The view bounds are the plan's bounds joined with those of the non-quiet labels; the labels are
// left out when none give defined bounds.
void wkspPlanView::recalcBounds() {
    boundsOfElastis = bRect();
    for (const auto &l : allLabels())
        if (!l->quiet) boundsOfElastis.addRect(l->getBounds().get());
    boundsOfElastis.normalize();
    bounds = thePlan ? *thePlan->getBounds() : bRect();
    if (!boundsOfElastis.unDef) bounds.addRect(&boundsOfElastis);
    bounds.normalize();
}

// Tab order: from the plan, a marker or any non-label object to the first label; from each label
// to the next one; from the last label back to the plan.
zunObjectPtr wkspPlanView::getNextObject(uiEvent &, const zunObjectPtr &obj) {
    const auto list = labels();
    const auto label = std::dynamic_pointer_cast<wkspElastiPlan>(obj);
    if (!label || label->quiet) return list.empty() ? nullptr : list.front();
    const auto it = std::find(list.begin(), list.end(), label);
    if (it == list.end() || it + 1 == list.end()) return thePlan;
    return *(it + 1);
}

// Walks the labels in sorted order. A marker writes its stage name and then the column text, each
// line indented with a tab; for example "a\nb" becomes "\ta\n\tb\n". A label writes a tab, its
// number, a space and its text.
QString wkspPlanView::exportAsTXT(uiEvent &event) {
    sortElastiPlan();
    QString out = makeExportTXTHeader(event);
    bool first = true;
    for (const auto &l : sortedLabels()) {
        if (l->quiet) {
            // A blank line comes before a marker unless it is the very first entry.
            if (!first) out += u'\n';
            out += globPlan::sectionName(l->zone) + u'\n';
            const QString text = thePlan ? thePlan->myEditor[size_t(l->zone)]->src->xtractData(QStringLiteral("\n"))
                                         : QString();
            if (!text.isEmpty()) out += u'\t' + QString(text).replace(u'\n', QStringLiteral("\n\t")) + u'\n';
        } else {
            out += u'\t' + l->number + u' ' + l->text() + u'\n';
        }
        first = false;
    }
    return out;
}
