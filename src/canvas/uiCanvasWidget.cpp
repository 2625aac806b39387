// uiCanvasWidget.cpp — Qt events to canvas entry points.
#include "canvas/uiCanvasWidget.h"

#include "canvas/canvasAccessible.h"
#include "canvas/uiEvent.h"
#include "geometry/bPainterSurface.h"
#include "text/bClipboard.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

uiCanvasWidget::uiCanvasWidget(QWidget *parent) : QWidget(parent) {
    canvasAccessible::install();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    theCanvas = std::make_shared<uiCanvas>(width(), height());
    theCanvas->setHost(this);
    theCanvas->Open();
    watchWindow();
    // A copy made in another program while this window keeps the keyboard (a screenshot tool, a
    // clipboard manager) is adopted at once by the window in use.
    if (QClipboard *system = QGuiApplication::clipboard())
        connect(system, &QClipboard::dataChanged, this, [this] {
            if (isActiveWindow()) canvasFocusGained();
        });
}

uiCanvasWidget::~uiCanvasWidget() {
    theCanvas->Close();
    theCanvas->setHost(nullptr); // the canvas may outlive its window for a moment
}

namespace {
// The platform's keys that are not typed text, and the canvas's names for them.
const std::pair<int, uiKey> platformKeys[] = {
    {Qt::Key_Home, uiKey::Home},     {Qt::Key_Enter, uiKey::Enter},
    {Qt::Key_End, uiKey::End},       {Qt::Key_Backspace, uiKey::Backspace},
    {Qt::Key_Tab, uiKey::Tab},       {Qt::Key_Backtab, uiKey::Tab},
    {Qt::Key_PageUp, uiKey::PageUp}, {Qt::Key_PageDown, uiKey::PageDown},
    {Qt::Key_Return, uiKey::Return}, {Qt::Key_Escape, uiKey::Escape},
    {Qt::Key_Left, uiKey::Left},     {Qt::Key_Right, uiKey::Right},
    {Qt::Key_Up, uiKey::Up},         {Qt::Key_Down, uiKey::Down},
    {Qt::Key_Delete, uiKey::Delete},
};
} // namespace

QString uiCanvasWidget::canvasKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text) {
    for (const auto &[platform, key] : platformKeys)
        if (platform == qtKey) return keyText(key);
    // With command or control held Qt types a control character: the handlers want the letter.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z && (modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QChar letter(char16_t((modifiers & Qt::ShiftModifier ? 'A' : 'a') + (qtKey - Qt::Key_A)));
        return QString(letter);
    }
    if (text.isEmpty() || !isTyped(text.at(0))) return QString();
    return text;
}

void uiCanvasWidget::canvasSetCursor(const QCursor &cursor) {
    if (!cursorHidden) setCursor(cursor);
}

void uiCanvasWidget::canvasHideCursorUntilMoved() {
    cursorHidden = true;
    setCursor(Qt::BlankCursor);
}

void uiCanvasWidget::canvasAccessibleChanged(bool focusMoved) {
    canvasAccessible::tellChanged(this, focusMoved);
}

QString uiCanvasWidget::canvasWindowTitle() const { return window() ? window()->windowTitle() : QString(); }

// What another program copied meanwhile becomes what Paste gives here.
void uiCanvasWidget::canvasFocusGained() { bClipboard::theClipboard().getSystemClipboard(); }

void uiCanvasWidget::canvasBringIntoFocus() {
    window()->show();
    window()->raise();
    setFocus(Qt::OtherFocusReason);
}

void uiCanvasWidget::takeModifiers(Qt::KeyboardModifiers m) {
    uiPlatformState &p = theCanvas->platform;
    p.commandDown = m & Qt::ControlModifier; // Cmd on macOS
    p.optionDown = m & Qt::AltModifier;
    p.controlDown = m & Qt::MetaModifier;
    p.shiftDown = m & Qt::ShiftModifier;
}

void uiCanvasWidget::takePointer(const QPointF &pos, const QPointF &globalPos) {
    uiPlatformState &p = theCanvas->platform;
    p.mouseX = qRound(pos.x());
    p.mouseY = qRound(pos.y());
    p.screenMouseX = qRound(globalPos.x());
    p.screenMouseY = qRound(globalPos.y());
    const QPoint topLeft = window()->geometry().topLeft();
    p.windowLeft = topLeft.x();
    p.windowTop = topLeft.y();
}

void uiCanvasWidget::canvasRefreshRegion(const QRegion &region) {
    if (drawingNow)
        repaint(region);
    else
        update(region);
}

void uiCanvasWidget::canvasDrawSoon() {
    if (drawPosted) return;
    drawPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            drawPosted = false;
            if (!theCanvas->redrawNeeded && !theCanvas->forceRedraw) return; // a paint drew it already
            drawingNow = true;
            theCanvas->drawOwn();
            drawingNow = false;
        },
        Qt::QueuedConnection);
}

void uiCanvasWidget::paintEvent(QPaintEvent *event) {
    auto surface = std::make_shared<bPainterSurface>(this, nullptr, false);
    bGraphics g(surface);
    theCanvas->Paint(g);
    surface->settle();
    paintFocusRing();
    // A frame drawn for this paint may have changed pixels the paint does not cover.
    if (const QRegion left = theCanvas->takeDamage() - event->region(); !left.isEmpty()) update(left);
}

void uiCanvasWidget::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    theCanvas->setSize(width(), height());
    update();
}

void uiCanvasWidget::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // Keys released while another window had the keyboard were never seen here.
    takeModifiers(QGuiApplication::queryKeyboardModifiers());
    theCanvas->platform.spacebarDown = false;
    theCanvas->GotFocus();
}

void uiCanvasWidget::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    theCanvas->LostFocus();
}

// A blue ring with a white edge inside, seen on any colour of the bars.
void uiCanvasWidget::paintFocusRing() {
    const QRect ring = barKeys_.ring(*theCanvas).adjusted(-3, -3, 3, 3).intersected(rect());
    if (ring != ringShown) {
        if (!ringShown.isEmpty()) update(ringShown.adjusted(-2, -2, 2, 2));
        if (!ring.isEmpty()) update(ring.adjusted(-2, -2, 2, 2));
        ringShown = ring;
    }
    if (ring.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1F5FD6), 3));
    p.drawRoundedRect(QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(QRectF(ring).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
}

void uiCanvasWidget::keyPressEvent(QKeyEvent *event) {
    takeModifiers(event->modifiers());
    const auto barKey = barKeyboard::keyOf(event->key(), event->modifiers() & Qt::ShiftModifier);
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && barKeys_.handle(*theCanvas, barKey)) {
        update(); // the ring moved
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) theCanvas->platform.spacebarDown = true;
    const QString key = canvasKey(event->key(), event->modifiers(), event->text());
    if (key.isEmpty()) {
        event->ignore(); // modifiers alone, function keys: not the canvas's
        return;
    }
    theCanvas->KeyDown(key);
    event->accept();
}

void uiCanvasWidget::keyReleaseEvent(QKeyEvent *event) {
    takeModifiers(event->modifiers());
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) theCanvas->platform.spacebarDown = false;
    event->accept();
}

void uiCanvasWidget::inputMethodEvent(QInputMethodEvent *event) {
    // Accented letters typed through dead keys, and whatever an input method composes, arrive
    // here: the commit string goes on whole, so that a surrogate pair or a composed word is typed
    // as one piece.
    if (!event->commitString().isEmpty()) theCanvas->KeyDown(event->commitString());
    event->accept();
}

void uiCanvasWidget::mousePressEvent(QMouseEvent *event) {
    takeModifiers(event->modifiers());
    if (barKeys_.active()) {
        barKeys_.leave(); // the mouse takes over
        update();
    }
    takePointer(event->position(), event->globalPosition());
    uiPlatformState &p = theCanvas->platform;
    p.mouseDown = true;
    p.rightMouse = event->button() == Qt::RightButton;
    theCanvas->MouseDown(p.mouseX, p.mouseY);
    event->accept();
}

void uiCanvasWidget::mouseDoubleClickEvent(QMouseEvent *event) {
    // The canvas counts multiple clicks on its own. Some platforms send the second press before
    // the double-click event, others (X11) send the double-click event in its place: only then is
    // it the second press.
    if (!theCanvas->platform.mouseDown) {
        mousePressEvent(event);
        return;
    }
    event->accept();
}

void uiCanvasWidget::mouseMoveEvent(QMouseEvent *event) {
    takeModifiers(event->modifiers());
    takePointer(event->position(), event->globalPosition());
    if (cursorHidden) {
        cursorHidden = false;
        if (theCanvas->lastCursor)
            setCursor(*theCanvas->lastCursor);
        else
            unsetCursor();
    }
    uiPlatformState &p = theCanvas->platform;
    p.mouseDown = event->buttons() != Qt::NoButton;
    if (p.mouseDown)
        theCanvas->MouseDrag(p.mouseX, p.mouseY);
    else
        theCanvas->MouseMove(p.mouseX, p.mouseY);
    event->accept();
}

void uiCanvasWidget::mouseReleaseEvent(QMouseEvent *event) {
    takeModifiers(event->modifiers());
    takePointer(event->position(), event->globalPosition());
    uiPlatformState &p = theCanvas->platform;
    p.mouseDown = event->buttons() != Qt::NoButton;
    theCanvas->MouseUp(p.mouseX, p.mouseY);
    p.rightMouse = false;
    event->accept();
}

void uiCanvasWidget::wheelEvent(QWheelEvent *event) {
    takeModifiers(event->modifiers());
    takePointer(event->position(), event->globalPosition());
    QPoint angle = event->angleDelta(), pixels = event->pixelDelta();
    // Shift turns a wheel that only goes up and down sideways.
    if ((event->modifiers() & Qt::ShiftModifier) && angle.x() == 0 && pixels.x() == 0) {
        angle = QPoint(angle.y(), 0);
        pixels = QPoint(pixels.y(), 0);
    }
    // One step per notch (120 eighths of a degree); finer devices add up to whole steps. Turning
    // away from the user scrolls up, which the canvas reads as a negative step. A touchpad gives
    // its pixels as well: those scroll at once, however small.
    wheelRestX += angle.x();
    wheelRestY += angle.y();
    const int dx = -(wheelRestX / 120), dy = -(wheelRestY / 120);
    wheelRestX %= 120;
    wheelRestY %= 120;
    if (dx != 0 || dy != 0 || !pixels.isNull())
        theCanvas->MouseWheel(theCanvas->platform.mouseX, theCanvas->platform.mouseY, dx, dy, -pixels.x(),
                              -pixels.y());
    event->accept();
}

void uiCanvasWidget::enterEvent(QEnterEvent *event) {
    QWidget::enterEvent(event);
    theCanvas->MouseEnter();
}

void uiCanvasWidget::leaveEvent(QEvent *event) {
    QWidget::leaveEvent(event);
    theCanvas->MouseExit();
}

bool uiCanvasWidget::focusNextPrevChild(bool) { return false; }

bool uiCanvasWidget::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::ParentChange:
        watchWindow();
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        if (window() == this) windowBlocked(e->type() == QEvent::WindowBlocked);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void uiCanvasWidget::watchWindow() {
    QWidget *w = window();
    if (w == watchedWindow) return;
    if (watchedWindow) watchedWindow->removeEventFilter(this);
    watchedWindow = w != this ? w : nullptr;
    if (watchedWindow) watchedWindow->installEventFilter(this);
}

bool uiCanvasWidget::eventFilter(QObject *watched, QEvent *e) {
    if (watched == watchedWindow &&
        (e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowUnblocked))
        windowBlocked(e->type() == QEvent::WindowBlocked);
    return QWidget::eventFilter(watched, e);
}

void uiCanvasWidget::windowBlocked(bool blocked) {
    if (blocked && !modalSleep)
        modalSleep.emplace(theCanvas);
    else if (!blocked)
        modalSleep.reset();
}

uiCanvasSleep::uiCanvasSleep(const uiCanvasPtr &c) : canvas(c), wasAwake(c && !c->havingBadDreams) {
    if (c) c->sleep();
}

uiCanvasSleep::~uiCanvasSleep() {
    if (auto c = canvas.lock(); c && wasAwake) c->wake();
}
