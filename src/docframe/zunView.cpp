// zunView.cpp — construction and storage of a view, its content and selection, tools and dragging,
// the undoable actions and their reversal, keys, scrolling and zoom, the edit commands, drawing.
#include "docframe/zunView.h"

#include "base/appIdentity.h"
#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/scrollMetrics.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEditor.h"
#include "canvas/undos.h"
#include "docframe/viewPrinting.h"
#include "docframe/zunDocument.h"
#include "docframe/zunFind.h"
#include "docframe/zunListLayered.h"
#include "docframe/zunObject.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/ddDepot.h"
#include "store/pClassID.h"
#include "store/pGContext.h"
#include "text/bClipboard.h"
#include "textedit/bEContext.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <any>
#include <cmath>
#include <numeric>

// Keeps a drawing view's objects in two in-memory lists, the content (stacking order) and the
// selection, and mirrors them in a stored record whose ID-number arrays construct reads back and
// prepareSerialize refills before saving. Every change to the content goes through
// contentObjectInsert and contentObjectRemove. The actions and edit commands wrap these in
// undoInsert or undoDrag records, pushed with undos::doAdd. undo builds the reverse record from
// the present state before restoring the recorded one, so a redo is just another undo. Tools are
// resolved per event from one program-wide current tool. Scrolling and zoom all read and write ctx
// (sx, sy, z), which is the stored context unless another view's was taken.
const QString zunView::contentProperty = QStringLiteral("CONTENT");
const QString zunView::selectionProperty = QStringLiteral("SELECTION");
const QString zunView::printSettingsProperty = QStringLiteral("PRINTSETTINGS_OSX");
const QString zunView::contextProperty = QStringLiteral("CTX");

namespace {
// Keeps, in list order, only the entries that are zunObjects; other sprites are skipped. The
// result is a copy, so callers may add to or remove from the list while walking it.
zunObjects objectsOf(const uiList &list) {
    zunObjects out;
    for (const auto &s : list.spList)
        if (auto o = std::dynamic_pointer_cast<zunObject>(s)) out.push_back(o);
    return out;
}

// The order in which objects go back to their recorded indexes: ascending, so that each lands
// where it was once the ones before it are back (the rest keep their relative order).
std::vector<size_t> ascendingOrder(const std::vector<int> &pos) {
    // The order starts as 0..n-1, and the stable sort keeps equal positions in recorded order.
    // Example: pos {5, 1, 3} gives order {1, 2, 0}, so indexes 1, 3 and 5 are filled in turn.
    std::vector<size_t> order(pos.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return pos[a] < pos[b]; });
    return order;
}

std::shared_ptr<zunObject> objectOfClipboard(const std::any &item) {
    // any_cast on a pointer yields null instead of throwing when the item holds another type, so a
    // clipboard entry of another kind gives a null object.
    const auto *obj = std::any_cast<std::shared_ptr<zunObject>>(&item);
    return obj ? *obj : nullptr;
}

// Text edits made in a view keep the view's place, as the view's own records do.
void installPlaceTaker() {
    // One taker serves the whole program: construct calls this for every view, and later calls
    // return here.
    if (undos::placeTaker) return;
    undos::placeTaker = [](uiEvent &event, undoContext &record) {
        if (dynamic_cast<undoZUN *>(&record)) return; // they keep their place themselves
        const auto canvas = event.canvas();
        const auto view = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
        if (!view) return;
        // snapView fills the place from the view on the event's canvas at the moment the record is
        // made; doViewActivate later hands such a place's view info, context, selection and edit
        // context to the document.
        auto place = std::make_shared<zunPlace>();
        place->snapView(event, view);
        record.place = place;
    };
}
} // namespace

// ---- construction and storage -----------------------------------------------------------------

zunView::zunView(ddIDPtr id) : privID(std::move(id)) {
    // The lists exist from the start, so the members that use them never meet a null list before
    // construct; construct replaces them all.
    content = std::make_shared<zunList>();
    selection = std::make_shared<zunList>();
    dragObjects = std::make_shared<zunList>();
    dropRecipients = std::make_shared<zunList>();
}

zunView::~zunView() = default;

bool zunView::construct() {
    // An ID numbered 0 is not stored. The view then stays with the empty lists from the
    // constructor, and no stuff, context or arrays are made.
    if (!privID || privID->no() == 0) {
        trace::put(QStringLiteral("zunView: a view without a stored object"));
        return false;
    }
    installPlaceTaker();
    bounds = bRect();
    dragOutRect = bRect();
    // This is provisional: zoomDirectGet at the end derives curZoom from the loaded ctx->z.
    curZoom = 2;
    stuff = std::make_shared<ddStuff>(privID);

    // The zoom and scroll are kept with the view, so that a document opens where it was left.
    storedCtx = stuff->at(contextProperty).as<pGContext>();
    CTXwasLoaded = bool(storedCtx);
    if (!storedCtx) {
        storedCtx = std::make_shared<pGContext>();
        stuff->setAt(contextProperty, storedCtx);
    }
    ctx = storedCtx;

    // The same find-or-create as for the context, so printerSettingsSaved is never null after
    // this.
    printerSettingsSaved = stuff->at(printSettingsProperty).as<pPlainString>();
    if (!printerSettingsSaved) {
        printerSettingsSaved = std::make_shared<pPlainString>();
        stuff->setAt(printSettingsProperty, printerSettingsSaved);
    }
    // A page setup kept with the view; a text that is not one of ours is left aside.
    printerSettings.reset();
    if (!printerSettingsSaved->text.isEmpty()) {
        trace::put(QStringLiteral("HEY!! there is a printSetupString SAVED!!  ") +
                   printerSettingsSaved->text);
        // printerSettings is set only when the text parses; otherwise it stays empty and the
        // stored text is left as it was.
        if (const auto layout = viewPrinting::pageLayoutFromText(printerSettingsSaved->text))
            printerSettings = std::make_shared<QPageLayout>(*layout);
    }

    // Both arrays get the view as their ddSerialNoticable; prepareSerialize tells which one is
    // being saved by comparing addresses.
    const auto self = std::dynamic_pointer_cast<ddSerialNoticable>(shared_from_this());
    contentID = stuff->at(contentProperty).as<ddArray>();
    if (!contentID) {
        contentID = std::make_shared<ddArray>();
        stuff->setAt(contentProperty, contentID);
    }
    contentID->setOups(self);
    selectionID = stuff->at(selectionProperty).as<ddArray>();
    if (!selectionID) {
        selectionID = std::make_shared<ddArray>();
        stuff->setAt(selectionProperty, selectionID);
    }
    selectionID->setOups(self);

    // The content list is chosen here because loadContent fills whichever list is in place; it
    // must come before that call.
    content = isMultilayered ? std::make_shared<zunListLayered>() : std::make_shared<zunList>();
    contentCloning.clear();
    selection = std::make_shared<zunList>();
    dragObjects = std::make_shared<zunList>();
    dropRecipients = std::make_shared<zunList>();

    // The order matters: loadContent fills the content, the objects learn their view, and only
    // then can loadSelection match stored numbers against that content.
    loadContent();
    const auto me = std::dynamic_pointer_cast<zunView>(shared_from_this());
    for (const auto &o : objectsOf(*content))
        o->myView = me;
    loadSelection();
    setSpriteVisible(content);
    // The argument is ignored by zoomDirectGet; the call only resynchronises curZoom with the
    // loaded zoom factor.
    zoomDirectGet(true);
    return true;
}

// Each stored number is looked up among the content's objects by ID number and store. Example:
// stored {7, 0, 7} with object 7 present selects 7 once. The 0 is traced as NIL and skipped, and
// the second 7 is dropped by the has check. Returns at once without a store, with nothing stored,
// or with an empty content.
void zunView::loadSelection() {
    const auto depot = store();
    if (!depot || !selectionID || selectionID->a.isEmpty() || content->spList.empty()) return;
    const zunObjects objs = objectsOf(*content);
    for (int i = 0; i <= selectionID->uBound(); ++i) {
        const qint32 no = selectionID->get(i);
        const auto found = std::find_if(objs.begin(), objs.end(), [&](const zunObjectPtr &o) {
            const ddIDPtr id = o->pID();
            // The store check is needed because the same number can belong to an ID of another
            // store.
            return id && no != 0 && id->no() == no && id->belongsTo(*depot);
        });
        if (found == objs.end()) {
            trace::put(no == 0 ? QStringLiteral("loadSelection()  selectionID(") + QString::number(i) +
                                     QStringLiteral(") = NIL!!")
                               : QString::number(no));
            continue;
        }
        // Kept as the selection it was: once, flagged, selectable.
        if ((*found)->dontSelect || selection->has(*found) >= 0) continue;
        selection->add(*found);
        (*found)->setSelected(true);
    }
}

// Called before an array is written: it is rebuilt from the in-memory list with all set to false,
// so objects whose ID is missing or numbered 0 are not saved.
void zunView::prepareSerialize(ddSerializable &what) {
    if (&what == contentID.get()) {
        zun::fillIDlist(*contentID, *content, false);
        // A view may have taken another view's context: the stored one follows it.
        if (storedCtx && ctx && storedCtx != ctx) storedCtx->becomes(*ctx);
    } else if (&what == selectionID.get()) {
        zun::fillIDlist(*selectionID, *selection, false);
    }
}

// The object is given this view even when there is no store. An ID already in this store is kept.
// An ID from another store is dropped with linkDrop before a new one is made, and an object
// without a numbered ID gets a fresh one.
void zunView::newIDforObject(const zunObjectPtr &obj) {
    if (!obj) return;
    obj->myView = std::dynamic_pointer_cast<zunView>(weak_from_this().lock());
    const ddDepotPtr depot = store();
    if (!depot) {
        trace::put(QStringLiteral("newIDforObject: the view has no store, ") + obj->myName() +
                   QStringLiteral(" stays as it is"));
        return;
    }
    const ddIDPtr id = obj->pID();
    if (id && id->no() != 0) {
        if (id->belongsTo(*depot)) return;
        trace::put(QStringLiteral("WARNING this zunObject COMES FROM ANOTHER DOCUMENT!!!"));
        obj->linkDrop(); // the other document keeps its object whole
    }
    // The new ID comes from this view's store, so the object is saved with this document from now
    // on.
    obj->setPID(depot->asIDsystem());
}

// Attaching and detaching only flip the dead mark of the view's stored record; before construct
// has made stuff, nothing happens.
void zunView::ddAttach() {
    if (stuff) stuff->markDead(false);
}

void zunView::ddDetach() {
    if (stuff) stuff->markDead(true);
}

// A new bVContext on every call, holding the view's ID and current page at that moment.
bVContextPtr zunView::viewInfo() const { return std::make_shared<bVContext>(pID(), currentPage()); }

// ---- content primitives -----------------------------------------------------------------------

int zunView::contentObjectInsert(const zunObjectPtr &obj, int index) {
    // Returns -1 for null. With a negative index the object is added at the end. With an index, it
    // is inserted there only if it is not already in the content.
    if (!obj) return -1;
    if (index < 0)
        content->add(obj);
    else if (content->has(obj) < 0)
        content->insert(index, obj);
    // The result is the object's index after insertion, read back with has.
    // contentObjectInsertPostProcessing still receives the index that was asked for, which may be
    // negative.
    const int at = content->has(obj);
    obj->active();
    obj->myView = std::dynamic_pointer_cast<zunView>(shared_from_this());
    newIDforObject(obj);
    contentObjectInsertPostProcessing(obj, index);
    return at;
}

int zunView::contentObjectInsertThere(const zunObjectPtr &obj, double x, double y, int index) {
    // The index comes from the insertion; moving changes only the location, not the stacking.
    const int at = contentObjectInsert(obj, index);
    if (obj) obj->moveTo(x, y);
    return at;
}

void zunView::contentObjectRemove(const zunObjectPtr &obj) {
    if (!obj) return;
    // Pre-processing runs while the object is still in the content, so hooks can still find it
    // there.
    contentObjectRemovePreProcessing(obj);
    content->remove(obj);
    // An object out of the content is out of the selection too, and out of a search.
    selection->remove(obj);
    obj->setSelected(false);
    zun::findTextObjectGone(obj.get());
}

zunObjectPtr zunView::getNextObject(uiEvent &, const zunObjectPtr &obj) {
    // A null object starts the walk at the first content object.
    if (!obj) return content->getObj(0);
    // An object inside a container is walked from its content-level ancestor. An object with no
    // such ancestor gives null.
    const auto o = respConcerned(obj);
    const int i = o ? content->has(o) : -1;
    return i >= 0 ? content->getObj(i + 1) : nullptr;
}

void zunView::contentObjectReorder(const zunObjectPtr &obj, int index) {
    if (!obj) return;
    // The index applies to the list after removal. Example: [A, B, C] with A reordered to 2 gives
    // [B, C, A].
    content->remove(obj);
    content->insert(index, obj);
    obj->myView = std::dynamic_pointer_cast<zunView>(shared_from_this());
}

void zunView::contentRemoveDependances(uiEvent &event, const zunObjects &objs) {
    // Post-processing with the flag false, the same call clipDuplicate makes with true for added
    // objects.
    undoAddPostProcessing(event, objs, false);
}

// ---- undoable actions -------------------------------------------------------------------------

undoInsertPtr zunView::newInsertRecord(uiEvent &event, bool isInsert) {
    // isInsert tells undoINS whether undoing removes the objects (true) or puts them back (false).
    // snapView takes the view's place now, so every caller makes the record before changing the
    // content.
    const auto self = std::dynamic_pointer_cast<zunView>(shared_from_this());
    auto rec = std::make_shared<undoInsert>(std::static_pointer_cast<undoABLE>(self), isInsert);
    rec->snapView(event, self);
    return rec;
}

void zunView::actionInsert(uiEvent &event, const zunObjectPtr &obj, const QString &label) {
    if (!obj) return;
    auto rec = newInsertRecord(event, true);
    const int at = contentObjectInsert(obj, -1);
    // A dontSelect object is inserted but leaves the selection as it was.
    if (!obj->dontSelect) selectAddAlone(obj);
    // Recording the index after insertion lets undoINS find and remove the object, and lets a redo
    // put it back where it was.
    rec->record(obj, at);
    rec->undoDescription = label.isEmpty() ? undos::label(QStringLiteral("undoAddOne")) : label;
    undos::doAdd(event, rec);
    contentPostProcessing({obj}, true);
}

void zunView::actionInsertMany(uiEvent &event, const zunObjects &objs, const QString &label) {
    if (objs.empty()) return;
    auto rec = newInsertRecord(event, true);
    for (const auto &obj : objs) {
        if (!obj) continue;
        const int at = contentObjectInsert(obj, -1);
        if (!obj->dontSelect) selectAddAlone(obj);
        rec->record(obj, at);
    }
    const int n = int(objs.size());
    // Example: three objects with no label give the counted label built from the "undoAdd" and
    // "undoObj" keys with 3. One object gives the single "undoAddOne" label.
    rec->undoDescription = !label.isEmpty() ? label
                           : n > 1
                               ? undos::countLabel(QStringLiteral("undoAdd"), n, QStringLiteral("undoObj"))
                               : undos::label(QStringLiteral("undoAddOne"));
    undos::doAdd(event, rec);
    contentPostProcessing(objs, true);
}

void zunView::actionRemove(uiEvent &event, const zunObjectPtr &obj, const QString &label) {
    actionRemoveMany(event, {obj}, label.isEmpty() ? undos::label(QStringLiteral("undoRemOne")) : label);
}

void zunView::actionRemoveMany(uiEvent &event, const zunObjects &objs, const QString &label) {
    auto rec = newInsertRecord(event, false);
    // Every index before any removal: re-inserting them in ascending order rebuilds the content.
    zunObjects removed;
    for (const auto &obj : objs) {
        const int at = obj ? content->has(obj) : -1;
        // Objects not in the content, and repeats, are left out of both the record and the
        // removal.
        if (at < 0 || std::find(removed.begin(), removed.end(), obj) != removed.end()) continue;
        rec->record(obj, at);
        removed.push_back(obj);
    }
    // With nothing to remove, no record is pushed.
    if (removed.empty()) return;
    for (const auto &obj : removed)
        contentObjectRemove(obj);
    const int n = int(removed.size());
    rec->undoDescription = !label.isEmpty() ? label
                           : n > 1
                               ? undos::countLabel(QStringLiteral("undoRem"), n, QStringLiteral("undoObj"))
                               : undos::label(QStringLiteral("undoRemOne"));
    undos::doAdd(event, rec);
    contentRemoveDependances(event, removed);
    contentPostProcessing(removed, false);
}

// ---- undo -------------------------------------------------------------------------------------

std::shared_ptr<undoContext> zunView::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    const auto rec = std::dynamic_pointer_cast<undoZUN>(ctx);
    // Only undoZUN records are handled; any other gives null and changes nothing.
    if (!rec) return nullptr;
    // Any open editor is closed before the content changes under it.
    dropEditor(event);
    // A recorded page ID of -999 leaves the current page as it is.
    if (rec->viewInfo && rec->viewInfo->pageID != -999) setCurrentPage(rec->viewInfo->pageID);
    if (auto ins = std::dynamic_pointer_cast<undoInsert>(rec)) return undoINS(event, ins);
    if (auto drg = std::dynamic_pointer_cast<undoDrag>(rec)) return undoDRG(event, drg);
    return nullptr;
}

// The returned record has the opposite flag and the same description. Each undo of an insert
// therefore yields a removal record that undoes the undo, and the reverse.
undoInsertPtr zunView::undoINS(uiEvent &event, const undoInsertPtr &rec) {
    const auto self =
        std::static_pointer_cast<undoABLE>(std::dynamic_pointer_cast<zunView>(shared_from_this()));
    auto red = std::make_shared<undoInsert>(self, !rec->wasInsertAction);
    red->snapREDO(*rec);
    red->undoDescription = rec->undoDescription;
    // Undoing an insert removes the objects still in the content. Their present indexes go into
    // the reverse record, so a redo puts them back where they now stand.
    if (rec->wasInsertAction) {
        zunObjects gone;
        for (const auto &obj : rec->obj) { // all indexes first, as a removal records them
            const int at = obj ? content->has(obj) : -1;
            if (at < 0) continue; // already removed by other means
            red->record(obj, at);
            gone.push_back(obj);
        }
        for (const auto &obj : gone)
            contentObjectRemove(obj);
        // Post-processing is given every recorded object, including those that were already gone.
        contentPostProcessing(rec->obj, false);
    } else {
        // Undoing a removal re-inserts in ascending recorded index. Example: X removed from 4 and
        // Y from 1 go back as Y at 1, then X at 4. Objects already back in the content are
        // skipped.
        for (size_t i : ascendingOrder(rec->pos)) {
            const auto &obj = rec->obj[i];
            if (!obj || content->has(obj) >= 0) continue;
            red->record(obj, rec->pos[i]);
            contentObjectInsert(obj, rec->pos[i]);
        }
        contentPostProcessing(rec->obj, true);
    }
    recalcBounds();
    // The document is restored to the recorded place: view, context, selection and edit context.
    zun::doViewActivate(event, *rec);
    mustRedraw(event, 1);
    return red;
}

undoDragPtr zunView::undoDRG(uiEvent &event, const undoDragPtr &rec) {
    const auto self =
        std::static_pointer_cast<undoABLE>(std::dynamic_pointer_cast<zunView>(shared_from_this()));
    // n is an upper bound, the last index, as snapPrepare and snapThis expect.
    const int n = int(rec->obj.size()) - 1;
    auto red = std::make_shared<undoDrag>(self);
    red->snapREDO(*rec);
    red->snapPrepare(n);
    red->undoDescription = rec->undoDescription;
    // The reverse record gets each object's present index and location before anything moves, so
    // redoing returns to the state after the drag.
    for (int i = 0; i <= n; ++i) { // the present state first, for the redo
        const auto &obj = rec->obj[size_t(i)];
        if (!obj) continue;
        red->snapThis(i, content->has(obj), obj, obj->loc ? obj->loc->x : 0, obj->loc ? obj->loc->y : 0);
    }
    std::vector<int> pos;
    zunObjects back;
    for (int i = 0; i <= n; ++i) {
        const auto &obj = rec->obj[size_t(i)];
        if (!obj) continue;
        // Every object gets its recorded location back, even if it has since left the content.
        obj->moveTo(rec->x[size_t(i)], rec->y[size_t(i)]);
        if (content->has(obj) < 0) continue; // removed since: only its position comes back
        back.push_back(obj);
        pos.push_back(rec->pos[size_t(i)]);
    }
    // The stacking: all out, then each back at its index in ascending order.
    for (const auto &obj : back)
        content->remove(obj);
    // Example: A recorded at 3 and B at 0 in a content of five. Both are taken out, leaving three,
    // then B goes to 0 and A to 3. Putting them back in ascending order keeps each later index
    // right.
    for (size_t i : ascendingOrder(pos))
        contentObjectReorder(back[i], pos[i]);
    recalcBounds();
    zun::doViewActivate(event, *rec);
    mustRedraw(event, 1);
    return red;
}

// ---- selection --------------------------------------------------------------------------------

zunObjectPtr zunView::respConcerned(const zunObjectPtr &obj) {
    // Walks up the containers from obj until an object in the content is found, and returns it.
    // Null when the walk reaches no container or takes 64 steps.
    zunObjectPtr o = obj;
    // A chain of containers, never a loop: a bound keeps a damaged one from running away.
    for (int depth = 0; o && depth < 64; ++depth) {
        if (content->has(o) >= 0) return o;
        o = o->container();
    }
    return nullptr;
}

void zunView::selectAdd(const zunObjectPtr &obj) {
    const auto o = respConcerned(obj);
    if (!o) return;
    // A dontSelect object is never added, and its selected flag is cleared.
    if (o->dontSelect) {
        o->setSelected(false);
        return;
    }
    selection->add(o);
    o->setSelected(true);
}

void zunView::selectAddAlone(const zunObjectPtr &obj) {
    // Every content object's flag is cleared first, so only the object kept below stays flagged.
    for (const auto &c : objectsOf(*content))
        c->setSelected(false);
    const auto o = respConcerned(obj);
    // When the object is already the whole selection, it is just flagged again and the list is
    // left untouched.
    if (o && selection->spList.size() == 1 && selection->get(0) == o && !o->dontSelect) {
        o->setSelected(true);
        return;
    }
    for (const auto &s : objectsOf(*selection))
        s->setSelected(false);
    selection->removeAll();
    // A null or dontSelect object leaves the selection empty.
    if (o && !o->dontSelect) {
        selection->add(o);
        o->setSelected(true);
    }
}

void zunView::selectRemove(const zunObjectPtr &obj) {
    const auto o = respConcerned(obj);
    if (!o) return;
    selection->remove(o);
    o->setSelected(false);
}

void zunView::selectAll(uiEvent &event) {
    selectClear(event);
    for (const auto &c : objectsOf(*content)) {
        const auto o = respConcerned(c);
        // Objects are content-level already, so respConcerned returns each one itself; dontSelect
        // objects and repeats are skipped.
        if (!o || o->dontSelect || selection->has(o) >= 0) continue;
        o->setSelected(true);
        selection->add(o);
    }
    mustRedraw(event, 1);
}

void zunView::selectClear(uiEvent &) {
    for (const auto &s : objectsOf(*selection))
        s->setSelected(false);
    selection->removeAll();
}

void zunView::selectReplace(const uiList &list) {
    // Copied before removeAll, because clearing the selection would otherwise empty the list being
    // read.
    const zunObjects wanted = objectsOf(list); // list may be the selection itself
    for (const auto &s : objectsOf(*selection))
        s->setSelected(false);
    selection->removeAll();
    // Only what still stands in the content, once each.
    for (const auto &obj : wanted) {
        const auto o = respConcerned(obj);
        if (!o || o->dontSelect || selection->has(o) >= 0) continue;
        o->setSelected(true);
        selection->add(o);
    }
}

void zunView::selectionToFront(const uiList &list) {
    // Both stackings are kept so that toolSelectDragBegin can tell whether this fronting was the
    // last change to the content, and record the indexes from before it.
    const auto before = content->spList;
    content->orderToFront(list);
    stackingBeforeFront = before;
    stackingAfterFront = content->spList;
}

bool zunView::isThisObjectSelectable(const zunObjectPtr &obj, uiEditor *editor) {
    // While an editor is given, every object counts as selectable, dontSelect included.
    if (editor) return true;
    return obj && !obj->dontSelect;
}

// Closes any editor, selects obj alone and brings it to the front, then opens obj's editor. With
// caretAtStart, the editor is activated and its caret moved to a default textLocator. Otherwise
// the event is replayed as a press and a release inside the editor, placing the caret under the
// pointer. The editing tool is forced in either case.
void zunView::selectAndOpenEditor(uiEvent &event, const zunObjectPtr &obj, bool caretAtStart) {
    dropEditor(event);
    selectAddAlone(obj);
    selectionToFront(*selection);
    const auto ed = obj ? obj->hasEditor(event) : nullptr;
    if (ed) {
        if (caretAtStart) {
            if (auto canvas = event.canvas()) canvas->activateEditor(event, ed);
            ed->moveCaret(event, textLocator());
        } else if (ed->mouseDown(event)) {
            ed->mouseUp(event, event);
        }
        // Activated only if the replayed press did not already make it the canvas's editor.
        if (auto canvas = event.canvas(); canvas && canvas->theEditor() != ed)
            canvas->activateEditor(event, ed);
    }
    toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    mustRedraw(event, 1);
}

bool zunView::isSomethingSelected() { return !selection->spList.empty(); }

bool zunView::isSomethingThere() { return !content->spList.empty(); }

// ---- tools ------------------------------------------------------------------------------------

namespace {
// The tool is the program's, shared by every view and window: whether the current one is only lent
// while a modifier is held (the arrow while Ctrl is down, say) is the program's too, so that a view
// never takes a lent tool for its own.
bool lentToolIsCurrent = false;
} // namespace

// lastTool is the view's own tool, and the program-wide current one may be lent. Example: with
// editing as lastTool, holding Ctrl lends selecting and sets lentToolIsCurrent, while lastTool
// stays editing. On the first event after Ctrl is released, lastTool is kept because the current
// tool was lent. No modifier lends anything, so editing becomes current again.
uiSpritePtr zunView::tool(uiEvent &event) {
    const uiSpritePtr cur = zunViewTools::current();
    // A press keeps the tool under way, unless that tool was lent by a modifier no longer held (its
    // release went to another window): then the press gets the tool given back.
    if (event.mousedown && !(lentToolIsCurrent && !toolWhileModifiers(event, lastTool))) return cur;
    // A current tool that differs and was not lent was picked by the user, so the view takes it as
    // its own.
    if (!lastTool || (!lentToolIsCurrent && lastTool != cur)) lastTool = cur;
    uiSpritePtr t = toolSensible(event, lastTool);
    lentToolIsCurrent = false;
    if (uiSpritePtr s = toolWhileModifiers(event, t)) {
        lentToolIsCurrent = true;
        t = s;
    } else {
        // Only a tool chosen without modifiers is remembered; a lent one never replaces lastTool.
        lastTool = t;
    }
    if (t != cur) {
        zunViewTools::setCurrent(t);
        // The new tool gets a move at once, so it can take over the pointer before the next real
        // move.
        if (t) t->mouseMove(event);
    }
    return t;
}

uiSpritePtr zunView::toolWhileModifiers(uiEvent &event, const uiSpritePtr &tool) {
    using zunViewTools::named;
    const auto canvas = event.canvas();
    // Space lends panning, or zooming when Ctrl is held too, but not while an editor is open,
    // where space is typed.
    if (event.spacebarDown && !(canvas && canvas->theEditor()))
        return zunViewTools::tool(event.commandDown ? named::zooming : named::panning);
    if (event.commandDown) {
        const auto selecting = zunViewTools::tool(named::selecting);
        // Ctrl lends selecting, or editing when the tool it would replace is already selecting.
        // Null means nothing is lent.
        return tool && tool == selecting ? zunViewTools::tool(named::editing) : selecting;
    }
    return nullptr;
}

void zunView::toolForce(uiEvent &event, const uiSpritePtr &tool) {
    // A forced tool is the view's own and is never counted as lent.
    lastTool = tool;
    lentToolIsCurrent = false;
    zunViewTools::setCurrent(tool);
    if (tool) tool->mouseMove(event);
}

void zunView::toolJustChangedByUser(uiEvent &event, const uiSpritePtr &tool) {
    // Picking the selecting tool closes any open editor.
    if (tool && tool == zunViewTools::tool(zunViewTools::named::selecting)) dropEditor(event);
}

bool zunView::toolDoubleClicEdit(uiEvent &event) {
    const auto sp = event.sprite();
    if (auto obj = std::dynamic_pointer_cast<zunObject>(sp)) {
        selectAndOpenEditor(event, obj, false);
        return true;
    }
    // A double click on an open editor reopens it at the click through its object, when the
    // editor's resp is a zunObject.
    if (auto ed = std::dynamic_pointer_cast<uiEditor>(sp)) {
        if (auto obj = std::dynamic_pointer_cast<zunObject>(ed->resp.lock())) {
            selectAndOpenEditor(event, obj, false);
            return true;
        }
    }
    return false;
}

// ---- dragging ---------------------------------------------------------------------------------

void zunView::toolSelectDragBegin(uiEvent &event) {
    // uBound is the last index, so n + 1 slots are made. They are later cut down to the k objects
    // actually dragged.
    const int n = selection->uBound();
    originX.assign(size_t(std::max(0, n + 1)), 0.0);
    originY.assign(size_t(std::max(0, n + 1)), 0.0);
    dragObjects->removeAll();
    dropRecipients->removeAll();
    const auto self = std::dynamic_pointer_cast<zunView>(shared_from_this());
    cancelDrag = std::make_shared<undoDrag>(std::static_pointer_cast<undoABLE>(self));
    cancelDrag->snapView(event, self);
    cancelDrag->snapPrepare(n);
    // The press brought the selection to the front: the stacking to come back to is the one before.
    const bool fronted = !stackingAfterFront.empty() && stackingAfterFront == content->spList;
    auto indexBefore = [&](const zunObjectPtr &o) {
        if (!fronted) return content->has(o);
        const auto it = std::find(stackingBeforeFront.begin(), stackingBeforeFront.end(), o);
        return it == stackingBeforeFront.end() ? content->has(o) : int(it - stackingBeforeFront.begin());
    };
    // The record keeps every selected object, so that the stacking of those that stay (dontDrag)
    // comes back too; origins are kept by position among the dragged objects.
    int k = 0, recorded = 0;
    for (const auto &o : objectsOf(*selection)) {
        const double x = o->loc ? o->loc->x : 0, y = o->loc ? o->loc->y : 0;
        cancelDrag->snapThis(recorded++, indexBefore(o), o, x, y);
        if (o->dontDrag) continue;
        dragObjects->add(o);
        originX[size_t(k)] = x;
        originY[size_t(k)] = y;
        o->flyAround = true;
        ++k;
    }
    stackingBeforeFront.clear();
    stackingAfterFront.clear();
    originX.resize(size_t(k));
    originY.resize(size_t(k));
    // When nothing can move, no record is pushed and the lists stay empty, so the During and End
    // steps return at once.
    if (k == 0) {
        cancelDrag.reset();
        return;
    }
    cancelDrag->snapPrepare(recorded - 1);
    cancelDrag->undoDescription =
        undos::countLabel(QStringLiteral("undoObDrag"), k, QStringLiteral("undoObj?"));
    undos::doAdd(event, cancelDrag);
    toolSelectPick(event, true);
    for (const auto &o : objectsOf(*content))
        if (!o->flyAround && o->dropAcceptable(*dragObjects)) dropRecipients->add(o);
}

void zunView::toolSelectDragDuring(uiEvent &, const bPoint &, const bPoint &p2, double dx, double dy,
                                   const zunObjectPtr &objUnder) {
    const zunObjects dragged = objectsOf(*dragObjects);
    if (dragged.empty()) return;
    // dx and dy are measured from the press, so each object goes to its origin plus the total
    // offset. The loop stops at the shorter of the two lists.
    for (size_t i = 0; i < dragged.size() && i < originX.size(); ++i)
        dragged[i]->moveTo(originX[i] + dx, originY[i] + dy);
    const bRectPtr under = objUnder ? objUnder->getBounds() : nullptr;
    for (const auto &r : objectsOf(*dropRecipients))
        r->dropOver(objUnder ? (under && r->isTouchedBy(*under)) : r->isTouchedBy(p2));
    recalcBounds();
}

void zunView::toolSelectDragEnd(uiEvent &event) {
    const zunObjects dragged = objectsOf(*dragObjects);
    if (dragged.empty()) return;
    for (const auto &o : dragged)
        o->flyAround = false;
    // A recipient stays only if it was flown over, and its mark is reset for the next drag. The
    // loop walks a copy, so removing from the list is fine.
    for (const auto &r : objectsOf(*dropRecipients)) {
        if (r->flewedOver)
            r->flewedOver = false;
        else
            dropRecipients->remove(r);
    }
    if (!dropRecipients->spList.empty()) toolSelectDrop(event, true);
    recalcBounds();
}

// ---- keys and wheel ---------------------------------------------------------------------------

bool zunView::keyDown(uiEvent &event, const QString &key) {
    if (key.isEmpty()) return false;
    // Dispatch is on the first character's code. Codes 1, 4, 11 and 12 go to the scroll handler,
    // which moves only for 11 and 12.
    const int code = key.front().unicode();
    switch (code) {
    case 9:
        return keyDown09tab(event, key, code);
    case 10:
    case 13:
        return keyDown1013return(event, key, code);
    case 8:
    case 127:
        return keyDown08127delete(event, key, code);
    case 27:
        return keyDown27esc(event, key, code);
    case 1:
    case 4:
    case 11:
    case 12:
        return keyDown1_4_11_12scroll(event, key, code);
    case 32:
        return keyDown32space(event, key, code);
    default:
        break;
    }
    if (code >= '0' && code <= '9') return keyDown48to57numbers(event, key, code);
    // Developer aids, only while the trace log is open to receive them.
    if (trace::isOpen()) {
        if (code == '.') {
            if (const auto depot = store()) depot->dump();
            return true;
        }
        if (code == ':') {
            content->dump(QStringLiteral("  "));
            return true;
        }
        if (code == ';') {
            if (const auto first = selection->getObj(0)) first->dump(QString());
            return true;
        }
    }
    // Anything not handled here goes to the sprite given by spriteVisible(1).
    return keyDownUnmanaged(event, key, code);
}

bool zunView::keyDown09tab(uiEvent &event, const QString &, int) {
    const auto canvas = event.canvas();
    zunObjectPtr from;
    // With an editor open, the walk starts from its object. An editor without a zunObject resp
    // leaves the key unhandled.
    if (const auto ed = canvas ? canvas->theEditor() : nullptr) {
        const auto editor = std::dynamic_pointer_cast<uiEditor>(ed);
        from = editor ? std::dynamic_pointer_cast<zunObject>(editor->resp.lock()) : nullptr;
        if (!from) return false;
    }
    const auto next = getNextObject(event, from);
    // Back to the object being edited (the story's page without notes): its editor keeps the
    // keyboard and its caret, so that what the pupil types next goes where it was going.
    if (next && next == from) return true;
    dropEditor(event);
    selectClear(event);
    // At the end of the content, the editor and selection are already gone, and false leaves the
    // key to others.
    if (!next) return false;
    selectAndOpenEditor(event, next, true);
    mustRedraw(event, 1);
    return true;
}

bool zunView::keyDown1013return(uiEvent &event, const QString &, int) {
    // Return works on exactly one selected object: it opens that object's editor with the editing
    // tool, or, when that editor is open, closes it and forces the selecting tool.
    if (selection->spList.size() != 1) return false;
    const auto obj = selection->getObj(0);
    const auto ed = obj ? obj->hasEditor(event) : nullptr;
    const auto canvas = event.canvas();
    if (!ed || !canvas) return false;
    if (canvas->theEditor() == ed) {
        dropEditor(event);
        toolForce(event, zunViewTools::tool(zunViewTools::named::selecting));
    } else {
        canvas->activateEditor(event, ed);
        toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    }
    mustRedraw(event, 1);
    return true;
}

bool zunView::keyDown08127delete(uiEvent &event, const QString &, int) {
    if (!isSomethingSelected()) return false;
    // Delete goes through clipClear, so it is undoable like the Clear command.
    clipClear(event);
    return true;
}

bool zunView::keyDown27esc(uiEvent &event, const QString &, int) {
    const auto canvas = event.canvas();
    // With an editor open, Escape only closes it and keeps the selection; otherwise it clears the
    // selection. The selecting tool is forced either way.
    if (canvas && canvas->theEditor())
        dropEditor(event);
    else
        selectClear(event);
    toolForce(event, zunViewTools::tool(zunViewTools::named::selecting));
    mustRedraw(event, 1);
    return true;
}

bool zunView::keyDown48to57numbers(uiEvent &event, const QString &, int code) {
    // Axis 0 scrolls horizontally and 1 vertically, one line each way; other digits are not
    // handled.
    switch (code) {
    case '8':
        scrollDeltaLine(event, nullptr, -1, 0);
        break;
    case '7':
        scrollDeltaLine(event, nullptr, 1, 0);
        break;
    case '9':
        scrollDeltaLine(event, nullptr, -1, 1);
        break;
    case '3':
        scrollDeltaLine(event, nullptr, 1, 1);
        break;
    default:
        return false;
    }
    mustRedraw(event, 1);
    return true;
}

// Codes 1 and 4 scroll nothing but are still consumed, and the view is redrawn.
bool zunView::keyDown1_4_11_12scroll(uiEvent &event, const QString &, int code) {
    if (code == 11) scrollDeltaPage(event, nullptr, -1, 1);
    if (code == 12) scrollDeltaPage(event, nullptr, 1, 1);
    mustRedraw(event, 1);
    return true;
}

// Consumed so that it goes no further; holding space acts through event.spacebarDown in
// toolWhileModifiers.
bool zunView::keyDown32space(uiEvent &, const QString &, int) { return true; }

bool zunView::keyDownUnmanaged(uiEvent &event, const QString &key, int) {
    const auto main = spriteVisible(1);
    return main && main->keyDown(event, key);
}

bool zunView::mouseWheel(uiEvent &event, int dx, int dy) {
    if (event.commandDown) {
        // Ctrl and the wheel: a step of zoom a notch, away from the pupil nearer, around the pointer.
        if (dy != 0 && ctx) zoomAround(event, zoomDirectGet(false) - dy, event.mousex, event.mousey);
        mustRedraw(event, 1);
        return true;
    }
    if (event.wheelPixelsX != 0 || event.wheelPixelsY != 0) {
        // A touchpad: its own pixels, as fine as it gives them.
        scrollByPixels(event, 0, event.wheelPixelsX);
        scrollByPixels(event, 1, event.wheelPixelsY);
    } else if (ctx) {
        // A wheel: the desktop's lines a notch (three unless the pupil's settings say otherwise).
        const QStyleHints *hints = QGuiApplication::styleHints();
        const double lines = hints ? std::max(1, hints->wheelScrollLines()) : 3;
        // scrollByPixels divides by z, so a wheel notch moves the world by lines × lineStep at any
        // zoom.
        scrollByPixels(event, 0, dx * lines * lineStep * ctx->z);
        scrollByPixels(event, 1, dy * lines * lineStep * ctx->z);
    }
    mustRedraw(event, 1);
    return true;
}

// ---- scrolling and zoom -----------------------------------------------------------------------

int zunView::canvasWidth(uiEvent *event) const {
    const auto canvas = event ? event->canvas() : nullptr;
    // Without a canvas, the view's own width stands in.
    return canvas ? canvas->width() : width;
}

int zunView::topInset(uiEvent &) const { return globWksp::topPanelHeight; }

int zunView::canvasHeight(uiEvent *event) const {
    const auto canvas = event ? event->canvas() : nullptr;
    return canvas ? canvas->height() : height;
}

// World units throughout. The content range is widened by 50 on each side. The visible start is
// -(sy - top) / z, e.g. sy 100, top 40 and z 2 give -30. The visible height leaves out both
// panels.
void zunView::getScrollData(scrollMetrics &metrics, int axis) {
    if (!ctx) return;
    const bRect b = getBounds();
    const double z = ctx->z;
    const int top = globWksp::topPanelHeight, bottom = globWksp::botPanelHeight;
    if (axis == 1)
        metrics.worldChanged(b.y() - 50, b.h() + 100, -(ctx->sy - top) / z, (height - top - bottom) / z);
    else
        metrics.worldChanged(b.x() - 50, b.w() + 100, -ctx->sx / z, width / z);
}

void zunView::scrollDirectThumb(uiEvent &event, double position, int axis) {
    if (!ctx) return;
    int sx = ctx->sx, sy = ctx->sy;
    if (axis == 1)
        sy = int(std::lround(-position * ctx->z + globWksp::topPanelHeight));
    else
        sx = int(std::lround(-position * ctx->z));
    scrollTo(event, sx, sy, false);
}

void zunView::scrollDeltaLine(uiEvent &event, scrollMetrics *, double delta, int axis) {
    // Delta counts lines of lineStep world units, turned into pixels at the current zoom.
    if (ctx) scrollByPixels(event, axis, delta * lineStep * ctx->z);
}

void zunView::scrollDeltaPage(uiEvent &event, scrollMetrics *, double delta, int axis) {
    scrollByPixels(event, axis, delta * pagePixels(event, axis));
}

int zunView::pagePixels(uiEvent &event, int axis) const {
    const int visible = axis == 1 ? canvasHeight(&event) - topInset(event) - globWksp::botPanelHeight
                                  : canvasWidth(&event) - 16; // the vertical scroll bar
    // A page is the visible extent less an eighth, at least 1. Example: 800 visible pixels scroll
    // by 700, so 100 stay on screen.
    return std::max(1, visible - visible / 8);
}

void zunView::scrollByPixels(uiEvent &event, int axis, double pixels) {
    if (!ctx || ctx->z <= 0 || pixels == 0) return;
    scrollMetrics m;
    getScrollData(m, axis);
    // The scroll bar's range: the content and wherever the view stands now.
    const double first = std::min(m.wStart, m.vStart);
    // The view may stay anywhere between the start of the content and its own start, and its end
    // may not pass the later of the two ends. Example: content 0..1000, view at 200 wide 300, z 2,
    // 2000 pixels: target 1200, clamped to 700.
    const double last = std::max(first, std::max(m.wStart + m.wDim, m.vStart + m.vDim) - m.vDim);
    const double to = std::clamp(m.vStart + pixels / ctx->z, first, last);
    // Positive pixels move the view's start later in the world. Nothing is done when the clamp
    // leaves it where it is.
    if (to != m.vStart) scrollDirectThumb(event, to, axis);
}

void zunView::zoomAround(uiEvent &event, int index, double x, double y) {
    if (!ctx || ctx->z <= 0) return;
    const double z = ctx->z;
    zoomDirectSet(&event, index);
    const double zoomed = ctx->z;
    // The world point under (x, y) stays there: new s = x - (x - s) × z' / z. Example: x 400, sx
    // 0, z from 1 to 2 gives sx -400. The point at world 400 is still at pixel 400.
    scrollTo(event, int(std::lround(x - (x - ctx->sx) * zoomed / z)), int(std::lround(y - (y - ctx->sy) * zoomed / z)),
             false);
}

bool zunView::scrollForDragging(uiEvent &event) {
    if (!ctx) return false;
    const int g = globWksp::margeDragOut;
    const int top = globWksp::topPanelHeight, bottom = globWksp::botPanelHeight;
    const int w = canvasWidth(&event), h = canvasHeight(&event);
    // The inner rectangle is kept for draw, which outlines it while the button is held and the
    // pointer is outside.
    dragOutRect.becomes(g, top + g, w - 2 * g - 12, h - bottom - g - 12 - (top + g));
    const double x = event.mousex, y = event.mousey;
    double dx = 0, dy = 0;
    // The scroll is twice the distance beyond the margin, at most 40 pixels a call. Example:
    // pointer 5 pixels left of the margin scrolls sx by +10, bringing in what lies to the left.
    if (x < g)
        dx = std::min(20.0, g - x) * 2;
    else if (x > w - g - 12)
        dx = std::max(-20.0, (w - g - 12) - x) * 2;
    if (y < top + g)
        dy = std::min(20.0, (top + g) - y) * 2;
    else if (y > h - bottom - g - 12)
        dy = std::max(-20.0, (h - bottom - g - 12) - y) * 2;
    if (dx == 0 && dy == 0) return false;
    scrollTo(event, ctx->sx + int(dx), ctx->sy + int(dy), false);
    return true;
}

// Brings the editor's caret, or else the centre of rect, into the view's margins: 24 pixels
// inside, plus 12 on the right and bottom for the scroll bars. Returns true only when it scrolled.
bool zunView::scrollForEditor(uiEvent &event, const bRectPtr &rect, uiEditor *editor) {
    const int W = canvasWidth(&event), H = canvasHeight(&event);
    if (!ctx || W <= 0 || H <= 0) return false;
    if (!rect && !editor) return false;
    const int top = topInset(event), bottom = globWksp::botPanelHeight;
    bRect r;
    bool wide = true, tall = true;
    if (rect) {
        r = *rect;
        r.normalize();
        // Turned into pixels, so it can be checked against the canvas size; a rect larger than the
        // canvas is handled by its point alone.
        mathAndGraphics::world2pixRect(r, ctx.get());
        wide = r.w() > W;
        tall = r.h() > H;
    }
    const textLocator *caret = editor ? editor->caret() : nullptr;
    double px = 0, py = 0;
    if (caret) {
        // The caret's mid-height, in world units from the editor's top-left corner, is the point
        // to keep in view.
        bPoint p(editor->topX + caret->x, editor->topY + caret->y + caret->h / 2);
        mathAndGraphics::world2pix(p, ctx.get());
        px = p.x;
        py = p.y;
    } else if (rect) {
        px = r.centerX();
        py = r.centerY();
    } else {
        return false;
    }
    const bool centring = false; // no editor of ours asks to stay centred vertically
    const double vTop = top + 24, vBottom = (H - bottom) - 24 - 12, vMiddle = (top + H - bottom) / 2.0;
    const double hLeft = 24, hRight = W - 24 - 12, hMiddle = W / 2.0;
    double dx = 0, dy = 0;
    // A rect that fits is shifted just enough to bring its far edge, or else its near edge, inside
    // the margins. Otherwise the view recentres on the point, and only when the point lies
    // outside.
    if (wide || !rect) {
        if (!(px > hLeft && px < hRight)) dx = hMiddle - px;
    } else if (r.x() + r.w() > hRight) {
        dx = hRight - (r.x() + r.w());
    } else if (r.x() < hLeft) {
        dx = hLeft - r.x();
    }
    if (tall || !rect) {
        if (!(py > vTop && py < vBottom) || centring) dy = vMiddle - py;
    } else if (r.y() + r.h() > vBottom) {
        dy = vBottom - (r.y() + r.h());
    } else if (r.y() < vTop) {
        dy = vTop - r.y();
    }
    const int sdx = int(std::lround(dx)), sdy = int(std::lround(dy));
    if (sdx == 0 && sdy == 0) return false;
    scrollTo(event, ctx->sx + sdx, ctx->sy + sdy, false);
    mustRedraw(event, 1);
    return true;
}

void zunView::adjustCentered(uiEvent *event) {
    if (!ctx) return;
    // The last size is the stored context's when ctx is that context, so it is saved with the
    // document. Otherwise the view keeps it.
    bPoint &last = storedCtx && storedCtx == ctx ? storedCtx->wh : lastCanvasSize;
    const int w = canvasWidth(event), h = canvasHeight(event);
    // On first use there is no last size, so the present one is taken and nothing shifts.
    if (last.x == 0 && last.y == 0) last.becomes(w, h);
    uiEvent none(nullptr);
    uiEvent &e = event ? *event : none;
    if (event) {
        // Shifts by half the size change so the centre stays put. Example: width 800 to 1000 moves
        // sx by +100.
        const int dx = int((w - last.x) / 2), dy = int((h - last.y) / 2);
        last.becomes(w, h);
        if (dx != 0 || dy != 0) scrollTo(e, ctx->sx + dx, ctx->sy + dy, false);
        return;
    }
    // Without an event, scrolls so world point (0, 0) sits at the centre of the last known size.
    const int cx = int(last.x / 2), cy = int(last.y / 2);
    if (cx != 0 || cy != 0) scrollTo(e, cx, cy, false);
}

void zunView::scrollCentered(uiEvent &event) {
    adjustCentered(nullptr);
    mustRedraw(event, 1);
}

void zunView::adjustResized(uiEvent &event) {
    if (autoCentered) adjustCentered(&event);
    if (const auto doc = documentOf(event)) doc->adjustViewScrollers(event);
}

void zunView::zoomDirectSet(uiEvent *event, int index) {
    // Only five zoom steps exist; the index is clamped to them. The scroll is not changed here,
    // which zoomAround does on its own.
    curZoom = std::clamp(index, 0, 4);
    if (ctx) ctx->z = zoomScale[size_t(curZoom)];
    if (event) mustRedraw(*event, 1);
}

int zunView::zoomDirectGet(bool) {
    const double z = ctx ? ctx->z : 1.0;
    int index = 0;
    // Takes the last index from 1 to 4 whose scale does not exceed z, with a small tolerance for
    // rounding; 0 when none does. The argument is unused.
    for (int i = 1; i <= 4; ++i)
        if (zoomScale[size_t(i)] <= z + 1e-9) index = i;
    curZoom = index;
    return index;
}

// Reads the stored content array, not the in-memory list. Each non-zero ID that carries a class
// code is paired with that code's k4 text; IDs without one are skipped.
std::vector<std::pair<ddIDPtr, QString>> zunView::storedObjects() const {
    std::vector<std::pair<ddIDPtr, QString>> found;
    const auto depot = store();
    if (!depot || !contentID) return found;
    for (const qint32 no : contentID->a) {
        const ddIDPtr id = depot->toID(no);
        if (!id || id->no() == 0) continue;
        const auto code = ddStuff(id).at(zunObject::classProperty).as<pClassID>();
        if (code) found.emplace_back(id, code->k4());
    }
    return found;
}

bRect zunView::getBounds() {
    // Widened by 40 on the left, right and top, with the bottom unchanged. Example: bounds (0, 0,
    // 100, 100) become (-40, -40, 180, 140).
    betterBounds.becomes(bounds.x() - 40, bounds.y() - 40, bounds.w() + 80, bounds.h() + 40);
    return betterBounds;
}

// ---- entering and leaving ---------------------------------------------------------------------

void zunView::viewEntering(uiEvent &event) {
    // A view entered for the first time starts with the editing tool.
    if (!lastTool) lastTool = zunViewTools::tool(zunViewTools::named::editing);
    toolForce(event, lastTool);
    // Reopens an editor closed by viewLeaving, if it still exists.
    gotFocusLostEditor(event);
    zoomDirectGet(true);
}

void zunView::viewLeaving(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto ed = canvas ? canvas->theEditor() : nullptr;
    // Kept weakly: an editor destroyed while the view was away is not reopened.
    patchLostFocusEditor = ed;
    if (ed) dropEditor(event);
}

void zunView::gotFocusLostEditor(uiEvent &event) {
    const auto ed = patchLostFocusEditor.lock();
    // Cleared before reopening, so an editor is restored once per leave.
    patchLostFocusEditor.reset();
    if (!ed) return;
    if (const auto canvas = event.canvas()) canvas->activateEditor(event, ed);
}

// ---- styles -----------------------------------------------------------------------------------

void zunView::styleApply(uiEvent &event, someParams &params) {
    const auto canvas = event.canvas();
    // Styles go to the open editor when it takes them; otherwise the view is only redrawn and no
    // object is restyled.
    if (const auto ed = canvas ? std::dynamic_pointer_cast<styleABLE>(canvas->theEditor()) : nullptr)
        ed->styleApply(event, params);
    else
        mustRedraw(event, 1);
}

someParams zunView::styleExtract(uiEvent &event, someParams &params) {
    const auto canvas = event.canvas();
    if (const auto ed = canvas ? std::dynamic_pointer_cast<styleABLE>(canvas->theEditor()) : nullptr)
        return ed->styleExtract(event, params);
    // Without a styleABLE editor, params come back unchanged.
    return params;
}

// ---- cloning and the edit commands ------------------------------------------------------------

void zunView::contentClonePrepare() { contentCloning.clear(); }

// Pairs live from contentClonePrepare until contentCloneUpdate clears them; contentCloneReplace
// finds a clone only in that span.
void zunView::contentCloneRegister(const zunObjectPtr &orig, const zunObjectPtr &clone) {
    contentCloning.emplace_back(orig, clone);
}

void zunView::contentCloneUpdate() {
    trace::put(
        QStringLiteral("contentCloneUpdate() .. here's goes the code to re-link clones with clone siblings"));
    contentCloning.clear();
}

zunObjectPtr zunView::contentCloneReplace(const zunObjectPtr &obj) {
    // Returns obj itself when it was not cloned in the current span.
    for (const auto &[orig, clone] : contentCloning)
        if (orig == obj) return clone;
    return obj;
}

void zunView::clipCopy(uiEvent &) {
    if (!isSomethingSelected()) return;
    contentClonePrepare();
    bClipboard &clip = bClipboard::theClipboard();
    // The clipboard is tagged with the view's ID, codeOfView and context; clipPaste compares the
    // code to decide how to paste.
    clip.open(pID(), codeOfView, ctx.get());
    const bRect around = zun::getMinBoundsOf(*selection);
    const double cx = around.centerX(), cy = around.centerY();
    for (const auto &o : objectsOf(*selection)) {
        const auto copy = o->clone();
        if (!copy) continue;
        contentCloneRegister(o, copy);
        clip.cObj.emplace_back(copy);
        // Offsets are from the centre of the selection's bounds, cut to whole units. Example:
        // centre x 150 and object x 100 give -50.
        clip.cX.push_back(qint32(o->loc ? o->loc->x - cx : 0));
        clip.cY.push_back(qint32(o->loc ? o->loc->y - cy : 0));
    }
    contentCloneUpdate();
    clip.close();
}

void zunView::clipCut(uiEvent &event) {
    if (!isSomethingSelected()) return;
    contentClonePrepare();
    auto rec = newInsertRecord(event, false);
    bClipboard &clip = bClipboard::theClipboard();
    clip.open(pID(), codeOfView, ctx.get());
    const bRect around = zun::getMinBoundsOf(*selection);
    const double cx = around.centerX(), cy = around.centerY();
    const zunObjects objs = objectsOf(*selection);
    for (const auto &o : objs) {
        // Each index is recorded before any removal, so undoing puts the objects back where they
        // stood.
        rec->record(o, content->has(o));
        const auto copy = o->clone();
        if (!copy) continue;
        contentCloneRegister(o, copy);
        clip.cObj.emplace_back(copy);
        clip.cX.push_back(qint32(o->loc ? o->loc->x - cx : 0));
        clip.cY.push_back(qint32(o->loc ? o->loc->y - cy : 0));
    }
    contentCloneUpdate();
    // Removal covers every selected object, including any whose clone failed and so is not on the
    // clipboard.
    for (const auto &o : objs)
        contentObjectRemove(o);
    selectClear(event);
    rec->undoDescription =
        undos::countLabel(QStringLiteral("undoObCut"), int(objs.size()), QStringLiteral("undoObj?"));
    undos::doAdd(event, rec);
    contentRemoveDependances(event, objs);
    contentPostProcessing(objs, false);
    recalcBounds();
    mustRedraw(event, 1);
    clip.close();
}

void zunView::clipPaste(uiEvent &event) {
    bClipboard &clip = bClipboard::theClipboard();
    if (clip.cViewCode != codeOfView) {
        // A clipboard from another kind of view goes to clipPasteSpecial; the error beep sounds
        // when that declines.
        if (!clipPasteSpecial(event)) ui::beepError();
        return;
    }
    if (!clip.hasObjects() || !ctx) return;
    dropEditor(event);
    auto rec = newInsertRecord(event, true);
    // The paste centre in world units: halfway across, a third down. Example: width 800, sx 100, z
    // 2 gives x = 150.
    const double px = (canvasWidth(&event) / 2.0 - ctx->sx) / ctx->z;
    const double py = (canvasHeight(&event) / 3.0 - ctx->sy) / ctx->z;
    selectClear(event);
    contentClonePrepare();
    zunObjects clones;
    for (size_t i = 0; i < clip.cObj.size(); ++i) {
        const auto source = objectOfClipboard(clip.cObj[i]);
        const auto copy = source ? source->clone() : nullptr; // the clipboard stays for the next paste
        if (!copy) continue;
        contentCloneRegister(source, copy);
        // A missing offset counts as 0, so that object lands on the paste centre.
        const double ox = i < clip.cX.size() ? clip.cX[i] : 0, oy = i < clip.cY.size() ? clip.cY[i] : 0;
        const int at = contentObjectInsertThere(copy, px + ox, py + oy, -1);
        selectAdd(copy);
        rec->record(copy, at);
        clones.push_back(copy);
    }
    contentCloneUpdate();
    // When nothing could be cloned, no record is pushed and the selection stays cleared.
    if (clones.empty()) return;
    rec->undoDescription =
        undos::countLabel(QStringLiteral("undoObPas"), int(clones.size()), QStringLiteral("undoObj?"));
    undos::doAdd(event, rec);
    contentPostProcessing(clones, true);
    recalcBounds();
    mustRedraw(event, 1);
}

void zunView::clipDuplicate(uiEvent &event) {
    if (!isSomethingSelected() || !ctx) return;
    contentClonePrepare();
    dropEditor(event);
    auto rec = newInsertRecord(event, true);
    struct placed {
        zunObjectPtr copy;
        double x, y;
    };
    // Clones are made while the selection still names the originals, and placed only after it is
    // cleared.
    std::vector<placed> copies; // a clipboard of the view's own, the shared one is left alone
    for (const auto &o : objectsOf(*selection)) {
        const auto copy = o->clone();
        if (!copy) continue;
        contentCloneRegister(o, copy);
        copies.push_back({copy, o->loc ? o->loc->x : 0, o->loc ? o->loc->y : 0});
    }
    contentCloneUpdate();
    selectClear(event);
    // Example: at zoom 2 the copies land 16 world units down and right, 32 screen pixels at any
    // zoom.
    const double offset = 32 / ctx->z; // 32 pixels on the screen
    zunObjects clones;
    for (const auto &p : copies) {
        const int at = contentObjectInsertThere(p.copy, p.x + offset, p.y + offset, -1);
        selectAdd(p.copy);
        rec->record(p.copy, at);
        clones.push_back(p.copy);
    }
    rec->undoDescription =
        undos::countLabel(QStringLiteral("undoObDup"), int(clones.size()), QStringLiteral("undoObj?"));
    undos::doAdd(event, rec);
    // Unlike paste, the added clones also get undoAddPostProcessing.
    undoAddPostProcessing(event, clones, true);
    contentPostProcessing(clones, true);
    recalcBounds();
    mustRedraw(event, 1);
}

void zunView::clipClear(uiEvent &event) {
    if (!isSomethingSelected()) return;
    dropEditor(event);
    auto rec = newInsertRecord(event, false);
    const zunObjects objs = objectsOf(*selection);
    // All indexes are taken before any removal, as in actionRemoveMany.
    for (const auto &o : objs)
        rec->record(o, content->has(o));
    for (const auto &o : objs)
        contentObjectRemove(o);
    selectClear(event);
    rec->undoDescription =
        undos::countLabel(QStringLiteral("undoObCle"), int(objs.size()), QStringLiteral("undoObj?"));
    undos::doAdd(event, rec);
    contentRemoveDependances(event, objs);
    contentPostProcessing(objs, false);
    recalcBounds();
    mustRedraw(event, 1);
}

// ---- drawing ----------------------------------------------------------------------------------

void zunView::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // Printing gets the layer alone: no background and no drag outline.
    if (g.forPrinting) {
        uiLayer::draw(event, g, finder);
        return;
    }
    drawBackground(event, g, finder);
    uiLayer::draw(event, g, finder);
    // An undefined rectangle means no drag has set it since it was last cleared.
    if (dragOutRect.unDef) return;
    const auto canvas = event.canvas();
    const bool pressed = canvas ? canvas->platform.mouseDown : event.mousedown;
    if (!pressed) {
        // Once the button is up, the outline is cleared, so it is not drawn again until
        // scrollForDragging sets it.
        dragOutRect = bRect();
        return;
    }
    bRect r(dragOutRect);
    if (r.contains(event.mousex, event.mousey) || !g.g) return;
    // The mask keeps the low 24 bits of the colour, the RGB part without alpha.
    g.g->setForeColor(mathAndGraphics::HSB(51, 12, 100).rgb() & 0xFFFFFF);
    g.g->setPenSize(1, 1);
    g.g->drawRect(int(r.x()), int(r.y()), int(r.w()), int(r.h()));
}

void zunView::drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) {
    uiLayer::drawVisible(event, g, finder);
}

void zunView::drawBackground(uiEvent &, bGraphics &g, bGraphics *) {
    if (!g.g) return;
    g.g->setForeColor(backgroundColor.rgb() & 0xFFFFFF);
    // The whole graphics area is filled, not just the view's bounds.
    g.g->fillRect(0, 0, g.g->width(), g.g->height());
}

// ---- helpers ----------------------------------------------------------------------------------

void zunView::dropEditor(uiEvent &event) {
    // Activating a null editor is how the canvas closes the current one.
    if (const auto canvas = event.canvas(); canvas && canvas->theEditor())
        canvas->activateEditor(event, nullptr);
}

void zunView::redraw(uiEvent &event) { mustRedraw(event, 1); }

namespace zun {
void fillIDlist(ddArray &array, const uiList &list, bool all) {
    // Emptied first. With all false, objects without a numbered ID are left out; with all true,
    // every object's ID is appended, even a null one.
    array.empty();
    for (const auto &o : objectsOf(list)) {
        const ddIDPtr id = o->pID();
        if (all || (id && id->no() != 0)) array.append(id);
    }
}

bRect getMinBoundsOf(const uiList &list) {
    bRect r;
    for (const auto &o : objectsOf(list))
        if (const bRectPtr b = o->getBounds()) r.addRect(b.get());
    r.normalize();
    return r;
}

void doViewActivate(uiEvent &event, const zunPlace &rec) {
    // The document comes from the event's canvas; without one the place is not restored.
    const auto doc = zunView::documentOnCanvas(event.canvas().get());
    if (doc) doc->viewActivate(event, rec.viewInfo.get(), rec.ctx.get(), rec.sel.get(), rec.editCtx.get());
}
} // namespace zun
