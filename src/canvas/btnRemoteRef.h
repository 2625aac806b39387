// btnRemoteRef.h — a round "t" button that jumps to a remembered place: its owner gives it the
// place (labas). With a responder, the responder is told and handed the place; without one, the
// button jumps there itself.
#pragma once
#include "canvas/btnLiCircle.h"
#include "canvas/jumpABLE.h"

class btnRemoteRef : public btnLiCircle {
public:
    // The size of an open note's header band, 17, less 3: the diameter when 0 is asked for.
    static constexpr double defaultDiametre = 14;

    btnRemoteRef(std::weak_ptr<uiSprite> resp, double diametre);

    jumpABLEPtr labas; // the remembered place; none: the button does nothing

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
