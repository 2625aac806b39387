// toolElasticker.cpp — placing elastickers with the mouse.
#include "workspace/manuscript/toolElasticker.h"

#include "base/theCursorUTILS.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGContext.h"
#include "workspace/manuscript/wkspEditView.h"

// The program keeps one tool: a function-local static made on the first call, so every caller gets
// the same object.
std::shared_ptr<toolElasticker> toolElasticker::instance() {
    static const auto tool = std::make_shared<toolElasticker>();
    return tool;
}

// The press is taken only when the canvas's document layer is a manuscript view; anywhere else it
// answers false and the press goes on to others.
bool toolElasticker::mouseDown(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto view = canvas ? std::dynamic_pointer_cast<wkspEditView>(canvas->theDocument) : nullptr;
    if (!view) return false;
    const auto sp = event.sprite();
    const auto &page = view->thePage;
    // A press on the page or its editor turns the mouse point into world coordinates (when the
    // view has a context), then into a character relative to the editor's top-left, anchors there,
    // and moves the focus and caret to that character.
    if (page && sp && (sp == page || sp == page->myEditor)) {
        bPoint p(event.mousex, event.mousey);
        if (view->ctx) mathAndGraphics::mouse2world(p, view->ctx.get());
        textLocator at;
        page->myEditor->src->loc2char(p.x - page->myEditor->topX, p.y - page->myEditor->topY, at);
        view->placeElastickerAt(event, at.ch);
        if (canvas->theEditor() != page->myEditor) canvas->activateEditor(event, page->myEditor);
        page->myEditor->setCaret(at.ch);
        page->myEditor->cancelClose();
    } else {
        view->setFloatSticker(nullptr); // a picked-up elasticker stays off the text until undone
    }
    // On both paths the editing tool comes back and the press is consumed.
    view->toolForce(event, zunViewTools::tool(zunViewTools::named::editing));
    view->mustRedraw(event, 1);
    return true;
}

void toolElasticker::mouseMove(uiEvent &event) {
    // The cursor is set again at each move; mouseEnter calls this too.
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursElasti);
}
