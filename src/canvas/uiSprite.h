// uiSprite.h — every visual element of the program: it draws itself into the visible graphics and
// its hit area into the finder in its identity colour, answers the canvas's mouse and key events,
// and tells its responder through action. Sprites live in std::shared_ptr; the canvas only keeps
// weak references to them, so a removed sprite is simply gone.
#pragma once
#include <QVariant>
#include <memory>

#include "canvas/ActionnABLE.h"
#include "geometry/bColor.h"

class uiEvent;
class bGraphics;

class uiSprite : public ActionnABLE, public std::enable_shared_from_this<uiSprite> {
public:
    uiSprite() = default;
    uiSprite(const uiSprite &) = delete;
    uiSprite &operator=(const uiSprite &) = delete;
    ~uiSprite() override; // leaves the identity registry

    bColorPtr CLKID;        // identity colour; none until active()
    bool toolSheep = false; // mouse events over it go to the document layer's current tool

    // The look into g; when finder is given, the hit area into it in CLKID, no antialiasing.
    virtual void draw(uiEvent &event, bGraphics &g, bGraphics *finder);
    // Takes an identity colour: a sprite that never calls it can never be hit.
    virtual void active();
    // True takes the press: the drags and the release then come here.
    virtual bool mouseDown(uiEvent &event);
    virtual void mouseEnter(uiEvent &event);
    virtual void mouseDrag(uiEvent &click, uiEvent &over);
    virtual void mouseLeave(uiEvent &event);
    virtual void mouseMove(uiEvent &event);
    virtual void mouseUp(uiEvent &click, uiEvent &over);
    virtual bool keyDown(uiEvent &event, const QString &key);
    virtual void nextFrame(uiEvent &event);
    // Asks the event's canvas for a redraw now and during the next frames heartbeats.
    virtual void mustRedraw(uiEvent &event, int frames);
    virtual void mouseUpDouble(uiEvent &click, uiEvent &over);
    virtual void mouseUpTriple(uiEvent &click, uiEvent &over);
    virtual void internalChange(uiEvent &event, const QVariant &value);
    void action(uiEvent &event, uiSprite *sender, const QVariant &value) override;
    virtual bool mouseWheel(uiEvent &event, int dx, int dy);

    quint32 identity() const { return CLKID ? CLKID->rgb() : 0xFFFFFF; }
};

using uiSpritePtr = std::shared_ptr<uiSprite>;
