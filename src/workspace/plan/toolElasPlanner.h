// toolElasPlanner.h — the plan label tool: a press on the storyline plan pins a new label there;
// elsewhere it does nothing.
#pragma once
#include "canvas/uiSprite.h"

class toolElasPlanner : public uiSprite {
public:
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;

    // Start-up: the tool takes its placeholder's index in the tool centre (once).
    static void install();
};
