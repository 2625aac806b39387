// toolSelect.cpp — selecting, rectangle selection and dragging objects.
#include "docframe/toolSelect.h"

#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/uiEditor.h"
#include "docframe/toolSupport.h"
#include "docframe/zunList.h"
#include "docframe/zunObject.h"
#include "geometry/mathAndGraphics.h"

#include <cmath>

namespace {

// The document object a press on sp stands for: the object itself, or the object whose editor sp is.
zunObjectPtr objectOf(const uiSpritePtr &sp) {
    if (auto obj = std::dynamic_pointer_cast<zunObject>(sp)) return obj;
    // An editor whose resp is gone, or is not a document object, gives null, like any other
    // sprite.
    if (auto editor = std::dynamic_pointer_cast<uiEditor>(sp))
        return std::dynamic_pointer_cast<zunObject>(editor->resp.lock());
    return nullptr;
}

bPoint toWorld(const bPoint &p, const bGContext &ctx) {
    return bPoint(mathAndGraphics::pix2worldValue(p.x, ctx.sx, ctx.z),
                  mathAndGraphics::pix2worldValue(p.y, ctx.sy, ctx.z));
}

} // namespace

void toolSelect::mouseMove(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (view && view->spriteFlotting.get() == this) { // a rectangle left over
        view->spriteFlotting.reset();
        toolSupport::redraw(event, view);
    }
    const uiSpritePtr sp = under(event);
    // Objects, editors and empty places get the arrow; any other sprite is left to
    // uiTool::mouseMove.
    if (!sp || std::dynamic_pointer_cast<zunObject>(sp) || std::dynamic_pointer_cast<uiEditor>(sp))
        toolSupport::setCursor(event, theCursorUTILS::cursFleche);
    else
        uiTool::mouseMove(event); // buttons keep their own cursor
}

bool toolSelect::mouseDown(uiEvent &event) {
    const zunViewPtr view = toolSupport::documentView(event);
    if (!view) return false;
    curView = view;
    const uiSpritePtr sp = under(event);
    onNothing = !sp;
    addSelect = event.shiftDown;
    // The per-press state is reset here because one tool instance serves every view and every
    // press.
    xy = xy2 = bPoint(event.mousex, event.mousey);
    dragOnce = false;
    selRect = bRect();
    if (onNothing) {
        if (view->mouseDown(event)) { // the view itself wanted the press: the rest of it is the view's
            event.target = view;
            return true;
        }
        // Without shift the old selection goes at once; with shift, the rectangle adds to it.
        if (!addSelect) view->selectClear(event);
        // The tool stays the view's spriteFlotting while the rectangle lives; mouseUp or a later
        // mouseMove clears it.
        view->spriteFlotting = shared_from_this();
        toolSupport::dropFocusedEditor(event);
        toolSupport::redraw(event, view);
        return true;
    }
    // When respConcerned answers an object, the press selects it. Otherwise uiTool::mouseDown
    // decides, and the focused editor is dropped only for a press it accepts.
    if (const zunObjectPtr o = view->respConcerned(objectOf(sp))) return pressOnObject(event, view, o);
    if (!uiTool::mouseDown(event)) return false;
    toolSupport::dropFocusedEditor(event);
    return true;
}

bool toolSelect::pressOnObject(uiEvent &event, const zunViewPtr &view, const zunObjectPtr &o) {
    // taken becomes mouseDown's answer, and false means no drag follows. kept spares the focused
    // editor.
    bool taken = true, kept = false;
    // A dontSelect object is never added, yet without shift it still clears the selection, and its
    // press is still taken. The other cases: shift on a selected object removes it, shift on an
    // unselected one adds it, a plain press on a selected one keeps everything, and a plain press
    // on an unselected one makes it the only selection.
    if (o->dontSelect) {
        if (!addSelect) view->selectClear(event);
    } else if (addSelect && o->selected()) {
        view->selectRemove(o);
        taken = false; // no drag follows a deselection
    } else if (addSelect) {
        view->selectAdd(o);
    } else if (o->selected()) {
        kept = true; // the selection stays, and so does the editor being typed in
    } else {
        view->selectClear(event);
        view->selectAdd(o);
    }
    if (!kept) toolSupport::dropFocusedEditor(event);
    // In every case the selection as it now stands is raised in front, even when it is empty.
    view->selectionToFront(*view->selection);
    toolSupport::redraw(event, view);
    return taken;
}

void toolSelect::mouseDrag(uiEvent &click, uiEvent &over) {
    if (over.still) return;
    const zunViewPtr view = curView.lock();
    if (!view || !view->ctx) return;
    const bool objects = !onNothing;
    // dragOnce still false marks the first step; from then on xy and xy2 are both in world units.
    if (objects && !dragOnce) xy = toWorld(xy, *view->ctx); // before any scrolling moves the world
    view->scrollForDragging(over);
    const bGContext &ctx = *view->ctx;
    if (onNothing) {
        toolSupport::setCursor(over, theCursorUTILS::cursGrid);
        xy2 = bPoint(over.mousex, over.mousey);
        // Dragged either way, the rectangle is the same: normalised before it is tested.
        selRect = bRect(mathAndGraphics::pix2worldValue(xy.x, ctx.sx, ctx.z),
                        mathAndGraphics::pix2worldValue(xy.y, ctx.sy, ctx.z), (xy2.x - xy.x) / ctx.z,
                        (xy2.y - xy.y) / ctx.z);
        selRect.normalize();
        // Without shift the selection is rebuilt on each step, so objects the shrinking rectangle
        // leaves are deselected; with shift they stay selected.
        if (!addSelect) view->selectClear(over);
        const auto content = view->content;
        if (content)
            for (const uiSpritePtr &s : std::vector<uiSpritePtr>(content->spList))
                if (const auto obj = std::dynamic_pointer_cast<zunObject>(s);
                    obj && obj->isTouchedBy(selRect))
                    view->selectAdd(obj);
        toolSupport::redraw(over, view);
        return;
    }
    xy2 = toWorld(bPoint(over.mousex, over.mousey), *view->ctx);
    // toolSelectDragBegin comes once per drag, before the first toolSelectDragDuring; dragOnce
    // also tells mouseUp to end the drag through the view.
    if (!dragOnce) {
        view->toolSelectDragBegin(over);
        dragOnce = true;
    }
    // This is the object under the original press, not under the mouse now; it is null when the
    // press was on an editor.
    const zunObjectPtr objUnder = std::dynamic_pointer_cast<zunObject>(click.sprite());
    // The deltas are in world units: at zoom 2 with no scrolling, a 40-pixel move gives 20.
    view->toolSelectDragDuring(over, xy, xy2, xy2.x - xy.x, xy2.y - xy.y, objUnder);
    toolSupport::redraw(over, view);
}

void toolSelect::mouseUp(uiEvent &click, uiEvent &over) {
    const zunViewPtr view = curView.lock();
    if (view && view->spriteFlotting.get() == this) view->spriteFlotting.reset();
    // A rectangle leaves only a trace line, since its selection was made during the drag. A drag
    // of objects is ended by the view, and a press without a drag goes to uiTool::mouseUp.
    if (onNothing)
        trace::put(QStringLiteral("toolSelect rectangle ") + selRect.toStr());
    else if (dragOnce && view)
        view->toolSelectDragEnd(over);
    else
        uiTool::mouseUp(click, over);
    dragOnce = false;
    toolSupport::redraw(over, view);
}

void toolSelect::mouseUpDouble(uiEvent &, uiEvent &over) {
    // Handed to the view of the last press; nothing happens when that view no longer exists.
    if (const zunViewPtr view = curView.lock()) view->toolDoubleClicEdit(over);
}

void toolSelect::draw(uiEvent &, bGraphics &g, bGraphics *) {
    // Only a rectangle press draws. The context is lifted so that xy and xy2, canvas pixels in
    // that mode, are drawn as they are.
    if (!onNothing || !g.graphics()) return;
    const bGContextPtr keep = g.Context();
    g.useContext(nullptr);
    g.setPen(1);
    g.setForeColor(QColor(0xEE2200));
    g.drawRect(std::round(std::min(xy.x, xy2.x)), std::round(std::min(xy.y, xy2.y)),
               std::round(std::abs(xy2.x - xy.x)), std::round(std::abs(xy2.y - xy.y)));
    g.useContext(keep);
}
