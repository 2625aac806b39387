// wkspViews.h — where the workspace's views and the buttons that come with them are made: each
// view by the stored name of its section, through the maker its library installs, so that the
// core knows no section.
#pragma once
#include "store/ddID.h"
#include "workspace/wkspView.h"

#include <QString>
#include <functional>
#include <memory>

class uiButton;
class rollOverDisplay;

namespace wkspViews {

using Maker = std::function<wkspViewPtr(const ddIDPtr &id, const QString &storedName)>;

// The view of a section by its stored name ("WKSP_WP2_VIEW" … "WKSP_LAYOUT_VIEW"); a section whose
// maker is not installed (see setSectionMaker) gets a stand-in that shows its name and keeps its
// stored rows as they are. None when id names no stored object.
wkspViewPtr makeWorkspaceView(const ddIDPtr &id, const QString &storedName);
// A stand-in view (see above).
wkspViewPtr makePlaceholderView(const ddIDPtr &id);

// The tool bar's bold, italic and underline button and the zone bar's zoom scale button.
std::shared_ptr<uiButton> makeBoldItalicUnderlineButton(std::shared_ptr<rollOverDisplay> rollover);
std::shared_ptr<uiButton> makeZoomScaleButton(std::shared_ptr<rollOverDisplay> rollover);

// A section's own view, installed by the library that holds it (wkspSections::install for the
// workspace's sections, booklet::install for the page layout); none removes it.
void setSectionMaker(const QString &storedName, Maker maker);

// Tests: views made by maker first (a null answer falls back to the above); none restores.
void setMaker(Maker maker);

} // namespace wkspViews
