// uiScroller.h — a scroll bar along one axis: an end zone at each end ("less" and "more", of any
// length), the track between them and a thumb. A press in an end zone scrolls a line, in the track
// a page, at once and then every 0.2 s while the button is held over the bar; the thumb follows
// the pointer. What it scrolls is its responder, or the canvas's document view when it has none.
// A bar whose track has no room (or with nothing to scroll) draws nothing and cannot be hit.
#pragma once
#include <array>
#include <memory>

#include "canvas/scrollABLE.h"
#include "canvas/scrollMetrics.h"
#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"

class uiScroller : public uiSprite {
public:
    enum Zone { none = 0, lessEnd = 1, moreEnd = 2, thumb = 3, trackBefore = 4, trackAfter = 5 };
    static constexpr double repeatDelay = 200000; // µs between two steps of a held press

    // lessLength, moreLength: the end zones' lengths; orientation 0 horizontal, 1 vertical.
    uiScroller(std::weak_ptr<scrollABLE> resp, int lessLength, int moreLength, int orientation);

    int orientation = 0;
    bPoint loc, wh;
    bRect bounds;
    std::array<bPoint, 2> margeArrows; // on the axis: the less and the more end zone's lengths
    scrollMetrics helper;
    bPoint btnXY, btnWH; // the part being drawn
    bRect btnRect;
    std::weak_ptr<scrollABLE> resp; // none: the canvas's document view
    int zone = none;                // where the press began
    int mouse = 0, mouseStart = 0;  // along the axis from loc: now, and at the last thumb step
    int grip = 0;                   // where on the thumb the press took hold of it, from its start
    bool isOver = false;
    double waitBetween = 0; // µs: when the next step of a held press may run
    bool waitForRedraw = false;
    bool hideWhenFull = false; // nothing drawn while the whole content is in view
    bPoint middle;             // the thumb's centre, along the axis from loc
    bool inactif = false;

    void setBounds(int x, int y, int w, int h);
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseMove(uiEvent &event) override;
    void mouseLeave(uiEvent &) override {}
    void mustRedraw(uiEvent &event, int frames) override;

    virtual void drawBackground(uiEvent &event, bGraphics &g, bGraphics *finder);
    virtual void drawBtnLess(uiEvent &event, bGraphics &g, bGraphics *finder);
    virtual void drawBtnMore(uiEvent &event, bGraphics &g, bGraphics *finder);
    virtual void drawThumb(uiEvent &event, bGraphics &g, bGraphics *finder);
    void locate(uiEvent &event);
    void scrollDirect(uiEvent &event, double position);
    std::shared_ptr<scrollABLE> actualResp(uiEvent &event) const;
    void scrollRelative(uiEvent &event, int delta);
    void locateMouse(uiEvent &event);

    int lessLength() const { return int(margeArrows[0].coord(orientation)); }
    int moreLength() const { return int(margeArrows[1].coord(orientation)); }
    int axisLength() const { return int(wh.coord(orientation)); }
    int trackLength() const { return axisLength() - lessLength() - moreLength(); }
    // The last draw showed the bar (and painted its hit area).
    bool isShown() const { return shown; }

protected:
    // btnXY, btnWH and btnRect become the part from `start` along the axis, `length` long, across
    // the whole bar.
    void setPart(int start, int length);

private:
    bool shown = false;
};
using uiScrollerPtr = std::shared_ptr<uiScroller>;
