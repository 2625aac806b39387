// zunFind.cpp — the shared search, its walk over a view's texts, and the document's find operations.
#include "docframe/zunFind.h"

#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "docframe/zunList.h"
#include "docframe/zunObject.h"
#include "docframe/zunView.h"
#include "docframe/zunViewTools.h"
#include "docframe/zunWindowHost.h"
#include "geometry/mathAndGraphics.h"
#include "textedit/uiTextEditor.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <unordered_set>

// ---- locators and view states -------------------------------------------------------------------

void SearchLocator::clear() {
    // Text positions count from 1, so a cleared locator points at character 1; lap 0 and notPlaced
    // make the next search start a fresh pass.
    textLocator::becomes(textLocator());
    ch = 1;
    pgiNo = 0;
    thisEd.reset();
    thisObj.reset();
    returnPoint = 1;
    notPlaced = true;
    lap = 0;
    back = rrContext();
}

// Used only in trace lines; the editor is shown only as present or gone.
QString SearchLocator::toStr() const {
    const auto obj = thisObj.lock();
    return textLocator::toStr() + " OBJ=" + (obj ? obj->myName() : QStringLiteral("NIL")) +
           " ED=" + (thisEd.expired() ? QStringLiteral("NIL") : QStringLiteral("OK")) +
           " RETURN=" + QString::number(returnPoint);
}

// The selection is kept as weak pointers, so objects removed before the pass ends are left out by
// jumpNow instead of being kept alive.
void rrContext::snapAllViewState(uiEvent &event, zunView &view) {
    std::vector<std::weak_ptr<uiSprite>> selection;
    for (const auto &s : view.selection->spList)
        selection.push_back(s);
    const auto place = view.viewInfo();
    snapThese(view.ctx.get(), &selection, place.get());
    const auto canvas = event.canvas();
    // Only a text editor's place is kept; a focused editor of any other kind is snapped as having
    // no editor.
    snapThisTextLocations(canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr);
}

// A null context clears hasCtx so jumpNow passes none; a null selection snaps an empty one; a null
// place leaves viewInfo as it was.
void rrContext::snapThese(const bGContext *context, const std::vector<std::weak_ptr<uiSprite>> *selection,
                          const bVContext *place) {
    hasCtx = context != nullptr;
    if (context) ctx.becomes(*context);
    sel = selection ? *selection : std::vector<std::weak_ptr<uiSprite>>();
    if (place) viewInfo.becomes(*place);
}

void rrContext::snapThisTextLocations(const std::shared_ptr<uiTextEditor> &editor) {
    hasEditCtx = bool(editor);
    editCtx = bEContext(editor);
}

// Sprites that no longer exist are dropped from the selection; parts that were never snapped reach
// viewActivate as null pointers.
void rrContext::jumpNow(uiEvent &event, zunDocument &doc) const {
    zunList selection;
    for (const auto &s : sel)
        if (const auto sprite = s.lock()) selection.add(sprite);
    doc.viewActivate(event, &viewInfo, hasCtx ? &ctx : nullptr, &selection, hasEditCtx ? &editCtx : nullptr);
}

// ---- the module's search ------------------------------------------------------------------------

namespace zun {
namespace {
const zunDocument *searchedDoc = nullptr; // compared only, never used: theSearchDoc holds it
// Function-local statics exist from first use whatever order files start up in; while no hook is
// installed, raising and asking for the area do nothing.
std::function<void()> &windowRaiser() {
    static std::function<void()> raise;
    return raise;
}
void raiseFindWindow() {
    if (windowRaiser()) windowRaiser()();
}
std::function<QRect()> &windowArea() {
    static std::function<QRect()> area;
    return area;
}
// The selected characters whole on screen, clear of the bars and of the find window: the hit a
// pupil reads, not only the caret after it.
void showSelectionWhole(uiEvent &event, zunView &view, uiTextEditor &ed) {
    // First the selected range is scrolled into view in world coordinates; only then, if the find
    // window covers it on screen, is the scroll moved again so the hit clears the window.
    const int from = ed.selStart(), to = from + ed.selLength();
    view.scrollForEditor(event, std::make_shared<bRect>(rangeInWorld(ed, from, to)), nullptr);
    const QRect cover = windowArea() ? windowArea()() : QRect();
    const auto canvas = event.canvas();
    if (cover.isEmpty() || !canvas || !view.ctx) return;
    bRect hit = rangeInWorld(ed, from, to);
    // Converted into canvas pixels, the space the find window's area is given in, so the two
    // rectangles can be compared.
    mathAndGraphics::world2pixRect(hit, view.ctx.get());
    if (!QRectF(hit.x(), hit.y(), hit.w(), hit.h()).intersects(QRectF(cover))) return;
    // Under the find window: just below it when there is room above the bottom panel, else above it.
    const double top = view.topInset(event) + 8, bottom = canvas->height() - globWksp::botPanelHeight - 24;
    // Example: the window's bottom is 200 and the hit is at y 150, height 20, so dy is 58 and the
    // hit moves to 208; if 228 passes the bottom limit and the window's top is 100, dy becomes 100
    // - 8 - 170 = -78 instead.
    double dy = cover.bottom() + 8 - hit.y();
    if (hit.y() + hit.h() + dy > bottom) dy = cover.top() - 8 - (hit.y() + hit.h());
    if (hit.y() + dy < top) return; // no room either way: the bars come first
    // The horizontal scroll is kept and dy is added to the vertical one, both rounded to whole
    // units.
    view.scrollTo(event, int(std::lround(view.ctx->sx)), int(std::lround(view.ctx->sy + dy)), false);
    view.mustRedraw(event, 1);
}
} // namespace

// Both ends are located through the text's char2Loc; left and right take the smaller and larger x
// because the end can lie on an earlier x of a later line, and the width is at least 1 so an empty
// range still has a rectangle to scroll to.
bRect rangeInWorld(uiTextEditor &ed, int from, int to) {
    textLocator a, b;
    ed.src->char2Loc(from, a);
    ed.src->char2Loc(to, b);
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    return bRect(ed.topX + left, ed.topY + a.y, std::max(1.0, right - left), b.y + b.h - a.y);
}

// One search for the whole program, made on first use.
findState &theSearch() {
    static findState state;
    return state;
}

void setFindWindowRaiser(std::function<void()> raise) { windowRaiser() = std::move(raise); }
void setFindWindowArea(std::function<QRect()> area) { windowArea() = std::move(area); }

// Only the locators and the flag are reset; both strings and the document are kept, and the next
// search fixes its start afresh from the caret.
void findTextReset() {
    auto &s = theSearch();
    s.theSearchHasReset = true;
    s.theSearchStartedAt.clear();
    s.theSearchIsThere.clear();
}

void findTextSetSearchString(const QString &text) {
    theSearch().theSearchString = text;
    findTextReset();
}

void findTextSetReplaceString(const QString &text) {
    theSearch().theReplaceString = text;
    findTextReset();
}

// Only the document being searched matters; another document closing leaves the search as it is.
void findTextDocumentGone(const zunDocument *doc) {
    if (!doc || doc != searchedDoc) return;
    searchedDoc = nullptr;
    theSearch().theSearchDoc.reset();
    findTextReset();
}

// Walks up from each locator's object through its containers, so removing a box that holds the
// searched text resets the search as well.
void findTextObjectGone(const zunObject *obj) {
    if (!obj) return;
    auto &s = theSearch();
    for (const SearchLocator *l : {&s.theSearchStartedAt, &s.theSearchIsThere}) {
        // The object itself, or one that holds it.
        for (auto o = l->thisObj.lock(); o; o = o->container()) {
            if (o.get() == obj) {
                findTextReset();
                return;
            }
        }
    }
}

// The canvas's drawing event stands for the whole search, as no user event is passed in.
findOutcome findTextSearch() {
    const auto window = frontDocWindow();
    const auto canvas = window ? window->canvas() : nullptr;
    const auto doc = zunView::documentOnCanvas(canvas.get());
    if (!doc || !canvas->eventDraw) return findOutcome::nothing;
    return findTextSearchIn(*doc, *canvas->eventDraw);
}

findOutcome findTextSearchIn(zunDocument &doc, uiEvent &event) {
    auto &s = theSearch();
    // The search moved to another document: its start is fixed again there; the pointer is only
    // compared, and the document itself is kept weakly in theSearchDoc.
    if (searchedDoc != &doc) {
        findTextReset();
        searchedDoc = &doc;
        s.theSearchDoc = doc.weak_from_this();
    }
    // With an empty search string there is no beep here; the walk itself beeps when it is given
    // one.
    if (s.theSearchString.isEmpty()) return findOutcome::nothing;
    // After any reset (a new string, a replacement, a finished pass or a removed object) the start
    // is fixed again from the caret as it is now.
    if (s.theSearchHasReset) {
        doc.findTextBegin(event, s.theSearchStartedAt, s.theSearchIsThere);
        trace::put("  *** FIND RESET : " + s.theSearchStartedAt.toStr());
        s.theSearchHasReset = false;
    }
    // The document answers false when it selected and showed a hit, true when the pass ended or
    // there was nothing to search.
    if (!doc.findTextSearch(event, s.theSearchString, s.theSearchStartedAt, s.theSearchIsThere))
        return findOutcome::hit;
    // Nothing to search has had its error beep; a pass that came round has the confirmation.
    const bool nothing = s.theSearchStartedAt.thisObj.expired();
    // begin left no start object exactly when nothing could be searched, and search has already
    // given the error beep then.
    if (!nothing) ui::beepOK();
    trace::put(QStringLiteral("  %%% FIND finish!"));
    if (const auto canvas = event.canvas()) canvas->pleaseRedraw(2);
    // The next search begins a new pass from where comeBack left the caret.
    findTextReset();
    return nothing ? findOutcome::nothing : findOutcome::finished;
}

bool findTextReplace() {
    const auto window = frontDocWindow();
    const auto canvas = window ? window->canvas() : nullptr;
    if (!canvas || !canvas->eventDraw) {
        ui::beepError();
        return false;
    }
    return findTextReplaceIn(*canvas->eventDraw);
}

// Only the selection of the canvas's focused text editor is replaced, and only when both strings
// are set.
bool findTextReplaceIn(uiEvent &event) {
    auto &s = theSearch();
    const auto canvas = event.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    if (s.theSearchString.isEmpty() || s.theReplaceString.isEmpty() || !editor || !editor->hasSelection()) {
        ui::beepError();
        if (canvas) canvas->pleaseRedraw(1);
        return false;
    }
    // Replacing changes the text the locators point into, so the next find fixes its start afresh.
    findTextReset();
    // Example: with the selection starting at 10 and the replacement "cat", 10 to 13 is selected
    // to scroll it whole into view, then the caret is put at 13 so a following find goes on past
    // the new word.
    const int from = editor->selStart();
    const bool replaced = editor->replaceSelection(event, s.theReplaceString);
    // The word put in stays in sight, whole.
    if (const auto view = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
        replaced && view) {
        editor->selectText(from, from + int(s.theReplaceString.size()));
        showSelectionWhole(event, *view, *editor);
        editor->selectText(from + int(s.theReplaceString.size()), from + int(s.theReplaceString.size()));
    }
    if (canvas) canvas->pleaseRedraw(2);
    return replaced;
}

// ---- the walk -----------------------------------------------------------------------------------

namespace findWalk {
namespace {
// No view has more objects than this: a walk that goes on longer is going round without end.
constexpr int walkLimit = 1000000;

// src is taken from the editor's text; a null editor leaves the locator with no text.
void place(SearchLocator &l, const std::shared_ptr<zunObject> &obj, const std::shared_ptr<uiTextEditor> &ed,
           int ch) {
    l.thisObj = obj;
    l.thisEd = ed;
    l.src = ed ? std::static_pointer_cast<textObj>(ed->src) : nullptr;
    l.ch = ch;
}

// The caret is made visible at once; with a selection the whole range is brought into view, else
// just the editor.
void showEditor(uiEvent &event, zunView &view, uiTextEditor &ed) {
    ed.blinkVisible = true;
    if (ed.hasSelection())
        showSelectionWhole(event, view, ed);
    else
        view.scrollForEditor(event, nullptr, &ed);
    raiseFindWindow();
    if (const auto canvas = event.canvas()) canvas->pleaseRedraw(2);
}

void showHit(uiEvent &event, zunView &view, const std::shared_ptr<zunObject> &obj,
             const std::shared_ptr<uiTextEditor> &ed, int at, int length) {
    // The object becomes the view's only selection and its editor takes the focus before the hit
    // is selected, so the selection lands in the focused editor.
    view.selectAddAlone(obj);
    const auto canvas = event.canvas();
    if (canvas && canvas->theEditor() != ed) canvas->activateEditor(event, ed);
    if (const auto editing = zunViewTools::tool(zunViewTools::named::editing)) view.toolForce(event, editing);
    ed->selectText(at, at + length);
    trace::put("FIND hit at " + QString::number(at) + " in " + obj->myName());
    showEditor(event, view, *ed);
}

// The pass is over: the caret goes back where it was, or the view is left without selection when
// the search started without an open editor.
void comeBack(uiEvent &event, zunDocument &doc, zunView &view, const SearchLocator &startedAt) {
    const auto canvas = event.canvas();
    // -999 is set by begin when no editor was open, and back was not snapped then, so the view is
    // cleared instead of restored.
    if (startedAt.returnPoint == -999) {
        view.selectClear(event);
        if (canvas) canvas->activateEditor(event, nullptr);
        if (canvas) canvas->pleaseRedraw(2);
        raiseFindWindow();
        return;
    }
    startedAt.back.jumpNow(event, doc);
    const auto ed = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    if (ed)
        showEditor(event, view, *ed);
    else
        raiseFindWindow();
}
} // namespace

// With a null obj the view's first object comes at once; the wrap happens once, so an empty view
// answers null.
std::shared_ptr<zunObject> nextObject(uiEvent &event, zunView &view, const std::shared_ptr<zunObject> &obj) {
    auto next = view.getNextObject(event, obj);
    if (!next && obj) next = view.getNextObject(event, nullptr); // past the last: the first again
    return next;
}

std::shared_ptr<uiTextEditor> textEditorOf(uiEvent &event, const std::shared_ptr<zunObject> &obj) {
    return obj ? std::dynamic_pointer_cast<uiTextEditor>(obj->hasEditor(event)) : nullptr;
}

void begin(uiEvent &event, zunView &view, SearchLocator &startedAt, SearchLocator &isThere) {
    startedAt.clear();
    isThere.clear();
    const auto canvas = event.canvas();
    const auto focused = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    // The object is the focused editor's responder; when that is a field's label editor, the
    // field's text editor is its value editor and not the focused one.
    auto obj = focused ? std::dynamic_pointer_cast<zunObject>(focused->resp.lock()) : nullptr;
    // An editor focused on this canvas but answering to an object outside this view is treated as
    // none.
    if (obj && !view.respConcerned(obj)) obj = nullptr; // an editor of another view
    auto ed = textEditorOf(event, obj);
    if (obj && ed) {
        // From the caret of the open editor (of its object's text, when the label is open).
        startedAt.back.snapAllViewState(event, view);
        // The caret is kept as the return point even when the label was open.
        startedAt.returnPoint = focused->chBegin.ch;
        // When the label was open the field's value is searched from its first character, not from
        // the label's caret.
        place(startedAt, obj, ed, ed == focused ? focused->chBegin.ch : 1);
        trace::put("Starting search - with an editor OPENED (search will end at) = " + startedAt.toStr());
    } else {
        // With no usable editor the walk looks for the view's first object that has a text editor.
        const auto first = view.getNextObject(event, nullptr);
        obj = first;
        ed = nullptr;
        for (int steps = 0; obj && steps < walkLimit; ++steps) {
            if ((ed = textEditorOf(event, obj))) break;
            obj = nextObject(event, view, obj);
            // nextObject wraps round, so coming back to the first object means no object has a
            // text editor.
            if (obj == first) obj = nullptr;
        }
        if (!obj || !ed) {
            trace::put(QStringLiteral("Starting search - no text to search in this view"));
            return;
        }
        startedAt.returnPoint = -999;
        place(startedAt, obj, ed, 1);
        trace::put("Starting search - with editor = NIL (search will end at) = " + startedAt.toStr());
    }
    // The search position starts where the start is, at the same character.
    place(isThere, obj, ed, startedAt.ch);
    startedAt.notPlaced = true;
}

// Each locator must still name a live object of this view whose text editor is the same one; an
// object whose editor was replaced invalidates both.
bool stillValid(uiEvent &event, zunView &view, const SearchLocator &startedAt, const SearchLocator &isThere) {
    for (const SearchLocator *l : {&startedAt, &isThere}) {
        const auto obj = l->thisObj.lock();
        const auto ed = l->thisEd.lock();
        if (!obj || !ed || !view.respConcerned(obj) || textEditorOf(event, obj) != ed) return false;
    }
    return true;
}

bool search(uiEvent &event, zunDocument &doc, zunView &view, const QString &text, SearchLocator &startedAt,
            SearchLocator &isThere) {
    // Only checked once a start exists; begin fixes a new one from the current caret.
    if (!startedAt.thisObj.expired() && !stillValid(event, view, startedAt, isThere)) {
        trace::put(QStringLiteral("FIND: the searched text has gone, the search starts again"));
        begin(event, view, startedAt, isThere);
    }
    const auto start = startedAt.thisObj.lock();
    // Nothing to search: the start is cleared so the module's search sees no object, and true ends
    // the step.
    if (!start || text.isEmpty()) {
        startedAt.clear();
        ui::beepError();
        return true;
    }
    auto obj = isThere.thisObj.lock();
    auto ed = isThere.thisEd.lock();
    // The current object is marked visited from the outset; a walk that meets any object twice
    // without reaching the start ends the pass.
    std::unordered_set<const zunObject *> visited{obj.get()};
    for (int steps = 0; steps < walkLimit; ++steps) {
        const QString plain = ed->text();
        // Text positions count from 1 and indexOf from 0: for "a cat" and "cat" from 1, indexOf
        // gives 2, so h is 3 and the next search starts at 6, where nothing is found.
        const int from = std::max(1, isThere.ch);
        const int found = from - 1 <= plain.size() ? int(plain.indexOf(text, from - 1, Qt::CaseInsensitive)) : -1;
        int h = found + 1;
        if (startedAt.notPlaced) {
            startedAt.notPlaced = false;
            trace::put("FIND first result at " + QString::number(h));
        }
        // Back in the start object, a hit at or past the start was found on the way out.
        if (isThere.lap == 2 && h >= startedAt.ch) h = 0;
        // In lap 0 a hit anywhere after the start counts; in lap 2 only hits before startedAt.ch
        // count, the others having already been shown.
        if (h > 0) {
            isThere.ch = h + int(text.size()); // the next search goes on right after this hit
            showHit(event, view, obj, ed, h, int(text.size()));
            return false;
        }
        // Lap 2 without a hit: the start object has been searched up to the start, so the pass is
        // complete.
        if (isThere.lap == 2) break;
        // On to the next object with a text editor, or back to the start.
        auto next = obj;
        std::shared_ptr<uiTextEditor> nextEd;
        // Skips objects without a text editor until one with an editor, the start again, or the
        // end of the walk.
        while (true) {
            next = nextObject(event, view, next);
            if (!next || next == start) break;
            if (!visited.insert(next.get()).second) { // a walk that never comes back to the start
                next = nullptr;
                break;
            }
            if ((nextEd = textEditorOf(event, next))) break;
        }
        if (!next) break;
        if (next == start) {
            nextEd = textEditorOf(event, start);
            // A start at character 1 means lap 0 already searched the start object whole.
            if (!nextEd || startedAt.ch <= 1) break; // nothing of the start object left before the start
            isThere.lap = 2;
        } else {
            isThere.lap = 1;
        }
        obj = next;
        ed = nextEd;
        // Every other object, and the start object on lap 2, is searched from its first character.
        place(isThere, obj, ed, 1);
    }
    // Every end of the pass, including a walk stopped by walkLimit, brings the view back to where
    // it started.
    comeBack(event, doc, view, startedAt);
    return true;
}
} // namespace findWalk

} // namespace zun

// ---- the document's find operations --------------------------------------------------------------

std::shared_ptr<zunView> zunDocument::searchedView(uiEvent &event) const {
    // The view on the event's canvas when it is one of this document's, else the one view.
    const auto canvas = event.canvas();
    // A view shown on the event's canvas is used only if this document finds it by its ID as this
    // same view.
    if (const auto shown = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr)
        if (viewByID(shown->pID()) == shown) return shown;
    return oneView_;
}

// Answers whether a start was found, that is whether the view has any text to search.
bool zunDocument::findTextBegin(uiEvent &event, SearchLocator &startedAt, SearchLocator &isThere) {
    const auto view = searchedView(event);
    if (!view) {
        startedAt.clear();
        isThere.clear();
        return false;
    }
    zun::findWalk::begin(event, *view, startedAt, isThere);
    return !startedAt.thisObj.expired();
}

// No view: the search stops as having nothing to search, with the error beep.
bool zunDocument::findTextSearch(uiEvent &event, const QString &text, SearchLocator &startedAt,
                                 SearchLocator &isThere) {
    const auto view = searchedView(event);
    if (!view) {
        startedAt.clear();
        ui::beepError();
        return true;
    }
    return zun::findWalk::search(event, *this, *view, text, startedAt, isThere);
}
