// uiCanvas.cpp — the canvas host: owners, buffers, hit testing, routing and the heartbeat.
#include "canvas/uiCanvas.h"

#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/clkIDmanagement.h"
#include "geometry/bPainterSurface.h"
#include "geometry/mathAndGraphics.h"

#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <cstring>
#include <utility>

namespace {
double platformMicroseconds() {
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// Set while a window paints a canvas's first frame (one canvas draws at a time).
bool windowPaintsItsFirstFrame = false;
} // namespace

int uiCanvas::multipleClickMarge() { return prefs::multipleClickMarge; }
double uiCanvas::multipleClickDelay() { return prefs::multipleClickDelay; }

uiCanvas::uiCanvas(int w, int h) : clock(platformMicroseconds), canvasWidth(w), canvasHeight(h) {}

uiCanvas::~uiCanvas() {
    if (beacon) beacon->setEnabled(false);
}

std::shared_ptr<uiCanvas> uiCanvas::create(int w, int h) {
    auto c = std::make_shared<uiCanvas>(w, h);
    c->init();
    return c;
}

void uiCanvas::setClock(std::function<double()> microsecondClock) {
    clock = microsecondClock ? std::move(microsecondClock) : platformMicroseconds;
}

double uiCanvas::microseconds() const { return clock(); }

void uiCanvas::setSize(int w, int h) {
    canvasWidth = std::max(0, w);
    canvasHeight = std::max(0, h);
}

bool uiCanvas::pressOpen() const { return eventClic && !eventClic->isBAD && !wasClicked.expired(); }

// ---- platform events -------------------------------------------------------------------------

void uiCanvas::Open() {
    cursor(QCursor(Qt::ArrowCursor));
    init();
}

void uiCanvas::Close() {
    if (beacon) beacon->setEnabled(false);
}

void uiCanvas::Paint(bGraphics &g) { draw(g, true); }

void uiCanvas::GotFocus() {
    iHaveTheFocus = true;
    trace::put("canvas.GOTfocus() " + (host ? host->canvasWindowTitle() : QString()));
    snapEventDraw();
    if (auto d = theDocument) d->gettingFocus(*eventDraw);
    if (auto i = theInterface) i->gettingFocus(*eventDraw);
    if (host) host->canvasFocusGained();
}

void uiCanvas::LostFocus() {
    iHaveTheFocus = false;
    trace::put("canvas.LOSTfocus() " + (host ? host->canvasWindowTitle() : QString()));
    snapEventDraw();
    if (auto d = theDocument) d->loosingFocus(*eventDraw);
    if (auto i = theInterface) i->loosingFocus(*eventDraw);
}

// Input that changed what is shown is painted as soon as the window gets to it, not at the next
// heartbeat: the window gathers the requests of a burst of events into one frame, drawn once its
// queue of events is through, and shows at once the pixels that frame changed.
void uiCanvas::paintSoonIfChanged() {
    if (host && (redrawNeeded || forceRedraw)) host->canvasDrawSoon();
}

bool uiCanvas::KeyDown(const QString &key) {
    wake();
    const bool taken = keyDownInternal(key);
    lastKeyAt = microseconds();
    paintSoonIfChanged();
    return taken;
}

bool uiCanvas::MouseDown(int x, int y) {
    wake();
    lastKeyAt = noKey;
    const bool taken = mouseDownInternal(x, y);
    paintSoonIfChanged();
    return taken;
}

void uiCanvas::MouseDrag(int x, int y) {
    lastKeyAt = noKey;
    mouseDragInternal(x, y);
    paintSoonIfChanged();
}

void uiCanvas::MouseUp(int x, int y) {
    lastKeyAt = noKey;
    mouseUpInternal(x, y);
    paintSoonIfChanged();
}

void uiCanvas::MouseMove(int x, int y) {
    if (!iHaveTheFocus) return;
    lastKeyAt = noKey;
    snapThisEvent(*eventOver, x, y);
    mouseLeaveAndEnter(false);
    paintSoonIfChanged();
}

void uiCanvas::MouseExit() {
    if (!iHaveTheFocus) return;
    snapThisEvent(*eventOver, -1000, -1000);
    mouseLeaveAndEnter(false);
    paintSoonIfChanged();
}

bool uiCanvas::MouseWheel(int x, int y, int dx, int dy, double pixelsX, double pixelsY) {
    lastKeyAt = noKey;
    const bool taken = mouseWheelInternal(x, y, dx, dy, pixelsX, pixelsY);
    paintSoonIfChanged();
    return taken;
}

// ---- set-up --------------------------------------------------------------------------------------

void uiCanvas::init() {
    auto self = shared_from_this();
    eventClic = std::make_unique<uiEvent>(self, "CLIC");
    eventClic->isMultipleClickAware = true;
    eventOver = std::make_unique<uiEvent>(self, "OVER");
    eventDraw = std::make_unique<uiEvent>(self, "DRAW");
    wasOverThis = std::make_unique<uiEvent>(self);
    snapEventDraw();
    beacon = std::make_unique<uiTimer>(50, this, [this] { return microseconds(); });
    forceRedraw = true;
    justResized = true;
    BVG = std::make_unique<bGraphics>();
    BFG = std::make_unique<bGraphics>();
    theDocument.reset();
    theInterface.reset();
    bufferFinder.reset();
    bufferView.reset();
    iHaveTheFocus = true;
}

void uiCanvas::sleep() {
    havingBadDreams = true;
    if (beacon) beacon->setEnabled(false);
}

void uiCanvas::wake() {
    havingBadDreams = false;
    if (beacon && !beacon->enabled()) beacon->setEnabled(true);
}

void uiCanvas::bringIntoFocus() {
    if (host) host->canvasBringIntoFocus();
}

void uiCanvas::refresh(bool) {
    if (host) host->canvasRefresh();
}

void uiCanvas::refreshRect(int x, int y, int w, int h, bool) {
    if (host) host->canvasRefreshRect(x, y, w, h);
}

void uiCanvas::cursor(const std::optional<QCursor> &c) {
    if (!iHaveTheFocus) return;
    std::optional<QCursor> want = c;
    if (!want) {
        if (!flyCursor) flyCursor = QCursor(Qt::ArrowCursor);
        want = flyCursor;
    }
    if (!want) {
        trace::put("Cursor is still nil.. something bad happened with the cursors!!");
        return;
    }
    const bool same =
        lastCursor && lastCursor->shape() == want->shape() &&
        (want->shape() != Qt::BitmapCursor || lastCursor->pixmap().cacheKey() == want->pixmap().cacheKey());
    if (same) return;
    lastCursor = want;
    if (host) host->canvasSetCursor(*want);
}

void uiCanvas::activateEditor(uiEvent &event, const std::shared_ptr<focusABLE> &editor) {
    auto old = theEditor_.lock();
    if (editor == old) return;
    if (old) old->focusLoosing(event);
    theEditor_.reset();
    if (editor && editor->focusGetting(event)) theEditor_ = editor;
    accessibleChanged(true);
}

void uiCanvas::showDialog(const uiSpritePtr &s) {
    if (s) clearFinder(); // nothing below stays clickable until the next redraw
    redrawNeeded = true;
    theDialog_ = s;
}

void uiCanvas::showPopup(const uiSpritePtr &s) {
    if (s) clearFinder();
    redrawNeeded = true;
    thePopup_ = s;
    if (s && platform.shiftDown) {
        theRollOver.reset();
        drawRemote();
    }
}

void uiCanvas::pleaseRedraw(int frames) {
    redrawNeeded = true;
    emptyRefresh = frames;
}

// ---- hit testing and snapshots ---------------------------------------------------------------

uiSpritePtr uiCanvas::locateInFinder(int x, int y) const {
    if (!bufferFinder) return nullptr;
    // Row 0 and column 0 are part of the canvas: a sprite drawn there is hit there.
    if (x < 0 || y < 0 || x >= bufferFinder->width() || y >= bufferFinder->height()) return nullptr;
    const quint32 rgb = BFG && BFG->g ? BFG->g->pixel(x, y) : (bufferFinder->image().pixel(x, y) & 0xFFFFFF);
    return clkIDmanagement::clkid2obj(rgb);
}

void uiCanvas::snapThisEvent(uiEvent &event, int x, int y) {
    // A press, move or wheel turn finds what is under the mouse now; keys and the heartbeat make
    // do with the finder of a moment ago until refreshFinderWhenIdle.
    if (finderStale && &event != eventDraw.get()) refreshFinder();
    event.snap(*this, x, y);
    if (!iHaveTheFocus) {
        event.snapTargets(nullptr, nullptr);
        return;
    }
    uiSpritePtr s = locateInFinder(x, y);
    uiSpritePtr tool;
    if ((!s || s->toolSheep) && !theDialog_ && !thePopup_ && theDocument) tool = theDocument->tool(event);
    event.snapTargets(s, tool);
}

void uiCanvas::snapEventDraw() {
    if (eventDraw) snapThisEvent(*eventDraw, platform.mouseX, platform.mouseY);
}

// ---- mouse -------------------------------------------------------------------------------------

bool uiCanvas::mouseDownInternal(int x, int y) {
    theRollOver.reset();
    platform.mouseX = x;
    platform.mouseY = y;
    if (eventClic && !eventClic->isBAD) mouseUpInternal(x, y); // the previous release was lost
    snapThisEvent(*eventClic, x, y);
    lastDragX = x;
    lastDragY = y;
    auto refuse = [this] {
        eventClic->chrono = 0; // the next press cannot complete a double click
        wasClicked.reset();
        eventClic->isBAD = true;
        eventOver->isBAD = true;
        return false;
    };
    if (uiSpritePtr s = eventClic->receiver()) {
        if (!s->mouseDown(*eventClic)) return refuse();
        // A sprite may hand its press over (a popup menu opened by the press takes the rest of it).
        const uiSpritePtr taker = eventClic->receiver();
        wasClicked = taker ? taker : s;
        return true;
    }
    // Nothing was hit: the owners may take the press (popup first). While a dialog is shown the
    // document and the iface are inert.
    eventClic->isBAD = false;
    uiSpritePtr owners[] = {thePopup_, theDialog_, theDialog_ ? nullptr : uiSpritePtr(theInterface),
                            theDialog_ ? nullptr : uiSpritePtr(theDocument)};
    for (const auto &owner : owners) {
        if (owner && owner->mouseDown(*eventClic)) {
            eventClic->target = owner;
            wasClicked = owner; // an owner that took the press gets its release like any sprite
            return true;
        }
    }
    return refuse();
}

void uiCanvas::mouseDownPopup(int x, int y, const uiSpritePtr &sprite) {
    snapThisEvent(*eventClic, x, y);
    eventClic->target = sprite;
    eventClic->sp = sprite;
    eventClic->isBAD = false;
    if (sprite && sprite->mouseDown(*eventClic))
        wasClicked = sprite;
    else
        eventClic->isBAD = true;
}

void uiCanvas::mouseDragInternal(int x, int y) {
    if (!eventClic || eventClic->isBAD) return;
    platform.mouseX = x;
    platform.mouseY = y;
    lastDragX = x;
    lastDragY = y;
    dragSinceTick = true;
    snapThisEvent(*eventOver, x, y);
    eventClic->possibleMultiple(*eventOver);
    if (auto t = eventClic->receiver()) t->mouseDrag(*eventClic, *eventOver);
}

void uiCanvas::mouseUpInternal(int x, int y) {
    if (!eventClic || eventClic->isBAD) return;
    auto receiver = wasClicked.lock();
    wasClicked.reset();
    snapThisEvent(*eventOver, x, y);
    eventOver->mousedown = false;
    if (auto t = eventClic->receiver(); t && t == receiver) {
        t->mouseUp(*eventClic, *eventOver);
        if (eventClic->multipleClick == 1)
            t->mouseUpDouble(*eventClic, *eventOver);
        else if (eventClic->multipleClick == 2)
            t->mouseUpTriple(*eventClic, *eventOver);
    }
    eventClic->isBAD = true;
    mouseLeaveAndEnter(false);
}

void uiCanvas::mouseLeaveAndEnter(bool forceEnter) {
    const uiSpritePtr overSp = eventOver->sprite(), prevSp = wasOverThis->sprite();
    uiSpritePtr now = eventOver->receiver();
    if (!now) now = overSp;
    uiSpritePtr before = wasOverThis->receiver();
    if (!before) before = prevSp;
    if (overSp) {
        if (overSp == prevSp) {
            if (now) {
                if (forceEnter)
                    now->mouseEnter(*eventOver);
                else
                    now->mouseMove(*eventOver);
            }
        } else {
            if (prevSp && before) before->mouseLeave(*eventOver);
            if (now) now->mouseEnter(*eventOver);
        }
    } else {
        if (prevSp && before) before->mouseLeave(*eventOver);
        if (now) now->mouseMove(*eventOver);
    }
    wasOverThis->becomes(*eventOver);
}

bool uiCanvas::mouseWheelInternal(int x, int y, int dx, int dy, double pixelsX, double pixelsY) {
    theRollOver.reset();
    platform.mouseX = x;
    platform.mouseY = y;
    snapEventDraw();
    uiEvent &e = *eventDraw;
    e.wheelPixelsX = pixelsX;
    e.wheelPixelsY = pixelsY;
    const bool taken = [&] {
        if (auto p = thePopup_; p && p->mouseWheel(e, dx, dy)) return true;
        if (auto d = theDialog_; d && d->mouseWheel(e, dx, dy)) return true;
        if (auto ed = theEditor_.lock(); ed && ed->mouseWheel(e, dx, dy)) {
            if (host) host->canvasHideCursorUntilMoved();
            return true;
        }
        if (auto i = theInterface; i && i->mouseWheel(e, dx, dy)) return true;
        if (auto d = theDocument; d && d->mouseWheel(e, dx, dy)) return true;
        return true; // a turn nobody wanted is still not the platform's
    }();
    e.wheelPixelsX = e.wheelPixelsY = 0; // the event is used again for what comes next
    return taken;
}

// ---- keys --------------------------------------------------------------------------------------

bool uiCanvas::keyDownInternal(const QString &key) {
    theRollOver.reset();
    snapEventDraw();
    uiEvent &e = *eventDraw;
    if (auto p = thePopup_; p && p->keyDown(e, key)) return true;
    if (auto d = theDialog_; d && d->keyDown(e, key)) return true;
    if (auto ed = theEditor_.lock(); ed && ed->keyDown(e, key)) {
        if (host) host->canvasHideCursorUntilMoved();
        return true;
    }
    if (auto i = theInterface; i && i->keyDown(e, key)) return true;
    if (auto d = theDocument; d && d->keyDown(e, key)) return true;
    return true; // no key ever reaches the platform's default handling
}

// ---- heartbeat and drawing -------------------------------------------------------------------

void uiCanvas::nextFrame() {
    if (havingBadDreams || !eventDraw) return;
    refreshFinderWhenIdle();
    if (iHaveTheFocus) {
        // Qt sends no moves while the mouse rests: a held press still gets its drags, so that
        // auto-repeating scroll zones and edge-scrolling menus keep going.
        if (pressOpen() && platform.mouseDown && !dragSinceTick) mouseDragInternal(lastDragX, lastDragY);
        dragSinceTick = false;
        snapEventDraw();
        eventDraw->still = true;
        if (!platform.mouseDown)
            if (auto t = eventDraw->receiver()) t->mouseMove(*eventDraw);
        if (auto ed = theEditor_.lock()) ed->nextBlinking(*eventDraw, iHaveTheFocus);
        const uiSpritePtr owners[] = {thePopup_, theDialog_, theInterface, theDocument, theRollOver.lock()};
        for (const auto &o : owners)
            if (o) o->nextFrame(*eventDraw);
    }
    // Redrawing what was asked for does not wait for the focus (splash and progress windows).
    if (emptyRefresh > 0) {
        redrawNeeded = true;
        --emptyRefresh;
    }
    if (redrawNeeded) drawOwn();
    runIdleWork();
}

void uiCanvas::addIdleWork(const std::shared_ptr<const void> &owner, idleWork work) {
    if (!owner) return;
    for (const auto &e : idleWorks)
        if (e.key == owner.get() && !e.owner.expired()) return;
    std::erase_if(idleWorks, [](const idleEntry &e) { return e.owner.expired(); });
    idleWorks.push_back({owner, owner.get(), std::move(work)});
}

void uiCanvas::runIdleWork() {
    if (idleWorks.empty()) return;
    const double until = microseconds() + idleBudget;
    const std::function<bool()> more = [&] { return microseconds() < until; };
    bool redraw = false;
    for (size_t i = 0; i < idleWorks.size(); ++i) {
        if (idleWorks[i].owner.expired()) continue;
        const idleWork work = idleWorks[i].work; // a step may add work of its own
        redraw = work(more) || redraw;
    }
    std::erase_if(idleWorks, [](const idleEntry &e) { return e.owner.expired(); });
    if (redraw) redrawNeeded = true;
}

void uiCanvas::checkWindowResize() {
    if (bufferView && bufferView->width() == canvasWidth && bufferView->height() == canvasHeight) return;
    BVG->useNil();
    BFG->useNil();
    bufferView = bPicture::create(canvasWidth, canvasHeight, 24);
    bufferFinder.reset(); // made by the first frame that draws it
    redrawNeeded = true;
    forceRedraw = true;
    recorder.reset();
    shownFrame = bDisplayList();
    if (bufferView)
        if (auto surface = std::dynamic_pointer_cast<bPainterSurface>(bufferView->surface())) {
            recorder = std::make_shared<bRecordingSurface>(surface);
            BVG->use(recorder, nullptr);
        }
    justResized = true;
}

void uiCanvas::clearFinder() {
    if (BFG && BFG->g) {
        BFG->setForeColor(QColor(0xFFFFFF));
        BFG->g->fillRect(0, 0, BFG->width(), BFG->height());
    }
}

void uiCanvas::draw(bGraphics &g, bool snap) {
    checkWindowResize();
    if (forceRedraw || redrawNeeded) {
        const QScopedValueRollback first(windowPaintsItsFirstFrame, countOfRedraws == 0);
        drawInternal(snap);
    }
    paintTheBuffer(g);
}

void uiCanvas::drawOwn() {
    checkWindowResize();
    if (!forceRedraw && !redrawNeeded) {
        refresh(true);
        return;
    }
    drawInternal(false);
    if (const QRegion shown = takeDamage(); host && !shown.isEmpty()) host->canvasRefreshRegion(shown);
}

QRegion uiCanvas::takeDamage() { return std::exchange(damage, QRegion()); }

namespace {
// Set in the test programs: every frame painted in part is painted whole as well, and the two
// must agree to the pixel.
bool checkingDamage() {
    static const bool on = qEnvironmentVariableIsSet("PIM_CHECK_DAMAGE");
    return on;
}

// Set by the key benchmark beside a program that paints as usual: every frame is painted whole.
bool paintingWholeFrames() {
    static const bool on = qEnvironmentVariableIsSet("PIM_WHOLE_FRAMES");
    return on;
}

} // namespace

// The frame painted in part must be the whole frame. The check paints both again from the calls,
// the frame before whole and this one over it where it changed, beside this frame whole: the
// platform draws a text a shade differently the first time its glyphs are drawn, which pixels
// painted earlier would count against the damage.
void uiCanvas::checkPartialFrame(const bDisplayList &frame, const QRegion &changed) const {
    QImage partial = bufferView->image().copy(), whole = partial.copy();
    {
        bPainterSurface before(&partial, nullptr, false), after(&whole, nullptr, false);
        shownFrame.replay(before);
        before.settle();
        frame.replay(before, changed);
        frame.replay(after);
    }
    const size_t rowBytes = size_t(whole.width()) * 4;
    for (int y = 0; y < whole.height(); ++y) {
        if (std::memcmp(partial.constScanLine(y), whole.constScanLine(y), rowBytes) == 0) continue;
        for (int x = 0; x < whole.width(); ++x)
            if (partial.pixel(x, y) != whole.pixel(x, y))
                qFatal("A frame painted where it changed differs from the whole frame at (%d, %d), %s its "
                       "damage\n"
                       "calls there before:\n%s\nnow:\n%s",
                       x, y, changed.contains(QPoint(x, y)) ? "inside" : "outside",
                       qPrintable(shownFrame.describeAt(QPoint(x, y))),
                       qPrintable(frame.describeAt(QPoint(x, y))));
    }
}

void uiCanvas::paintFrame(bool whole) {
    bDisplayList frame = recorder->take();
    bPainterSurface &target = *recorder->target();
    const QRect all(0, 0, bufferView->width(), bufferView->height());
    whole = whole || paintingWholeFrames();
    QRegion changed = whole ? QRegion(all) : frame.damageSince(shownFrame);
    // Past most of the window, painting it whole costs less than sorting out the calls.
    if (!whole && bDisplayList::areaOf(changed) * 10 > qint64(all.width()) * all.height() * 6) {
        changed = QRegion(all);
        whole = true;
    }
    if (!changed.isEmpty()) {
        frame.replay(target, whole ? QRegion() : changed);
        target.settle();
        if (!whole && checkingDamage()) checkPartialFrame(frame, changed);
    }
    damage += changed;
    shownFrame = std::move(frame);
}

void uiCanvas::drawInternal(bool snap) {
    if (!bufferView || !BVG->g || !recorder) return;
    // The frames of typing draw no finder (their drawing goes nowhere), nor does the first frame the
    // window paints: it is on the screen sooner, and the finder follows in the next heartbeat, or at
    // once for a press or a move that comes before.
    const bool withFinder = (!typing() || forceRedraw || justResized) && !windowPaintsItsFirstFrame;
    if (withFinder && !bufferFinder) {
        bufferFinder = bPicture::create(bufferView->width(), bufferView->height(), 24);
        if (!bufferFinder) return;
        bufferFinder->exact = true;
        BFG->use(bufferFinder, nullptr);
    }
    if (snap) snapEventDraw();
    const bool whole = forceRedraw || justResized;
    recorder->begin();
    // Copies: an owner may be replaced while drawing.
    const uiLayerPtr document = theDocument, iface = theInterface;
    // Both pictures are cleared, but for what the first drawing covers anyway: a view paints its
    // whole background.
    drawingFrame = true;
    for (bGraphics *g : {BVG.get(), BFG.get()}) {
        if (!g->g) continue; // no finder yet
        g->useContext(nullptr);
        const bool covered = g == BVG.get() ? document && document->paintsWholeSurface() : !withFinder;
        if (!covered) {
            g->setForeColor(QColor(0xFFFFFF));
            g->g->fillRect(0, 0, g->width(), g->height());
        }
        g->setForeColor(QColor(0, 0, 0));
    }
    if (!withFinder) BFG->useNil();
    uiEvent &e = *eventDraw;
    const uiSpritePtr dialog = theDialog_, popup = thePopup_, rollOver = theRollOver.lock();
    if (dialog) {
        drawingDocument = true;
        if (document) document->draw(e, *BVG, nullptr);
        drawingDocument = false;
        if (iface) iface->draw(e, *BVG, nullptr);
        dialog->draw(e, *BVG, BFG.get()); // only the dialog can be hit
    } else {
        drawingDocument = true;
        if (document) document->draw(e, *BVG, BFG.get());
        drawingDocument = false;
        if (iface) iface->draw(e, *BVG, BFG.get());
    }
    if (rollOver) rollOver->draw(e, *BVG, nullptr); // a roll-over is never hit
    if (popup) popup->draw(e, *BVG, BFG.get());
    if (!withFinder && bufferFinder) BFG->use(bufferFinder, nullptr);
    paintFrame(whole);
    finderStale = !withFinder;
    drawingFrame = false;
    ++countOfRedraws;
    redrawNeeded = false;
    forceRedraw = false;
    justResized = false; // every layer has seen the new size
}

void uiCanvas::refreshFinder() {
    if (!finderStale || drawingFrame) return;
    const int redraws = countOfRedraws;
    const bool wanted = redrawNeeded;
    lastKeyAt = noKey;
    drawInternal(false);
    countOfRedraws = redraws; // the same frame again, for its finder
    redrawNeeded = redrawNeeded || wanted;
}

// Once the keys have rested for a moment, the finder is brought up to date in the heartbeat, so
// that what the mouse rests on is known again.
void uiCanvas::refreshFinderWhenIdle() {
    if (finderStale && !typing()) refreshFinder();
}

bool uiCanvas::typing() const {
    constexpr double keysRestUs = 150000;
    return lastKeyAt != noKey && microseconds() - lastKeyAt < keysRestUs;
}

void uiCanvas::paintTheBuffer(bGraphics &g) {
    justResized = false;
    if (ui::DEBUG_DONTPAINT_BUFFER || !g.g) return;
    const bPicturePtr &pic = ui::DEBUG_PAINT_FINDER ? bufferFinder : bufferView;
    if (pic) g.g->drawPicture(*pic, 0, 0, pic->width(), pic->height(), 0, 0, pic->width(), pic->height());
}

void uiCanvas::drawRemote() {
    forceRedraw = true;
    drawOwn();
}

void uiCanvas::drawSnapShot(bGraphics &g, int x, int y, int w, int h) {
    if (bufferView && g.g) g.g->drawPicture(*bufferView, x, y, w, h, x, y, w, h);
}

void uiCanvas::paintTheShade(bGraphics &g) {
    if (!shadeOfPassivemess) {
        shadeOfPassivemess = bPicture::create(8, 8);
        if (!shadeOfPassivemess) return;
        shadeOfPassivemess->imageForWriting().fill(Qt::white);
        shadeOfPassivemess->fillMask(mathAndGraphics::rgbPCENT(40).red());
    }
    trace::put("_________paintTheShade_________");
    if (g.g) g.g->drawPicture(*shadeOfPassivemess, 0, 0, g.width(), g.height(), 0, 0, 8, 8);
}
