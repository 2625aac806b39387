// canvasFixture.h — fake sprites and layers that log what the canvas sends them, a canvas with a
// clock the test drives, and helpers to press, drag and release.
#pragma once
#include <QStringList>
#include <functional>

#include "canvas/focusABLE.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiLayer.h"
#include "canvas/uiList.h"
#include "canvas/undoContext.h"
#include "canvas/undoStack.h"
#include "geometry/bGraphics.h"

#include <ostream>

using Log = std::shared_ptr<QStringList>;

// gtest prints QString values through this overload, so failing list and string comparisons show
// readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Hover events (enter, leave, move) are logged only where a test looks at them.
inline bool logHover = false;

// A rectangle (or another shape) painted in its identity colour; logs every event by name.
class fakeSprite : public uiSprite {
public:
    enum class Shape { Rect, Oval, Polygon, Picture, Text };
    // active() runs here because draw reads CLKID->c for the finder colour.
    fakeSprite(QString n, Log l, int x, int y, int w, int h, Shape s = Shape::Rect)
        : name(std::move(n)), log(std::move(l)), x(x), y(y), w(w), h(h), shape(s) {
        active();
    }
    QString name;
    Log log;
    int x, y, w, h;
    Shape shape;
    // These are the handlers' return values, which tell the canvas whether the sprite took the
    // event.
    bool takesPress = true, takesKeys = false, takesWheel = false;
    bPicturePtr picture;

    void put(const QString &what) { *log << name + " " + what; }
    void draw(uiEvent &, bGraphics &g, bGraphics *finder) override {
        // The same shape is drawn twice: the visible colour into the view, and the identity colour
        // into the finder whenever one is given.
        for (bGraphics *gr : {&g, finder}) {
            if (!gr) continue;
            const bool isFinder = gr == finder;
            gr->setForeColor(isFinder ? CLKID->c : QColor(0x3366CC));
            switch (shape) {
            case Shape::Rect:
                gr->fillRect(x, y, w, h);
                break;
            case Shape::Oval:
                gr->fillOval(x, y, w, h);
                break;
            case Shape::Polygon:
                // The pairs after the first value are the bottom-left corner, the top middle and
                // the bottom-right corner.
                gr->fillPolygon({0, double(x), double(y + h), double(x + w / 2), double(y), double(x + w),
                                 double(y + h)});
                break;
            case Shape::Picture:
                gr->drawPicture(picture, x, y, w, h);
                break;
            case Shape::Text:
                // The font size is the height and the baseline is the bottom edge, so descenders
                // of "Wg" fall below h.
                gr->textSettings("DejaVu Sans", h, true, false, false);
                gr->drawString("Wg", x, y + h);
                break;
            }
        }
    }
    bool mouseDown(uiEvent &e) override {
        // multipleClick is logged as given, e.g. "down 0" for a lone first press.
        put(QString("down %1").arg(e.multipleClick));
        return takesPress;
    }
    void mouseDrag(uiEvent &, uiEvent &over) override {
        put(QString("drag %1,%2").arg(over.mousex).arg(over.mousey));
    }
    // Logs whether the release lands on this sprite, which tells a release over the sprite from
    // one dragged away.
    void mouseUp(uiEvent &, uiEvent &over) override { put(over.isOver(this) ? "up over" : "up away"); }
    void mouseUpDouble(uiEvent &, uiEvent &) override { put("double"); }
    void mouseUpTriple(uiEvent &, uiEvent &) override { put("triple"); }
    void mouseEnter(uiEvent &) override {
        if (logHover) put("enter");
    }
    void mouseLeave(uiEvent &) override {
        if (logHover) put("leave");
    }
    void mouseMove(uiEvent &) override {
        if (logHover) put("move");
    }
    bool keyDown(uiEvent &, const QString &key) override {
        // Keys are logged as the code of their first character, and as 0 for an empty key.
        put("key " + QString::number(key.isEmpty() ? 0 : key.at(0).unicode()));
        return takesKeys;
    }
    bool mouseWheel(uiEvent &, int dx, int dy) override {
        put(QString("wheel %1 %2").arg(dx).arg(dy));
        return takesWheel;
    }
    void nextFrame(uiEvent &) override { put("frame"); }
};

// A layer owner that logs the presses, keys and wheel turns offered to it.
class fakeLayer : public uiLayer {
public:
    fakeLayer(QString n, Log l) : name(std::move(n)), log(std::move(l)) {}
    QString name;
    Log log;
    bool takesPress = false, takesKeys = false, takesWheel = false;
    uiSpritePtr theTool;
    void put(const QString &what) { *log << name + " " + what; }
    bool mouseDown(uiEvent &) override {
        put("down");
        return takesPress;
    }
    void mouseDrag(uiEvent &, uiEvent &) override { put("drag"); }
    void mouseUp(uiEvent &, uiEvent &) override { put("up"); }
    bool keyDown(uiEvent &e, const QString &key) override {
        put("key");
        // The base layer gets the key first; takesKeys only matters when it declines, and the key
        // is logged either way.
        return uiLayer::keyDown(e, key) || takesKeys;
    }
    bool mouseWheel(uiEvent &, int dx, int dy) override {
        put(QString("wheel %1 %2").arg(dx).arg(dy));
        return takesWheel;
    }
    // Null unless a test sets theTool.
    uiSpritePtr tool(uiEvent &) override { return theTool; }
};

class fakeEditor : public focusABLE {
public:
    explicit fakeEditor(Log l) : log(std::move(l)) {}
    Log log;
    bool accepts = true, takesKeys = true;
    // Whether focus is granted is up to accepts; the request is logged either way.
    bool focusGetting(uiEvent &) override {
        *log << "editor focus";
        return accepts;
    }
    void focusLoosing(uiEvent &) override { *log << "editor loses focus"; }
    bool keyDown(uiEvent &, const QString &) override {
        *log << "editor key";
        return takesKeys;
    }
    void nextBlinking(uiEvent &, bool) override { *log << "editor blink"; }
    // Wheel turns are logged and always declined, so they go on to whoever is next.
    bool mouseWheel(uiEvent &, int, int) override {
        *log << "editor wheel";
        return false;
    }
};

struct canvasFixture {
    // Time advances only when a test changes it, e.g. click adds 100 ms by default, so clicks
    // close in time can count as multiple clicks.
    double now = 1e9; // µs
    Log log = std::make_shared<QStringList>();
    uiCanvasPtr canvas = uiCanvas::create(200, 100);
    std::shared_ptr<fakeLayer> document = std::make_shared<fakeLayer>("document", log);
    std::shared_ptr<uiList> content = std::make_shared<uiList>();

    canvasFixture() {
        logHover = false;
        // The clock reads this fixture's now, so the canvas sees the test's time and no other.
        canvas->setClock([this] { return now; });
        canvas->sleep(); // the test gives the heartbeats
        canvas->theDocument = document;
        document->setSpriteVisible(content);
    }
    std::shared_ptr<fakeSprite> add(const QString &name, int x, int y, int w, int h,
                                    fakeSprite::Shape s = fakeSprite::Shape::Rect) {
        auto sp = std::make_shared<fakeSprite>(name, log, x, y, w, h, s);
        content->add(sp);
        return sp;
    }
    void redraw() {
        // forceRedraw makes drawOwn repaint the view and the finder even when nothing was marked
        // as changed.
        canvas->forceRedraw = true;
        canvas->drawOwn();
    }
    void click(int x, int y, double afterMs = 100) {
        now += afterMs * 1000;
        canvas->platform.mouseDown = true;
        canvas->MouseDown(x, y);
        canvas->platform.mouseDown = false;
        canvas->MouseUp(x, y);
    }
    void beat() {
        // The flag is cleared for this one nextFrame, then set back to true so that no heartbeat
        // runs between calls to beat.
        canvas->havingBadDreams = false;
        canvas->nextFrame();
        canvas->havingBadDreams = true;
    }
    QStringList take() {
        // Copying, then clearing, means each check sees only the events since the last take.
        QStringList l = *log;
        log->clear();
        return l;
    }
};

// A responder whose records undo by logging their label; the redo record carries "re" + label.
class fakeResponder : public undoABLE {
public:
    explicit fakeResponder(Log l) : log(std::move(l)) {}
    Log log;
    undoContextPtr undo(uiEvent &, const undoContextPtr &ctx) override {
        *log << "undo " + ctx->undoDescription;
        // self must be set after the responder is created, or the returned record has no owner; it
        // keeps the description of the record it undid.
        auto back = std::make_shared<undoContext>(self.lock());
        back->undoDescription = ctx->undoDescription;
        return back;
    }
    std::weak_ptr<fakeResponder> self;
};

// The document whose window holds the canvas: its history and its changed flag.
class fakeDocument : public undoHistoryHost {
public:
    undoStack history{8};
    bool changed = false;
    undoStack &undoHistory() override { return history; }
    // Only records the flag, so a test can read whether undo or redo marked the document changed.
    void undoSetChanged(bool c) override { changed = c; }
};
