// wkspPlanLabelSource.h — what the manuscript's elastickers ask of the storyline plan: its labels
// in plan order, the five quiet stage markers included, so that the elasticker menu can offer them
// and placed elastickers can show the label they stand for. The plan view answers it.
#pragma once
#include "store/ddID.h"

#include <QString>
#include <vector>

struct wkspPlanLabel {
    ddIDPtr id;     // the label's own identifier (an elasticker's "PLANID")
    QString number; // "2.1"; empty for a quiet marker
    QString text;   // the label's text; the stage's name for a quiet marker
    bool quiet = false;
    int stage = 0; // 0 … 4
    double x = 0;
};

class wkspPlanLabelSource {
public:
    virtual ~wkspPlanLabelSource() = default;
    virtual std::vector<wkspPlanLabel> planLabelsInOrder() = 0;
};
