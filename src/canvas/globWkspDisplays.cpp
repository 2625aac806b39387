// globWkspDisplays.cpp — the shared hint displays.
#include "canvas/globWkspDisplays.h"

#include "base/appIdentity.h"

namespace globWksp {

void initRollOverDisplays() {
    // Each metrics object is set before the display that takes it is built. The field display
    // reuses the top-tool metrics rather than having its own.
    ROtoptoolMetrics.set(QString(), theFontWriting, 16, true, false);
    ROtoptoolDisplay = std::make_shared<rollOverDisplay>(ROtoptoolMetrics, 1, -1, 0, 0);
    ROzoneMetrics.set(QString(), theFontWriting, 24, true, true);
    ROzoneDisplay = std::make_shared<rollOverDisplay>(ROzoneMetrics, 2, 1, -24, 2);
    ROfieldDisplay = std::make_shared<rollOverDisplay>(ROtoptoolMetrics, 0, 0, 0, 36);
}

} // namespace globWksp
