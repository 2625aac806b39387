// main.cpp — the program's entry: the developer console on the command line, or the application.
#include "app/devConsole.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == "--dev") {
        // The console never opens a window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QStringList args = QCoreApplication::arguments().mid(2);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return devConsole::run(args, out, err);
    }
    QApplication app(argc, argv);
    return app.exec();
}
