// toolElasticker.h — the elasticker tool: a press on the manuscript's page anchors the floating
// elasticker (or a new blank one) on the character under the mouse, as one undoable step; a press
// anywhere else lets the floating one go. Either way writing goes on with the text tool.
#pragma once
#include "canvas/uiSprite.h"

#include <memory>

class toolElasticker : public uiSprite {
public:
    // The program's one instance (the tool centre puts it at its elasticker place).
    static std::shared_ptr<toolElasticker> instance();
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    void mouseMove(uiEvent &event) override;
};
