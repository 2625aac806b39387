// toolSelect.h — the selection tool: a press on an object selects it (shift adds or removes) and a
// drag moves the selection; a press on an empty place draws a rectangle that selects every object
// it touches; a double click opens the object's editor.
#pragma once
#include "docframe/uiTool.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"

#include <memory>

class zunObject;
class zunView;

class toolSelect : public uiTool {
public:
    bPoint xy;              // the press: canvas pixels, world units once a drag of objects begins
    bPoint xy2;             // the mouse now
    bool onNothing = false; // the press began on an empty place: a selection rectangle
    bool addSelect = false; // shift was held at the press
    std::weak_ptr<zunView> curView;
    bRect selRect;         // the selection rectangle, world units, normalised
    bool dragOnce = false; // the drag of objects has begun

    void mouseMove(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override { mouseMove(event); }
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
    // The rectangle, on screen only, unzoomed.
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;

private:
    bool pressOnObject(uiEvent &event, const std::shared_ptr<zunView> &view,
                       const std::shared_ptr<zunObject> &o);
};
