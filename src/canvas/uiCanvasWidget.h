// uiCanvasWidget.h — the platform control that shows a canvas: it turns Qt's paint, focus, mouse,
// wheel and key events into the canvas's entry points and does nothing else.
#pragma once
#include <QPointer>
#include <QWidget>
#include <optional>

#include "canvas/barKeyboard.h"
#include "canvas/uiCanvas.h"

// Puts a canvas to sleep for as long as it lives: around every modal platform dialog. A canvas that
// was already asleep (a hidden splash) is left asleep afterwards.
class uiCanvasSleep {
public:
    explicit uiCanvasSleep(const uiCanvasPtr &canvas);
    ~uiCanvasSleep();
    uiCanvasSleep(const uiCanvasSleep &) = delete;
    uiCanvasSleep &operator=(const uiCanvasSleep &) = delete;

private:
    std::weak_ptr<uiCanvas> canvas;
    bool wasAwake = false;
};

class uiCanvasWidget : public QWidget, public uiCanvasHost {
    Q_OBJECT
public:
    explicit uiCanvasWidget(QWidget *parent = nullptr);
    ~uiCanvasWidget() override;

    const uiCanvasPtr &canvas() const { return theCanvas; }
    const barKeyboard &barKeys() const { return barKeys_; }

    // The key the canvas's handlers read for a Qt key: the control codes of the key table
    // (Home 1, Enter 3, End 4, Backspace 8, Tab 9, Page Up 11, Page Down 12, Return 13, Escape 27,
    // arrows 28 to 31, Delete 127), else the typed text; empty for keys that type nothing.
    static QString canvasKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);

    // uiCanvasHost
    void canvasRefresh() override { update(); }
    void canvasRefreshRect(int x, int y, int w, int h) override { update(x, y, w, h); }
    void canvasRefreshRegion(const QRegion &region) override;
    void canvasDrawSoon() override;
    void canvasSetCursor(const QCursor &cursor) override;
    void canvasHideCursorUntilMoved() override;
    QString canvasWindowTitle() const override;
    void canvasBringIntoFocus() override;
    void canvasFocusGained() override;
    void canvasAccessibleChanged(bool focusMoved) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override; // Tab belongs to the canvas

private:
    void takeModifiers(Qt::KeyboardModifiers modifiers);
    void paintFocusRing();
    void takePointer(const QPointF &pos, const QPointF &globalPos);
    // The window that holds the canvas tells when a modal dialog blocks it: the canvas sleeps
    // until the dialog is gone.
    void watchWindow();
    void windowBlocked(bool blocked);

    uiCanvasPtr theCanvas;
    int wheelRestX = 0, wheelRestY = 0; // eighths of a degree not yet a whole step
    bool cursorHidden = false;
    bool drawPosted = false;  // a frame will be drawn once the queue of events is through
    bool drawingNow = false;  // that frame is being drawn: its pixels go to the screen at once
    QPointer<QWidget> watchedWindow;
    barKeyboard barKeys_;
    QRect ringShown; // where the focus ring was last painted
    std::optional<uiCanvasSleep> modalSleep;
};
