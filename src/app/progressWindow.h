// progressWindow.h — the small window that shows progress while a document is read, written or
// exported, through its viewer, a sprite on the window's canvas. It swallows keys and hides
// instead of closing unless the program is quitting.
#pragma once
#include <QWidget>
#include <memory>

#include "canvas/uiCanvas.h"

class splashViewer;
class uiCanvasWidget;

class progressWindow : public QWidget {
    Q_OBJECT
public:
    explicit progressWindow(QWidget *parent = nullptr);

    splashViewer &myViewerProgress() { return *theViewer; }
    const uiCanvasPtr &canvas() const;

    void showAndWake();  // shown, canvas awake
    void hideAndSleep(); // canvas asleep, hidden; does nothing while a progress display is installed

    // Makes the viewer the progress display; release gives it back (and allows hiding).
    void installAsProgressDisplay();
    void releaseProgressDisplay();
    bool isProgressDisplay() const { return installed; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    uiCanvasWidget *canvasHost;              // a child widget: lives exactly as long as this window
    std::shared_ptr<splashViewer> theViewer; // the main content of the canvas's document layer
    bool installed = false;
};
