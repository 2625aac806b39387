// SplashWindow.h — the window shown during start-up, and afterwards as the about box: the splash
// picture with the progress message, drawn by its viewer, a sprite on the window's canvas; a click
// shows the credits, a second click or a key hides it.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "canvas/uiCanvas.h"

class splashViewer;
class uiCanvasWidget;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    splashViewer &viewer() { return *theViewer; }
    std::shared_ptr<splashViewer> viewerSprite() const { return theViewer; }
    uiCanvasWidget &canvasWidget() { return *canvasHost; }
    const uiCanvasPtr &canvas() const;

    void showAndWake();     // the splash picture, the credits counter back to 0, shown, canvas awake
    void hideAndSleep();    // canvas asleep, hidden
    void toggleGenerique(); // first call after showAndWake: the credits; any later call: hide
    int generique() const { return clicks; }

    // Where pictures come from ("splash", "credits"): the application's picture library unless
    // replaced. An empty picture means none, and the window draws a plain one of its own.
    static void setPictureSource(std::function<QImage(const QString &name)> source);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Hiding on the user's request: with no other window left on screen, the program would be
    // out of reach; the splash then stays (a key or click) or the program quits (a close).
    void dismiss();
    static QImage picture(const QString &name); // from the picture library, else drawn here

    uiCanvasWidget *canvasHost;              // a child widget: lives exactly as long as this window
    std::shared_ptr<splashViewer> theViewer; // the main content of the canvas's document layer
    int clicks = 0;
};
