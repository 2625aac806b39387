// splashViewer.h — the content of the splash and progress windows, a sprite on the window's canvas:
// a background picture, the progress message near the bottom, an optional title line and the
// version line at the top right. It covers the whole canvas, takes its presses (a click asks for
// the credits toggle on release) and its keys (the space bar asks for the toggle, any other key
// for hiding); the window answers those requests.
#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "canvas/uiCanvas.h"
#include "canvas/uiPainterSprite.h"

class QPainter;

class splashViewer : public uiPainterSprite {
public:
    splashViewer(int xProgress, int yProgress);

    // A viewer put on canvas as the main content of its document layer; cvs is that canvas.
    static std::shared_ptr<splashViewer> placeOn(const uiCanvasPtr &canvas, int xProgress, int yProgress);

    void setText(const QString &message); // stores the message and asks the canvas to redraw
    QString text() const { return message; }
    void setBgpic(const QImage &picture);
    // The picture made only when the viewer is first drawn or asked for it: a splash hidden before
    // the window ever painted never decodes its picture.
    void setBgpic(std::function<QImage()> maker);
    const QImage &bgpic() const;
    void setVersionInfo(const QString &version);
    QString versionInfo() const { return version; }
    void setLittleTitle(const QString &title);
    QString littleTitle() const { return title; }
    // Whether the message is drawn (the credits show none).
    void setMessageShown(bool shown);
    bool messageShown() const { return showMessage; }

    const int xProgress;         // left inset of the message and title; right inset of the version line
    const int yProgress;         // distance of the message's baseline from the bottom edge
    std::weak_ptr<uiCanvas> cvs; // the canvas that hosts the viewer

    // Draws the whole viewer over a surface of the given size.
    using uiPainterSprite::draw;
    void draw(QPainter &painter, const QSize &size) const;
    // Asks the canvas for a paint: the window draws the viewer when it next paints, so that a
    // burst of changes (start-up's messages, one per stage) is drawn once, and not at all when the
    // window is hidden before it paints.
    void redraw();

    // What the viewer asks of its window: none set, clicks and keys are swallowed.
    void setRequests(std::function<void()> toggle, std::function<void()> hide);

    bool mouseDown(uiEvent &event) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    bool keyDown(uiEvent &event, const QString &key) override;

private:
    QString message;
    mutable QImage picture;
    mutable std::function<QImage()> pictureMaker; // set: the picture is still to be made
    QString version;
    QString title;
    bool showMessage = true;
    std::function<void()> toggleRequested, hideRequested;
};

// Pictures drawn by the program itself, for when its picture library has none.
namespace splashPictures {
QImage plainSplash(const QSize &size);
QImage plainCredits(const QSize &size);
} // namespace splashPictures
