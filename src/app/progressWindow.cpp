// progressWindow.cpp — the progress window.
#include "app/progressWindow.h"

#include "app/globApp.h"
#include "app/splashViewer.h"
#include "app/startupLinks.h"
#include "base/appIdentity.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

progressWindow::progressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), theViewer(new splashViewer(14, 23, this)) {
    setWindowTitle(globApp::appText("progressScreen"));
    setFixedSize(420, 110);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(theViewer);
    // The viewer passes its keys on as requests: a progress window ignores them all.
    theViewer->setFocusPolicy(Qt::NoFocus);
}

void progressWindow::showAndWake() {
    show();
    raise();
}

void progressWindow::hideAndSleep() {
    if (installed || globApp::hasProgressDisplay()) return; // callers release the display first
    hide();
}

void progressWindow::installAsProgressDisplay() {
    installed = true;
    QPointer<splashViewer> viewer = theViewer;
    globApp::setProgressDisplay([viewer](const QString &text) {
        if (viewer) viewer->setText(text);
    });
}

void progressWindow::releaseProgressDisplay() {
    if (!installed) return;
    installed = false;
    globApp::setProgressDisplay({});
}

void progressWindow::keyPressEvent(QKeyEvent *event) { event->accept(); }

void progressWindow::closeEvent(QCloseEvent *event) {
    if (zun::duringApplicationQuitting) {
        event->accept();
        return;
    }
    event->ignore();
    hideAndSleep();
}
