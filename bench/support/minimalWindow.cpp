// minimalWindow.cpp — the yardstick of the start-up benchmark: the smallest Qt program that shows one
// window and quits on its first paint.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
class firstPaintQuits : public QWidget {
protected:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::Paint) QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QWidget::event(e);
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    firstPaintQuits window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
