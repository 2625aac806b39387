// delegateToolChanger.cpp — a tool button fired.
#include "docframe/delegateToolChanger.h"

#include "canvas/btnTool.h"
#include "docframe/theTools.h"
#include "docframe/toolSupport.h"

void delegateToolChanger::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    // Only a btnTool carries a tool index, so a press from any other sender is ignored.
    const auto *button = dynamic_cast<btnTool *>(sender);
    if (!button) return;
    theTools::setTool(button->toolRepresented);
    // The view is told after the change, so it receives the new current tool. With no document
    // view, only the current tool changes.
    if (const zunViewPtr view = toolSupport::documentView(event))
        view->toolJustChangedByUser(event, theTools::curTool());
}
