// layoutCover.h — the booklet's cover and back cover, laid out from the project sheet: on the cover
// the author's name, the title, the genre, the cover picture and the publisher's logo; on the back
// the author's photo, the biography and the summary. Their boxes are jump zones: a click on one
// opens the project sheet on that field.
#pragma once
#include "canvas/uiSprite.h"
#include "geometry/bPicture.h"
#include "geometry/bRect.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class layoutInfo;
class wkspDocument;

// What the cover and the back cover show, read from the project sheet.
struct coverTexts {
    QString author, title, genre, biography, summary;
    QImage coverImage, authorPhoto;
    // The project sheet of doc ("tplNom", "tplTit", "tplTypReci", "tplBio", "tplAbs", "tplIMA1", "tplIMA3").
    static coverTexts of(wkspDocument &doc);
};

// A clickable box of the cover: a release over it opens the project sheet on its field.
class btnJumpAndEditField : public uiSprite {
public:
    btnJumpAndEditField(QString tag, int card) : tag(std::move(tag)), card(card) {}
    QString tag;
    int card = 0;
    bRect zone; // where it was last drawn
    bool mouseDown(uiEvent &event) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void fillZone(bGraphics *finder, double x, double y, const bRect &r);
};
using jumpZones = std::vector<std::shared_ptr<btnJumpAndEditField>>;

class layoutCover {
public:
    layoutCover();
    bRect autR, titR, genR, imaR, imaSrcR, ediR, pageR;
    double autSize = 22, titSize = 42, autAscent = 0, titHeight = 0;
    bool autBig = false;
    double inWidth = 0;
    double withImaBorder = 2;
    coverTexts texts;
    bPicturePtr image, editorLogo;
    jumpZones jumpers; // "tplNom", "tplTypReci", "tplTit", "tplIMA1"

    void prepareRect(const layoutInfo &info, const coverTexts &t);
    void drawPage(bGraphics &g, bGraphics *finder, double x, double y, bool paper);
};

class layoutBack {
public:
    layoutBack();
    bRect pagR, imaR, bioR, resR;
    double resY = 0, resLimH = 0, bioH = 0, resH = 0;
    bool withBio = false, withResume = false;
    double contourCadre = 1.5;
    coverTexts texts;
    bPicturePtr image;
    jumpZones jumpers; // "tplIMA3", "tplBio", "tplAbs"

    void prepareRect(const layoutInfo &info, const coverTexts &t);
    void drawPage(bGraphics &g, bGraphics *finder, double x, double y, bool paper);
};
