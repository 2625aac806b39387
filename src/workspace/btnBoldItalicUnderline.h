// btnBoldItalicUnderline.h — the tool bar's bold, italic and underline button: one picture of
// three 13-pixel parts ("B I U", or "G I S" in French), each marked while its style is on in the
// focused text; a click flips the clicked part's style in the selection. Inactive while a dialog
// is open or no text is being edited.
#pragma once
#include "canvas/btnTool.h"

class btnBoldItalicUnderline : public btnTool {
public:
    static constexpr int partWidth = 13;

    explicit btnBoldItalicUnderline(std::shared_ptr<rollOverDisplay> rollover);

    // The part under a point that lies dx pixels right of the picture's left edge: 0 bold,
    // 1 italic, 2 underline.
    static int partAt(double dx);
    static QString styleOfPart(int part);
    // "bold", "italic" or "underline" in the selection of the text editor that has the focus in
    // event's canvas (at the caret when nothing is selected): 0 off, 1 on, 2 mixed; -1 without a
    // text editor. The Format menu's marks ask it too.
    static int styleState(uiEvent &event, const QString &key);

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;

private:
    uiBitmapPtr mark;
    double pictureLeft = 0; // canvas pixels, at the last draw
    int clickedPart = 0;
};
