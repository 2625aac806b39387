// menuPopup.cpp — the popup menu on screen: placing, drawing, choosing and edge scrolling.
#include "canvas/menuPopup.h"

#include "canvas/btnFantom.h"
#include "canvas/menuPopupSection.h"
#include "canvas/menuPopupTriggable.h"
#include "canvas/menuPopupable.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/appLibrary.h"
#include "store/pBitmap.h"

#include <algorithm>
#include <cmath>

// The tiled veil is used when the application bitmap and its picture exist, a plain colour veil
// otherwise. The shield has no responder until prepare points it at this menu.
menuPopup::menuPopup(int, bool) {
    active();
    backColor = mathAndGraphics::HSB(214, 10, 100);
    backSelectColor = mathAndGraphics::HSB(214, 50, 80);
    if (auto tile = zun::getAppBmp("fond toolbox"); tile && tile->pic)
        veil = std::make_unique<bVeil>(tile->pic, true, false);
    else
        veil = std::make_unique<bVeil>(backColor, 90);
    shield = std::make_shared<btnFantom>(std::weak_ptr<uiSprite>(), 0);
}

menuPopupable *menuPopup::thisItem(int index) const {
    return items ? dynamic_cast<menuPopupable *>(items->get(index).get()) : nullptr;
}

bool menuPopup::overItem(const uiSpritePtr &sprite) {
    uiSpritePtr now;
    // Only an active entry of this menu's list can be highlighted. The menu itself, its shield,
    // separators (always deactivated) and greyed entries clear the highlight.
    if (sprite && sprite.get() != this && sprite != shield && items && items->has(sprite) >= 0)
        if (auto *entry = dynamic_cast<menuPopupable *>(sprite.get()); entry && !entry->isDeactivated())
            now = sprite;
    // Callers redraw only when this is true.
    const bool changed = now != currentSelected.lock();
    currentSelected = now;
    return changed;
}

void menuPopup::prepare(const std::shared_ptr<uiList> &list, const uiSpritePtr &over,
                        const std::weak_ptr<menuPopupTriggable> &trigger) {
    items = list;
    // weak_from_this cannot give the menu from its constructor, so the shield is tied to it here.
    shield->resp = weak_from_this();
    overItem(over);
    waitingForMe = trigger;
    // The item area is built relative to the menu (x, y at the margins); show then moves both
    // rectangles onto the canvas.
    recalcBounds();
    bounds.setX(margins.x);
    bounds.setY(margins.y);
    firstDown = true;
}

void menuPopup::recalcBounds() {
    bounds = bRect();
    const auto self = std::static_pointer_cast<menuPopup>(weak_from_this().lock());
    bool any = false;
    if (items)
        for (const auto &s : items->spList)
            if (auto *entry = dynamic_cast<menuPopupable *>(s.get())) {
                // Each entry's events are routed to this menu from now on.
                entry->answersTo(self);
                bounds.addRect(entry->getBounds());
                any = true;
            }
    // An empty list still gives a 10 by 10 item area, so the menu has a size to place.
    if (!any) bounds.becomes(0, 0, 10, 10);
    // Example: entries spanning 120 by 50 with margins (8, 4) give a menu of 136 by 58.
    outBounds.setW(bounds.w() + 2 * margins.x);
    outBounds.setH(bounds.h() + 2 * margins.y);
}

bool menuPopup::scrolls(uiEvent &event) const {
    auto canvas = event.canvas();
    // Example: on a canvas 600 high with a 16-pixel band, a menu taller than 568 scrolls.
    return canvas && outBounds.h() > canvas->height() - 2 * margeScroll;
}

void menuPopup::show(uiEvent &event, const bPoint &at) {
    auto canvas = event.canvas();
    const int W = canvas ? canvas->width() : 0, H = canvas ? canvas->height() : 0, E = margeScroll;
    const double w = outBounds.w(), h = outBounds.h();
    double x = std::trunc(at.x), y = std::trunc(at.y);
    // A menu that fits across stays 16 pixels inside both edges. With W 800 and w 136, a request
    // at x 700 becomes 800 − 16 − 136 = 648. A wider menu keeps its x.
    if (w <= W) {
        if (x < E)
            x = E;
        else if (x + w > W - E)
            x = W - E - w;
    }
    if (h > H) {
        // Reopened after it was scrolled, a tall menu keeps its scroll, within its limits.
        y = outBounds.y() < E ? outBounds.y() : std::min(y, double(E));
        // The top stays between H − E − h and E. With H 600 and h 700 that range is −116 … 16, so
        // the menu can be scrolled until either end shows.
        y = std::clamp(y, H - E - h, double(E));
    } else if (y < E) {
        y = E;
    } else if (y + h > H - E) {
        y = H - E - h;
    }
    outBounds.setX(x);
    outBounds.setY(y);
    bounds.setX(margins.x + x);
    bounds.setY(margins.y + y);
    // The next mouseDown is then taken as the opening press.
    firstDown = true;
    mustRedraw(event, 1);
}

void menuPopup::hide(uiEvent &event) {
    const auto keep = weak_from_this().lock(); // the canvas may hold the last reference
    auto canvas = event.canvas();
    // Removed here too, so that a menu whose opener is gone still goes away.
    if (canvas && canvas->thePopup().get() == this) canvas->showPopup(nullptr);
    const auto opener = waitingForMe.lock();
    waitingForMe.reset(); // one answer per opening
    const uiSpritePtr chosen = currentSelected.lock();
    // With no highlight, chosen is empty and the opener gets a null item: no choice.
    if (opener) opener->popupSelect(event, this, dynamic_cast<menuPopupable *>(chosen.get()));
    mustRedraw(event, 1);
}

void menuPopup::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    auto canvas = event.canvas();
    const int H = canvas ? canvas->height() : g.height(), E = margeScroll;
    if (finder) {
        // The finder first gets the shield's id everywhere, so any point outside the menu hits the
        // shield. The item area then gets the menu's id, and the entries paint their rows over it.
        finder->setForeColor(shield->CLKID->c);
        finder->fillRect(0, 0, finder->width(), finder->height());
        finder->setForeColor(CLKID->c);
        finder->fillRect(bounds);
    }
    veil->draw(g, outBounds);
    g.setForeColor(mathAndGraphics::HSB(backSelectColor, 0, 0, -15));
    g.drawRect(outBounds);
    const uiSpritePtr selected = currentSelected.lock();
    if (items)
        for (const auto &s : items->spList) {
            if (auto *section = dynamic_cast<menuPopupSection *>(s.get())) {
                g.setForeColor(backSelectColor);
                g.drawRect(outBounds.x() + 1, bounds.y() + section->y, outBounds.w() - 2, 1);
            } else if (auto *entry = dynamic_cast<menuPopupable *>(s.get())) {
                entry->deltaDraw(event, g, finder, bounds, margins, backSelectColor, s == selected);
            }
        }
    if (finder) {
        finder->setForeColor(CLKID->c);
        // Where the menu runs past the canvas, the bands get the menu's id, so the pointer resting
        // there reaches mouseMove and scrolls.
        if (outBounds.y() < E) finder->fillRect(outBounds.x(), 0, outBounds.w(), E);
        if (outBounds.y() + outBounds.h() > H - E) finder->fillRect(outBounds.x(), H - E, outBounds.w(), E);
    }
}

bool menuPopup::mouseDown(uiEvent &event) {
    if (firstDown) {
        ex = ey = 0;
        cx = event.mousex;
        cy = event.mousey;
        auto canvas = event.canvas();
        // The opening press starts a three-second deadline, 3,000,000 µs on the canvas clock.
        // canClickAgain marks that the menu may still wait for a second click.
        delai = (canvas ? canvas->microseconds() : 0) + 3000000;
        firstDown = false;
        hasDragEnough = false;
        canClickAgain = true;
        return true;
    }
    // Later presses on the menu or an entry are taken and settled at their release.
    if (event.sprite() == shield) {
        currentSelected.reset(); // a press outside chooses nothing, whatever was highlighted
        hide(event);
        return false;
    }
    return true;
}

bool menuPopup::dragFarEnough(uiEvent &event) {
    ex = std::max(ex, std::abs(event.mousex - cx));
    ey = std::max(ey, std::abs(event.mousey - cy));
    // The farthest reach on each axis is kept, so moving away and back still counts. More than 6
    // pixels either way is a drag.
    return ex > 6 || ey > 6;
}

void menuPopup::mouseDrag(uiEvent &, uiEvent &over) {
    if (!hasDragEnough && dragFarEnough(over)) {
        hasDragEnough = true;
        canClickAgain = false;
    }
    // Until the pointer has dragged far enough, moving does not change the highlight or scroll.
    if (canClickAgain) return;
    if (overItem(over.sprite())) mustRedraw(over, 1);
    checkScrollNeeded(over);
}

void menuPopup::mouseUp(uiEvent &, uiEvent &over) {
    auto canvas = over.canvas();
    const bool heldLong = canvas && canvas->microseconds() > delai;
    // A still press held past the deadline closes the menu with the current highlight. A quick
    // still release leaves it open for a second click. A release after a drag, or after a second
    // press, chooses the entry under the pointer.
    if (canClickAgain && !hasDragEnough && heldLong) {
        canClickAgain = false;
        hide(over);
    } else if (canClickAgain) {
        canClickAgain = false; // the opening click: the menu waits for a second one
    } else {
        // The entry under the release, or nothing outside the entries.
        overItem(over.sprite());
        hide(over);
    }
}

void menuPopup::mouseEnter(uiEvent &event) {
    // Entering an entry highlights it in either mode.
    if (overItem(event.sprite())) mustRedraw(event, 1);
}

void menuPopup::mouseLeave(uiEvent &event) {
    if (overItem(nullptr)) mustRedraw(event, 1);
}

void menuPopup::mouseMove(uiEvent &event) {
    // Only the menu's own body counts, which includes the edge bands painted with its id.
    if (event.sprite().get() == this) checkScrollNeeded(event);
}

void menuPopup::checkScrollNeeded(uiEvent &event) {
    auto canvas = event.canvas();
    if (!canvas || !scrolls(event)) return;
    const double y = event.mousey;
    const int H = canvas->height(), E = margeScroll;
    // The depth into the band, clamped to 1 … 12, picks the step. Example: with E 16, the pointer
    // at y 4 is 12 deep and moves 144 pixels, while at y 14 it is 2 deep and moves 12. At the
    // bottom band the step is negated, moving the menu up.
    auto step = [](double depth) { return scrollSteps[size_t(std::clamp(int(depth), 1, 12))]; };
    if (y < E)
        moveBy(event, step(std::abs(y - E)), 1);
    else if (y > H - E)
        moveBy(event, -step(y - H + E), 1);
}

void menuPopup::moveBy(uiEvent &event, int d, int vertical) {
    if (!vertical) {
        // Horizontal moves are not limited.
        outBounds.moveXY(d, 0);
        bounds.moveXY(d, 0);
        mustRedraw(event, 1);
        return;
    }
    auto canvas = event.canvas();
    if (!canvas || !scrolls(event)) return; // a menu that fits stays where it was placed
    const double E = margeScroll, H = canvas->height(), h = outBounds.h();
    // Example: with H 600, h 700 and the top at 10, d −144 gives −134, clamped to −116, so dy is
    // −126.
    const double top = std::clamp(outBounds.y() + d, H - E - h, E);
    const double dy = top - outBounds.y();
    outBounds.moveXY(0, dy);
    bounds.moveXY(0, dy);
    mustRedraw(event, 1);
}

// From the keyboard: the arrows go from entry to entry (greyed ones and separators skipped, round
// from the last to the first), Return, Enter or the space bar choose, Escape closes without a
// choice. Other keys do nothing while a menu is open.
bool menuPopup::keyDown(uiEvent &event, const QString &key) {
    // Keys spelled with more than one character, and every key when there is no list, are
    // swallowed.
    if (key.size() != 1 || !items) return true;
    const ushort code = key.at(0).unicode();
    if (code == 27) { // Escape
        currentSelected.reset();
        hide(event);
    } else if (code == 13 || code == 3 || code == ' ') {
        hide(event);
    } else if (code == 30 || code == 31) { // up, down
        const int n = int(items->spList.size());
        const int at = items->has(currentSelected.lock());
        const int step = code == 31 ? 1 : -1;
        // With nothing highlighted, down starts before the first entry and up after the last. With
        // 4 entries, down from none gives i = (−1 + 1 + 4) % 4 = 0. At most n tries are made, so a
        // list with no active entry ends without a highlight.
        int i = at < 0 ? (step > 0 ? -1 : n) : at;
        for (int tries = 0; tries < n; ++tries) {
            i = (i + step + n) % n;
            const auto *entry = dynamic_cast<menuPopupable *>(items->get(i).get());
            if (entry && !entry->isDeactivated()) {
                overItem(items->get(i));
                // Assistive technologies are told that the focused entry changed.
                if (const auto canvas = event.canvas()) canvas->accessibleChanged(true);
                break;
            }
        }
        mustRedraw(event, 1);
    }
    return true;
}

std::vector<std::shared_ptr<uiSprite>> menuPopup::accessibleChildren() const {
    return items ? items->spList : std::vector<std::shared_ptr<uiSprite>>();
}

void menuPopup::choose(uiEvent &event, const uiSpritePtr &entry) {
    // overItem moves the highlight first, so an entry it accepts is the one hide reports.
    if (!overItem(entry) && currentSelected.lock() != entry) return; // greyed, or not one of its entries
    hide(event);
}

bool menuPopup::mouseWheel(uiEvent &event, int, int dy) {
    // Each wheel unit moves the menu 36 pixels, against the sign of dy.
    if (dy != 0) moveBy(event, -dy * wheelStep, 1); // a menu that fits stays where it is
    return true;
}
