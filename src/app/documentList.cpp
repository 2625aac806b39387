// documentList.cpp — the registry of open documents and the Window menu.
#include "app/documentList.h"

#include "app/DocumentWindow.h"
#include "app/menuEnabling.h"
#include "app/recentList.h"
#include "app/recovery.h"
#include "app/storyLock.h"
#include "app/wkspMenubar.h"
#include "base/DialogService.h"
#include "base/fileUtils.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunDocument.h"
#include "docframe/zunWindowHost.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>

namespace globApp {
namespace {
// All registry state lives in one function-local static made on first use. Only documents owns the
// documents; frontOrder and tags hold weak pointers, so neither keeps a closed document alive.
struct Registry {
    std::vector<DocumentPtr> documents;
    // May hold expired pointers; documentToFront and documentUnregister sweep them out whenever
    // they rewrite the list.
    std::vector<std::weak_ptr<zunDocument>> frontOrder; // front first
    // Links each Window menu action to its document; setTag removes an action's old pair before
    // adding one, so an action has at most one pair.
    std::vector<std::pair<QAction *, std::weak_ptr<zunDocument>>> tags;
    std::function<DocumentPtr()> maker;
    std::function<void()> firstRegistered;
    std::function<void(MenuState &)> stateFiller;
    // Counts up only; resetDocumentRegistry is the one place that sets it back to zero.
    int nextNumber = 0;
};

Registry &registry() {
    static Registry r;
    return r;
}

QMenu *windowMenu() { return wkspMenubar::instance().menu(QStringLiteral("WindowMenu")); }
QAction *placeholder() { return wkspMenubar::instance().item(QStringLiteral("WindowMenuList")); }

// Linear search; an untagged action, or one whose document is gone, answers null.
std::shared_ptr<zunDocument> tagOf(QAction *action) {
    for (const auto &[a, doc] : registry().tags)
        if (a == action) return doc.lock();
    return {};
}

void setTag(QAction *action, const DocumentPtr &doc) {
    auto &tags = registry().tags;
    tags.erase(
        std::remove_if(tags.begin(), tags.end(), [action](const auto &t) { return t.first == action; }),
        tags.end());
    if (doc) tags.emplace_back(action, doc);
}

// n is the document count after registering: for the first document, while the menu holds only its
// single entry, that entry is reused instead of a new one being added.
void addWindowMenuItem(const DocumentPtr &doc, int n) {
    QMenu *menu = windowMenu();
    if (!menu) return;
    QAction *entry = nullptr;
    if (n == 1 && menu->actions().size() == 1) {
        entry = menu->actions().first();
    } else {
        entry = menu->addAction(QString());
        entry->setObjectName(QStringLiteral("WindowMenuItem"));
    }
    if (!entry) {
        trace::put(QStringLiteral("HUHUUUU?????"));
        return;
    }
    // A reused entry may still be connected from an earlier document; dropping old connections
    // keeps one click from running the action twice.
    QObject::disconnect(entry, &QAction::triggered, nullptr, nullptr);
    QObject::connect(entry, &QAction::triggered, entry,
                     [entry] { windowMenuItemAction(int(windowMenu()->actions().indexOf(entry))); });
    entry->setCheckable(true);
    entry->setText(doc->docName());
    setTag(entry, doc);
}

void removeWindowMenuItem(const DocumentPtr &doc) {
    QMenu *menu = windowMenu();
    if (!menu) return;
    const auto actions = menu->actions();
    // The last remaining entry is never removed: it goes back to the disabled "no document" text
    // with no tag.
    if (actions.size() == 1) {
        QAction *entry = actions.first();
        entry->setText(docTexts::text("noDocMenu"));
        entry->setChecked(false);
        entry->setEnabled(false);
        setTag(entry, nullptr);
        return;
    }
    for (int i = 0; i < actions.size(); ++i) {
        if (tagOf(actions[i]) != doc) continue;
        QAction *gone = actions[i];
        if (gone == placeholder()) { // the named entry stays: the next one moves into it
            // Example: with entries [placeholder→A, B, C] and A closing, the placeholder takes B's
            // text and tag and B's action is removed, leaving [placeholder→B, C]; when the
            // placeholder is the last entry, the entry before it moves in instead.
            QAction *next = actions[i + 1 < actions.size() ? i + 1 : i - 1];
            gone->setText(next->text());
            setTag(gone, tagOf(next));
            gone = next;
            // Keep the order: the next entry's document now sits in the placeholder's place.
        }
        menu->removeAction(gone);
        setTag(gone, nullptr);
        // deleteLater lets a removal that happens while the action's own signal is being handled
        // finish before the action is freed.
        gone->deleteLater();
        return;
    }
}

// With no maker installed every create, open or recover answers null.
DocumentPtr makeDocument() {
    if (!registry().maker) {
        trace::put(QStringLiteral("no document maker installed"));
        return {};
    }
    return registry().maker();
}

// A null document is never the front one, even when there is no front document and both sides
// would be null.
bool isFront(const DocumentPtr &doc) { return doc && frontDocument() == doc; }
} // namespace

void setDocumentMaker(std::function<DocumentPtr()> maker) { registry().maker = std::move(maker); }
void setFirstRegisteredHook(std::function<void()> hook) { registry().firstRegistered = std::move(hook); }

const std::vector<DocumentPtr> &documentList() { return registry().documents; }
int nextNumber() { return registry().nextNumber; }
// Pre-increment: the first call after a reset gives 1, then 2, 3.
int untitledNumber() { return ++registry().nextNumber; }

DocumentPtr registryDocumentNew() {
    // The number is taken before the document is made, so a New that fails still uses one up.
    const int n = untitledNumber();
    DocumentPtr doc = makeDocument();
    if (!doc || !doc->constructNew(n)) return {};
    documentRegister(doc);
    return doc;
}

DocumentPtr registryDocumentOpen(const QString &path, ddReadReport *read) {
    // The report starts as Read, so every early return below leaves Read; only a failed
    // construction puts the document's own read report here.
    if (read) *read = {ddReadStatus::Read};
    // The dialog calls back here with the chosen path, so this goes at most one level deep.
    if (path.isEmpty()) return documentOpenSelectFile();
    if (DocumentPtr open = documentIsRegistered(path)) {
        // Only answer 1 to the revert question goes on; any other answer leaves the open copy as
        // it is and answers null.
        if (fileUtils::queryDlogRevert(QFileInfo(path).fileName()) != 1) return {};
        // Revert: close the open copy (its save question may keep it open) and read the file again.
        const auto window = open->theWindow();
        // A document with no window is asked cancelClose directly, and only that windowless case
        // is unregistered and closed here.
        const bool closed = window ? window->closeWindow() : !open->cancelClose();
        if (!closed) return {};
        if (!window) {
            documentUnregister(open);
            open->close();
        }
        // If closing still left the path registered, nothing is opened, so the same file never has
        // two documents.
        if (documentIsRegistered(path)) return {};
    }
    DocumentPtr doc = makeDocument();
    if (!doc) return {};
    // Another program may have it open: then it is not opened here at all, so that neither
    // program's work can be saved over the other's.
    QString holder;
    // The lock is taken before reading and released if reading fails, so a failed open holds no
    // lock.
    if (storyLock::take(doc, path, &holder) == storyLock::Taken::HeldElsewhere) {
        trace::put(QStringLiteral("not opened: ") + path + QStringLiteral(" (open in another program)"));
        dialogs::service().alert(DialogService::Icon::Stop, docTexts::text("appName"),
                                 fileUtils::quoted(QFileInfo(path).fileName()) +
                                     docTexts::text("docOpenInOtherProgram").arg(holder));
        return {};
    }
    if (!doc->constructOpen(path)) {
        storyLock::release(doc.get());
        if (read) *read = doc->readReport();
        // Only the trace wording differs: a refused file says "refused", any other failure is
        // described by the read report.
        const QString why = doc->errorReadingDoc() ? QStringLiteral("refused") : doc->readReport().describe();
        trace::put(QStringLiteral("not opened: ") + path + QStringLiteral(" (") + why + QLatin1Char(')'));
        trace::put(QStringLiteral("mac: can live without any windows :-)"));
        return {};
    }
    documentRegister(doc);
    // Only opened files enter the recent list; new and recovered documents do not.
    docRecentRegister(doc->filePath());
    return doc;
}

DocumentPtr registryDocumentRecover(const QString &copyPath, const QString &name) {
    DocumentPtr doc = makeDocument();
    if (!doc) return {};
    // Unlike opening, recovering asks no revert question, takes no lock and adds nothing to the
    // recent list.
    if (!doc->constructOpen(copyPath)) {
        trace::put(QStringLiteral("not recovered: ") + copyPath + QStringLiteral(" (") +
                   doc->readReport().describe() + QLatin1Char(')'));
        return {};
    }
    doc->convertToTemplate(name, true);
    doc->setChanged(true);
    documentRegister(doc);
    return doc;
}

DocumentPtr documentOpenSelectFile() {
    const QString chosen =
        dialogs::service().openFile(docTexts::text("bOpen"), prefs::dialogFolder(), zun::docFileFilter());
    if (chosen.isEmpty()) return {};
    prefs::rememberDialogFolder(chosen);
    const DocumentPtr doc = registryDocumentOpen(chosen);
    // A cancelled dialog or a failed open gives null, which closeUntouchedUntitled ignores, so
    // untitled stories close only once a file really opened.
    closeUntouchedUntitled(doc);
    return doc;
}

void closeUntouchedUntitled(const DocumentPtr &opened) {
    if (!opened) return;
    // Loops over a copy, because closing a window can unregister its document and change
    // registry().documents mid-loop.
    for (const DocumentPtr &doc : std::vector(registry().documents))
        if (doc != opened && doc->untouchedUntitled())
            if (const auto window = doc->theWindow()) window->closeWindow();
}

void documentRegister(const DocumentPtr &doc) {
    // Duplicates are refused by pointer and by file path, so registering twice adds no second menu
    // entry.
    if (!doc || documentListIndexOf(doc) != -1) return;
    auto &r = registry();
    r.documents.push_back(doc);
    // The menu entry is added before documentToFront, whose enableWindowMenu then finds the new
    // entry and checks it as the front one.
    addWindowMenuItem(doc, int(r.documents.size()));
    documentToFront(doc.get());
    // Runs on every registration, not only the first.
    if (r.firstRegistered) r.firstRegistered(); // the first document replaces the splash
}

void documentUnregister(const DocumentPtr &doc) {
    auto &r = registry();
    const auto it = std::find(r.documents.begin(), r.documents.end(), doc);
    if (it == r.documents.end()) return;
    r.documents.erase(it);
    storyLock::release(doc.get());
    recovery::forget(*doc); // closed: a copy of its unsaved changes has no use any more
    // The tag lookup still finds this document because the doc parameter keeps it alive, although
    // the registry no longer owns it.
    removeWindowMenuItem(doc);
    auto &order = r.frontOrder;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&doc](const auto &w) { return w.expired() || w.lock() == doc; }),
                order.end());
    // The menus that need a document (Edit, Format, Environment) open at once for the front one.
    wkspMenubar::instance().refreshEnabling();
    enableWindowMenu();
}

DocumentPtr documentIsRegistered(const QString &path) {
    for (const auto &doc : registry().documents)
        if (doc->hasFile() && zun::samePath(doc->filePath(), path)) return doc;
    return {};
}

// A second pass by file path catches a different document object for a file already open, so it
// counts as registered too.
int documentListIndexOf(const DocumentPtr &doc) {
    const auto &docs = registry().documents;
    for (size_t i = 0; i < docs.size(); ++i)
        if (docs[i] == doc) return int(i);
    if (doc && doc->hasFile())
        for (size_t i = 0; i < docs.size(); ++i)
            if (docs[i]->hasFile() && zun::samePath(docs[i]->filePath(), doc->filePath())) return int(i);
    return -1;
}

void documentChangeName(zunDocument &doc) {
    // Saved under another name: the lock goes with the story to its new file.
    storyLock::release(&doc);
    // documentOf finds the registry's owning pointer; an unregistered document only has its lock
    // released and gets no new one.
    if (const DocumentPtr shared = documentOf(&doc)) storyLock::take(shared, doc.filePath());
    docRecentRegister(doc.filePath());
    // Every Window menu entry tagged with this document takes its new name.
    for (const auto &[action, tag] : registry().tags)
        if (tag.lock().get() == &doc) action->setText(doc.docName());
}

void documentToFront(const zunDocument *doc) {
    // The raw pointer is mapped back through documentOf; an unregistered document is ignored and
    // so never enters the front order.
    DocumentPtr shared = documentOf(doc);
    if (!shared) return;
    auto &order = registry().frontOrder;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&shared](const auto &w) { return w.expired() || w.lock() == shared; }),
                order.end());
    // Example: with order [B, A], bringing A forward gives [A, B]; a newly registered document
    // goes straight to the front.
    order.insert(order.begin(), shared);
    // The menus that need a document (Edit, Format, Environment) open at once for the front one.
    wkspMenubar::instance().refreshEnabling();
    enableWindowMenu();
}

DocumentPtr frontDocument() {
    // Scans front to back and skips documents whose window is missing or not shown, so the first
    // shown window found decides the front document.
    for (const auto &w : registry().frontOrder) {
        const DocumentPtr doc = w.lock();
        if (doc && doc->theWindow() && doc->theWindow()->isShown()) return doc;
    }
    return {};
}

DocumentPtr documentOf(const zunDocument *doc) {
    for (const auto &d : registry().documents)
        if (d.get() == doc) return d;
    return {};
}

std::vector<MenuEntry> windowMenuEntries() {
    std::vector<MenuEntry> entries;
    if (QMenu *menu = windowMenu())
        for (QAction *a : menu->actions())
            entries.push_back({a->text(), a->isEnabled(), a->isChecked()});
    return entries;
}

void enableWindowMenu() {
    QMenu *menu = windowMenu();
    if (!menu) return;
    for (QAction *a : menu->actions()) {
        const DocumentPtr doc = tagOf(a);
        const bool front = isFront(doc);
        // The front document's entry is checked but disabled; other documents with a window are
        // enabled; an untagged entry is disabled and unchecked.
        a->setEnabled(doc && doc->theWindow() && !front); // the placeholder stays disabled
        a->setChecked(front);
    }
}

bool windowMenuItemAction(int position) {
    QMenu *menu = windowMenu();
    // position counts every menu action, the same counting indexOf uses in the trigger connection;
    // out of range answers false.
    if (!menu || position < 0 || position >= menu->actions().size()) return false;
    const DocumentPtr doc = tagOf(menu->actions()[position]);
    if (!doc || !doc->theWindow()) return false;
    doc->theWindow()->bringToFront();
    // Raising the window alone does not change the registry's order; this call does, and it also
    // refreshes the menus.
    documentToFront(doc.get());
    return true;
}

void setMenuStateFiller(std::function<void(MenuState &)> filler) {
    registry().stateFiller = std::move(filler);
}

void installDocumentRegistry(std::function<bool(const QString &name, int index)> fallback) {
    auto &hooks = zun::hooks();
    // The hooks call the registry's free functions instead of capturing its state, so they keep
    // working after resetDocumentRegistry.
    hooks.makeWindow = [](const DocumentPtr &doc) -> std::shared_ptr<zunWindowHost> {
        return DocumentWindow::make(doc);
    };
    hooks.fileOpenElsewhere = [](const QString &path, const zunDocument *doc) {
        const DocumentPtr open = documentIsRegistered(path);
        // A Save As target is busy when another registered document has that file or another
        // program holds its lock; the document's own file is no conflict.
        return (open && open.get() != doc) || storyLock::heldElsewhere(path);
    };
    hooks.documentChangeName = [](zunDocument &doc) { documentChangeName(doc); };
    hooks.documentSaved = [](zunDocument &doc) { recovery::forget(doc); };
    hooks.openDocumentCount = [] { return int(documentList().size()); };
    hooks.frontDocWindow = []() -> std::shared_ptr<zunWindowHost> {
        const DocumentPtr front = frontDocument();
        return front ? front->theWindow() : nullptr;
    };
    // Questions and file dialogs stand over the front document's window (a document brings its
    // window to the front before it asks about it).
    dialogs::setOwnerWindow([]() -> QWidget * {
        const DocumentPtr front = frontDocument();
        // dynamic_cast gives null for a window host that is not a DocumentWindow, and the owner is
        // then null.
        return front ? dynamic_cast<DocumentWindow *>(front->theWindow().get()) : nullptr;
    });

    auto &bar = wkspMenubar::instance();
    bar.setWindowRouter([](const QString &name, int index) {
        const DocumentPtr front = frontDocument();
        auto *window = front ? dynamic_cast<DocumentWindow *>(front->theWindow().get()) : nullptr;
        // Window commands go only to the front shown window; with none, the answer is false.
        return window && window->handleCommand(name, index);
    });
    bar.setApplicationRouter([fallback](const QString &name, int index) {
        // The comma operator answers true whatever the call returns, so a cancelled or failed New
        // or Open still counts as handled and never reaches fallback.
        if (name == QLatin1String("FileNew")) return registryDocumentNew(), true;
        if (name == QLatin1String("FileOpen")) return registryDocumentOpen(QString()), true;
        return fallback && fallback(name, index);
    });
    bar.setStateProvider([] {
        MenuState state;
        state.recentNotEmpty = !recentList().isEmpty();
        if (const DocumentPtr front = frontDocument()) {
            state.hasDocumentWindow = true;
            state.documentChanged = front->changed();
            const undoStack &history = front->undoHistory();
            state.canUndo = history.undoPossible();
            state.undoText = history.undoGetText();
            state.canRedo = history.redoPossible();
            state.redoText = history.redoGetText();
            // The window fills its view-specific fields before stateFiller runs, so the filler can
            // overwrite them.
            if (auto *window = dynamic_cast<DocumentWindow *>(front->theWindow().get()))
                window->fillMenuState(state);
        }
        // Runs last, so it may overwrite any field set above.
        if (registry().stateFiller) registry().stateFiller(state);
        return state;
    });
    // The Window menu's enabled and checked marks are set again after each menu refresh.
    bar.setAfterRefresh([] { enableWindowMenu(); });
}

void resetDocumentRegistry() {
    // The maker, hooks and filler stay installed; only documents, order, numbering and menu
    // entries are cleared.
    auto &r = registry();
    r.documents.clear();
    r.frontOrder.clear();
    r.nextNumber = 0;
    if (QMenu *menu = windowMenu()) {
        for (QAction *a : menu->actions())
            if (a != placeholder()) {
                menu->removeAction(a);
                a->deleteLater();
            }
        if (placeholder()) {
            placeholder()->setText(docTexts::text("noDocMenu"));
            placeholder()->setEnabled(false);
            placeholder()->setChecked(false);
        }
    }
    // Cleared last, which also drops the placeholder's tag that the loop above left in place.
    r.tags.clear();
}

} // namespace globApp
