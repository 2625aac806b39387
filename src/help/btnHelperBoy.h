// btnHelperBoy.h — Tadou, the little assistant in the workspace window: a click opens the help
// bubble on the page that fits what the pupil is doing, and Tadou talks for a moment.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiButton.h"
#include "help/bulleBoy.h"
#include "help/globBulle.h"

#include <functional>

class uiBitmap;

class btnHelperBoy : public uiButton, public accessibleABLE {
public:
    btnHelperBoy(); // pictures "helper 2" (resting) and "helper 3" (talking)

    // Where the pupil is, asked on each click (the workspace gives it); none: the index page.
    std::function<globBulle::Place(uiEvent &)> placeOf;
    bulleBoyPtr bulle;         // the bubble, once opened
    double talkingUntil = 0;   // canvas microseconds
    bPoint onCanvas{-1, -1};   // where it was last drawn, canvas pixels (its group draws it in its own units)
    bool talking = false;

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override;
    void moveTo(double x, double y) override;
    void calcWH();
    // Opens the bubble on code and talks; stopTalking rests again.
    void startTalking(uiEvent &event, const QString &code);
    void stopTalking(uiEvent &event);
    QString accessibleName() const override;
    QRect accessibleRect() const override {
        // onCanvas is the middle of its top edge
        return onCanvas.x < 0 ? QRect() : QRect(int(onCanvas.x - width / 2.0), int(onCanvas.y), width, height);
    }

private:
    std::shared_ptr<uiBitmap> resting, speaking;
};
using btnHelperBoyPtr = std::shared_ptr<btnHelperBoy>;
