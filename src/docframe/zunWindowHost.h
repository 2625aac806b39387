// zunWindowHost.h — what a document needs of its window. The window itself (menus, canvas,
// platform events) lives in the application layer; the document only sees this face of it.
#pragma once
#include <QRect>
#include <QString>
#include <memory>

class uiCanvas;

class zunWindowHost {
public:
    virtual ~zunWindowHost() = default;

    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
    // The platform's modified mark (the dot in the close box, "*" in the title).
    virtual void setModifiedMark(bool changed) = 0;
    // Left, top, width and height of the window on screen.
    virtual QRect frame() const = 0;
    virtual void showMaximizedWindow() = 0;
    virtual bool isShown() const = 0;
    // Shows the window in front of the others.
    virtual void bringToFront() = 0;
    // The window's close command: asks the document's save question; false when it was cancelled.
    virtual bool closeWindow() = 0;
    // The canvas the window shows; none for a window without one.
    virtual std::shared_ptr<uiCanvas> canvas() const { return nullptr; }
};
