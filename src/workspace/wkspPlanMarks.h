// wkspPlanMarks.h — what the storyline plan needs of the manuscript without knowing its view: which
// elasticker marks a plan label, a jump to it, and a word when the plan's labels have changed.
#pragma once
#include "canvas/jumpABLE.h"
#include "store/ddID.h"

#include <memory>

class wkspPlanMarks {
public:
    virtual ~wkspPlanMarks() = default;
    // The index of the elasticker standing for that plan label in placing order; -1 when none.
    virtual int markOfPlanLabel(const ddIDPtr &planLabel) const = 0;
    // A jump to the elasticker of that index: the manuscript comes on screen, its caret at the
    // anchor. None for an index that is not placed.
    virtual jumpABLEPtr jumpToMark(int index) = 0;
    // The plan's labels changed: what shows them in the manuscript follows.
    virtual void planChanged() = 0;
};
