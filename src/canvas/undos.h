// undos.h — the front door of the undo history: from the canvas of an event to the history of the
// document whose window holds it, keeping the document's changed flag in step with the save point.
#pragma once
#include <QString>
#include <functional>

#include "canvas/undoContext.h"

class uiEvent;
class undoStack;

namespace undos {
// True while a merged pair is being undone: content-change reactions wait for the pair to finish.
inline bool undoDUOinProgress = false;

// The history of the event's document; none outside a document window.
undoStack *history(uiEvent &event);

// Adds ctx to the history; a record without a place gets the one the place taker sees.
void doAdd(uiEvent &event, const undoContextPtr &ctx);
// Installed by the document framework: gives a record the place of the event's document view.
inline std::function<void(uiEvent &, undoContext &)> placeTaker;
void doUndo(uiEvent &event);
void doRedo(uiEvent &event);
bool doIsUndoPossible(uiEvent &event);
bool doIsRedoPossible(uiEvent &event);
// The label of what would be undone (redone); a null string when nothing; "<unknown?>" outside a
// document window.
QString doUndoGetText(uiEvent &event);
QString doRedoGetText(uiEvent &event);
void doMerge(uiEvent &event);

// Labels from the dictionary: one key, or "first key" count "second key" ("Cut 3 Object(s)").
QString label(const QString &key);
QString label(const QString &key, int language);
QString countLabel(const QString &firstKey, int count, const QString &secondKey);
QString countLabel(const QString &firstKey, int count, const QString &secondKey, int language);
} // namespace undos
