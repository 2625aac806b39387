// btnHelperBoy.cpp — the assistant's button.
#include "help/btnHelperBoy.h"

#include "base/globWksp.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"

namespace {
constexpr double talkMicroseconds = 1.6e6;
}

btnHelperBoy::btnHelperBoy()
    : resting(std::make_shared<uiBitmap>(QStringLiteral("helper 2"))),
      speaking(std::make_shared<uiBitmap>(QStringLiteral("helper 3"))) {
    // The size comes from the resting picture, or 44 × 44 when that picture is missing.
    calcWH();
}

void btnHelperBoy::calcWH() {
    width = resting->hasPicture() ? resting->width() : 44;
    height = resting->hasPicture() ? resting->height() : 44;
}

void btnHelperBoy::moveTo(double x, double y) {
    uiButton::moveTo(x, y);
    // Both pictures follow the button, so whichever one draw() picks is already in place.
    resting->moveTo(int(x), int(y));
    speaking->moveTo(int(x), int(y));
}

void btnHelperBoy::action(uiEvent &event, uiSprite *, const QVariant &) {
    globBulle::Place place;
    // Without placeOf, a default-constructed Place is contextualised.
    if (placeOf) place = placeOf(event);
    globBulle::contextualizeHelp(place);
    startTalking(event, globBulle::getAppropriateHelp());
}

void btnHelperBoy::startTalking(uiEvent &event, const QString &code) {
    const auto canvas = event.canvas();
    if (!canvas) return;
    // The bubble is made once and then reused, so its history of pages survives between clicks.
    if (!bulle) bulle = std::make_shared<bulleBoy>();
    bulle->goToPage(event, code); // a new question keeps the way back
    // Before the first draw, onCanvas is still (-1, -1), so the top middle in the button's own
    // coordinates is used instead.
    const bPoint tip = onCanvas.x >= 0 ? onCanvas : bPoint(loc.x, loc.y - height / 2.0);
    bulle->pointAt(tip.x, tip.y, canvas->width(), canvas->height());
    canvas->showDialog(bulle);
    talking = true;
    // The deadline is on the canvas clock; nextFrame compares against it each frame.
    talkingUntil = canvas->microseconds() + talkMicroseconds;
    mustRedraw(event, 2);
}

void btnHelperBoy::stopTalking(uiEvent &event) {
    talking = false;
    mustRedraw(event, 1);
}

QString btnHelperBoy::accessibleName() const { return globWksp::MU(QStringLiteral("ro helper")); }

void btnHelperBoy::nextFrame(uiEvent &event) {
    const auto canvas = event.canvas();
    // The button stops talking only once the canvas clock reaches the deadline.
    if (talking && canvas && canvas->microseconds() >= talkingUntil) stopTalking(event);
}

void btnHelperBoy::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    active();
    const QColor id(identity());
    bPoint here(loc.x, loc.y - height / 2.0);
    // Kept in canvas pixels for accessibleRect and for where the next bubble's tail points.
    onCanvas = g.c ? mathAndGraphics::world2pix(here, g.c.get()) : here;
    // The talking picture shows while talking, and also while pressed with the pointer over it.
    const auto &picture = talking || (pressed && mOver) ? speaking : resting;
    picture->draw(event, &g, finder, &id);
}
