// btnFantom.h — an invisible sprite that hands its mouse events to another sprite: its owner paints
// its hit area, so one sprite can answer for several areas (menu entries, the area around a menu).
#pragma once
#include <memory>

#include "canvas/uiSprite.h"

class btnFantom : public uiSprite {
public:
    btnFantom(std::weak_ptr<uiSprite> resp, int lequel);

    std::weak_ptr<uiSprite> resp; // who receives the events; never kept alive by its own fantom
    bool inactif = false;
    int lequel = 0; // a tag its owner gives it

    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseLeave(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void nextFrame(uiEvent &event) override;
};
