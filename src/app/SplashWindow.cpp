// SplashWindow.cpp — the splash window and about box.
#include "app/SplashWindow.h"

#include "app/globApp.h"
#include "app/splashViewer.h"
#include "app/startupLinks.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/zun.h"
#include "store/appLibrary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {
const QSize splashSize(600, 380);

std::function<QImage(const QString &)> &pictureSource() {
    static std::function<QImage(const QString &)> source = zun::getAppBmpPicture;
    return source;
}

bool otherWindowVisible(const QWidget *self) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != self && w->isWindow() && w->isVisible()) return true;
    return false;
}
} // namespace

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), canvasHost(new uiCanvasWidget(this)) {
    setWindowTitle(globApp::appText("splashScreen"));
    setFixedSize(splashSize);
    canvasHost->setGeometry(QRect(QPoint(0, 0), splashSize));
    const uiCanvasPtr &cvs = canvasHost->canvas();
    cvs->setSize(splashSize.width(), splashSize.height()); // drawable before the window first shows
    cvs->sleep();                                          // until showAndWake
    theViewer = splashViewer::placeOn(cvs, 29, 52);
    QPointer<SplashWindow> self(this); // the canvas may outlive this window for a moment
    theViewer->setRequests(
        [self] {
            if (self) self->toggleGenerique();
        },
        [self] {
            if (self) self->dismiss();
        });
}

const uiCanvasPtr &SplashWindow::canvas() const { return canvasHost->canvas(); }

void SplashWindow::setPictureSource(std::function<QImage(const QString &)> source) {
    pictureSource() = std::move(source);
}

QImage SplashWindow::picture(const QString &name) {
    QImage image;
    if (pictureSource()) image = pictureSource()(name);
    if (!image.isNull()) return image;
    return name == "credits" ? splashPictures::plainCredits(splashSize)
                             : splashPictures::plainSplash(splashSize);
}

void SplashWindow::showAndWake() {
    // Shown again as the about box, it must not say what start-up last did ("Creating empty
    // document"); start-up gives it its first message right after.
    theViewer->setText(QString());
    theViewer->setMessageShown(true);
    theViewer->setBgpic([] { return picture("splash"); });
    clicks = 0;
    show();
    raise();
    canvasHost->setFocus();
    canvas()->wake();
}

void SplashWindow::hideAndSleep() {
    canvas()->sleep();
    hide();
}

void SplashWindow::toggleGenerique() {
    ++clicks;
    if (clicks == 1) {
        theViewer->setMessageShown(false); // the credits are the makers' page, not a progress display
        theViewer->setBgpic([] { return picture("credits"); });
        return;
    }
    dismiss();
}

void SplashWindow::dismiss() {
    if (otherWindowVisible(this)) {
        hideAndSleep();
        return;
    }
    // Nothing else on screen: back to the splash picture rather than vanishing.
    theViewer->setMessageShown(true);
    theViewer->setBgpic([] { return picture("splash"); });
    clicks = 0;
}

void SplashWindow::keyPressEvent(QKeyEvent *event) {
    event->accept();
    dismiss();
}

void SplashWindow::closeEvent(QCloseEvent *event) {
    if (zun::duringApplicationQuitting) {
        event->accept();
        return;
    }
    event->ignore();
    // Hidden first: this window is still in its close and would refuse the quit's own close,
    // which would then count it as a window left open and cancel the quit.
    hideAndSleep();
    if (!otherWindowVisible(this)) globApp::quitApplication(); // the last window: closing the program
}
