// btnLiCircle.h — a small square or round button with one letter, drawn by its owner at a point
// of its choice (note headers, field corners). It acts on every release that ends its own press,
// wherever the pointer is.
#pragma once
#include <QColor>
#include <array>
#include <memory>

#include "canvas/rollOverDisplay.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "text/textStyle.h"

class btnLiCircle : public uiSprite {
public:
    btnLiCircle(std::weak_ptr<uiSprite> resp, int lequel, double diametre, const QString &letter, double corX,
                double corY);

    double diametre = 0;
    double corX = 0, corY = 0; // nudges the letter
    QString letter;
    textMetrics txtMtrcs;
    QString textFont;
    int textSize = 0;
    bool textBold = true, isDown = false, isOver = false, isRound = false, underlined = false,
         inactif = false;
    bool pictureGlyph = false; // a small landscape, a sun over a hill, instead of the letter
    QString hint;              // shown by rollover while the pointer is over it
    std::shared_ptr<rollOverDisplay> rollover;
    int rollOverTimes = 0;
    bPoint onCanvas; // its centre in the canvas's pixels, where it was drawn last
    std::weak_ptr<uiSprite> resp;
    int lequel = 0;                                                    // a tag its owner gives it
    std::array<QColor, 2> bgColor{QColor(0xFFFFFF), QColor(0xFFFFFF)}; // at rest, pressed
    std::array<QColor, 2> foColor{QColor(0, 0, 0), QColor(0, 0, 0)};

    void drawAt(uiEvent &event, bGraphics &g, bGraphics *finder, double x, double y);
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
