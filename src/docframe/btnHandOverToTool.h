// btnHandOverToTool.h — a handle an object draws (in this sprite's identity colour) whose press
// starts a tool's work as if the object itself had been pressed.
#pragma once
#include "canvas/uiSprite.h"

#include <memory>

class btnHandOverToTool : public uiSprite {
public:
    btnHandOverToTool(std::weak_ptr<uiSprite> resp, std::weak_ptr<uiSprite> tool);

    std::weak_ptr<uiSprite> resp; // the object the press stands for
    std::weak_ptr<uiSprite> tool; // the tool that does the work

    // The tool receives the press (and then the drags and the release) with resp under the mouse.
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
};
