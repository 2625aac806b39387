// btnWkspSections.h — a section button of the zone bar: the picture "zone CODE" (" ina" while its
// section is on screen or a dialog is open), a shadow picture "shadow CODE" under it when not
// current, both hung by the point half their width across and 54 pixels down. A press on a current
// button is refused; otherwise the picture sinks 3 pixels while the pointer stays over it and the
// release shows the button's view.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiButton.h"
#include "docframe/bVContext.h"

#include <array>
#include <memory>

class rollOverDisplay;
class wkspDocument;

class btnWkspSections : public uiButton, public accessibleABLE {
public:
    static constexpr int hangingDepth = 54; // the pictures' reference point, pixels down
    static constexpr int pressDepth = 3;

    btnWkspSections(const std::shared_ptr<wkspDocument> &doc, const QString &code, const QString &shadowCode,
                    qint32 viewID, const QString &label, std::shared_ptr<rollOverDisplay> rollover);

    QString code;
    bVContext viewRepresented;
    std::array<uiBitmapPtr, 2> icon; // normal, current or unavailable
    uiBitmapPtr shadow;
    std::weak_ptr<wkspDocument> wkspDoc;
    std::shared_ptr<rollOverDisplay> rollover;
    QString rollOverText;
    QString accessibleName() const override { return rollOverText; }
    QRect accessibleRect() const override { return shownRect; }
    QRect shownRect;
    int rollOverTimes = 0;
    int rollOverX = -999, rollOverY = 0;

    // Current: a dialog is open on the canvas, or the view on screen is this button's.
    virtual bool isCurrent(uiEvent &event);
    // The picture the button shows now: 1 the " ina" one.
    int shownIcon() const { return lastCurrent && icon[1] && icon[1]->hasPicture() ? 1 : 0; }

    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseEnter(uiEvent &event) override;
    void mouseLeave(uiEvent &event) override;
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    void moveTo(double x, double y) override;

protected:
    bool lastCurrent = false;

private:
    void placePictures(int sink);
};
using btnWkspSectionsPtr = std::shared_ptr<btnWkspSections>;
