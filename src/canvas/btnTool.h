// btnTool.h — the common toolbar button: a frame (shown only while hovered, pressed or on) with an
// icon on top that sinks by a pixel while pressed, a disabled icon ("NAME ina"), an optional hint
// shown on hover, and, when it stands for a tool, the tool's state: it is on exactly while its
// tool is current. A tool button acts on the release that ends its own press, wherever the
// pointer then is.
#pragma once
#include <array>

#include "canvas/accessibleABLE.h"
#include "canvas/btnSprite.h"

class rollOverDisplay;

class btnTool : public btnSprite, public accessibleABLE {
public:
    btnTool(std::weak_ptr<ActionnABLE> resp, const QString &kind, const QString &iconName, bool canBeToggled,
            bool noDisabledIcon, const std::optional<bPoint> &loc = std::nullopt);
    btnTool(std::weak_ptr<ActionnABLE> resp, const QString &kind, const QString &iconName, bool canBeToggled,
            bool noDisabledIcon, const std::optional<bPoint> &loc, std::shared_ptr<rollOverDisplay> rollover,
            const QString &rollOverText);

    std::array<uiBitmapPtr, 2> icon; // the icon and its disabled look (none without one)
    bPoint tempLoc;                  // where the icon was when the press began
    int toolRepresented = -1;        // the tool this button selects (none: -1)
    bool fastResponse = true;        // act on the release of its own press, wherever it is
    bool fastPossible = false;       // a press of this button is under way
    std::shared_ptr<rollOverDisplay> rollover;
    QString rollOverText;
    int rollOverTimes = 0; // how often its hint was asked for
    int rollOverX = -999;  // the icon's centre at the last draw, where the hint goes

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void moveTo(double x, double y) override;
    void nextFrame(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    virtual void moveIcon(double x, double y);
    // Its hint names it; its frame is where it was last drawn.
    QString accessibleName() const override { return rollOverText; }
    QRect accessibleRect() const override { return shownRect; }

protected:
    QRect shownRect;
    struct withoutIcon {};
    // The frame alone: derived buttons that pick their own icons.
    btnTool(withoutIcon, std::weak_ptr<ActionnABLE> resp, const QString &frameKind, bool canBeToggled);
    // Sets inactif (from the heartbeat's enabling) and asks for a redraw only when it changes.
    void setInactif(uiEvent &event, bool on);
};
using btnToolPtr = std::shared_ptr<btnTool>;
