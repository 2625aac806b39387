// progressWindow.cpp — the progress window.
#include "app/progressWindow.h"

#include "app/globApp.h"
#include "app/splashViewer.h"
#include "app/startupLinks.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/zun.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
// One size serves the window, the canvas widget and the canvas inside it, so the three always line
// up.
const QSize progressSize(420, 110);
}

progressWindow::progressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), canvasHost(new uiCanvasWidget(this)) {
    setWindowTitle(globApp::appText("progressScreen"));
    setFixedSize(progressSize);
    canvasHost->setGeometry(QRect(QPoint(0, 0), progressSize));
    // Nothing to type or click here: keys stay with the window, which swallows them, and the
    // viewer has no requests to make.
    canvasHost->setFocusPolicy(Qt::NoFocus);
    const uiCanvasPtr &cvs = canvasHost->canvas();
    cvs->setSize(progressSize.width(), progressSize.height());
    cvs->sleep(); // until showAndWake
    theViewer = splashViewer::placeOn(cvs, 14, 23);
}

const uiCanvasPtr &progressWindow::canvas() const { return canvasHost->canvas(); }

void progressWindow::showAndWake() {
    show();
    raise();
    canvas()->wake();
    theViewer->redraw();
}

void progressWindow::hideAndSleep() {
    if (installed || globApp::hasProgressDisplay()) return; // callers release the display first
    canvas()->sleep();
    hide();
}

void progressWindow::installAsProgressDisplay() {
    installed = true;
    // The display callback holds only a weak reference: if the viewer is gone, text sent to the
    // display is dropped instead of keeping the viewer alive.
    std::weak_ptr<splashViewer> viewer = theViewer;
    globApp::setProgressDisplay([viewer](const QString &text) {
        if (auto v = viewer.lock()) v->setText(text);
    });
}

void progressWindow::releaseProgressDisplay() {
    // Releasing when not installed does nothing, so an unpaired release cannot clear a display
    // another owner set.
    if (!installed) return;
    installed = false;
    // An empty function clears the display; only after this can hideAndSleep actually hide.
    globApp::setProgressDisplay({});
}

// Accepting every key stops it from reaching the parent window while progress shows.
void progressWindow::keyPressEvent(QKeyEvent *event) { event->accept(); }

void progressWindow::closeEvent(QCloseEvent *event) {
    if (zun::duringApplicationQuitting) {
        event->accept();
        return;
    }
    // Outside quitting, closing only hides the window, so it stays ready for the next progress.
    event->ignore();
    hideAndSleep();
}
