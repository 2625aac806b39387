// splashViewer.h — the content of the splash and progress windows: a background picture, the
// progress message near the bottom, an optional title line and the version line at the top right.
// All of its drawing is in draw(), so that it can move onto a canvas sprite unchanged.
#pragma once
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

class splashViewer : public QWidget {
    Q_OBJECT
public:
    splashViewer(int xProgress, int yProgress, QWidget *parent = nullptr);

    void setText(const QString &message); // stores the message and redraws
    QString text() const { return message; }
    void setBgpic(const QImage &picture);
    const QImage &bgpic() const { return picture; }
    void setVersionInfo(const QString &version);
    QString versionInfo() const { return version; }
    void setLittleTitle(const QString &title);
    QString littleTitle() const { return title; }

    const int xProgress; // left inset of the message and title; right inset of the version line
    const int yProgress; // distance of the message's baseline from the bottom edge

    // Draws the whole viewer over a surface of the given size.
    void draw(QPainter &painter, const QSize &size) const;

signals:
    // The viewer's action towards its window: the space bar asks for the credits toggle,
    // any other key for hiding.
    void toggleRequested();
    void hideRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString message;
    QImage picture;
    QString version;
    QString title;
};

// Pictures drawn by the program itself, for when its picture library has none.
namespace splashPictures {
QImage plainSplash(const QSize &size);
QImage plainCredits(const QSize &size);
} // namespace splashPictures
