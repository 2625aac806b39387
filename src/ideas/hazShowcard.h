// hazShowcard.h — one dealt idea card on screen: a card picture, a header band, a picture and
// lines of text. A press brings it to the front; it can be dragged about.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiSprite.h"
#include "ideas/hazCard.h"

#include <QColor>
#include <QString>
#include <memory>
#include <vector>

class hazBucket;
class uiBitmap;

// One line of a show card's text, with its look.
struct hazLine {
    QString text;
    double size = 12;
    bool bold = false, italic = false;
    QColor colour;
    int align = 1;     // 1 left, 2 centred
    double indent = 0; // first line
};

class hazShowcard : public uiSprite, public accessibleTextABLE {
public:
    hazShowcard(hazBucket *resp, double x, double y, const QString &backPicture, picFilePtr picture,
                const QString &header, std::vector<hazLine> text, int styleCard, bool scaleImage);

    hazBucket *resp;
    double cx, cy;           // the card's centre
    double w = 320, h = 240; // its box, scaled
    double scale = 1;        // of the card picture and everything on it, when room is short
    double extra = 0;        // added to the card picture's height for a text that needs it (unscaled)
    QString affi;            // header
    picFilePtr ima;
    std::shared_ptr<uiBitmap> back;
    std::vector<hazLine> texte;
    int styleCard;
    bool scaleImage;
    double deltaX = 0, deltaY = 0;
    bool dragging = false;
    QColor DKCOLOR;

    void calcDimensions();
    void setScale(double s); // the box and everything drawn on it
    // Makes a card without picture tall enough for its whole text (measured with g), up to tallest.
    void fitText(bGraphics &g, double tallest);
    QRectF rect() const { return {cx - w / 2, cy - h / 2, w, h}; }
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    // For assistive technologies: its header names it, its lines are its text.
    QString accessibleName() const override { return affi; }
    QString accessibleText() const override;
    int accessibleCaret() const override { return 0; }
    std::pair<int, int> accessibleSelection() const override { return {0, 0}; }
    bool accessibleSingleLine() const override { return false; }
};
