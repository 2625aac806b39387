// btnMenuElastickers.h — the manuscript's elasticker button: it opens the elasticker menu (two
// blank elastickers, a separator, the plan's labels not placed yet) under itself; choosing one
// makes it float with the elasticker tool until the pupil clicks in the text. It shows as on while
// the elasticker tool is current.
#pragma once
#include "workspace/btnMenuTool.h"

class wkspEditView;

class btnMenuElastickers : public btnMenuTool {
public:
    explicit btnMenuElastickers(const std::shared_ptr<wkspEditView> &view,
                                std::shared_ptr<rollOverDisplay> rollover = nullptr);
    std::weak_ptr<wkspEditView> view;

    bool mouseDown(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool popupShow(uiEvent &event, double x, double y) override;
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;
};
