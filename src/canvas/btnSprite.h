// btnSprite.h — a button drawn from pictures of the library: "btn KIND 0" at rest, "hi KIND 0"
// while pressed with the pointer over it, and for a toggling button "btn KIND 1" / "hi KIND 1"
// while it is on. The picture shown paints the button's hit area; without it the button can
// neither be seen nor hit.
#pragma once
#include <array>
#include <optional>

#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"

class btnSprite : public uiButton {
public:
    btnSprite(std::weak_ptr<ActionnABLE> resp, const QString &kind, bool canBeToggled,
              const std::optional<bPoint> &loc = std::nullopt, int inset = 0);

    std::array<std::array<uiBitmapPtr, 2>, 2> btn; // [state][highlight]; none where not loaded
    QString kind;

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void moveTo(double x, double y) override;
    // Width and height of the first picture there is, else 2 x 2.
    virtual void calcWH();

protected:
    // The frame picture for the button's look now, or none when nothing is to be shown on screen;
    // showOnScreen tells whether it is drawn or only paints the hit area.
    uiBitmap *framePicture(bool &showOnScreen) const;
};
