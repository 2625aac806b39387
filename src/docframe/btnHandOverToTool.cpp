// btnHandOverToTool.cpp — a press handed over to a tool.
#include "docframe/btnHandOverToTool.h"

#include "base/theCursorUTILS.h"
#include "docframe/toolSupport.h"

btnHandOverToTool::btnHandOverToTool(std::weak_ptr<uiSprite> r, std::weak_ptr<uiSprite> t)
    : resp(std::move(r)), tool(std::move(t)) {
    active();
}

bool btnHandOverToTool::mouseDown(uiEvent &event) {
    const uiSpritePtr t = tool.lock();
    if (!t) return false;
    // The event is re-aimed before the call: the tool becomes its target and resp goes into sp.
    // The tool's answer to the press becomes this handle's answer.
    event.target = t;
    event.sp = resp;
    return t->mouseDown(event);
}

void btnHandOverToTool::mouseEnter(uiEvent &event) {
    toolSupport::setCursor(event, theCursorUTILS::cursFleche);
}
