// barKeyboard.h — the tool and section bars used from the keyboard: F6 brings the keyboard to the
// bars' first button, Tab and the arrows go from button to button (greyed ones are skipped), Enter
// or the space bar presses the one with the focus ring, Escape or F6 again gives the keyboard back
// to the text. While a dialog is on the canvas, its buttons are the ones gone through.
#pragma once
#include <QRect>
#include <QString>
#include <memory>

class uiCanvas;
class uiSprite;

class barKeyboard {
public:
    enum class key { enterOrLeave, next, previous, press, leave, other };
    static key keyOf(int qtKey, bool shift);

    bool active() const { return !focused_.expired(); }
    std::shared_ptr<uiSprite> focused() const { return focused_.lock(); }
    // Answers whether the key was the bars'; a key of another kind leaves them.
    bool handle(uiCanvas &canvas, key k);
    void leave() { focused_.reset(); }
    // What a click on button does, from the keyboard or assistive technologies: a button that
    // opens a menu opens it; another, when enabled, flips if it toggles, then acts.
    static void pressLikeAClick(uiCanvas &canvas, const std::shared_ptr<uiSprite> &button);
    // Where the focus ring goes, canvas pixels; empty without one.
    QRect ring(uiCanvas &canvas) const;

private:
    void move(uiCanvas &canvas, int step);
    void press(uiCanvas &canvas);
    std::weak_ptr<uiSprite> focused_;
};
