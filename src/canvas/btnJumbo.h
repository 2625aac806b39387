// btnJumbo.h — a big captioned button: an always visible frame ("jumbo+"), an icon and a small
// bold caption under it.
#pragma once
#include <QColor>
#include <array>

#include "canvas/btnTool.h"
#include "text/textStyle.h"

class btnJumbo : public btnTool {
public:
    btnJumbo(std::weak_ptr<ActionnABLE> resp, const QString &caption, const QString &iconName);

    int deltaTX = 0, deltaTY = 0; // the caption from the icon's centre
    int icoY = 0;                 // the icon sits this much above the button's centre
    std::array<QColor, 2> tCol;   // caption: normal, disabled
    textMetrics tMet;
    bPoint txtLoc;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void moveTo(double x, double y) override;
    QString accessibleName() const override { return rollOverText.isEmpty() ? tMet.tData : rollOverText; }
};
