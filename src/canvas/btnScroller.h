// btnScroller.h — a scroll bar drawn from pictures of the library: a background and a hollow
// track stretched along the bar between 2-pixel end caps, an arrow in each end zone next to the
// track, and a thumb (the background picture again) with a grip at its centre.
#pragma once
#include <array>

#include "canvas/uiScroller.h"
#include "geometry/bPicture.h"

class btnScroller : public uiScroller {
public:
    static constexpr int endCap = 2; // pixels kept unstretched at each end of a picture

    btnScroller(std::weak_ptr<scrollABLE> resp, int lessLength, int moreLength, int orientation);

    bPicturePtr picFond, picCreux, picIconThumb;
    std::array<bPicturePtr, 2> picIcon; // less, more

    void drawBackground(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawBtnLess(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawBtnMore(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawThumb(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    // 0 the less arrow, 1 the more arrow, each inside its zone next to the track.
    void drawBtn(uiEvent &event, int which, bGraphics &g, bGraphics *finder);

private:
    // pic over (start, length) along the axis and the bar's whole width across it.
    void drawStretched(bGraphics &g, const bPicturePtr &pic, double start, double length) const;
};
