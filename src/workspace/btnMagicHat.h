// btnMagicHat.h — the random idea button (a magic hat) of the manuscript, the project sheet and the
// characters: it opens the document's random idea dialog.
#pragma once
#include "canvas/btnTool.h"

class btnMagicHat : public btnTool {
public:
    explicit btnMagicHat(std::shared_ptr<rollOverDisplay> rollover = nullptr);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &) override {}
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
};
