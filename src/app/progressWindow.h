// progressWindow.h — the small window that shows progress while a document is read, written or
// exported. It swallows keys and hides instead of closing unless the program is quitting.
#pragma once
#include <QWidget>

class splashViewer;

class progressWindow : public QWidget {
    Q_OBJECT
public:
    explicit progressWindow(QWidget *parent = nullptr);

    splashViewer &myViewerProgress() { return *theViewer; }

    void showAndWake();
    void hideAndSleep(); // does nothing while a progress display is installed

    // Makes the viewer the progress display; release gives it back (and allows hiding).
    void installAsProgressDisplay();
    void releaseProgressDisplay();
    bool isProgressDisplay() const { return installed; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    splashViewer *theViewer; // a child widget: lives exactly as long as this window
    bool installed = false;
};
