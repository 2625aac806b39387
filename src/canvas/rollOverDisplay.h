// rollOverDisplay.h — the hint shown near a hovered button: one display shared by many buttons,
// drawn over everything but popups and never hit. A hint shows at once and stays for a wait that
// grows with how often that button's hint was asked for, then four seconds more; after the
// pointer leaves it lingers one second. Times come from the canvas's microsecond clock; no timer
// of its own is made.
#pragma once
#include <QColor>
#include <array>

#include "canvas/uiSprite.h"
#include "geometry/bPoint.h"
#include "geometry/bRect.h"
#include "text/textStyle.h"

class rollOverDisplay : public uiSprite {
public:
    enum Mode { hidden = 0, fadingOut = 1, shown = 2, shownWaiting = 3 };

    // place: 0 under the anchor, 1 at the top of the zone, 2 at its bottom; align: 0 centred on the
    // anchor, 1 starting at it, 2 ending at it (both kept in 0 ... 2).
    rollOverDisplay(const textMetrics &metrics, int place, int align, int cx, int cy);

    textMetrics metrics; // the font, and in its text the hint shown
    int mode = hidden;
    std::array<double, 5> waitBefore{100000, 500000, 500000, 500000, 1500000}; // µs
    std::array<double, 5> waitAfter{1000000, 1000000, 1000000, 1000000, 1000000};
    int firstTime = 0;                      // which entry applies: how often the hint was asked for, 0 ... 4
    double waitingTo = 0, waitingUntil = 0; // µs on the canvas's clock
    int place = 0, align = 0;
    int cx = 0, cy = 0; // added to the anchor
    bRect zone;         // the document area
    bPoint there;       // the anchor
    bPoint loc;         // where the text is drawn (baseline start)
    QColor foreColor = QColor(0, 0, 0);

    // The pointer entered a button whose hint is text, anchored at (x, y); times is how often
    // that button's hint was asked for. Answers times + 1.
    int enterSprite(uiEvent &event, const QString &text, int x, int y, int times);
    // The pointer left the button (force: the hint goes at once).
    void leaveSprite(uiEvent &event, bool force);
    // Places the text and makes the display the canvas's roll-over.
    void prepareRoll(uiEvent &event);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void nextFrame(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;

private:
    void hide(uiEvent &event);
};
using rollOverDisplayPtr = std::shared_ptr<rollOverDisplay>;
