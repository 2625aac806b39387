// btnRewo.h — the manuscript's linking words button: its picture says "linking words" in the
// interface language; pressing it opens the picker.
#pragma once
#include "canvas/btnTool.h"

class wkspEditView;

class btnRewo : public btnTool {
public:
    btnRewo(const std::shared_ptr<wkspEditView> &view, std::shared_ptr<rollOverDisplay> rollover = nullptr);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &) override {}
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

private:
    std::weak_ptr<wkspEditView> view;
};
