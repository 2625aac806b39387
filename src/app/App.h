// App.h — the application object: turns the platform's application events (start, open a
// document, quit, an exception escaping a handler) into calls of globApp, where the work is done.
#pragma once
#include <QApplication>
#include <QStringList>

class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Runs start-up on the event loop's first turn, in the given interface language, then asks
    // for the given files (or, with none, for a new document).
    void start(int language, const QStringList &files);

    // An exception that escapes an event handler is written to the trace log and the program
    // keeps running: ending it here would lose every unsaved document.
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override; // file-open requests from the platform, quit requests

private:
    void open(int language, QStringList files);
};
