// wkspViews.cpp — the workspace's view factory.
#include "workspace/wkspViews.h"

#include "canvas/uiButton.h"
#include "workspace/btnBoldItalicUnderline.h"
#include "workspace/btnZoomscale.h"

#include <map>

namespace wkspViews {
namespace {
Maker &testMaker() {
    static Maker maker;
    return maker;
}
std::map<QString, Maker> &sectionMakers() {
    static std::map<QString, Maker> makers;
    return makers;
}
} // namespace

void setSectionMaker(const QString &storedName, Maker maker) {
    if (maker)
        sectionMakers()[storedName] = std::move(maker);
    else
        sectionMakers().erase(storedName);
}

void setMaker(Maker maker) { testMaker() = std::move(maker); }

wkspViewPtr makePlaceholderView(const ddIDPtr &id) {
    auto view = zunView::create<wkspView>(id);
    if (view) view->keepsStoredRows = true;
    return view;
}

wkspViewPtr makeWorkspaceView(const ddIDPtr &id, const QString &storedName) {
    if (testMaker())
        if (wkspViewPtr made = testMaker()(id, storedName)) return made;
    if (const auto made = sectionMakers().find(storedName); made != sectionMakers().end())
        if (wkspViewPtr view = made->second(id, storedName)) return view;
    // Each section's maker is installed by its own library (wkspSections::install, booklet::install);
    // without it (tests of the core alone) the section has a stand-in.
    return makePlaceholderView(id);
}

std::shared_ptr<uiButton> makeBoldItalicUnderlineButton(std::shared_ptr<rollOverDisplay> rollover) {
    return std::make_shared<btnBoldItalicUnderline>(std::move(rollover));
}

std::shared_ptr<uiButton> makeZoomScaleButton(std::shared_ptr<rollOverDisplay> rollover) {
    return std::make_shared<btnZoomscale>(std::move(rollover));
}

} // namespace wkspViews
