// btnTool.cpp — toolbar buttons.
#include "canvas/btnTool.h"

#include "canvas/rollOverDisplay.h"
#include "canvas/toolCentreABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"

// Hands k to the base as its kind and asks the base for two frame states. The body then sets kind
// to the icon's name and marks the frame as normally hidden. icon[0] is the icon itself. icon[1]
// is the disabled look, loaded from the icon's name followed by " ina".
btnTool::btnTool(std::weak_ptr<ActionnABLE> r, const QString &k, const QString &iconName, bool toggles,
                 bool noDisabledIcon, const std::optional<bPoint> &loc)
    : btnSprite(std::move(r), k, toggles, loc, 2) {
    kind = iconName;
    normalyHidden = true;
    icon[0] = std::make_shared<uiBitmap>(iconName, loc, 0);
    // With noDisabledIcon, icon[1] stays empty, and draw then shows icon[0] even while the button
    // is disabled.
    if (!noDisabledIcon) icon[1] = std::make_shared<uiBitmap>(iconName + " ina", loc, 0);
}

btnTool::btnTool(std::weak_ptr<ActionnABLE> r, const QString &k, const QString &iconName, bool toggles,
                 bool noDisabledIcon, const std::optional<bPoint> &loc, std::shared_ptr<rollOverDisplay> ro,
                 const QString &text)
    : btnTool(std::move(r), k, iconName, toggles, noDisabledIcon, loc) {
    rollover = std::move(ro);
    rollOverText = text;
}

// No icon is loaded here, so draw shows only the frame and sets rollOverX to -999 until a derived
// class fills icon.
btnTool::btnTool(withoutIcon, std::weak_ptr<ActionnABLE> r, const QString &frameKind, bool toggles)
    : btnSprite(std::move(r), frameKind, toggles, std::nullopt, 2) {}

void btnTool::setInactif(uiEvent &event, bool on) {
    // nextFrame-style callers set this on every heartbeat, so returning early when nothing changed
    // keeps an unchanged button from being redrawn each frame.
    if (inactif == on) return;
    inactif = on;
    mustRedraw(event, 1);
}

void btnTool::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    auto canvas = event.canvas();
    bool disabled = inactif;
    // While a dialog is shown, the base draw sees inactif true and state 0. The real values are
    // restored right after, so the button's own state survives the dialog and comes back when the
    // dialog closes.
    if (canvas && canvas->theDialog()) {
        // Under a dialog every tool button looks disabled and off.
        const bool keepInactif = inactif;
        const int keepState = state;
        inactif = true;
        state = 0;
        btnSprite::draw(event, g, finder);
        inactif = keepInactif;
        state = keepState;
        disabled = true;
    } else {
        btnSprite::draw(event, g, finder);
    }
    // The disabled icon is used only when it exists and has a picture. For example, if inactif is
    // true but icon[1] is null, icon[0] is drawn.
    const uiBitmap *shown = disabled && icon[1] && icon[1]->hasPicture() ? icon[1].get() : icon[0].get();
    if (shown) shown->draw(event, &g, nullptr, nullptr); // the frame's area is the button's
    // Records the icon's x in the drawing's coordinates; mouseEnter passes this to the hint
    // display as its position.
    rollOverX = icon[0] ? int(g.sx() + icon[0]->loc().x) : -999;
    // The frame is centred on loc. For example, with g.sx() 0, loc.x 100 and width 20, the left
    // edge is 90. accessibleRect reports this rectangle.
    shownRect = QRect(int(g.sx() + loc.x - width / 2.0), int(g.sy() + loc.y - height / 2.0), width, height);
}

bool btnTool::mouseDown(uiEvent &event) {
    // Any hint goes away before the press, whether or not the base accepts the press.
    if (rollover) rollover->leaveSprite(event, true);
    if (!uiButton::mouseDown(event)) return false;
    // A tool button calls temporaryNone on the installed tool centre. mouseUp calls temporaryBack,
    // so the two always come in pairs around one press.
    if (toolRepresented > 0)
        if (auto *tools = toolCentreABLE::installed()) tools->temporaryNone();
    // Keeps the icon's resting place so that drag and release can offset it from there. Without an
    // icon this is a default bPoint.
    tempLoc = icon[0] ? icon[0]->loc() : bPoint();
    moveIcon(tempLoc.x, tempLoc.y + 1);
    mustRedraw(event, 1);
    // fastPossible is set only for buttons that have fastResponse; mouseUp reads it.
    if (fastResponse) fastPossible = true;
    return true;
}

void btnTool::mouseDrag(uiEvent &click, uiEvent &over) {
    uiButton::mouseDrag(click, over);
    // The icon sits tempLoc.y plus mOver, with mOver as the base drag left it.
    moveIcon(tempLoc.x, tempLoc.y + mOver);
}

void btnTool::mouseUp(uiEvent &click, uiEvent &over) {
    if (toolRepresented > 0)
        if (auto *tools = toolCentreABLE::installed()) tools->temporaryBack();
    // The release is treated as one over the button only when this press had started it and the
    // pointer is now elsewhere.
    if (fastPossible && !over.isOver(this)) {
        // Released off the button: it acts all the same, as if released over itself; the event
        // then names again what really lies under the pointer, for the hover that follows.
        const std::weak_ptr<uiSprite> under = over.sp;
        // over.sp is swapped to this button so that uiButton::mouseUp sees a release over itself.
        // It is swapped back before returning, which keeps the following hover correct.
        over.sp = weak_from_this();
        uiButton::mouseUp(click, over);
        over.sp = under;
        mOver = 0;
    } else {
        uiButton::mouseUp(click, over);
    }
    // The press is over in both cases. The icon returns to the place it had before the press.
    fastPossible = false;
    moveIcon(tempLoc.x, tempLoc.y);
}

void btnTool::moveTo(double x, double y) {
    const bPoint at(x, y);
    // Both icons move to the same whole-pixel point as the frame.
    for (auto &i : icon)
        if (i) i->moveTo(at.xi(), at.yi());
    btnSprite::moveTo(x, y);
}

void btnTool::moveIcon(double x, double y) {
    // Only icon[0] moves. The disabled icon keeps its place while the button is pressed. The
    // method is virtual so derived buttons can move other things.
    if (icon[0]) icon[0]->moveTo(bPoint(x, y).xi(), bPoint(x, y).yi());
}

void btnTool::nextFrame(uiEvent &event) {
    // Only buttons that stand for a tool (toolRepresented above 0) follow the current tool.
    if (toolRepresented <= 0) return;
    // A tool button is enabled again on every heartbeat.
    inactif = false;
    auto *tools = toolCentreABLE::installed();
    // When no tool centre is installed, the button counts as off.
    const bool current = tools && tools->curToolIndex() == toolRepresented;
    // A redraw is requested only when the on/off look must change.
    if (current != (state == 1)) {
        state = current ? 1 : 0;
        mustRedraw(event, 1);
    }
}

void btnTool::mouseEnter(uiEvent &event) {
    uiButton::mouseEnter(event);
    if (rollover) {
        // The display returns the new count, and it is stored for the next enter. The previous
        // count is passed in.
        rollOverTimes = rollover->enterSprite(event, rollOverText, rollOverX, 0, rollOverTimes);
    } else if (auto canvas = event.canvas()) {
        // A button without hint takes any other button's hint away at once.
        if (auto shown = canvas->theRollOver.lock()) shown->mouseLeave(event);
    }
}

void btnTool::mouseLeave(uiEvent &event) {
    uiButton::mouseLeave(event);
    // Passes false here; mouseDown passes true when the press hides the hint.
    if (rollover) rollover->leaveSprite(event, false);
}
