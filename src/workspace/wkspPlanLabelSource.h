// wkspPlanLabelSource.h — what the manuscript's elastickers need of the storyline plan without
// knowing its view: every label, the five stage markers included, in plan order.
#pragma once
#include "store/ddID.h"

#include <QString>
#include <vector>

struct wkspPlanLabel {
    ddIDPtr id;     // the label's own stored identifier (what an elasticker's "PLANID" names)
    QString number; // "2.1"; empty for a stage marker
    QString text;   // the label's text; a marker's is its stage's name
    bool quiet = false;
    int stage = 0;
    double x = 0;
};

class wkspPlanLabelSource {
public:
    virtual ~wkspPlanLabelSource() = default;
    // Every plan label, the five quiet stage markers included, in plan order (sorted first).
    virtual std::vector<wkspPlanLabel> planLabelsInOrder() = 0;
};
