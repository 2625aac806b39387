// wkspElasticker.h — an elasticker ("mELS"): a coloured marker anchored to one character of the
// manuscript. It shows as a tab straddling the page's left edge on the anchor's line and as a label
// in the column left of the page; on the caret's line an elastic line joins the two. A blank one
// shows the words at its anchor; one linked to a label of the storyline plan ("PLANID") shows that
// label's number, stage colour and text. While offered in the elasticker menu it is that menu's
// entry. Stored: "COLOR", "PLANID" (the plan label's identifier, absent for a blank one) and
// "CARET" (the anchor, kept up to date in place).
#pragma once
#include "canvas/menuPopupable.h"
#include "docframe/zunObject.h"
#include "geometry/bVeil.h"
#include "store/ddID.h"
#include "text/textLocator.h"

#include <QColor>
#include <array>
#include <memory>

class menuPopup;
class pTextLocator;
class wkspElastiSider;
class wkspElastiSP;
class wkspPage;
class zunView;

class wkspElasticker : public zunObject, public menuPopupable {
public:
    // A blank elasticker (no plan label) or one standing for the plan label planLabel.
    explicit wkspElasticker(const std::shared_ptr<zunView> &view = nullptr, ddIDPtr planLabel = nullptr);

    textLocator attach; // the anchored character (attach.ch) and its place on the page
    std::shared_ptr<wkspElastiSider> sideKick; // the label
    std::weak_ptr<wkspPage> page;
    std::shared_ptr<wkspElastiSP> alterEgo; // the tab
    ddIDPtr elastiPlanID;                   // none (or number 0): blank
    bRect menubounds;                       // the label's rectangle (the elasticker's bounds)
    std::weak_ptr<menuPopup> resp;          // the menu it is an entry of, while shown there
    double sideRight = 0, sideMiddle = 0;   // the label's right edge and vertical middle
    std::array<double, 8> titligne{};       // the elastic line's four corners
    bRect menuRect;                         // where it stands within the menu
    int planRank = -1;                      // its place among the plan's labels (menu order)

    static const QString colorProperty;  // "COLOR"
    static const QString planIdProperty; // "PLANID"
    static const QString caretProperty;  // "CARET"

    bool isBlank() const { return !elastiPlanID || elastiPlanID->no() == 0; }
    int anchor() const { return attach.ch; }
    // Moves the anchor to ch (the place on the page is worked out at the next draw) and keeps the
    // stored "CARET" in step.
    void setAnchor(int ch);
    // The page and its text; the anchor follows that text. With a position, anchored there.
    void prepareNew(const std::shared_ptr<wkspPage> &page, const textLocator *at);
    void linkPage(const std::shared_ptr<wkspPage> &page);
    void stickOnPage(const textLocator &at);
    // loc := (0, the anchor's y + the page's top margin).
    void recalcLoc();
    // The label's rectangle: its right edge, middle, and the label sprite's place and size.
    void reset(double x, double y, double w, double h);
    // The page's caret goes to the anchor (and the view scrolls to it).
    void movePage(uiEvent &event);
    QColor myColor() const { return PRIVmyColor; }
    void setMyColor(const QColor &colour);
    // The stage (0 … 4) of its plan label as last told; -1 for none.
    int stage = -1;

    // zunObject
    std::shared_ptr<pClassID> myKind() override;
    bool isTouchedBy(const bRect &) override { return false; }
    bool isTouchedBy(const bPoint &) override { return false; }
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void linkStuff() override;
    bRectPtr getBounds() override { return std::make_shared<bRect>(menubounds); }
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseLeave(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;

    // menuPopupable: an entry of the elasticker menu.
    bRect getBounds() const override { return menuRect; }
    void deltaDraw(uiEvent &event, bGraphics &g, bGraphics *finder, const bRect &area, const bPoint &margins,
                   const QColor &selectColour, bool selected) override;
    void answersTo(const std::shared_ptr<menuPopup> &popup) override;
    bool isDeactivated() const override { return false; }
    bool byKeydown(const QString &) const override { return false; }

private:
    QColor PRIVmyColor;
    bVeil veil;
    std::shared_ptr<pTextLocator> storedCaret;
    bool stopForwarding = false;
};
using wkspElastickerPtr = std::shared_ptr<wkspElasticker>;
