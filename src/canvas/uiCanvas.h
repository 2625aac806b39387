// uiCanvas.h — the canvas of a window: it owns the layer owners (document, interface, dialog,
// popup), double-buffers their drawing, finds the sprite under the mouse in the finder picture
// and routes presses, drags, releases, hover, keys and wheel turns; a 50 ms heartbeat animates
// and redraws. It is plain C++ over pictures: a thin widget (uiCanvasWidget) turns the platform's
// events into the entry points below, and tests call them directly with a clock of their own.
#pragma once
#include <QCursor>
#include <QRegion>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "canvas/focusABLE.h"
#include "canvas/uiBeaconable.h"
#include "canvas/uiEvent.h"
#include "canvas/uiLayer.h"
#include "canvas/uiSprite.h"
#include "canvas/uiTimer.h"
#include "geometry/bDisplayList.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"

class undoStack;

// The platform's asynchronous state, kept up to date by the widget (or set by a test).
struct uiPlatformState {
    bool commandDown = false, shiftDown = false, optionDown = false, controlDown = false;
    bool spacebarDown = false;
    bool mouseDown = false;             // the button is held
    bool rightMouse = false;            // the press is a contextual-menu click
    int mouseX = -1000, mouseY = -1000; // the pointer, canvas pixels
    int windowLeft = 0, windowTop = 0;  // the window on screen
    int screenMouseX = 0, screenMouseY = 0;
};

// What the canvas asks of the window that shows it.
class uiCanvasHost {
public:
    virtual ~uiCanvasHost() = default;
    virtual void canvasRefresh() = 0; // repaint from the back buffer soon
    virtual void canvasRefreshRect(int x, int y, int w, int h) {
        (void)x, (void)y, (void)w, (void)h;
        canvasRefresh();
    }
    // Shows the pixels of the back buffer inside `region`, which the last frame changed.
    virtual void canvasRefreshRegion(const QRegion &region) {
        (void)region;
        canvasRefresh();
    }
    // Input changed what is shown: the frame is drawn (drawOwn) as soon as the window's queue of
    // events is through, once for a burst of them.
    virtual void canvasDrawSoon() { canvasRefresh(); }
    virtual void canvasSetCursor(const QCursor &cursor) = 0;
    virtual void canvasHideCursorUntilMoved() = 0;
    virtual QString canvasWindowTitle() const = 0;
    virtual void canvasBringIntoFocus() = 0;
    virtual void canvasFocusGained() {} // the internal clipboard re-reads the system's
    // What assistive technologies are shown changed: the text being edited (focusMoved), or its
    // content or caret.
    virtual void canvasAccessibleChanged(bool focusMoved) { (void)focusMoved; }
};

// The document whose window holds the canvas: the front door of the undo history reaches it here.
class undoHistoryHost {
public:
    virtual ~undoHistoryHost() = default;
    virtual undoStack &undoHistory() = 0;
    virtual void undoSetChanged(bool changed) = 0; // the document's changed flag and window mark
};

class uiCanvas : public uiBeaconable, public std::enable_shared_from_this<uiCanvas> {
public:
    uiCanvas(int width = 0, int height = 0);
    ~uiCanvas() override;
    // A canvas with init() already run.
    static std::shared_ptr<uiCanvas> create(int width, int height);

    static int multipleClickMarge();    // pixels
    static double multipleClickDelay(); // microseconds

    // Platform state and services.
    uiPlatformState platform;
    void setHost(uiCanvasHost *h) { host = h; } // the widget clears it when it goes
    void accessibleChanged(bool focusMoved) {
        if (host) host->canvasAccessibleChanged(focusMoved);
    }
    void setClock(std::function<double()> microsecondClock);
    double microseconds() const;
    void setSize(int w, int h);
    int width() const { return canvasWidth; }
    int height() const { return canvasHeight; }
    std::weak_ptr<undoHistoryHost> undoHost;

    // Fields.
    std::unique_ptr<uiTimer> beacon;
    std::unique_ptr<bGraphics> BFG, BVG;
    bPicturePtr bufferFinder, bufferView;
    // Frames are recorded as lists of drawing calls: the back buffer is painted again only where
    // a frame's calls differ from those of the frame it shows, and only there is the window sent
    // pixels. The frame's damage waits here until the window shows it (takeDamage).
    QRegion takeDamage();
    int countOfRedraws = 0;
    bool drawingDocument = false;
    int emptyRefresh = 0;
    std::unique_ptr<uiEvent> eventClic, eventDraw, eventOver, wasOverThis;
    std::optional<QCursor> flyCursor, lastCursor;
    bool forceRedraw = false;
    // The finder picture is not drawn for the frames of typing (keys need no hit test): it is
    // then stale, and drawn again before the next press, move or wheel turn looks into it, or
    // once the keys have rested for a moment (refreshFinderWhenIdle).
    bool finderStale = false;
    bool havingBadDreams = false;
    bool iHaveTheFocus = false;
    bool justResized = false;
    bool redrawNeeded = false;
    uiLayerPtr theDocument;
    uiLayerPtr theInterface;
    std::weak_ptr<uiSprite> theRollOver;
    std::weak_ptr<uiSprite> wasClicked;

    // Platform events.
    void Open();
    void Close();
    void Paint(bGraphics &g);
    void GotFocus();
    void LostFocus();
    bool KeyDown(const QString &key);
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void MouseMove(int x, int y);
    void MouseExit();
    void MouseEnter() {}
    // dx, dy: whole notches, positive towards the user (down) and the right; pixelsX, pixelsY: the
    // pixels of a device that counts in them, for the turn only (uiEvent::wheelPixelsX).
    bool MouseWheel(int x, int y, int dx, int dy, double pixelsX = 0, double pixelsY = 0);

    // The canvas's dialog, popup and keyboard focus: set only through showDialog, showPopup and
    // activateEditor, which do what goes with the change.
    const uiSpritePtr &theDialog() const { return theDialog_; }
    const uiSpritePtr &thePopup() const { return thePopup_; }
    std::shared_ptr<focusABLE> theEditor() const { return theEditor_.lock(); }

    // Operations.
    void activateEditor(uiEvent &event, const std::shared_ptr<focusABLE> &editor);
    void bringIntoFocus();
    void checkWindowResize();
    void clearFinder();
    void cursor(const std::optional<QCursor> &c);
    void draw(bGraphics &g, bool snap);
    void drawInternal(bool snap);
    void refreshFinder(); // draws the frame again with its finder when the finder is stale
    void drawOwn();       // redraws now if needed and asks the window to show it
    void drawRemote();
    void drawSnapShot(bGraphics &g, int x, int y, int w, int h);
    void init();
    bool keyDownInternal(const QString &key);
    uiSpritePtr locateInFinder(int x, int y) const;
    bool mouseDownInternal(int x, int y);
    void mouseDownPopup(int x, int y, const uiSpritePtr &sprite);
    void mouseDragInternal(int x, int y);
    void mouseLeaveAndEnter(bool forceEnter);
    void mouseUpInternal(int x, int y);
    bool mouseWheelInternal(int x, int y, int dx, int dy, double pixelsX, double pixelsY);
    void nextFrame() override;
    void paintTheBuffer(bGraphics &g);
    void pleaseRedraw(int frames);
    void showDialog(const uiSpritePtr &s);
    void showPopup(const uiSpritePtr &s);
    void sleep();
    void snapEventDraw();
    void snapThisEvent(uiEvent &event, int x, int y);
    void wake();
    void paintTheShade(bGraphics &g);
    void refresh(bool eraseBackground = false);
    void refreshRect(int x, int y, int w, int h, bool eraseBackground = false);

    // A press is open: it was taken and its release has not come.
    bool pressOpen() const;

    // Work done in the heartbeat's spare time, once the frame is drawn (checking the spelling of a
    // long text, say). A step goes on while `more` answers true and answers whether something
    // must be drawn again. One work per owner; it is dropped when its owner dies.
    using idleWork = std::function<bool(const std::function<bool()> &more)>;
    void addIdleWork(const std::shared_ptr<const void> &owner, idleWork work);
    void runIdleWork();                         // run by the heartbeat; tests call it themselves
    static constexpr double idleBudget = 15000; // µs of spare time taken from each 50 ms heartbeat

private:
    struct idleEntry {
        std::weak_ptr<const void> owner;
        const void *key;
        idleWork work;
    };
    std::vector<idleEntry> idleWorks;
    uiSpritePtr theDialog_;
    uiSpritePtr thePopup_;
    std::weak_ptr<focusABLE> theEditor_;
    void paintSoonIfChanged(); // after input: a paint now if something must be drawn again
    uiCanvasHost *host = nullptr;
    std::function<double()> clock;
    int canvasWidth = 0, canvasHeight = 0;
    bool dragSinceTick = false; // a real drag arrived since the last heartbeat
    static constexpr double noKey = -1;
    double lastKeyAt = noKey; // µs; a press, move or wheel turn ends the typing
    bool drawingFrame = false;
    bool typing() const; // a key came a moment ago
    void refreshFinderWhenIdle();
    int lastDragX = 0, lastDragY = 0;
    bPicturePtr shadeOfPassivemess;
    std::shared_ptr<bRecordingSurface> recorder; // what BVG draws on
    bDisplayList shownFrame;                     // the calls whose pixels are in bufferView
    QRegion damage;                              // painted in bufferView, not yet shown
    void paintFrame(bool whole);                 // the recorded frame into bufferView, where it differs
    void checkPartialFrame(const bDisplayList &frame, const QRegion &changed) const; // PIM_CHECK_DAMAGE
};

using uiCanvasPtr = std::shared_ptr<uiCanvas>;

// Developer switches.
namespace ui {
inline bool DEBUG_PAINT_FINDER = false;
inline bool DEBUG_DONTPAINT_BUFFER = false;
} // namespace ui
