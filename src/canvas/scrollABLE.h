// scrollABLE.h — what a scroller drives (axis 0 horizontal, 1 vertical).
#pragma once
#include "canvas/scrollMetrics.h"

class uiEvent;

// Implemented by whatever a scroller drives; every call names its axis, 0 for horizontal and 1 for
// vertical, so one object can serve both scrollers.
class scrollABLE {
public:
    virtual ~scrollABLE() = default;
    virtual void scrollDirectThumb(uiEvent &event, double position, int axis) = 0;
    virtual void getScrollData(scrollMetrics &metrics, int axis) = 0;
    virtual void scrollDeltaLine(uiEvent &event, scrollMetrics &metrics, double delta, int axis) = 0;
    virtual void scrollDeltaPage(uiEvent &event, scrollMetrics &metrics, double delta, int axis) = 0;
};
