// SplashWindow.h — the window shown during start-up, and afterwards as the about box: the splash
// picture with the progress message; a click shows the credits, a second click or a key hides it.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

class splashViewer;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    splashViewer &viewer() { return *theViewer; }

    void showAndWake(); // the splash picture, the credits counter back to 0, shown
    void hideAndSleep();
    void toggleGenerique(); // first call after showAndWake: the credits; any later call: hide
    int generique() const { return clicks; }

    // Where pictures come from ("splash", "credits"): the application's picture library unless
    // replaced. An empty picture means none, and the window draws a plain one of its own.
    static void setPictureSource(std::function<QImage(const QString &name)> source);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Hiding on the user's request: with no other window left on screen, the program would be
    // out of reach; the splash then stays (a key or click) or the program quits (a close).
    void dismiss();
    QImage picture(const QString &name);

    splashViewer *theViewer; // a child widget: lives exactly as long as this window
    int clicks = 0;
};
