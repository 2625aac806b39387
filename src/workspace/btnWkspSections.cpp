// btnWkspSections.cpp — the zone bar's section buttons.
#include "workspace/btnWkspSections.h"

#include "canvas/rollOverDisplay.h"
#include "canvas/uiCanvas.h"
#include "geometry/bGraphics.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspView.h"

// The view context pairs viewID with -999. Each picture name is built from the code: "zone CODE",
// "zone CODE ina" and "shadow SHADOWCODE".
btnWkspSections::btnWkspSections(const std::shared_ptr<wkspDocument> &doc, const QString &c,
                                 const QString &shadowCode, qint32 viewID, const QString &label,
                                 std::shared_ptr<rollOverDisplay> ro)
    : code(c), viewRepresented(viewID, -999), wkspDoc(doc), rollover(std::move(ro)), rollOverText(label) {
    active();
    const QString name = QStringLiteral("zone ") + code;
    icon[0] = std::make_shared<uiBitmap>(name, bPoint(0, 0), 0);
    icon[1] = std::make_shared<uiBitmap>(name + QStringLiteral(" ina"), bPoint(0, 0), 0);
    shadow = std::make_shared<uiBitmap>(QStringLiteral("shadow ") + shadowCode, bPoint(0, 0), 0);
    for (const auto &b : {icon[0], icon[1], shadow})
        b->setRegPoint(bPoint(b->width() / 2, hangingDepth));
    // A missing picture falls back to a width of 64.
    width = icon[0]->hasPicture() ? icon[0]->width() : 64;
    height = 40; // the bar's own height: the picture rises above it
}

bool btnWkspSections::isCurrent(uiEvent &event) {
    const auto canvas = event.canvas();
    // Counting an open dialog as current makes every button show its " ina" picture and refuse
    // presses. Without a document or a shown view, the button is not current.
    if (canvas && canvas->theDialog()) return true;
    const auto doc = wkspDoc.lock();
    const auto shown = doc ? doc->view() : nullptr;
    return shown && shown->pID() == viewRepresented.viewID;
}

void btnWkspSections::placePictures(int sink) {
    // sink pushes the pictures down by that many pixels: 3 while pressed, 0 otherwise.
    for (const auto &b : {icon[0], icon[1], shadow})
        b->moveTo(loc.xi(), loc.yi() + sink);
}

void btnWkspSections::moveTo(double x, double y) {
    uiButton::moveTo(x, y);
    placePictures(0);
}

void btnWkspSections::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    lastCurrent = isCurrent(event);
    // A box of width by height centred on loc, in canvas pixels: loc (100, 20) with width 64 and a
    // zero offset gives (68, 0, 64, 40).
    shownRect = QRect(int(g.sx() + loc.x - width / 2.0), int(g.sy() + loc.y - height / 2.0), width, height);
    if (!lastCurrent) shadow->draw(event, &g, nullptr, nullptr);
    const uiBitmap &shown = *icon[size_t(shownIcon())];
    const QColor id = CLKID ? CLKID->c : QColor();
    shown.draw(event, &g, finder, CLKID ? &id : nullptr);
    // The hint is anchored at the shown picture's top-left corner.
    rollOverX = int(g.sx() + shown.left());
    rollOverY = int(g.sy() + shown.top());
}

bool btnWkspSections::mouseDown(uiEvent &event) {
    // The hint is closed first, even when the press is then refused because the button is current.
    if (rollover) rollover->leaveSprite(event, true);
    lastCurrent = isCurrent(event);
    if (lastCurrent) return false;
    if (!uiButton::mouseDown(event)) return false;
    placePictures(pressDepth);
    return true;
}

void btnWkspSections::mouseDrag(uiEvent &click, uiEvent &over) {
    uiButton::mouseDrag(click, over);
    // The picture sinks while the pointer is over the button and rises when the pointer leaves it.
    placePictures(mOver ? pressDepth : 0);
}

void btnWkspSections::mouseUp(uiEvent &click, uiEvent &over) {
    // The pictures go back up before the base class handles the release.
    placePictures(0);
    uiButton::mouseUp(click, over);
}

void btnWkspSections::mouseEnter(uiEvent &event) {
    uiButton::mouseEnter(event);
    if (rollover)
        rollOverTimes = rollover->enterSprite(event, rollOverText, rollOverX, rollOverY, rollOverTimes);
}

void btnWkspSections::mouseLeave(uiEvent &event) {
    uiButton::mouseLeave(event);
    if (rollover) rollover->leaveSprite(event, false);
}

void btnWkspSections::action(uiEvent &, uiSprite *, const QVariant &) {
    const bVContext place = viewRepresented; // the button may be redrawn meanwhile
    // Nothing happens once the document is gone.
    if (const auto doc = wkspDoc.lock()) doc->viewActivate(place);
}
