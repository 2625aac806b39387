// btnMenuStyles.h — the manuscript's paragraph style button: its menu applies the chapter, excerpt
// or text style, or inserts a page break, on the manuscript page, or opens the styles dialog
// ("Modify Styles"). After a style or a page break the text tool is the current tool.
#pragma once
#include "canvas/menuAnchor.h"
#include "workspace/btnMenuTool.h"

class wkspEditView;

class btnMenuStyles : public btnMenuTool {
public:
    explicit btnMenuStyles(const std::shared_ptr<wkspEditView> &view,
                           std::shared_ptr<rollOverDisplay> rollover = nullptr);

    std::shared_ptr<menuAnchor> menuStyles = std::make_shared<menuAnchor>();

    bool popupShow(uiEvent &event, double x, double y) override;
    void popupSelect(uiEvent &event, menuPopup *popup, menuPopupable *item) override;
    // The menu's entry key ("menuStyl1" … "menuStyl5") does its work.
    void choose(uiEvent &event, const QString &key);

private:
    void fillMenu();
    std::weak_ptr<wkspEditView> view;

public:
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
};
