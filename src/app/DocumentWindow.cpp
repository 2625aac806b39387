// DocumentWindow.cpp — a document's window.
#include "app/DocumentWindow.h"

#include "app/documentExports.h"
#include "app/documentList.h"
#include "app/menuEnabling.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/clipABLE.h"
#include "canvas/focusABLE.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "text/bClipboard.h"
#include "workspace/wkspDocument.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QWheelEvent>

DocumentWindow::DocumentWindow(const std::shared_ptr<zunDocument> &document) : document_(document) {
    setWindowTitle(docTexts::text("docScreen") + QStringLiteral("[*]"));
    canvas_ = new uiCanvasWidget(this);
    canvas_->setObjectName(QStringLiteral("privCanvas"));
    canvas_->canvas()->undoHost = document; // the undo history's front door finds the document here
    setCentralWidget(canvas_);
    wkspMenubar::instance().fillMenuBar(menuBar());
    resize(767, 615);
}

DocumentWindow::~DocumentWindow() = default;

std::shared_ptr<DocumentWindow> DocumentWindow::make(const std::shared_ptr<zunDocument> &document) {
    // Deleted later, never inside one of its own event handlers.
    return std::shared_ptr<DocumentWindow>(new DocumentWindow(document),
                                           [](DocumentWindow *w) { w->deleteLater(); });
}

void DocumentWindow::setTitle(const QString &title) { setWindowTitle(title + QStringLiteral("[*]")); }

QString DocumentWindow::title() const {
    QString t = windowTitle();
    return t.endsWith(QLatin1String("[*]")) ? t.chopped(3) : t;
}

void DocumentWindow::setModifiedMark(bool changed) { setWindowModified(changed); }

QRect DocumentWindow::frame() const { return geometry(); }

void DocumentWindow::showMaximizedWindow() {
    showMaximized();
    bringToFront();
}

bool DocumentWindow::isShown() const { return isVisible() && !closed_; }

void DocumentWindow::bringToFront() {
    if (!isVisible()) show();
    raise();
    activateWindow();
    if (const auto doc = document()) globApp::documentToFront(doc.get());
}

bool DocumentWindow::closeWindow() {
    if (closed_) return true;
    const auto doc = document();
    if (doc && doc->cancelClose()) return false;
    closing_ = true;
    close();
    return closed_;
}

void DocumentWindow::closeEvent(QCloseEvent *event) {
    if (closed_) {
        event->accept();
        return;
    }
    const auto doc = document();
    if (!closing_ && doc && doc->cancelClose()) {
        event->ignore();
        return;
    }
    closing_ = false;
    finishClose();
    event->accept();
}

void DocumentWindow::finishClose() {
    closed_ = true;
    hide();
    const auto doc = document();
    if (!doc) return;
    globApp::documentUnregister(doc);
    doc->close();
    document_.reset();
    doc->dropWindow(); // the last hold on this window: it is deleted later
}

void DocumentWindow::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    const auto doc = document();
    if (!doc || closed_) return;
    if (isActiveWindow()) {
        globApp::documentToFront(doc.get());
        doc->winActivate();
    } else {
        doc->winDeactivate();
    }
}

void DocumentWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    if (const auto doc = document()) doc->winMovedOrResized();
}

void DocumentWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    if (const auto doc = document()) doc->winMovedOrResized();
}

void DocumentWindow::wheelEvent(QWheelEvent *event) {
    trace::put(QStringLiteral("WINDOW.mouseWheel"));
    event->accept();
}

bool DocumentWindow::importRecords(int index) {
    const QString chosen =
        dialogs::service().openFile(docTexts::text("bOpen"), prefs::dialogFolder(), zun::docFileFilter());
    if (chosen.isEmpty()) return false;
    prefs::rememberDialogFolder(chosen);
    const auto doc = document();
    if (!doc) return false;
    if (doc->importRecords(chosen, index == 0 ? 3 : 4)) doc->setChanged(true);
    return true;
}

std::shared_ptr<clipABLE> DocumentWindow::theClipable() const {
    const auto &canvas = canvas_->canvas();
    return canvas ? std::dynamic_pointer_cast<clipABLE>(canvas->theEditor.lock()) : nullptr;
}

void DocumentWindow::fillMenuState(MenuState &state) const {
    if (const auto doc = document()) {
        state.canExportText = doc->canExportAsTXT();
        state.canExportPicture = doc->canExportAsPicture();
        state.canExportHTML = doc->canExportAsHTML();
    }
    state.clipboardFull = bClipboard::theClipboard().isSomethingAvailable();
    const auto clipable = theClipable();
    if (!clipable) return;
    state.isText = bool(std::dynamic_pointer_cast<focusABLE>(clipable));
    state.hasSelection = clipable->isSomethingSelected();
    state.canSelectAll = clipable->isSomethingThere();
}

bool DocumentWindow::handleCommand(const QString &name, int index) {
    const auto doc = document();
    if (!doc) return false;
    static const QStringList editing = {"EditCut",       "EditCopy",      "EditPaste",   "EditClear",
                                        "EditDuplicate", "EditSelectAll", "EditDeselect"};
    if (editing.contains(name)) {
        const auto clipable = theClipable();
        uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
        if (!clipable || !event) return true; // nothing to act on: the command does nothing
        if (name == QLatin1String("EditCut"))
            clipable->clipCut(*event);
        else if (name == QLatin1String("EditCopy"))
            clipable->clipCopy(*event);
        else if (name == QLatin1String("EditPaste"))
            clipable->clipPaste(*event);
        else if (name == QLatin1String("EditClear"))
            clipable->clipClear(*event);
        else if (name == QLatin1String("EditDuplicate"))
            clipable->clipDuplicate(*event);
        else if (name == QLatin1String("EditSelectAll"))
            clipable->selectAll(*event);
        else
            clipable->selectClear(*event);
        return true;
    }
    if (name == QLatin1String("FileClose")) return closeWindow();
    if (name == QLatin1String("FileSave")) return doc->save(), true;
    if (name == QLatin1String("FileSaveas")) return doc->saveAs(), true;
    if (name == QLatin1String("FilePageSetup")) return doc->printSetup(), true;
    if (name == QLatin1String("FilePrint")) return doc->print(), true;
    if (name == QLatin1String("FileImportRecords")) return importRecords(index);
    if (name == QLatin1String("EditUndo") || name == QLatin1String("EditRedo")) {
        uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
        if (!event) return false;
        if (name == QLatin1String("EditUndo"))
            undos::doUndo(*event);
        else
            undos::doRedo(*event);
        return true;
    }
    if (name == QLatin1String("ExporterSousTXT"))
        return documentExports::exportText(doc->viewName(), [&doc] { return doc->exportAsTXT(); }), true;
    if (name == QLatin1String("ExporterSousPNG"))
        return documentExports::exportPicture(doc->viewName(), [&doc] { return doc->exportAsPicture(); }),
               true;
    if (name == QLatin1String("ExporterSousHTML")) {
        auto *workspace = dynamic_cast<wkspDocument *>(doc.get());
        const QString title = workspace ? workspace->storyTitle(false) : QString();
        documentExports::exportHTML(title, [&doc](const QString &path) { return doc->exportAsHTML(path); });
        return true;
    }
    if (name == QLatin1String("EditCopySpecialText")) {
        const QString text = doc->exportAsTXT();
        if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
        return true;
    }
    if (name == QLatin1String("EditCopySpecialImage")) {
        trace::put(QStringLiteral("EditCopySpecial -- Image!!"));
        const QImage picture = doc->exportAsPicture();
        if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
        return true;
    }
    if (name == QLatin1String("HelpAskTip")) return doc->help(QString()), true;
    if (name == QLatin1String("helpAskIndex")) return doc->help(QStringLiteral("I00")), true;
    if (name == QLatin1String("helpAskPDFlist")) return doc->help(QStringLiteral("PI-0")), true;
    return false;
}
