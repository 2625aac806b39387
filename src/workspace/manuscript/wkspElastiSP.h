// wkspElastiSP.h — an elasticker's tab at the page's edge: a press in the manuscript picks the
// elasticker up (an undoable removal) to be placed again with the elasticker tool.
#pragma once
#include "canvas/uiSprite.h"

#include <memory>

class wkspElasticker;

class wkspElastiSP : public uiSprite {
public:
    explicit wkspElastiSP(const std::shared_ptr<wkspElasticker> &elasticker);
    std::weak_ptr<wkspElasticker> realElasticker;
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseMove(uiEvent &event) override { mouseEnter(event); }
};
