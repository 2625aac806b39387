// barKeyboard.cpp — the bars' buttons from the keyboard.
#include "canvas/barKeyboard.h"

#include "canvas/accessibleABLE.h"
#include "canvas/canvasAccessible.h"
#include "canvas/menuPopupTriggable.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"

#include <algorithm>

// Shift+Tab can arrive either as Tab with shift or as Backtab, and both map to previous; every key
// not listed maps to other, which handle treats as a key that leaves the bars.
barKeyboard::key barKeyboard::keyOf(int qtKey, bool shift) {
    switch (qtKey) {
    case Qt::Key_F6:
        return key::enterOrLeave;
    case Qt::Key_Tab:
        return shift ? key::previous : key::next;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return key::previous;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return key::next;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return key::press;
    case Qt::Key_Escape:
        return key::leave;
    default:
        return key::other;
    }
}

bool barKeyboard::handle(uiCanvas &canvas, key k) {
    if (canvas.thePopup()) return false; // an open menu takes the keys
    // F6 toggles: with a focused button it gives the keyboard back, and without one, move with
    // step 0 puts the focus on the first usable button.
    if (k == key::enterOrLeave) {
        if (active())
            leave();
        else
            move(canvas, 0);
        canvas.pleaseRedraw(1);
        return true;
    }
    // Outside the bars every key other than F6 is refused here, so it goes on to the text.
    if (!active()) return false;
    switch (k) {
    case key::next:
        move(canvas, 1);
        return true;
    case key::previous:
        move(canvas, -1);
        return true;
    case key::press:
        press(canvas);
        return true;
    case key::leave:
        leave();
        canvas.pleaseRedraw(1);
        return true;
    default:
        // Returning false after leaving lets the same key still reach the text, so the first
        // letter typed is not lost.
        leave(); // typing goes back to the text
        canvas.pleaseRedraw(1);
        return false;
    }
}

void barKeyboard::move(uiCanvas &canvas, int step) {
    const auto buttons = canvasAccessible::barButtons(canvas);
    const int n = int(buttons.size());
    if (n == 0) return; // a dialog still opening: the next key finds its buttons
    const auto usable = [&](int i) {
        const auto b = std::dynamic_pointer_cast<uiButton>(buttons[size_t(i)]);
        return !b || !b->inactif;
    };
    // With no focused button, step -1 starts from 0 so the first step lands on the last button ((0
    // - 1 + 4) % 4 = 3 for four buttons), and step +1 starts from -1 so it lands on button 0.
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.lock());
    int i = at == buttons.end() ? (step < 0 ? 0 : -1) : int(at - buttons.begin());
    // Step 0 means start over from the beginning whatever had the focus.
    if (step == 0) i = -1, step = 1;
    // At most n tries visit each button once, and adding n keeps the index non-negative when step
    // is -1; a lone usable button is found again after a full turn.
    for (int tries = 0; tries < n; ++tries) {
        i = (i + step + n) % n;
        if (usable(i)) {
            focused_ = buttons[size_t(i)];
            canvas.pleaseRedraw(1);
            canvas.accessibleChanged(true);
            return;
        }
    }
    leave(); // every button greyed
}

void barKeyboard::pressLikeAClick(uiCanvas &canvas, const std::shared_ptr<uiSprite> &button) {
    // Without the canvas's draw event there is no event to hand the press to, so nothing happens.
    if (!canvas.eventDraw) return;
    const auto b = std::dynamic_pointer_cast<uiButton>(button);
    if (!b) {
        if (const auto other = std::dynamic_pointer_cast<accessibleABLE>(button)) {
            other->accessiblePress(*canvas.eventDraw);
            canvas.pleaseRedraw(1);
        }
        return;
    }
    if (b->inactif) return;
    // A menu button is not flipped or sent action; it gets a mouse down so it opens its menu
    // itself.
    if (dynamic_cast<menuPopupTriggable *>(b.get())) {
        b->mouseDown(*canvas.eventDraw); // its menu opens where a press opens it
    } else {
        // The toggle flips between 0 and 1 before action, so action sees the new state.
        if (b->canBeToggled) b->state = 1 - b->state;
        b->action(*canvas.eventDraw, b.get(), QVariant());
    }
    canvas.pleaseRedraw(1);
}

void barKeyboard::press(uiCanvas &canvas) {
    // Locking first keeps the button alive through the press even if the press removes it from its
    // bar.
    const auto b = focused_.lock();
    pressLikeAClick(canvas, b);
    // What the press changed (another section, a dialog) may have taken the button away.
    const auto buttons = canvasAccessible::barButtons(canvas);
    // When the pressed button is gone, the focus moves to the first usable button of what is now
    // shown.
    if (std::find(buttons.begin(), buttons.end(), b) == buttons.end()) move(canvas, 0);
}

QRect barKeyboard::ring(uiCanvas &canvas) const {
    // A focused sprite that is not accessibleABLE has no rectangle, so no ring is drawn.
    const auto named = std::dynamic_pointer_cast<accessibleABLE>(focused_.lock());
    if (!named) return {};
    const auto buttons = canvasAccessible::barButtons(canvas);
    if (std::find(buttons.begin(), buttons.end(), focused_.lock()) == buttons.end())
        return {}; // gone with its bar or dialog: the next key starts from the first button
    return named->accessibleRect();
}
