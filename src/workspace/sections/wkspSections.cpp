// wkspSections.cpp — each section's view by its stored name.
#include "workspace/sections/wkspSections.h"

#include "workspace/cards/wkspCardViews.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/plan/wkspPlanView.h"
#include "workspace/schedule/wkspWPview.h"
#include "workspace/wkspViews.h"

namespace wkspSections {
namespace {
// Registers a maker for View under storedName. The maker ignores its QString argument, creates the
// view for the given id and hands it back upcast to wkspView, so the factory sees every section as
// the same type.
template <class View> void add(const char *storedName) {
    wkspViews::setSectionMaker(QLatin1String(storedName), [](const ddIDPtr &id, const QString &) {
        return std::static_pointer_cast<wkspView>(zunView::create<View>(id));
    });
}
} // namespace

// Each section is paired with the stored name its documents keep for the view. A document opened
// before this runs finds no maker for these names.
void install() {
    add<wkspEditView>("WKSP_EDIT_VIEW");
    add<wkspProjView>("WKSP_PROJECT_VIEW");
    add<wkspCharView>("WKSP_CHAR_VIEW");
    add<wkspPropView>("WKSP_PROP_VIEW");
    add<wkspPlaceView>("WKSP_PLACE_VIEW");
    add<wkspVocaView>("WKSP_VOCA_VIEW");
    add<wkspHintView>("WKSP_HINT_VIEW");
    add<wkspPlanView>("WKSP_PLAN_VIEW");
    // The schedule is made under the stored name "WKSP_WP2_VIEW".
    add<wkspWPview>("WKSP_WP2_VIEW");
}

} // namespace wkspSections
