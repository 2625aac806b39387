// DocumentWindow.cpp — a document's window.
#include "app/DocumentWindow.h"
#include "app/spellLinks.h"
#include "spell/spellChecker.h"

#include "app/commandTable.h"
#include "app/documentList.h"
#include "app/menuEnabling.h"
#include "app/recentList.h"
#include "app/windowPlace.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/clipABLE.h"
#include "canvas/focusABLE.h"
#include "canvas/ui.h"
#include "canvas/uiCanvasWidget.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "speech/readAloudSession.h"
#include "text/bClipboard.h"
#include "workspace/btnBoldItalicUnderline.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWheelEvent>

DocumentWindow::DocumentWindow(const std::shared_ptr<zunDocument> &document) : document_(document) {
    // Qt shows a modified mark in place of the "[*]" placeholder only while setWindowModified is
    // true, so every title set on this window keeps it at the end.
    setWindowTitle(docTexts::text("docScreen") + QStringLiteral("[*]"));
    canvas_ = new uiCanvasWidget(this);
    canvas_->setObjectName(QStringLiteral("privCanvas"));
    canvas_->canvas()->undoHost = document; // the undo history's front door finds the document here
    canvas_->setMinimumSize(minimumCanvasWidth, minimumCanvasHeight);
    setCentralWidget(canvas_);
    // The menu bar's items come from the single wkspMenubar instance.
    wkspMenubar::instance().fillMenuBar(menuBar());
    resize(767, 615);
}

DocumentWindow::~DocumentWindow() = default;

// The deleter calls deleteLater rather than delete: if the last shared_ptr goes inside an event
// handler of this window, the object lives on until control returns to the event loop.
std::shared_ptr<DocumentWindow> DocumentWindow::make(const std::shared_ptr<zunDocument> &document) {
    // Deleted later, never inside one of its own event handlers.
    return std::shared_ptr<DocumentWindow>(new DocumentWindow(document),
                                           [](DocumentWindow *w) { w->deleteLater(); });
}

void DocumentWindow::setTitle(const QString &title) { setWindowTitle(title + QStringLiteral("[*]")); }

// Strips the placeholder that setTitle adds, so a window titled "Story[*]" gives back "Story"; a
// title without it is returned whole.
QString DocumentWindow::title() const {
    QString t = windowTitle();
    return t.endsWith(QLatin1String("[*]")) ? t.chopped(3) : t;
}

void DocumentWindow::setModifiedMark(bool changed) { setWindowModified(changed); }

QRect DocumentWindow::frame() const { return geometry(); }

// Gives null when there is no canvas widget, instead of dereferencing it.
std::shared_ptr<uiCanvas> DocumentWindow::canvas() const { return canvas_ ? canvas_->canvas() : nullptr; }

void DocumentWindow::showMaximizedWindow() {
    // No smaller than both bars need, then where the last window was left on this computer, or on
    // most of the screen.
    if (const auto *workspace = dynamic_cast<const wkspDocument *>(document().get())) {
        // The document's own least canvas size wins over the class minimums wherever it is larger,
        // one dimension at a time.
        const QSize least = workspace->minimumCanvasSize();
        canvas_->setMinimumSize(std::max(least.width(), minimumCanvasWidth),
                                std::max(least.height(), minimumCanvasHeight));
    }
    // The platform's frame goes round the window: its width and height are known once the window
    // has been shown; before, room is kept for a title bar and thin borders.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Each margin is the gap between the client area and the frame on one side. For example, an
    // available area at 0,0 of 1920×1040 less the fallback margins (4, 32, 4, 4) leaves 1912×1004
    // at 4,32 for the client area.
    const QMargins frameRoom = isVisible() ? QMargins(geometry().left() - frameGeometry().left(),
                                                      geometry().top() - frameGeometry().top(),
                                                      frameGeometry().right() - geometry().right(),
                                                      frameGeometry().bottom() - geometry().bottom())
                                           : QMargins(4, 32, 4, 4);
    // With no primary screen an empty rectangle is passed; the last kept placement is read from
    // the recents folder.
    const auto place = windowPlace::choose(screen ? screen->availableGeometry() - frameRoom : QRect(),
                                           windowPlace::kept(globApp::recentsFolder()), minimumSizeHint());
    setGeometry(place.frame);
    if (place.maximized)
        showMaximized();
    else
        showNormal();
    bringToFront();
}

// closed_ is set at the very start of finishClose, so a window that is still visible while it
// closes already counts as not shown.
bool DocumentWindow::isShown() const { return isVisible() && !closed_; }

// Shows the window if it is hidden, raises and activates it, then tells globApp that its document
// is now in front.
void DocumentWindow::bringToFront() {
    if (!isVisible()) show();
    raise();
    activateWindow();
    if (const auto doc = document()) globApp::documentToFront(doc.get());
}

// Asks the document once and sets closing_ so closeEvent does not ask again. The result is
// closed_, which is true only if finishClose ran during close(); a close event that was ignored
// leaves it false.
bool DocumentWindow::closeWindow() {
    if (closed_) return true;
    const auto doc = document();
    if (doc && doc->cancelClose()) return false;
    closing_ = true;
    close();
    return closed_;
}

// Reached both from closeWindow (closing_ true, document already asked) and from the platform's
// own close, where the document is asked here and can keep the window open by having the event
// ignored.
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
    // closed_ goes first so that activation changes, isShown and further close events arriving
    // during the teardown treat the window as closed.
    closed_ = true;
    // The place is kept while the window is still visible, before hide. normalGeometry gives the
    // restored frame even when the window is maximized, and the maximized flag is stored beside
    // it.
    if (isVisible()) windowPlace::remember(globApp::recentsFolder(), {normalGeometry(), isMaximized()});
    hide();
    const auto doc = document();
    if (!doc) return;
    globApp::documentUnregister(doc);
    doc->close();
    // The local doc keeps the document alive through the last call after the member is cleared.
    document_.reset();
    doc->dropWindow(); // the last hold on this window: it is deleted later
}

// Only activation changes matter. Gaining activation puts the document in front in globApp and
// calls winActivate; losing it calls winDeactivate. Nothing is reported once the window is closed
// or has no document.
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

// Moves and resizes are both reported to the document through the same call.
void DocumentWindow::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    if (const auto doc = document()) doc->winMovedOrResized();
}

void DocumentWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    if (const auto doc = document()) doc->winMovedOrResized();
}

// Wheel events that reach the window itself are only traced and accepted, so they go no further
// up.
void DocumentWindow::wheelEvent(QWheelEvent *event) {
    trace::put(QStringLiteral("WINDOW.mouseWheel"));
    event->accept();
}

// The open dialog starts in the remembered dialog folder, and a cancelled dialog gives false. The
// import kind is 3 for index 0 and 4 for any other index. The document is marked changed only when
// the import reports success, but true is returned either way.
bool DocumentWindow::importRecords(int index) {
    const QString chosen =
        dialogs::service().openFile(docTexts::text("bOpen"), prefs::dialogFolder(), zun::docFileFilter());
    if (chosen.isEmpty()) return false;
    // The folder is remembered before the document is checked, so even a choice that imports
    // nothing moves the next dialog's start.
    prefs::rememberDialogFolder(chosen);
    const auto doc = document();
    if (!doc) return false;
    if (doc->importRecords(chosen, index == 0 ? 3 : 4)) doc->setChanged(true);
    return true;
}

std::shared_ptr<clipABLE> DocumentWindow::theClipable() const {
    const auto &canvas = canvas_->canvas();
    if (!canvas) return nullptr;
    // The text being edited, else the view shown (its selected objects, pages or cards), as the
    // tool bar's edit buttons have it.
    if (auto editor = std::dynamic_pointer_cast<clipABLE>(canvas->theEditor())) return editor;
    // Null when neither the editor nor the document implements clipABLE.
    return std::dynamic_pointer_cast<clipABLE>(canvas->theDocument);
}

// Fills only the fields it can answer, and the rest keep the caller's values. With no clipable
// object, the text, style and selection fields are left untouched.
void DocumentWindow::fillMenuState(MenuState &state) const {
    if (const auto doc = document()) {
        state.canExportText = doc->canExportAsTXT();
        state.canExportPicture = doc->canExportAsPicture();
        state.canExportHTML = doc->canExportAsHTML();
        // The ebook export is offered only for workspace documents.
        state.canExportEbook = dynamic_cast<wkspDocument *>(doc.get()) != nullptr;
        if (const auto *workspace = dynamic_cast<const wkspDocument *>(doc.get())) {
            // The dictionary is not loaded to draw a menu: until it is, in spare time, the item
            // stays as it would be with one.
            if (const auto checker = spellChecker::madeFor(workspace->docLang()))
                state.spellingWhyNot = checker->whyNoDictionary();
            else if (const auto &canvas = canvas_->canvas())
                globApp::loadDictionaryInSpareTime(*canvas, workspace->docLang());
            // The view's zone name picks the state: an empty name is None, "zon5" the story text,
            // "zon9" the layout, and any other name Other.
            const QString zone = workspace->viewFindName();
            state.view = zone.isEmpty()                  ? MenuState::View::None
                         : zone == QLatin1String("zon5") ? MenuState::View::StoryText
                         : zone == QLatin1String("zon9") ? MenuState::View::Layout
                                                         : MenuState::View::Other;
        }
    }
    if (const auto &canvas = canvas_->canvas()) state.modalSprite = bool(canvas->theDialog());
    state.readingWhyNot = readAloudSession::whyNoVoice();
    // Any session state other than reading or paused shows as Idle.
    state.reading = readAloudSession::current() == readAloud::state::reading  ? MenuState::Reading::Reading
                    : readAloudSession::current() == readAloud::state::paused ? MenuState::Reading::Paused
                                                                              : MenuState::Reading::Idle;
    state.readingSpeed = int(readAloudSession::speed());
    // canRead is set only when the canvas has a draw event.
    if (uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr)
        state.canRead = bool(readAloudSession::readableEditor(*event));
    state.clipboardFull = bClipboard::theClipboard().isSomethingAvailable();
    const auto clipable = theClipable();
    if (!clipable) return;
    state.isText = bool(std::dynamic_pointer_cast<focusABLE>(clipable));
    if (uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr) {
        state.onPage = bool(wkspEditing::focusedPage(*event));
        // The same marks as the bold, italic and underline button's.
        state.workspace = bool(std::dynamic_pointer_cast<wkspDocument>(document()));
        // A negative style state is clamped to 0, so these marks are never below 0.
        state.bold = std::max(0, btnBoldItalicUnderline::styleState(*event, QStringLiteral("bold")));
        state.italic = std::max(0, btnBoldItalicUnderline::styleState(*event, QStringLiteral("italic")));
        state.underline =
            std::max(0, btnBoldItalicUnderline::styleState(*event, QStringLiteral("underline")));
    }
    state.hasSelection = clipable->isSomethingSelected();
    state.canSelectAll = clipable->isSomethingThere();
}

// Runs a clipABLE member on the current clipable object with the canvas's draw event. True is
// returned even when there was nothing to act on, so the command counts as handled.
bool DocumentWindow::clipCommand(void (clipABLE::*command)(uiEvent &)) {
    const auto clipable = theClipable();
    uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
    if (clipable && event) (clipable.get()->*command)(*event); // nothing to act on: nothing done
    return true;
}

// False only when the canvas has no draw event; otherwise the flag chooses redo or undo and true
// is returned.
bool DocumentWindow::undoCommand(bool redo) {
    uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
    if (!event) return false;
    if (redo)
        undos::doRedo(*event);
    else
        undos::doUndo(*event);
    return true;
}

// Runs a free function on the canvas's draw event, and returns false when there is none.
bool DocumentWindow::onCanvas(void (*command)(uiEvent &)) {
    uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
    if (!event) return false;
    command(*event);
    return true;
}

bool DocumentWindow::styleCommand(const QString &style) {
    uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
    if (!event) return false;
    // An empty style name goes to toggleNoStyle; any other name is toggled by that name.
    if (style.isEmpty())
        zun::toggleNoStyle(*event);
    else
        zun::toggleSomeStyle(*event, style);
    return true;
}

bool DocumentWindow::readAloud(zunDocument &doc) {
    // A paused reading is resumed rather than restarted, whatever document is in front.
    if (readAloudSession::current() == readAloud::state::paused) {
        readAloudSession::pauseOrResume();
        return true;
    }
    uiEvent *event = canvas_->canvas() ? canvas_->canvas()->eventDraw.get() : nullptr;
    if (!event) return false;
    const auto *workspace = dynamic_cast<const wkspDocument *>(&doc);
    // The document's language is used when it is a workspace document with a language of 0 or
    // more, else the interface language. For example, a docLang of -1 falls back to
    // globWksp::theApplicationLanguage.
    const int language =
        workspace && workspace->docLang() >= 0 ? workspace->docLang() : globWksp::theApplicationLanguage;
    // A session that cannot start only beeps; the command still counts as handled.
    if (!readAloudSession::start(*event, language)) ui::beepError();
    return true;
}

// Only workspace documents have zones; for any other document this returns false.
bool DocumentWindow::zoneCommand(int index) {
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(document());
    if (!doc) return false;
    doc->zoneGo(index);
    // Focus returns to the canvas, so keyboard input goes there after the zone change.
    canvas_->setFocus();
    return true;
}

// Finds the command by name and index. Returns false when the window has no document, the command
// is unknown, it has no window handler, or the handler itself returns false.
bool DocumentWindow::handleCommand(const QString &name, int index) {
    const auto doc = document();
    if (!doc) return false;
    const MenuCommand *command = commandTable::find(name, index);
    return command && command->runWindow && command->runWindow(*this, *doc, index);
}

// Looks the command up by name alone and only tells whether it has a window handler; nothing is
// run.
bool DocumentWindow::runs(const QString &name) {
    const MenuCommand *command = commandTable::find(name);
    return command && command->runWindow;
}
