// toolSupport.h — what every tool does around a press: find the view it works in, set the cursor,
// drop the focused editor, ask for a redraw.
#pragma once
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunView.h"

#include <QCursor>
#include <memory>
#include <optional>

namespace toolSupport {

// The canvas's document layer when it is a view; none otherwise.
inline zunViewPtr documentView(const uiEvent &event) {
    const auto canvas = event.canvas();
    return canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr;
}

// The same, only when the view has a zoom and scroll context.
inline zunViewPtr documentViewWithContext(const uiEvent &event) {
    zunViewPtr view = documentView(event);
    return view && view->ctx ? view : nullptr;
}

// None: the canvas's default arrow.
inline void setCursor(const uiEvent &event, const std::optional<QCursor> &cursor) {
    if (const auto canvas = event.canvas()) canvas->cursor(cursor);
}

inline void dropFocusedEditor(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->activateEditor(event, nullptr);
}

// The view (its private picture cache too, when it keeps one) is drawn again.
inline void redraw(uiEvent &event, const zunViewPtr &view) {
    if (view)
        view->mustRedraw(event, 1);
    else if (const auto canvas = event.canvas())
        canvas->pleaseRedraw(1);
}

} // namespace toolSupport
