// wkspEditViewMarks.cpp — the manuscript's elastickers and notes: their lists and order, the label
// column, the elasticker menu, placing and picking up, anchors that follow every edit of the story
// (and come back exactly on undo and redo), and the notes' making and order.
#include "workspace/manuscript/wkspEditView.h"

#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopup.h"
#include "canvas/menuPopupSection.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/bVContext.h"
#include "docframe/docTexts.h"
#include "docframe/zunDocument.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGContext.h"
#include "geometry/mathAndGraphics.h"
#include "textedit/uiTextEditor.h"
#include "textedit/zunTextEditor.h"
#include "workspace/manuscript/btnMenuElastickers.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/toolElasticker.h"
#include "workspace/manuscript/wkspElastiSider.h"
#include "workspace/manuscript/wkspElasticker.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspPlanLabelSource.h"

#include <algorithm>

namespace {

// Where the anchors an edit moved stood before and after it: kept with the edit's undo record.
struct anchorMoves {
    // One elasticker's anchor before the first edit noted for it and after the latest one, held
    // weakly so the record does not keep a removed elasticker alive.
    struct move {
        std::weak_ptr<wkspElasticker> elasticker;
        int before = 1, after = 1;
    };
    std::vector<move> moves;
    // A second note for the same elasticker only updates its after, so before stays where it stood
    // before the first edit: anchor 10 moved to 12, then 12 to 15, leaves one entry 10 to 15.
    void note(const wkspElastickerPtr &e, int before, int after) {
        for (auto &m : moves)
            if (m.elasticker.lock() == e) {
                m.after = after;
                return;
            }
        moves.push_back({e, before, after});
    }
    // Swaps before and after, so the record that redoes the edit carries moves whose before is
    // where the edit left each anchor.
    std::shared_ptr<anchorMoves> reversed() const {
        auto r = std::make_shared<anchorMoves>();
        for (const auto &m : moves)
            r->moves.push_back({m.elasticker, m.after, m.before});
        return r;
    }
};

// An insertion or removal of elastickers that also puts anchors back when undone: placing a
// picked-up elasticker elsewhere, undone, returns it to its old anchor.
class undoElasInsert : public undoInsert {
public:
    using undoInsert::undoInsert;
    // Wraps a plain insert record, as undoINS does with the redo record the base class returns, so
    // anchors can be attached to it.
    explicit undoElasInsert(const undoInsert &other) : undoInsert(other) {}
    // Each elasticker with the anchor it gets back when this record is undone; undoINS applies
    // them after the base undo.
    std::vector<std::pair<wkspElastickerPtr, int>> anchors;
};

// Zero when there is no page or no text source, so anchors, which range over 1 to length + 1, then
// can only be 1.
int textLength(const wkspPagePtr &page) { return page && page->myEditor->src ? page->myEditor->src->length() : 0; }

} // namespace

// ---- order and the label column -------------------------------------------------------------------

void wkspEditView::sortElastickers() {
    // (anchor, placing index), stably: ties keep the order in which they were placed.
    elasOrder.resize(elasLIST.size());
    // elasOrder[k] becomes the elasLIST index of the k-th elasticker in story order: anchors 30,
    // 5, 30 give 1, 0, 2.
    for (size_t i = 0; i < elasOrder.size(); ++i)
        elasOrder[i] = int(i);
    std::stable_sort(elasOrder.begin(), elasOrder.end(),
                     [this](int a, int b) { return elasLIST[size_t(a)]->anchor() < elasLIST[size_t(b)]->anchor(); });
}

// Maps a position in story order to an elasLIST index, or -1 when k is out of range, including
// after a removal has cleared elasOrder.
int wkspEditView::elasticK(int k) const {
    return k >= 0 && k < int(elasOrder.size()) ? elasOrder[size_t(k)] : -1;
}

// When elasOrder is stale this sorts a local copy by the same rule rather than updating elasOrder,
// so this const call changes nothing.
std::vector<wkspElastickerPtr> wkspEditView::elastickersInTextOrder() const {
    std::vector<wkspElastickerPtr> out;
    if (elasOrder.size() != elasLIST.size()) { // not sorted since the list changed
        std::vector<int> order(elasLIST.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return elasLIST[size_t(a)]->anchor() < elasLIST[size_t(b)]->anchor();
        });
        for (const int i : order)
            out.push_back(elasLIST[size_t(i)]);
        return out;
    }
    for (const int i : elasOrder)
        if (i >= 0 && i < int(elasLIST.size())) out.push_back(elasLIST[size_t(i)]);
    return out;
}

// Nothing is placed without a page or elastickers; a stale order is sorted first.
void wkspEditView::placeElastickers(uiEvent *) {
    if (!thePage || elasLIST.empty()) return;
    if (elasOrder.size() != elasLIST.size()) sortElastickers();
    // The column is a fixed share of the page's width and ends distanceFromPage left of the text.
    const double w = thePage->maxWidth * globElastikers::siderWratio, h = globElastikers::siderH;
    const double x = thePage->textLeft() - globElastikers::distanceFromPage - w;
    // Each label beside the line of its place in the story, so the labels scroll with the story;
    // in the story's order, one under another where places are closer than a label's height.
    double lowest = -1e300;
    for (const auto &e : elastickersInTextOrder()) {
        // The label's middle is lined up with the middle of the anchor's line, then shifted by
        // deltaElastickers.
        const double beside = thePage->textTop() + e->attach.y + e->attach.h / 2 - h / 2 + deltaElastickers;
        const double top = std::max(beside, lowest);
        e->reset(x, top, w, h);
        lowest = top + h + globElastikers::marg;
    }
}

// A null id or one numbered 0 never matches; otherwise the first elasLIST index with the same plan
// id, or -1.
int wkspEditView::elasIndexOfPlan(const ddIDPtr &planLabel) const {
    if (!planLabel || planLabel->no() == 0) return -1;
    for (size_t i = 0; i < elasLIST.size(); ++i)
        if (sameID(elasLIST[i]->elastiPlanID, planLabel)) return int(i);
    return -1;
}

// Null when the document is not a wkspDocument or its plan view is not a label source.
std::shared_ptr<wkspPlanLabelSource> wkspEditView::planSource(uiEvent *event) const {
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(document(event));
    return doc ? std::dynamic_pointer_cast<wkspPlanLabelSource>(doc->planView()) : nullptr;
}

// Looks only in planLabelsNow; the pointer is into that vector, so it holds only until draw or
// preparePlanList replaces it.
const wkspPlanLabel *wkspEditView::planLabelFor(const ddIDPtr &id) const {
    if (!id || id->no() == 0) return nullptr;
    for (const auto &label : planLabelsNow)
        if (sameID(label.id, id)) return &label;
    return nullptr;
}

void wkspEditView::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // A very long story read from a file lays out the paragraphs this frame shows before anything
    // is placed on them.
    if (thePage && thePage->myEditor->src && ctx && !thePage->myEditor->src->layoutFinished()) {
        // The shown band is the canvas's pixel rows 0 to its height turned into world y and made
        // relative to the editor's top; z falls back to 1, height to 2000 without a canvas.
        const auto canvas = event.canvas();
        const double z = ctx->z > 0 ? ctx->z : 1, originY = thePage->myEditor->topY;
        const double bottom = canvas ? canvas->height() : 2000;
        thePage->myEditor->src->layOutBand(mathAndGraphics::pix2worldValue(0, ctx->sy, z) - originY,
                                           mathAndGraphics::pix2worldValue(bottom, ctx->sy, z) - originY);
    }
    if (thePage && !elasLIST.empty()) {
        // Plan labels are read again each frame so the labels show the plan as it is now.
        const auto plan = planSource(&event);
        planLabelsNow = plan ? plan->planLabelsInOrder() : std::vector<wkspPlanLabel>();
        // Every anchor placed on the page after one layout, then the label column.
        const int length = textLength(thePage);
        std::vector<std::reference_wrapper<textLocator>> anchors;
        for (const auto &e : elasLIST) {
            // An anchor out of range is pulled in first: anchor 120 in a 100-character story
            // becomes 101.
            if (e->anchor() < 1 || e->anchor() > length + 1) e->setAnchor(std::clamp(e->anchor(), 1, length + 1));
            anchors.emplace_back(e->attach);
        }
        // One call locates every anchor, filling each elasticker's attach through the references.
        thePage->myEditor->src->char2Loc(anchors);
        for (const auto &e : elasLIST)
            e->recalcLoc();
        placeElastickers(&event);
    }
    wkspView::draw(event, g, finder);
}

// ---- the menu ------------------------------------------------------------------------------------

wkspElastickerPtr wkspEditView::newElastickerObject(uiEvent &, const textLocator *at) {
    // prepareNew gets the page and the place to stick at, which may be null.
    auto e = std::make_shared<wkspElasticker>(std::static_pointer_cast<zunView>(shared_from_this()));
    e->prepareNew(thePage, at);
    return e;
}

// rank counts every plan label, skipped ones too, so planRank is the label's place in the whole
// plan: with A, B, C and B already placed, A gets 1 and C gets 3.
void wkspEditView::preparePlanList(uiEvent &event) {
    planList.clear();
    const auto plan = planSource(&event);
    planLabelsNow = plan ? plan->planLabelsInOrder() : std::vector<wkspPlanLabel>();
    if (!plan || !thePage) return;
    const auto self = std::static_pointer_cast<zunView>(shared_from_this());
    int rank = 0;
    for (const auto &label : planLabelsNow) {
        ++rank;
        if (!label.id || elasIndexOfPlan(label.id) >= 0) continue;
        auto e = std::make_shared<wkspElasticker>(self, label.id);
        e->prepareNew(thePage, nullptr);
        e->planRank = rank;
        e->stage = label.stage;
        e->setMyColor(globElastikers::stageColor(label.stage));
        planList.push_back(e);
    }
}

void wkspEditView::prepareElasMenu(uiEvent &event) {
    if (!menuElas) menuElas = std::make_shared<menuAnchor>();
    // The plan list is rebuilt only when prepMenuNeeded, which placing, text edits that remove
    // elastickers and undoing insertions set.
    if (prepMenuNeeded) {
        preparePlanList(event);
        prepMenuNeeded = false;
    }
    const auto placed = [this](const wkspElastickerPtr &e) {
        return std::find(elasLIST.begin(), elasLIST.end(), e) != elasLIST.end();
    };
    // Two blank elastickers: the ones offered before and not placed since, then new ones. Nothing
    // offered gets stored rows before it is placed.
    std::vector<wkspElastickerPtr> menuList;
    std::vector<wkspElastickerPtr> keep;
    // userList keeps at most the first two blanks neither placed nor floating; the rest are
    // dropped from it.
    for (const auto &e : userList) {
        if (placed(e) || e == privfloatSticker) continue;
        if (menuList.size() < 2) {
            menuList.push_back(e);
            keep.push_back(e);
        }
    }
    userList = keep;
    // New blanks top the menu up to two and join userList, so the next menu offers the same ones.
    while (menuList.size() < 2) {
        auto e = newElastickerObject(event, nullptr);
        userList.push_back(e);
        menuList.push_back(e);
    }
    std::vector<std::shared_ptr<uiSprite>> items(menuList.begin(), menuList.end());
    // The divider goes after the blanks; the loop runs one past the last item so it is added even
    // when no plan item follows.
    const size_t sectionAt = items.size();
    for (const auto &e : planList)
        if (!placed(e)) items.push_back(e);
    menuElas->addStart(nullptr, false);
    // Without a page a width of 468 stands in for maxWidth.
    const double w = (thePage ? thePage->maxWidth : 468) * globElastikers::siderWratio;
    double y = 0;
    for (size_t i = 0; i <= items.size(); ++i) {
        if (i == sectionAt) {
            sectionList = std::make_shared<menuPopupSection>(y + menuPopupSection::height / 2);
            menuElas->items->addBlindly(sectionList);
            y += menuPopupSection::height + 2;
        }
        if (i == items.size()) break;
        const auto e = std::static_pointer_cast<wkspElasticker>(items[i]);
        e->reset(0, 0, w, globElastikers::siderH);
        // Items are stacked with 2 units between them, the divider taking its own height plus 2.
        e->menuRect = bRect(0, y, w, globElastikers::siderH);
        menuElas->items->addBlindly(e);
        y += globElastikers::siderH + 2;
    }
}

// The menu is rebuilt on every showing, with the button menu as its responder.
bool wkspEditView::popupShowElas(uiEvent &event, double x, double y) {
    prepareElasMenu(event);
    menuElas->myResp = std::dynamic_pointer_cast<menuPopupTriggable>(btnMenu);
    return menuElas->popupShow(event, x, y);
}

// The chosen sprite is found by comparing each item's menuPopupable pointer with item; every
// elasticker in the menu then has resp cleared.
void wkspEditView::popupSelectElas(uiEvent &event, menuPopup *, menuPopupable *item) {
    const auto chosen = std::find_if(menuElas->items->spList.begin(), menuElas->items->spList.end(),
                                     [item](const uiSpritePtr &s) { return dynamic_cast<menuPopupable *>(s.get()) == item; });
    const auto e = chosen != menuElas->items->spList.end() ? std::dynamic_pointer_cast<wkspElasticker>(*chosen)
                                                          : nullptr;
    for (const auto &s : menuElas->items->spList)
        if (const auto each = std::dynamic_pointer_cast<wkspElasticker>(s)) each->resp.reset();
    if (e) {
        // It floats until the pupil clicks in the text.
        privfloatSticker = e;
        toolForce(event, toolElasticker::instance());
    } else {
        // Anything that is not an elasticker, such as the divider or no item, goes back to the
        // editing tool.
        toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    }
    mustRedraw(event, 1);
}

// ---- placing and picking up ----------------------------------------------------------------------

wkspElastickerPtr wkspEditView::placeElastickerAt(uiEvent &event, int ch) {
    if (!thePage) return nullptr;
    // The place is kept in range: 0 becomes 1, and past the end becomes length + 1.
    ch = std::clamp(ch, 1, textLength(thePage) + 1);
    textLocator at;
    at.src = thePage->myEditor->src;
    at.setCH(ch);
    const auto self = std::static_pointer_cast<zunView>(shared_from_this());
    // The record and its view snapshot are made before anything changes, so undo returns to this
    // state.
    auto rec = std::make_shared<undoElasInsert>(std::static_pointer_cast<undoABLE>(
                                                    std::dynamic_pointer_cast<zunView>(self)),
                                                true);
    rec->snapView(event, self);
    wkspElastickerPtr e = privfloatSticker;
    // The floating elasticker is taken and cleared, so the next click makes a new blank unless
    // another is chosen.
    privfloatSticker.reset();
    if (e && std::find(elasLIST.begin(), elasLIST.end(), e) != elasLIST.end()) e.reset(); // already placed
    if (e) {
        if (e->stuff()) rec->anchors.emplace_back(e, e->anchor()); // undoing puts it back where it was
        e->linkPage(thePage);
        e->stickOnPage(at);
    } else {
        // Nothing floating: a new blank is made at the click.
        e = newElastickerObject(event, &at);
    }
    // The record keeps the index the insertion returned, so undo removes the same entry.
    const int index = contentObjectInsert(e, -1);
    rec->record(e, index);
    rec->undoDescription = undos::label(QStringLiteral("undoApplEla"));
    undos::doAdd(event, rec);
    contentPostProcessing({e}, true);
    // The placed elasticker then drops out of the menu's plan list when it is next shown.
    prepMenuNeeded = true;
    mustRedraw(event, 1);
    return e;
}

void wkspEditView::pickUp(uiEvent &event, const wkspElastickerPtr &e) {
    // Only an elasticker in this view's list is picked up; the removal is undoable through
    // actionRemove, and the elasticker floats as if chosen from the menu.
    if (!e || std::find(elasLIST.begin(), elasLIST.end(), e) == elasLIST.end()) return;
    actionRemove(event, e, undos::label(QStringLiteral("delElas")));
    privfloatSticker = e;
    toolForce(event, toolElasticker::instance());
    mustRedraw(event, 1);
}

// ---- anchors following the story ------------------------------------------------------------------

void wkspEditView::textEdited(uiEvent &event, int kind, int at, int removed, int inserted,
                              const std::shared_ptr<undoTextEdit> &record) {
    // A style change removes and inserts nothing.
    if (kind == int(uiTextEditor::editKind::styling) || elasLIST.empty() || !thePage) return;
    const int length = textLength(thePage);
    // Moves are kept on the edit's undo record, one set per record, so several calls for the same
    // record merge through note.
    std::shared_ptr<anchorMoves> moves =
        record ? std::static_pointer_cast<anchorMoves>(record->companion) : nullptr;
    if (record && !moves) {
        moves = std::make_shared<anchorMoves>();
        record->companion = moves;
    }
    zunObjects collected;
    // A copy is walked because collected elastickers are removed from elasLIST below.
    for (const auto &e : std::vector<wkspElastickerPtr>(elasLIST)) {
        const int a = e->anchor();
        int to = a;
        // Anchors at or before at stay; an anchor strictly inside a removed stretch of two or more
        // characters is collected; others shift by inserted minus removed. With at 10, removed 5,
        // inserted 2: anchor 12 is collected, 15 goes to 12, 10 stays.
        if (a > at) {
            if (removed > 1 && a < at + removed) {
                collected.push_back(e); // its character went with a stretch of the text
                continue;
            }
            to = a + inserted - removed;
        }
        // length was read before this loop, and the shift is clamped to 1 to length + 1.
        to = std::clamp(to, 1, length + 1);
        if (to == a) continue;
        if (moves) moves->note(e, a, to);
        e->setAnchor(to);
    }
    // While an undo or redo runs, collected elastickers keep their anchors and stay; only the
    // order is redone.
    if (collected.empty() || undos::undoDUOinProgress) {
        sortElastickers();
    } else {
        const int n = int(collected.size());
        // One elasticker gets the single label, more get the counted one.
        actionRemoveMany(event, collected,
                         n == 1 ? undos::label(QStringLiteral("delElas"))
                                : undos::countLabel(QStringLiteral("delElas1"), n, QStringLiteral("delElas2")));
        undos::doMerge(event); // one undo brings back the text and its elastickers
        prepMenuNeeded = true;
    }
    mustRedraw(event, 1);
}

// Only an undone text edit with moves changes anything: each live elasticker goes back to its
// clamped before, and the redo record gets the reversed moves.
void wkspEditView::textUndone(uiEvent &event, const std::shared_ptr<undoContext> &undone,
                              const std::shared_ptr<undoContext> &redo) {
    const auto was = std::dynamic_pointer_cast<undoTextEdit>(undone);
    const auto back = std::dynamic_pointer_cast<undoTextEdit>(redo);
    const auto moves = was ? std::static_pointer_cast<anchorMoves>(was->companion) : nullptr;
    if (!moves) return;
    const int length = textLength(thePage);
    for (const auto &m : moves->moves)
        if (const auto e = m.elasticker.lock()) e->setAnchor(std::clamp(m.before, 1, length + 1));
    if (back) back->companion = moves->reversed();
    sortElastickers();
    mustRedraw(event, 1);
}

// Anchors are read before the base undo; after it, a record of this kind puts its stored anchors
// back. When there is a redo record and rec held elastickers, the redo wraps it with the anchors
// read first, so redoing places them where they were.
undoInsertPtr wkspEditView::undoINS(uiEvent &event, const undoInsertPtr &rec) {
    std::vector<std::pair<wkspElastickerPtr, int>> now;
    for (const auto &obj : rec->obj)
        if (const auto e = std::dynamic_pointer_cast<wkspElasticker>(obj)) now.emplace_back(e, e->anchor());
    auto red = zunView::undoINS(event, rec);
    if (const auto mine = std::dynamic_pointer_cast<undoElasInsert>(rec)) {
        for (const auto &[e, ch] : mine->anchors)
            e->setAnchor(ch);
        sortElastickers();
    }
    if (!red || now.empty()) return red;
    auto redo = std::make_shared<undoElasInsert>(*red);
    redo->anchors = now; // redoing puts them where they are now
    prepMenuNeeded = true;
    return redo;
}

// ---- content hooks ---------------------------------------------------------------------------------

void wkspEditView::contentObjectInsertPostProcessing(const zunObjectPtr &obj, int) {
    // An elasticker is listed once only, linked to the page and has resp cleared; a note gets this
    // view and is listed once.
    if (const auto e = std::dynamic_pointer_cast<wkspElasticker>(obj)) {
        if (std::find(elasLIST.begin(), elasLIST.end(), e) == elasLIST.end()) elasLIST.push_back(e);
        if (thePage) e->linkPage(thePage);
        e->resp.reset();
    } else if (const auto note = std::dynamic_pointer_cast<wkspNote>(obj)) {
        // A note without a view is traced, then given this one anyway.
        if (note->myView.expired()) trace::put(QStringLiteral("HUH? note.myView == NIL ???"));
        note->myView = std::static_pointer_cast<zunView>(shared_from_this());
        if (std::find(noteList.begin(), noteList.end(), note) == noteList.end()) noteList.push_back(note);
    }
}

void wkspEditView::contentObjectRemovePreProcessing(const zunObjectPtr &obj) {
    // Clearing elasOrder makes elasticK return -1 and elastickersInTextOrder sort afresh until the
    // next sortElastickers.
    if (const auto e = std::dynamic_pointer_cast<wkspElasticker>(obj)) {
        elasLIST.erase(std::remove(elasLIST.begin(), elasLIST.end(), e), elasLIST.end());
        elasOrder.clear();
    } else if (const auto note = std::dynamic_pointer_cast<wkspNote>(obj)) {
        // A removed note is first detached from its host.
        note->hostAttach(nullptr, false);
        noteList.erase(std::remove(noteList.begin(), noteList.end(), note), noteList.end());
    }
}

void wkspEditView::contentPostProcessing(const zunObjects &, bool) {
    // After any batch of changes both lists are sorted again and the bounds recalculated.
    sortElastickers();
    sortNotes();
    recalcBounds();
}

void wkspEditView::toolSelectPick(uiEvent &, bool) {
    // Picked-up notes are detached from the page so they move on their own while dragged.
    for (const auto &s : selection->spList)
        if (const auto note = std::dynamic_pointer_cast<wkspNote>(s)) note->hostAttach(nullptr, false);
}

void wkspEditView::toolSelectDrop(uiEvent &, bool) {
    for (const auto &s : selection->spList)
        if (const auto note = std::dynamic_pointer_cast<wkspNote>(s)) {
            // On drop a note whose small bounds overlap the paper attaches to the page; any other
            // gets no host.
            const bool overPage = thePage && note->getBoundsMini().intersects(thePage->paper());
            note->hostAttach(overPage ? thePage : nullptr, overPage);
        }
}

zunObjectPtr wkspEditView::getNextObject(uiEvent &, const zunObjectPtr &from) {
    // The page, then each note in turn, then the page again.
    const auto note = std::dynamic_pointer_cast<wkspNote>(from);
    // From the page or any non-note: the first note, or the page when there are none.
    if (!note) return noteList.empty() ? zunObjectPtr(thePage) : zunObjectPtr(noteList.front());
    const int i = noteIndex(note.get());
    // From the last note, or one not in the list, back to the page.
    if (i < 0 || i + 1 >= int(noteList.size())) return thePage;
    return noteList[size_t(i + 1)];
}

// ---- notes ------------------------------------------------------------------------------------------

void wkspEditView::sortNotes() {
    // Notes are ordered by uniqueNote; ties keep their present order.
    std::stable_sort(noteList.begin(), noteList.end(),
                     [](const wkspNotePtr &a, const wkspNotePtr &b) { return a->uniqueNote < b->uniqueNote; });
}

int wkspEditView::noteIndex(const wkspNote *note) const {
    for (size_t i = 0; i < noteList.size(); ++i)
        if (noteList[i].get() == note) return int(i);
    return -1;
}

wkspNotePtr wkspEditView::newNoteObject(uiEvent &, double x, double y) {
    auto note = std::make_shared<wkspNote>(std::static_pointer_cast<zunView>(shared_from_this()));
    // The id is given before prepareNew.
    newIDforObject(note);
    note->prepareNew(x, y);
    return note;
}

void wkspEditView::placeNewNote(uiEvent &event) {
    bPoint p(event.mousex, event.mousey);
    // The pointer is turned into world coordinates only when there is a context.
    if (ctx) mathAndGraphics::mouse2world(p, ctx.get());
    // The note is made where the pupil pointed, in sight: the page stays where it is, even when
    // the pointer was close to a panel or an edge of the window.
    const int sx = ctx ? ctx->sx : 0, sy = ctx ? ctx->sy : 0;
    placeNewNoteThere(event, p.x, p.y);
    // If making the note scrolled the view, it is scrolled back to the saved offsets.
    if (ctx && (ctx->sx != sx || ctx->sy != sy)) scrollTo(event, sx, sy, false);
}

wkspNotePtr wkspEditView::placeNewNoteThere(uiEvent &event, double x, double y) {
    auto note = newNoteObject(event, x, y);
    // The insertion is undoable; the new note is then selected with its editor open and the
    // editing tool.
    actionInsert(event, note, undos::label(QStringLiteral("undoNewNot")));
    selectAndOpenEditor(event, note, true);
    toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    mustRedraw(event, 1);
    return note;
}

namespace {
// The manuscript at one of its elastickers: the manuscript comes on screen, its caret at the anchor.
class manuscriptPlace : public jumpABLE {
public:
    // Weak pointers keep a stored jump from holding the view or the elasticker alive; jumpNow does
    // nothing if either is gone or there is no document.
    manuscriptPlace(std::weak_ptr<wkspEditView> v, std::weak_ptr<wkspElasticker> e)
        : view(std::move(v)), elasticker(std::move(e)) {}
    void jumpNow(uiEvent &event) override {
        const auto v = view.lock();
        const auto e = elasticker.lock();
        const auto doc = wkspDocument::of(event);
        if (!v || !e || !doc) return;
        // The view is activated by its pID before the page is moved to the elasticker.
        const bVContext place(v->pID(), -999);
        doc->viewActivate(event, &place);
        e->movePage(event);
    }
    std::weak_ptr<wkspEditView> view;
    std::weak_ptr<wkspElasticker> elasticker;
};
} // namespace

jumpABLEPtr wkspEditView::jumpToMark(int index) {
    // index counts in elasLIST's placing order, not story order; out of range gives null.
    if (index < 0 || index >= int(elasLIST.size())) return nullptr;
    return std::make_shared<manuscriptPlace>(std::static_pointer_cast<wkspEditView>(shared_from_this()),
                                             elasLIST[size_t(index)]);
}
