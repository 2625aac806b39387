// menuPopup.h — a popup menu drawn on the canvas as its popup. It takes over the press that opened
// it and works both by press-drag-release and by click-then-click; everything outside it hits its
// shield, so a press outside closes it. A menu taller than the canvas scrolls while the pointer rests
// in the 16-pixel band at the canvas's top or bottom edge. Closing tells the opener the chosen entry.
#pragma once
#include <QColor>
#include <array>
#include <memory>

#include "canvas/accessibleABLE.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"
#include "geometry/bVeil.h"

class btnFantom;
class menuPopupTriggable;
class menuPopupable;

class menuPopup : public uiSprite, public accessibleContainerABLE {
public:
    menuPopup(int columns = 1, bool b = false); // neither argument changes anything yet

    std::shared_ptr<uiList> items;                  // the anchor's entries, shared
    std::weak_ptr<menuPopupTriggable> waitingForMe; // the opener, told once when the menu hides
    std::weak_ptr<uiSprite> currentSelected;        // the highlighted entry
    bRect bounds{0, 0, 0, 0};                       // the items' area, canvas pixels
    bRect outBounds{0, 999, 0, 0};                  // the whole menu
    bPoint margins{8, 4};
    std::unique_ptr<bVeil> veil;
    QColor backColor, backSelectColor;
    std::shared_ptr<btnFantom> shield; // the hit target of everything outside the menu
    bool firstDown = true, canClickAgain = false, hasDragEnough = false;
    double cx = 0, cy = 0; // where the opening press was
    double ex = 0, ey = 0; // the farthest the pointer went from there
    double delai = 0;      // microseconds: a still press held past it closes the menu
    static constexpr std::array<int, 13> scrollSteps{0, 6, 12, 36, 36, 36, 36, 48, 48, 48, 72, 72, 144};
    qint32 margeScroll = 16;
    bool canScrollUp = false, canScrollDown = false;

    void show(uiEvent &event, const bPoint &at);
    void hide(uiEvent &event);
    void recalcBounds();
    bool overItem(const uiSpritePtr &sprite); // answers whether the highlighted entry changed
    menuPopupable *thisItem(int index) const;
    void prepare(const std::shared_ptr<uiList> &items, const uiSpritePtr &over,
                 const std::weak_ptr<menuPopupTriggable> &trigger);
    bool dragFarEnough(uiEvent &event);
    void moveBy(uiEvent &event, int d, int vertical);
    void checkScrollNeeded(uiEvent &event);
    // The menu is taller than the room between the scrolling bands.
    bool scrolls(uiEvent &event) const;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseMove(uiEvent &event) override;
    bool keyDown(uiEvent &event, const QString &key) override;
    // Every turn is the menu's while it is open: a tall menu scrolls, nothing under it moves.
    bool mouseWheel(uiEvent &event, int dx, int dy) override;
    static constexpr int wheelStep = 36; // pixels a notch scrolls a tall menu
    // Its entries; the highlighted one has the keyboard. Chosen from outside (assistive
    // technologies), an entry closes the menu as a click on it does.
    std::vector<std::shared_ptr<uiSprite>> accessibleChildren() const override;
    void choose(uiEvent &event, const uiSpritePtr &entry);
};
using menuPopupPtr = std::shared_ptr<menuPopup>;
