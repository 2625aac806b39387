// wkspViews.cpp — the workspace's view factory.
#include "workspace/wkspViews.h"

#include "canvas/uiButton.h"
#include "workspace/btnBoldItalicUnderline.h"
#include "workspace/btnZoomscale.h"
#include "workspace/wkspCardViews.h"
#include "workspace/wkspEditView.h"
#include "workspace/wkspPlanView.h"
#include "workspace/wkspWPview.h"

namespace wkspViews {
namespace {
Maker &testMaker() {
    static Maker maker;
    return maker;
}
} // namespace

void setMaker(Maker maker) { testMaker() = std::move(maker); }

wkspViewPtr makePlaceholderView(const ddIDPtr &id) {
    auto view = zunView::create<wkspView>(id);
    if (view) view->keepsStoredRows = true;
    return view;
}

wkspViewPtr makeWorkspaceView(const ddIDPtr &id, const QString &storedName) {
    if (testMaker())
        if (wkspViewPtr made = testMaker()(id, storedName)) return made;
    if (storedName == QLatin1String("WKSP_EDIT_VIEW")) return zunView::create<wkspEditView>(id);
    if (storedName == QLatin1String("WKSP_PROJECT_VIEW")) return zunView::create<wkspProjView>(id);
    if (storedName == QLatin1String("WKSP_CHAR_VIEW")) return zunView::create<wkspCharView>(id);
    if (storedName == QLatin1String("WKSP_PROP_VIEW")) return zunView::create<wkspPropView>(id);
    if (storedName == QLatin1String("WKSP_PLACE_VIEW")) return zunView::create<wkspPlaceView>(id);
    if (storedName == QLatin1String("WKSP_VOCA_VIEW")) return zunView::create<wkspVocaView>(id);
    if (storedName == QLatin1String("WKSP_HINT_VIEW")) return zunView::create<wkspHintView>(id);
    if (storedName == QLatin1String("WKSP_PLAN_VIEW")) return zunView::create<wkspPlanView>(id);
    if (storedName == QLatin1String("WKSP_WP2_VIEW")) return zunView::create<wkspWPview>(id);
    // The section whose view is still to come: the page layout.
    return makePlaceholderView(id);
}

std::shared_ptr<uiButton> makeBoldItalicUnderlineButton(std::shared_ptr<rollOverDisplay> rollover) {
    return std::make_shared<btnBoldItalicUnderline>(std::move(rollover));
}

std::shared_ptr<uiButton> makeZoomScaleButton(std::shared_ptr<rollOverDisplay> rollover) {
    return std::make_shared<btnZoomscale>(std::move(rollover));
}

} // namespace wkspViews
