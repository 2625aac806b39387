// btnGroup.h — a toolbar: lays buttons out in rows from left to right, each row spaced by the
// tallest button laid so far, and places the whole bar against an edge of the surface it is drawn
// on (or centres it) through one offset context, so that moving the bar moves no button. Its
// first buttons can be kept as a fixed part while the rest is swapped for another set.
#pragma once
#include <memory>

#include "canvas/uiButton.h"
#include "canvas/uiList.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"

class btnTool;

class btnGroup : public uiList {
public:
    enum Align { fromStart = 1, centred = 2, fromEnd = 3 };

    btnGroup(int margeX, int margeY, int alignX, int alignY);

    int renduX = 0, renduY = 0;       // where the next button goes: its left and top edges
    int biggestHeight = 0;            // the tallest button laid so far
    int margeX = 0, margeY = 0;       // between buttons, between rows
    int outMargeX = 0, outMargeY = 0; // from the surface's edges
    int alignX = 0, alignY = 0;       // 1 from the left (top), 2 centred, 3 from the right (bottom)
    int fixedPartX = 0;               // renduX at the end of the fixed part
    int fixedPartTot = -1;            // the fixed part's last index
    bGContextPtr ctxDraw;
    std::unique_ptr<bGraphics> BGV, BGF;

    void newLine();
    void addButton(const std::shared_ptr<uiButton> &button);
    std::shared_ptr<btnTool> createButton(std::weak_ptr<ActionnABLE> resp, const QString &kind,
                                          bool canBeToggled, bool noDisabledIcon, const QString &iconName);
    void addSpace(int n);
    int height() const { return biggestHeight; }
    int width() const { return renduX; }
    void setMarges(int x, int y);
    // The bar's offset on a surface of w x h, into ctxDraw.
    void prepareCtx(int w, int h);
    void fixedPartHere();
    void fixedPartClean();
    // The fixed part, then each button of list (anything else there is a gap of space pixels).
    void fixedPartAdd(const uiList &list, int space);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;

private:
    bGContextPtr combined = std::make_shared<bGContext>(); // the offset over the surface's own context
};
using btnGroupPtr = std::shared_ptr<btnGroup>;
