// minimalWindow.cpp — the yardsticks of the start-up benchmark: the smallest Qt program that shows one
// window and quits on its first paint; with --text, the same window draws one line of text on that
// paint, which costs what any program showing text pays the platform the first time (its fonts found,
// its glyphs drawn).
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {
class firstPaintQuits : public QWidget {
public:
    bool drawsText = false;

protected:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QWidget::event(e);
    }
    void paintEvent(QPaintEvent *) override {
        if (!drawsText) return;
        QPainter painter(this);
        painter.drawText(20, 40, QStringLiteral("Once upon a time, a pupil began a story."));
    }
};
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    firstPaintQuits window;
    window.drawsText = app.arguments().contains(QStringLiteral("--text"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
