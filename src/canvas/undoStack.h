// undoStack.h — a document's undo history: a bounded stack of undo records and a stack of redo
// records, with the save point that tells whether the document is back at its saved state.
#pragma once
#include <QString>
#include <vector>

#include "canvas/undoContext.h"

class undoStack {
public:
    // At least 1; compared with the last index, so the stack keeps maxSize + 1 records.
    explicit undoStack(int maxSize);

    int maxSize;
    std::vector<undoContextPtr> undoList; // oldest first
    std::vector<undoContextPtr> redoList; // the most recently undone last
    undoContextPtr now;                   // the record added last; none after undo, redo or clear

    void add(const undoContextPtr &ctx);
    void undo(uiEvent &event);
    void redo(uiEvent &event);
    bool undoPossible() const { return !undoList.empty(); }
    bool redoPossible() const { return !redoList.empty(); }
    // Forgets every record; the document's content (and so its saved state) is not touched.
    void clearAll();
    void dump() const;
    QString undoGetText() const; // empty when there is nothing to undo
    QString redoGetText() const;
    bool hasUndoText() const { return undoPossible(); }
    void merge();

    // Save point: the document was just written. It is unchanged exactly while undo and redo
    // bring it back to that state; once the records leading there are gone (the limit dropped
    // them, a new record replaced the redo path, a responder could not undo), never again.
    void markSaved() { savedState = currentState; }
    bool atSavePoint() const { return currentState == savedState; }

private:
    quint64 nextState();
    void deactivateNow();
    // Undo and redo alike: the last record of `from` is reverted by its responder, and the record
    // that reverts that goes onto `to`.
    void revertLast(uiEvent &event, std::vector<undoContextPtr> &from, std::vector<undoContextPtr> &to);

    quint64 stateCounter = 0;
    quint64 currentState = 0;
    quint64 savedState = 0;
};
