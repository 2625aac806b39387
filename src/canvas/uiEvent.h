// uiEvent.h — one reusable snapshot of a platform event: where the mouse is, the modifier keys,
// what lies under the mouse and who receives the event, and the multiple-click count of presses.
// Sprites are held weakly: a sprite destroyed while an event names it is simply not there.
#pragma once
#include <QString>
#include <memory>

#include "geometry/bGContext.h"

class uiCanvas;
class uiSprite;

// The keys that are not typed text: each reaches keyDown as a key text of one control character.
// The widget turns the platform's keys into them; editors, fields and views test for them by name.
enum class uiKey : char16_t {
    Home = 1,
    Enter = 3, // the keypad's
    End = 4,
    Backspace = 8,
    Tab = 9,
    LineFeed = 10,
    PageUp = 11,
    PageDown = 12,
    Return = 13,
    Escape = 27,
    Left = 28,
    Right = 29,
    Up = 30,
    Down = 31,
    Delete = 127,
};

// The key text of one of those keys.
inline QString keyText(uiKey key) { return QString(QChar(char16_t(key))); }
// The key a key text begins with; compare it with the names above. A typed character gives its own
// code, which names none of them unless isTyped says it is no typed character.
inline uiKey keyOf(QChar first) { return uiKey(first.unicode()); }
inline uiKey keyOf(const QString &key) { return key.isEmpty() ? uiKey(0) : keyOf(key.front()); }
// A character that types itself: not one of the keys above nor any other control character.
inline bool isTyped(QChar c) { return c.unicode() > 31 && c.unicode() != char16_t(uiKey::Delete); }

class uiEvent {
public:
    uiEvent(const std::shared_ptr<uiCanvas> &canvas, const QString &kind = QString());

    std::weak_ptr<uiSprite> sp; // under the mouse, found by hit testing
    std::weak_ptr<uiCanvas> stage;
    double mousex = 0, mousey = 0; // canvas pixels
    bool commandDown = false, shiftDown = false, optionDown = false, controlDown = false;
    bool spacebarDown = false;
    bool rightMouse = false;        // a contextual-menu press
    // A turn of the wheel on a device that counts in pixels (a touchpad): how far it scrolls the
    // content, in screen pixels, positive towards the content's end; 0 for a wheel with notches.
    double wheelPixelsX = 0, wheelPixelsY = 0;
    bool mousedown = false;         // the button state at snapshot time
    bool isBAD = true;              // no valid receiver: routing treats the event as dead
    bool still = false;             // the position equals the previous snapshot's
    std::weak_ptr<uiSprite> target; // the receiver: the current tool when it takes the event, else sp
    bool isMultipleClickAware = false;
    double chrono = 0;     // microseconds, time of the previous snapshot
    int multipleClick = 0; // 0 simple press, 1 second of a double click, 2 third
    int privMx = 0, privMy = 0;
    QString kind;
    int winCorrx = 0, winCorry = 0; // add to canvas coordinates to get screen coordinates

    std::shared_ptr<uiCanvas> canvas() const { return stage.lock(); }
    std::shared_ptr<uiSprite> sprite() const { return sp.lock(); }
    std::shared_ptr<uiSprite> receiver() const { return target.lock(); }
    // A sprite tells whether the release happened over itself.
    bool isOver(const uiSprite *s) const;

    void keygrab();
    // Copies position, receivers, modifiers and time; not the button, click count, kind or offsets.
    void becomes(const uiEvent &other);
    void snapTargets(const std::shared_ptr<uiSprite> &sprite, const std::shared_ptr<uiSprite> &tool);
    void snap(uiCanvas &canvas, double x, double y);
    // A press that wanders more than the click margin is no longer part of a multiple click.
    void possibleMultiple(const uiEvent &other);
    void priv2Mouse();
};

namespace mathAndGraphics {
// The event's position, in device pixels, becomes world coordinates; nothing without a context.
void mouse2world(uiEvent &event, const bGContext *ctx);
} // namespace mathAndGraphics
