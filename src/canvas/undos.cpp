// undos.cpp — the front door of the undo history.
#include "canvas/undos.h"

#include "base/globWksp.h"
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"

namespace undos {
namespace {
// Without a canvas, or once the host is gone, this is null, and every do* function then does
// nothing.
std::shared_ptr<undoHistoryHost> hostOf(uiEvent &event) {
    auto canvas = event.canvas();
    return canvas ? canvas->undoHost.lock() : nullptr;
}

// The changed flag is simply "not at the save point"; it is recomputed after each add, undo and
// redo.
void keepChangedFlag(undoHistoryHost &host) { host.undoSetChanged(!host.undoHistory().atSavePoint()); }
} // namespace

undoStack *history(uiEvent &event) {
    auto host = hostOf(event);
    return host ? &host->undoHistory() : nullptr;
}

void doAdd(uiEvent &event, const undoContextPtr &ctx) {
    if (auto host = hostOf(event)) {
        // The place taker runs only when installed, and only for a non-null record without a
        // place.
        if (ctx && !ctx->place && placeTaker) placeTaker(event, *ctx);
        host->undoHistory().add(ctx);
        keepChangedFlag(*host);
    }
}

void doUndo(uiEvent &event) {
    if (auto host = hostOf(event)) {
        host->undoHistory().undo(event);
        keepChangedFlag(*host);
    }
}

void doRedo(uiEvent &event) {
    if (auto host = hostOf(event)) {
        host->undoHistory().redo(event);
        keepChangedFlag(*host);
    }
}

bool doIsUndoPossible(uiEvent &event) {
    auto host = hostOf(event);
    return host && host->undoHistory().undoPossible();
}

bool doIsRedoPossible(uiEvent &event) {
    auto host = hostOf(event);
    return host && host->undoHistory().redoPossible();
}

QString doUndoGetText(uiEvent &event) {
    auto host = hostOf(event);
    // The fallback text tells "no document window" apart from "nothing to undo", which gives a
    // null string.
    return host ? host->undoHistory().undoGetText() : QStringLiteral("<unknown?>");
}

QString doRedoGetText(uiEvent &event) {
    auto host = hostOf(event);
    return host ? host->undoHistory().redoGetText() : QStringLiteral("<unknown?>");
}

void doMerge(uiEvent &event) {
    // No keepChangedFlag is needed here, because merge leaves currentState unchanged.
    if (auto host = hostOf(event)) host->undoHistory().merge();
}

QString label(const QString &key) { return globWksp::MU(key); }
QString label(const QString &key, int language) { return globWksp::MU(key, language); }

// The parts are joined with no added spaces, so any spacing must come from the dictionary entries.
QString countLabel(const QString &firstKey, int count, const QString &secondKey) {
    return globWksp::MU(firstKey) + QString::number(count) + globWksp::MU(secondKey);
}

QString countLabel(const QString &firstKey, int count, const QString &secondKey, int language) {
    return globWksp::MU(firstKey, language) + QString::number(count) + globWksp::MU(secondKey, language);
}
} // namespace undos
