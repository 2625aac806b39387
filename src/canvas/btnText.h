// btnText.h — a push button with a text on a picture stretched to the text's width: a left part
// of 12 pixels, one middle column stretched, a right part of 12 pixels ("btn wtxt" at rest,
// "hi wtxt" pressed, "ina wtxt" disabled).
#pragma once
#include <QColor>
#include <array>

#include "canvas/uiButton.h"
#include "store/pBitmap.h"
#include "canvas/accessibleABLE.h"
#include "text/textStyle.h"

class btnText : public uiButton, public accessibleABLE {
public:
    btnText(std::weak_ptr<ActionnABLE> resp, const QString &title, int widthMin);

    QString title;
    QString accessibleName() const override { return title; }
    int widthMin = 0;
    std::array<pBitmapPtr, 3> btn; // at rest, pressed, disabled
    textMetrics tMet;
    std::array<QColor, 2> tCol; // text: normal, disabled

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    virtual void calcWH();

    // The button texts' colours, shared by every captioned button: normal, disabled.
    static std::array<QColor, 2> textColours();
    // The interface font at 12: the buttons' text style.
    static textMetrics buttonMetrics(const QString &text);
    // A picture drawn in three parts at (left, top), width wide: both ends as they are, the
    // middle column stretched between them.
    static void drawThreeParts(bGraphics &g, const bPicturePtr &pic, int left, int top, int width);
};
