// main.cpp — the program's entry: help and version, the developer console on the command line,
// or the application.
#include "app/App.h"
#include "app/DocumentWindow.h"
#include "app/commandLine.h"
#include "app/devConsole.h"
#include "app/documentList.h"
#include "app/globApp.h"
#include "app/registryLinks.h"
#include "app/singleInstance.h"
#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/schoolSettings.h"
#include "base/trace.h"
#include "canvas/uiCanvasWidget.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

namespace {
QStringList argumentsOf(int argc, char **argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Quits the program once the canvas of a document window has been painted (start-up measured, and
// a smoke test for the whole start-up).
class quitWhenShown : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const auto *canvas =
            event->type() == QEvent::Paint ? dynamic_cast<uiCanvasWidget *>(watched) : nullptr;
        if (canvas && !quitting && dynamic_cast<DocumentWindow *>(canvas->window())) {
            quitting = true;
            trace::put(QStringLiteral("--quit-when-shown: the first document window is drawn"));
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    bool quitting = false;
};

void setProgramFolder(const commandLine::Request &request) {
    QString folder = request.programFolder;
    if (folder.isEmpty()) folder = qEnvironmentVariable("PIM_PROGRAM_FOLDER");
    if (!folder.isEmpty()) prefs::setProgramFolder(folder);
}
} // namespace

int main(int argc, char **argv) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Help, version and the console need no display: they are answered before the application
    // object exists.
    const commandLine::Request early = commandLine::parse(argumentsOf(argc, argv));
    if (early.dev && early.error.isEmpty()) {
        // The console never opens a window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const commandLine::Request request = commandLine::parse(QCoreApplication::arguments().mid(1));
        setProgramFolder(request);
        QStringList args = request.devArgs;
        // "pim --lang fr --dev ..." speaks as "pim --dev ... --lang fr" does.
        if (!request.language.isEmpty()) args << "--lang" << request.language;
        return devConsole::run(args, out, err);
    }
    if (!early.error.isEmpty() && !early.maybePlatformOption) {
        err << "pim: " << early.error << "\n" << commandLine::usage();
        return 2;
    }
    if (early.help) {
        out << commandLine::usage();
        return 0;
    }
    if (early.version) {
        globApp::setVersionNumbers();
        out << "pim (Pim! Zuzevuv) " << globWksp::theApplicationVersion << "\n";
        return 0;
    }
    App app(argc, argv);
    // Read again once the platform has taken out its own options ("-platform ...").
    const commandLine::Request request = commandLine::parse(QCoreApplication::arguments().mid(1));
    if (!request.error.isEmpty()) {
        err << "pim: " << request.error << "\n" << commandLine::usage();
        return 2;
    }
    // A program already running in this desktop session takes the files; this launch has nothing
    // more to do, and says so (a script or a teacher at a terminal would otherwise see nothing).
    // The command line's language, else the school's, else the machine's.
    const QString requested = request.language.isEmpty() ? schoolSettings::language() : request.language;
    const singleInstance::handOverResult handed = singleInstance::handOver(request.files);
    if (handed != singleInstance::handOverResult::noneRunning) {
        globWksp::initGlobWkspTranslationDictionary();
        const int language = std::max(0, globApp::interfaceLanguage(requested, QLocale::system().name()));
        if (handed == singleInstance::handOverResult::notAnswering) {
            // Never a second program on the same stories: the pupil tries again in a moment.
            err << globWksp::MU("notAnswering", language) << "\n";
            return 1;
        }
        err << globWksp::MU("handedOver", language)
            << (request.files.isEmpty() ? globWksp::MU("handedOverNew", language) : request.files.join(", "))
            << "\n";
        return 0;
    }
    singleInstance::listen([](const QString &file) {
        if (file.isEmpty())
            globApp::newDocumentRequest();
        else
            globApp::openDocumentRequest(file);
        QStringList captions;
        for (const auto &entry : globApp::windowMenuEntries())
            captions << entry.caption;
        trace::put("Window menu: " + captions.join(" | "));
    });
    setProgramFolder(request);
    globApp::installDocumentWindows(); // documents, their windows and the shared menu bar
    const int language = globApp::interfaceLanguage(requested, QLocale::system().name());
    quitWhenShown quitter;
    if (request.quitWhenShown) app.installEventFilter(&quitter);
    app.start(language, request.files);
    const int status = app.exec();
    singleInstance::stop();
    return status;
}
