// appWindows.cpp — the splash and progress windows, made on demand.
#include "app/appWindows.h"

#include "app/SplashWindow.h"
#include "app/findReplaceWindow.h"
#include "app/globApp.h"
#include "app/progressWindow.h"
#include "app/splashViewer.h"
#include "base/appIdentity.h"

#include <QPointer>

namespace globApp {
namespace {
// A QPointer turns null when the window is deleted, whoever deletes it. A later splashWindow()
// then makes a new window instead of returning a dangling one.
QPointer<SplashWindow> &splashPointer() {
    static QPointer<SplashWindow> window;
    return window;
}
QPointer<progressWindow> &progressPointer() {
    static QPointer<progressWindow> window;
    return window;
}
} // namespace

SplashWindow &splashWindow() {
    // The window has no parent, so only releaseWindows or a direct delete removes it.
    if (!splashPointer()) splashPointer() = new SplashWindow;
    return *splashPointer();
}

progressWindow &theProgressWindow() {
    if (!progressPointer()) progressPointer() = new progressWindow;
    return *progressPointer();
}

bool hasSplashWindow() { return !splashPointer().isNull(); }

void showSplashAsProgressDisplay() {
    SplashWindow &splash = splashWindow();
    // showAndWake clears the old text before the version is set. The progress display holds only a
    // weak pointer, so text sent after the viewer is gone is dropped.
    splash.showAndWake();
    splash.viewer().setVersionInfo(globWksp::theApplicationVersion);
    std::weak_ptr<splashViewer> viewer = splash.viewerSprite();
    setProgressDisplay([viewer](const QString &text) {
        if (auto v = viewer.lock()) v->setText(text);
    });
}

void releaseWindows() {
    // The progress display is dropped before the splash goes. Deleting a null pointer does nothing
    // for a window that was never made.
    if (hasProgressDisplay()) setProgressDisplay({});
    delete splashPointer().data();
    delete progressPointer().data();
    releaseFindReplaceWindow();
}

} // namespace globApp
