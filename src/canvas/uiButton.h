// uiButton.h — the press protocol every button shares: it takes the press, shows its pressed look
// while the pointer stays over it, and acts on a release over itself (flipping its state first
// when it toggles). Buttons that look or act differently derive from it and override the parts.
#pragma once
#include <memory>

#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"

class uiButton : public uiSprite {
public:
    uiButton() = default;

    std::weak_ptr<ActionnABLE> resp; // told on activation; usually the owner, hence weak
    bPoint loc;                      // the centre, canvas units
    int width = 0, height = 0;
    int state = 0; // 0 or 1
    bool canBeToggled = false;
    bool pressed = false;
    int mOver = 0; // the pointer is over the pressed (or hovered, when normally hidden) button
    bool inactif = false;
    bool normalyHidden = false; // the frame shows only while hovered, pressed or on

    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    virtual void moveTo(double x, double y);
};
