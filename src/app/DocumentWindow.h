// DocumentWindow.h — the window of one document: its canvas fills it, it shares the program's
// menus, turns activation, moves, resizes and close requests into document calls, and runs the
// menu commands that need a document.
#pragma once
#include "docframe/zunWindowHost.h"

#include <QHash>
#include <QMainWindow>
#include <memory>

class clipABLE;
class uiEvent;
class uiCanvasWidget;
struct MenuState;
class zunDocument;

class DocumentWindow : public QMainWindow, public zunWindowHost {
    Q_OBJECT
public:
    explicit DocumentWindow(const std::shared_ptr<zunDocument> &document);
    ~DocumentWindow() override;

    // Makes the window of a document; the window is deleted once nothing holds it.
    static std::shared_ptr<DocumentWindow> make(const std::shared_ptr<zunDocument> &document);

    std::shared_ptr<zunDocument> document() const { return document_.lock(); }
    uiCanvasWidget *theCanvas() const { return canvas_; }

    // What editing commands act on: the canvas's focus when it takes them, else the view shown (its
    // selected objects); none while neither is there.
    std::shared_ptr<clipABLE> theClipable() const;
    // The window's part of the menu enabling state.
    void fillMenuState(MenuState &state) const;

    // Runs a command of the window's (commandTable's rows); false for any other name, or when it
    // cannot act now.
    bool handleCommand(const QString &name, int index);
    static bool runs(const QString &name); // whether the name is a command of the window's

    // What the window's commands do (commandTable.cpp).
    bool importRecords(int index);
    // An editing command for what has the canvas's focus; nothing when nothing takes it.
    bool clipCommand(void (clipABLE::*command)(uiEvent &));
    bool undoCommand(bool redo);
    // Format menu: toggles style ("bold", "italic", "underline") in the view shown; empty: plain text.
    bool styleCommand(const QString &style);
    // Runs a command of the workspace on the canvas's current event.
    bool onCanvas(void (*command)(uiEvent &));
    // View menu: section 0 … 6 of the workspace, then the keyboard goes back to the canvas.
    bool zoneCommand(int index);
    bool readAloud(zunDocument &doc); // reads the text being edited, or goes on after a pause

    // zunWindowHost
    void setTitle(const QString &title) override;
    QString title() const override;
    void setModifiedMark(bool changed) override;
    QRect frame() const override;
    void showMaximizedWindow() override;
    bool isShown() const override;
    void bringToFront() override;
    bool closeWindow() override;
    std::shared_ptr<uiCanvas> canvas() const override;

    // The smallest canvas whose scrollers still have a track: the workspace's end zones take
    // about 510 + 90 pixels across (the zone bar's width) and 120 + 120 down. A workspace asks for
    // more when its bars need it.
    static constexpr int minimumCanvasWidth = 660, minimumCanvasHeight = 320;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void finishClose();

    std::weak_ptr<zunDocument> document_;
    uiCanvasWidget *canvas_ = nullptr;
    bool closing_ = false; // the save question was answered already
    bool closed_ = false;
};
