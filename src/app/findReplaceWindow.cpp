// findReplaceWindow.cpp — the find and replace window.
#include "app/findReplaceWindow.h"

#include "app/DocumentWindow.h"
#include "app/documentList.h"
#include "app/startupLinks.h"
#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvasWidget.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "docframe/zunFind.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// Builds the grid with one label, field and button per row, fills both fields from the shared
// search so the last search reappears, and hands zun two callbacks that hold a QPointer, so they
// do nothing once the window is deleted.
FindReplace::FindReplace(QWidget *parent)
    : QWidget(parent, Qt::Tool), forLabel(new QLabel(globApp::appText("findFor"), this)),
      withLabel(new QLabel(globApp::appText("findWith"), this)), SearchFor(new QLineEdit(this)),
      ReplaceWith(new QLineEdit(this)), btnSearch(new QPushButton(globApp::appText("findBtnSearch"), this)),
      btnReplace(new QPushButton(globApp::appText("findBtnReplace"), this)) {
    setObjectName(QStringLiteral("FindReplace"));
    setWindowTitle(globApp::appText("findWindow"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(forLabel, 0, 0, Qt::AlignRight);
    grid->addWidget(SearchFor, 0, 1);
    grid->addWidget(btnSearch, 0, 2);
    grid->addWidget(withLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(ReplaceWith, 1, 1);
    grid->addWidget(btnReplace, 1, 2);
    grid->setColumnMinimumWidth(1, 200);
    // Filled before the textChanged connections below, so these first values are not sent back
    // into the search.
    SearchFor->setText(zun::theSearch().theSearchString);
    ReplaceWith->setText(zun::theSearch().theReplaceString);
    btnSearch->setDefault(true);
    connect(SearchFor, &QLineEdit::textChanged, this, &FindReplace::SearchFor_TextChange);
    connect(ReplaceWith, &QLineEdit::textChanged, this, &FindReplace::ReplaceWith_TextChange);
    // Return in the search field searches (again and again, one hit each time).
    connect(SearchFor, &QLineEdit::returnPressed, this, [this] {
        // An empty field does nothing here, just as the Search button is disabled then.
        if (!SearchFor->text().isEmpty()) zun::findTextSearch();
    });
    connect(btnSearch, &QPushButton::clicked, this, [] { zun::findTextSearch(); });
    connect(btnReplace, &QPushButton::clicked, this, [] { zun::findTextReplace(); });
    QPointer<FindReplace> self(this);
    // Raises only a shown window; a hidden one stays hidden.
    zun::setFindWindowRaiser([self] {
        if (self && self->isVisible()) self->raise();
    });
    // After deletion the callback gives an empty rectangle, the same as a hidden window.
    zun::setFindWindowArea([self] { return self ? self->areaOverFrontCanvas() : QRect(); });
    adjustSize();
    updateFields();
}

void FindReplace::SearchFor_TextChange(const QString &text) {
    zun::findTextSetSearchString(text);
    updateFields();
}

void FindReplace::ReplaceWith_TextChange(const QString &text) {
    zun::findTextSetReplaceString(text);
    updateFields();
}

// For example, "cat" with an empty replacement enables Search but leaves Replace disabled.
void FindReplace::updateFields() {
    const bool something = !SearchFor->text().isEmpty();
    btnSearch->setEnabled(something);
    btnReplace->setEnabled(something && !ReplaceWith->text().isEmpty());
}

void FindReplace::placeOnScreen() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 1024 without a primary screen; with 1920 free and a 400-pixel frame, x is 1920
    // - 400 - 8 = 1512, and a frame wider than the screen gives 0.
    const int available = screen ? screen->availableGeometry().width() : 1024;
    move(std::max(0, available - frameGeometry().width() - 8), 120);
}

namespace {
// The front document window's canvas; none without a shown document window.
QWidget *frontCanvas() {
    const auto doc = globApp::frontDocument();
    // Null when there is no front document or its window is not a DocumentWindow.
    const auto *window = doc ? dynamic_cast<DocumentWindow *>(doc->theWindow().get()) : nullptr;
    return window && window->isVisible() ? window->theCanvas() : nullptr;
}
} // namespace

QRect FindReplace::areaOverFrontCanvas() const {
    const QWidget *canvas = frontCanvas();
    if (!canvas || !isVisible()) return {};
    const QRect frame = frameGeometry();
    // The frame's top left is mapped into canvas pixels, keeping its size; a window wholly beside
    // the canvas gives an empty intersection.
    const QRect onCanvas(canvas->mapFromGlobal(frame.topLeft()), frame.size());
    return onCanvas.intersected(canvas->rect());
}

void FindReplace::placeOverFrontWindow() {
    const QWidget *canvas = frontCanvas();
    if (!canvas) return placeOnScreen();
    // At the canvas's top right, under the tool bar and clear of the vertical scroll bar: a hit
    // under it is scrolled clear of it.
    const QPoint corner = canvas->mapToGlobal(QPoint(canvas->width() - 24, globWksp::topPanelHeight + 8));
    // The frame's right edge goes on the corner.
    QPoint at(corner.x() - frameGeometry().width(), corner.y());
    if (const QScreen *screen = canvas->screen()) {
        const QRect free = screen->availableGeometry();
        // The max keeps the upper bound at or above the lower one when the frame is wider or
        // taller than the free area, so the window then sits at the free area's left or top.
        at.setX(
            std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - frameGeometry().width())));
        at.setY(
            std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - frameGeometry().height())));
    }
    move(at);
}

void FindReplace::keyPressEvent(QKeyEvent *event) {
    // Only a bare Escape hides; Escape with a modifier goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindReplace::showAndFocus() {
    updateFields();
    // A window already shown keeps the place the user gave it.
    if (!isVisible()) placeOverFrontWindow();
    show();
    raise();
    activateWindow();
    SearchFor->setFocus();
    // Selected so that typing replaces the previous search.
    SearchFor->selectAll();
}

void FindReplace::closeEvent(QCloseEvent *event) {
    // While quitting the close is accepted, since quitApplication cancels the quit when any
    // top-level window stays visible.
    if (zun::duringApplicationQuitting) {
        event->accept();
        return;
    }
    // Otherwise only hidden, so its fields and place are kept for next time.
    event->ignore();
    hide();
}

namespace globApp {
namespace {
QPointer<FindReplace> &findPointer() {
    // The QPointer turns null when the window is deleted, so the next request makes a new one.
    static QPointer<FindReplace> window;
    return window;
}
} // namespace

FindReplace &findReplaceWindow() {
    if (!findPointer()) findPointer() = new FindReplace;
    return *findPointer();
}

bool hasFindReplaceWindow() { return !findPointer().isNull(); }

void placeFindReplaceWindow() { findReplaceWindow().placeOnScreen(); }

void showFindReplaceWindow() {
    findReplaceWindow().showAndFocus();
    trace::put(QString());
    trace::put(QStringLiteral("NEW FIND..."));
}

void releaseFindReplaceWindow() {
    // The callbacks are cleared first; deleting a null pointer, when no window was ever made, does
    // nothing.
    zun::setFindWindowRaiser(nullptr);
    zun::setFindWindowArea(nullptr);
    delete findPointer().data();
}
} // namespace globApp
