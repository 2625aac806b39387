// layoutPage.h — one printed story page of the booklet ("layP"): its arrangement of text and
// picture (five of them: all text, text on 3/4, 1/2 or 1/4 of the page with a picture, a whole-page
// picture), text on top or at the bottom, recto or verso, the picture and its frame, and where the
// story's text starts on it. It stores "STYLE,TXTTOP,BORDER" (arrangement, text on top 0/1, frame
// width in tenths of a point) and "IMAGE" (its picture).
#pragma once
#include "docframe/zunObject.h"
#include "geometry/bRect.h"
#include "store/ddArray.h"
#include "store/pBitmap.h"
#include "text/textLocator.h"

#include <memory>

class layoutInfo;
class textPresenter;
class zunView;

class layoutPage : public zunObject {
public:
    static const QString styleProperty; // "STYLE,TXTTOP,BORDER"
    static const QString imageProperty; // "IMAGE"
    static constexpr int maxBorder = 120;

    explicit layoutPage(const std::shared_ptr<zunView> &view = nullptr);

    bool isVerso = false;
    qint32 layStyle = 0; // 0 … 4
    bool textOnTop = false;
    bRect txtR, imaR, pageR; // an empty rectangle (w or h 0) means none
    bool hasText = true, hasImage = false;
    double folioY = 0;
    qint32 curNo = 0;
    qint32 border = 15;
    textLocator myStart;
    bool myStartKnown = false; // calcPage placed this page's text start
    std::shared_ptr<pBitmap> myImage;
    std::shared_ptr<ddArray> dataID;

    void setStyle(int style, bool onTop, bool verso);
    // The rectangles for these settings.
    void prepareRect(const layoutInfo &info);
    // Takes the story's text from locator on: remembers the start and lays the text into the text
    // rectangle without drawing, which moves locator past what the page holds.
    void calcPage(textPresenter *text, textLocator &locator);
    // Draws the page at (x, y) as book page n (from 0); paper: white paper and its frame (screen).
    void drawPage(bGraphics &g, bGraphics *finder, textPresenter *text, textLocator *locator, double x, double y,
                  int n, bool paper);
    // The page's picture (none: no picture).
    bPicturePtr picture() const { return myImage && myImage->pic ? myImage->pic : nullptr; }
    void setPicture(const QImage &image);

    void linkStuff() override;
    void prepareSerialize(ddSerializable &what);
    std::shared_ptr<pClassID> myKind() override;
    QString myName() const override;
    std::shared_ptr<zunObject> clone() override;
    void becomes(const zunObject &other) override;
    bRectPtr getBounds() override;
    void draw(uiEvent &, bGraphics &, bGraphics *) override {} // the view draws its pages
    // Where it was last drawn (for the hit test and scrolling).
    bRect lastDrawn;

private:
    void storeStyle();
};
using layoutPagePtr = std::shared_ptr<layoutPage>;
