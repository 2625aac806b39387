// toolElasPlanner.cpp — pinning labels on the plan.
#include "workspace/plan/toolElasPlanner.h"

#include "base/theCursorUTILS.h"
#include "docframe/theTools.h"
#include "docframe/toolSupport.h"
#include "workspace/plan/wkspPlanView.h"

// Outside a plan view the press is not taken; in one, it is taken only when the view returns a new
// label.
bool toolElasPlanner::mouseDown(uiEvent &event) {
    const auto view = std::dynamic_pointer_cast<wkspPlanView>(toolSupport::documentViewWithContext(event));
    if (!view) return false;
    return view->placeNewElastiPlan(event) != nullptr;
}

// Entering sets the same cursor as moving does.
void toolElasPlanner::mouseEnter(uiEvent &event) { mouseMove(event); }

void toolElasPlanner::mouseMove(uiEvent &event) { toolSupport::setCursor(event, theCursorUTILS::cursElasti); }

void toolElasPlanner::install() {
    // A second install does nothing; theElasCreator only takes the new tool once replaceTool has
    // accepted it at the placeholder's index.
    if (std::dynamic_pointer_cast<toolElasPlanner>(theTools::theElasCreator)) return;
    auto tool = std::make_shared<toolElasPlanner>();
    if (theTools::replaceTool(theTools::indexElasCreator, tool)) theTools::theElasCreator = tool;
}
