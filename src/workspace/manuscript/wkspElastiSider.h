// wkspElastiSider.h — an elasticker's label: drawn blank (its colour and the words at the anchor)
// or as the plan label it stands for (number box in the stage colour, the label's text). A click
// puts the manuscript's caret on the anchor.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"

#include <QColor>
#include <QString>
#include <memory>

class wkspElasticker;
struct wkspPlanLabel;

class wkspElastiSider : public uiSprite {
public:
    explicit wkspElastiSider(const std::shared_ptr<wkspElasticker> &elasticker);

    std::weak_ptr<wkspElasticker> resp;
    bPoint dimension{100, 18}; // width and height
    bPoint position;           // top left
    QColor myColor;            // the elasticker's hue, pale
    QString extract;           // the first words at the anchor
    QColor myDarkColor;

    void reset(double x, double y, double w, double h);
    void recalcExtract();
    void recalcColors();
    // asMenuItem: the hit area is the elasticker's own (its menu forwards), and a blank one has no
    // text.
    void drawAt(uiEvent &event, bGraphics &g, bGraphics *finder, double x, double y, bool asMenuItem);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseMove(uiEvent &event) override { mouseEnter(event); }
};
