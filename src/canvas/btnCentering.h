// btnCentering.h — the recentre button: the view on the canvas scrolls back to its centre.
#pragma once
#include "canvas/btnTool.h"

class btnCentering : public btnTool {
public:
    explicit btnCentering(std::shared_ptr<rollOverDisplay> rollover);

    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
