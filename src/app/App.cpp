// App.cpp — the application object.
#include "app/App.h"

#include "app/appStyle.h"
#include "app/globApp.h"
#include "app/recovery.h"
#include "app/testTyping.h"
#include "docframe/zun.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QTimer>

App::App(int &argc, char **argv) : QApplication(argc, argv) {
    setStyle(new appStyle); // the application owns it
    // Requests that arrive from now until start-up ends wait for its last stage.
    globApp::beginInitialisation();
    connect(this, &QCoreApplication::aboutToQuit, this, [] { globApp::applicationClose(); });
}

App::~App() = default;

void App::start(int language, const QStringList &files) {
    if (files.isEmpty())
        globApp::newDocumentRequest();
    else
        globApp::openDocumentRequest(files.first());
    QTimer::singleShot(0, this, [this, language, files] { open(language, files); });
}

void App::open(int language, QStringList files) {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    globApp::initApplication(language);
    globApp::loadRecentDocuments();
    QGuiApplication::restoreOverrideCursor();
    if (zun::duringApplicationQuitting) return;
    // Work left unsaved by a crash is offered back before anything else; from now on changed
    // documents keep copies of their own.
    recovery::offerRecovery();
    recovery::start();
    globApp::startTestTyping();
    // Start-up served the first file; the others open now, in the order given (unless start-up
    // could not go on and the program is quitting).
    if (zun::duringApplicationQuitting) return;
    for (int i = 1; i < files.size(); ++i)
        globApp::openDocumentRequest(files[i]);
}

bool App::event(QEvent *event) {
    if (event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent *>(event)->file();
        if (!file.isEmpty()) globApp::openDocumentRequest(file);
        return true;
    }
    if (event->type() == QEvent::Quit) {
        globApp::quitApplication();
        return true;
    }
    return QApplication::event(event);
}

bool App::notify(QObject *receiver, QEvent *event) {
    globApp::noteEvent(receiver, event); // start-up's waiting work, before input or after the first paint
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        recovery::noteUserInput(recovery::clockMs());
        break;
    default:
        break;
    }
    return globApp::guardedDelivery([&] { return QApplication::notify(receiver, event); });
}
