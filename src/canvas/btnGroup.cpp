// btnGroup.cpp — toolbars.
#include "canvas/btnGroup.h"

#include "canvas/btnTool.h"

#include <algorithm>
#include <cmath>

// ctxDraw holds the group's offset on the surface; BGV and BGF are reused on every draw, for
// drawing and for hit finding.
btnGroup::btnGroup(int mx, int my, int ax, int ay)
    : margeX(mx), margeY(my), alignX(ax), alignY(ay), ctxDraw(std::make_shared<bGContext>()),
      BGV(std::make_unique<bGraphics>()), BGF(std::make_unique<bGraphics>()) {}

void btnGroup::newLine() {
    renduX = 0;
    renduY += biggestHeight + margeY; // the tallest button of every row so far spaces the next
}

void btnGroup::addButton(const std::shared_ptr<uiButton> &b) {
    if (!b) return;
    // A button is placed by its centre: with renduX 10 and width 24 its x is trunc(10 + 12) = 22.
    b->moveTo(std::trunc(renduX + b->width / 2.0), std::trunc(renduY + b->height / 2.0));
    addBlindly(b);
    // After the last button renduX is the row's width plus one trailing margeX, and prepareCtx
    // aligns using that value.
    renduX += b->width + margeX;
    biggestHeight = std::max(biggestHeight, b->height);
}

std::shared_ptr<btnTool> btnGroup::createButton(std::weak_ptr<ActionnABLE> resp, const QString &kind,
                                                bool canBeToggled, bool noDisabledIcon,
                                                const QString &iconName) {
    auto b = std::make_shared<btnTool>(std::move(resp), kind, iconName, canBeToggled, noDisabledIcon);
    addButton(b);
    return b;
}

// A space also adds margeX, so two neighbours of a space of n are n + 2 margeX apart.
void btnGroup::addSpace(int n) { renduX += n + margeX; }

void btnGroup::setMarges(int x, int y) {
    outMargeX = x;
    outMargeY = y;
}

void btnGroup::prepareCtx(int w, int h) {
    switch (alignX) {
    case fromStart:
        ctxDraw->sx = outMargeX;
        break;
    case centred:
        // Centred: with w 800 and renduX 300, sx = 250; an unknown alignment leaves the previous
        // offset.
        ctxDraw->sx = qint32(std::trunc(w / 2.0 - renduX / 2.0));
        break;
    case fromEnd:
        ctxDraw->sx = w - outMargeX - renduX;
        break;
    default:
        break;
    }
    switch (alignY) {
    case fromStart:
        ctxDraw->sy = outMargeY;
        break;
    case centred:
        // Vertical alignment uses biggestHeight, the tallest button, not the height of all rows.
        ctxDraw->sy = qint32(std::trunc(h / 2.0 - biggestHeight / 2.0));
        break;
    case fromEnd:
        ctxDraw->sy = h - outMargeY - biggestHeight;
        break;
    default:
        break;
    }
}

// Records the width and the list's upper bound so that later fixedPartClean can drop everything
// added after this point.
void btnGroup::fixedPartHere() {
    fixedPartX = renduX;
    fixedPartTot = uBound();
}

void btnGroup::fixedPartClean() {
    renduX = fixedPartX;
    // Removes from the end, one at a time, until only the fixed part remains.
    while (uBound() > fixedPartTot)
        removeBlindly(uBound());
}

void btnGroup::fixedPartAdd(const uiList &list, int space) {
    fixedPartClean();
    // A sprite that is not a button adds a gap of space instead of being added.
    for (const auto &s : list.spList) {
        if (auto b = std::dynamic_pointer_cast<uiButton>(s))
            addButton(b);
        else
            addSpace(space);
    }
}

void btnGroup::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // The alignment is recomputed on every draw, so it follows the surface's current size.
    prepareCtx(g.width(), g.height());
    // The offset stays apart from the surface's own context, which is added afresh each time.
    combined->becomesAdd(ctxDraw.get(), g.c.get());
    BGV->use(g, combined);
    BGV->trickWidth = g.trickWidth;
    BGV->trickHeight = g.trickHeight;
    if (finder) BGF->use(*finder, combined);
    uiList::draw(event, *BGV, finder ? BGF.get() : nullptr);
}
