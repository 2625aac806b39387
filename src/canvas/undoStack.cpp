// undoStack.cpp — a document's undo history.
#include "canvas/undoStack.h"

#include "base/trace.h"
#include "canvas/undoMerged.h"

#include <algorithm>

// A size below 1 becomes 1.
undoStack::undoStack(int size) : maxSize(std::max(1, size)) {}

// The counter only grows, so a state number is never reused, and a new change can never match the
// saved state by chance.
quint64 undoStack::nextState() { return ++stateCounter; }

void undoStack::deactivateNow() {
    if (now) now->undoActive = false;
}

void undoStack::add(const undoContextPtr &ctx) {
    if (!ctx) return;
    // A new record discards the redo path.
    redoList.clear();
    // The record keeps the state it leaves from, and the state after it gets a fresh number.
    ctx->stateBefore = currentState;
    currentState = nextState();
    undoList.push_back(ctx);
    // The oldest record is dropped beyond maxSize+1; with maxSize 2, adding a fourth record drops
    // the first.
    if (maxSize < int(undoList.size()) - 1) undoList.erase(undoList.begin());
    deactivateNow();
    now = ctx;
    ctx->undoActive = true;
}

void undoStack::undo(uiEvent &event) { revertLast(event, undoList, redoList); }

void undoStack::redo(uiEvent &event) { revertLast(event, redoList, undoList); }

void undoStack::revertLast(uiEvent &event, std::vector<undoContextPtr> &from,
                           std::vector<undoContextPtr> &to) {
    deactivateNow();
    if (from.empty()) return;
    undoContextPtr r = from.back();
    // The record is popped even when its responder is gone, so it is lost from both lists.
    from.pop_back();
    auto resp = r->responder();
    if (resp && r->place) r->place->returnTo(event); // first the place, then the change in it
    undoContextPtr back = resp ? resp->undo(event, r) : nullptr;
    if (back && !back->place) back->place = r->place;
    if (back) {
        // After add (0→1), undo gives back->stateBefore=1 and currentState=0, and redo then gives
        // currentState=1 again, which can match the save point.
        back->stateBefore = currentState;
        currentState = r->stateBefore;
        to.push_back(back);
    } else {
        // Nothing reverts this step: the content is in a state no record leads back to.
        if (!resp) trace::put("undoStack: the responder of \"" + r->undoDescription + "\" is gone");
        // A fresh number means atSavePoint stays false until the next markSaved.
        currentState = nextState();
    }
    now.reset();
}

// The state numbers are not reset, so atSavePoint answers as before.
void undoStack::clearAll() {
    deactivateNow();
    undoList.clear();
    redoList.clear();
    now.reset();
}

QString undoStack::undoGetText() const {
    return undoList.empty() ? QString() : undoList.back()->undoDescription;
}

QString undoStack::redoGetText() const {
    return redoList.empty() ? QString() : redoList.back()->undoDescription;
}

void undoStack::merge() {
    // With fewer than two records, merge does nothing.
    if (undoList.size() < 2) return;
    undoContextPtr d = undoList.back();
    undoList.pop_back();
    undoContextPtr c = undoList.back();
    undoList.pop_back();
    auto m = std::make_shared<undoMerged>();
    m->undoDescription = c->undoDescription + ", " + d->undoDescription;
    m->u1 = c;
    m->u2 = d;
    now.reset();
    c->undoActive = false;
    d->undoActive = false;
    // The pair leads from the state before c to the state after d: keep that state as it is.
    const quint64 after = currentState;
    redoList.clear();
    // Undoing the merged pair leads back to the state before c.
    m->stateBefore = c->stateBefore;
    undoList.push_back(m);
    if (maxSize < int(undoList.size()) - 1) undoList.erase(undoList.begin());
    currentState = after;
    now = m;
    m->undoActive = true;
}

void undoStack::dump() const {
    trace::put("------dump of UNDO STACK-----------");
    for (const auto &r : redoList)
        trace::put("   redo: " + r->undoDescription);
    // Records are printed newest first, and the next one to undo is marked.
    for (int i = int(undoList.size()) - 1; i >= 0; --i)
        trace::put((i == int(undoList.size()) - 1 ? ">>>UNDO: " : "   undo: ") +
                   undoList[i]->undoDescription);
    trace::put("-----------------------------------");
    trace::put("");
}
