// btnRadioCheck.h — a check box or a radio button: a frame picture, a state icon ("STEM 0" off,
// "STEM 1" on) and a title to its right. It always toggles. A radio button that is on paints no
// hit area, so it cannot be clicked off: its owner switches the others.
#pragma once
#include <QColor>
#include <array>

#include "canvas/btnTool.h"
#include "text/textStyle.h"

class btnRadioCheck : public btnTool {
public:
    btnRadioCheck(std::weak_ptr<ActionnABLE> resp, const QString &title, const QString &frameKind,
                  const QString &iconStem, bool isRadio);

    std::array<QColor, 2> tCol; // title: normal, disabled
    textMetrics tMet;
    int deltaTX = 0, deltaTY = 0; // the title from the frame's centre
    int topX = 0, topY = 0;       // half the frame's size
    bool isRadio = false;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void calcWH() override {}
    void moveIcon(double, double) override {}
    void calcWH2();
    QString accessibleName() const override { return rollOverText.isEmpty() ? tMet.tData : rollOverText; }
};
