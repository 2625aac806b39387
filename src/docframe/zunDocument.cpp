// zunDocument.cpp — the document lifecycle.
#include "docframe/zunDocument.h"

#include "base/DialogService.h"
#include "base/fileAlerts.h"
#include "base/fileUtils.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "canvas/ui.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "docframe/zunFind.h"
#include "docframe/zunView.h"
#include "docframe/zunWindowHost.h"
#include "textedit/bEContext.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <optional>

using fileUtils::quoted;

// Drives a document's lifecycle: building a new untitled one or opening a file, showing its
// window, saving, save as, recovery copies, the close question, and going to a place in a view.
// Both constructors run initGeneral before linkStuff, then record storeMark as the saved mark
// before the window opens. The content itself is reached only through the subclass's readStore,
// writeStore and linkStuff. Read and write failures become dialogs through tellReadFailure and
// tellWriteFailure. filePath_ and docName_ form the file link: it is cleared when an open fails or
// a template is made, and restored when a Save As write fails.
zunDocument::~zunDocument() { zun::findTextDocumentGone(this); }

bool zunDocument::constructNew(int number) {
    trace::put(QString());
    trace::put(QStringLiteral("zunDocument.constructor(NEW)"));
    // For example, number 3 gives the "Untitled-" text followed by 3.
    docName_ = docTexts::text("Untitled-") + QString::number(number);
    filePath_.clear();
    madeNew_ = true;
    initGeneral();
    linkStuff(false);
    // Taken after building, so the fresh content counts as saved.
    savedMrk_ = storeMark();
    openWindow(docName_);
    ui::beepOK();
    return true;
}

bool zunDocument::constructOpen(const QString &path) {
    trace::put(QString());
    trace::put(QStringLiteral("zunDocument.constructor(OPEN)"));
    const QFileInfo info(path);
    // An empty path, a missing file and a folder are all reported as NotFound.
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        readReport_ = {ddReadStatus::NotFound, path};
        tellReadFailure(path, readReport_);
        return false;
    }
    if (!info.isFile()) { // a pipe or a device: refused at once, never waited on nor read without end
        readReport_ = {ddReadStatus::NotReadable, QStringLiteral("not a regular file")};
        tellReadFailure(path, readReport_);
        return false;
    }
    filePath_ = info.absoluteFilePath();
    docName_ = fileUtils::withoutExtension(info.fileName());
    trace::put(docTexts::text("docOpen") + docName_ + QLatin1Char(']'));

    // The progress window lives in an optional so it can be closed before any alert; otherwise it
    // closes when the function returns.
    std::optional<zun::progressWindowShown> progress(std::in_place);
    ui::progressStart(docTexts::text("docRead"), -1);
    readReport_ = readStore(filePath_);
    ui::progressRun(-1);
    if (!readReport_.isRead()) {
        progress.reset(); // the alert below must not sit behind the progress window
        // Never open a blank project linked to the pupil's file: its first save would overwrite it.
        tellReadFailure(filePath_, readReport_);
        filePath_.clear();
        return false;
    }
    initGeneral();
    ui::progressStart(docTexts::text("docRebuild"), -1);
    // linkStuff(true) may ask the pupil questions and set errorReadingDoc or openAsTemplate, which
    // are only checked after it returns.
    linkStuff(true);
    progress.reset();
    savedMrk_ = storeMark();
    if (errorReadingDoc_) {
        trace::put(QString::fromUtf8("<error> L'usager refuse de continuer à charger ce document..."));
        ui::beepError();
        // Dropping the link keeps a later save from overwriting the file the pupil refused.
        filePath_.clear();
        return false;
    }
    ui::beepOK();
    // The link is dropped and the name prefixed, for example "Story" becomes "(?)Story". The
    // window is made afterwards with that name, so no retitle is needed.
    if (openAsTemplate_) convertToTemplate(QStringLiteral("(?)") + docName_, false);
    openWindow(docName_);
    return true;
}

void zunDocument::tellReadFailure(const QString &path, const ddReadReport &report) {
    // A Read report returns here, before any trace, so the Read case below is never reached from
    // this path.
    if (report.isRead()) return;
    trace::put(QStringLiteral("<error> document not read: ") + path + QStringLiteral(": ") +
               report.describe());
    const QFileInfo info(path);
    switch (report.status) {
    case ddReadStatus::Read:
        return;
    case ddReadStatus::NotFound:
        fileUtils::queryDlogNotFound(path, 1);
        return;
    case ddReadStatus::ForeignHeader:
        fileUtils::queryDlogNotFound(path, 2);
        return;
    case ddReadStatus::Damaged: {
        // Where the damage starts is for the trace; the pupil reads what happened and what to do.
        const QString why = report.closing == ddClosingCheck::Missing ? docTexts::text("dlogCutShort")
                            : report.closing == ddClosingCheck::Wrong
                                ? docTexts::text("dlogChanged")
                                : docTexts::text("dlogDamaged");
        fileUtils::queryDialog(quoted(info.fileName()) + why, info.absoluteFilePath(), docTexts::text("bOK"),
                               QString(), QString());
        return;
    }
    case ddReadStatus::NotReadable:
        // The platform's error code when it gave one; else what was refused ("not a regular file").
        fileAlerts::readError(path, docTexts::interfaceLanguage() == 1,
                              report.errorCode ? QString() : report.detail, report.errorCode);
        return;
    }
}

void zunDocument::tellWriteFailure(const QString &path, const ddWriteReport &report) {
    if (report.isWritten()) return;
    trace::put(QStringLiteral("<error> document not written, the old file is kept: ") + path +
               QStringLiteral(": ") + report.errorString());
    const bool french = docTexts::interfaceLanguage() == 1;
    switch (report.status) {
    case ddWriteStatus::Written:
        return;
    case ddWriteStatus::DiskFull:
        fileAlerts::diskFull(path, french); // and what to do
        return;
    case ddWriteStatus::NotLinked:
    case ddWriteStatus::NotOpenable:
    case ddWriteStatus::WriteFailed:
    case ddWriteStatus::CommitFailed: // the platform's error code
        // When the platform gave no code, QFileDevice::WriteError stands in as the reason shown.
        fileAlerts::writeError(path, french, QString(),
                               report.errorCode ? report.errorCode : int(QFileDevice::WriteError));
        return;
    }
}

void zunDocument::initGeneral() {
    hasChanged_ = false;
    // Each build starts a fresh history of depth 8, so nothing done before reading can be undone.
    undoMem_ = undoStack(8);
    // Windows are staggered by the count of open documents. With 3 open, k is 2 and the location
    // is (18, 84); with no count hook, k is -1 and the location is (6, 48).
    const int count = zun::hooks().openDocumentCount ? zun::hooks().openDocumentCount() : 0;
    const int k = count - 1;
    winLoc_ = QPoint(k * 4 + 10, k * 12 + 60);
    winDim_ = QPoint(767, 615);
}

void zunDocument::openWindow(const QString &title) {
    initWindow(title);
    initInterfaceLayer();
    firstViewActivation();
    setWindowDimension();
    // Without a window host, the contexts are sized from the default geometry set in initGeneral.
    const QRect frame = privateWin_ ? privateWin_->frame() : QRect(winLoc_, QSize(winDim_.x(), winDim_.y()));
    initViewContexts(frame.width(), frame.height());
}

void zunDocument::initWindow(const QString &title) {
    if (!zun::hooks().makeWindow) return; // no window layer (developer console, tests)
    privateWin_ = zun::hooks().makeWindow(shared_from_this());
    setWindowTitle(title);
}

void zunDocument::setWindowTitle(const QString &title) {
    if (privateWin_) privateWin_->setTitle(title);
}

void zunDocument::setWindowDimension() {
    if (privateWin_) privateWin_->showMaximizedWindow();
}

void zunDocument::setChanged(bool flag) {
    // Only setting the flag counts as an edit; clearing it after a save leaves editCount
    // unchanged.
    if (flag) ++editCount_;
    hasChanged_ = flag;
    if (privateWin_) privateWin_->setModifiedMark(flag);
}

QString zunDocument::withExtension(const QString &name) const { return name + zun::documentFileExtension; }

void zunDocument::prepareSerialize() {
    if (!privateWin_) return;
    const QRect frame = privateWin_->frame();
    winLoc_ = frame.topLeft();
    winDim_ = QPoint(frame.width(), frame.height());
}

bool zunDocument::cancelClose() {
    // Answer 1 saves, answer 2 discards and marks the document unchanged so it is not asked again,
    // and any other answer cancels. Cancelling, or a save that fails, also stops an application
    // quit in progress.
    if (!hasChanged_) return false;
    // At Quit the question may be about a window behind the others: it comes to the front first,
    // and the question stands over it.
    if (privateWin_) privateWin_->bringToFront();
    const int answer = fileUtils::queryDlogSave(docName_);
    if (answer == 1) {
        if (save()) return false;
        zun::duringApplicationQuitting = false; // nothing was saved: the quit stops here too
        return true;
    }
    if (answer == 2) {
        setChanged(false);
        return false;
    }
    zun::duringApplicationQuitting = false;
    return true;
}

bool zunDocument::save() {
    if (!hasFile()) return saveAs();
    // A linked document with no change is not rewritten, yet counts as saved.
    if (!hasChanged_) return true;
    return saveFile();
}

bool zunDocument::saveAs() {
    // The story's title names its file; the document's own name when the story has no title yet.
    const QString name = fileUtils::safeFileName(storyTitle(false), docName_, proposedNameLength);
    const QString suggested = QDir(prefs::dialogFolder()).filePath(withExtension(name));
    const QString chosen =
        dialogs::service().saveFile(docTexts::text("bSave"), suggested, zun::docFileFilter());
    // An empty answer means the dialog was cancelled.
    if (chosen.isEmpty()) return false;
    prefs::rememberDialogFolder(chosen);
    return saveAsPath(chosen);
}

bool zunDocument::saveAsPath(const QString &path) {
    QString chosen = path;
    // The extension is added only when it is missing, compared without regard to case, so "story"
    // gets it and a name already ending in it in capitals keeps its own.
    if (!chosen.endsWith(zun::documentFileExtension, Qt::CaseInsensitive))
        chosen += zun::documentFileExtension;
    const QFileInfo info(chosen);
    if (!info.absoluteDir().exists() || info.isDir()) {
        dialogs::service().alert(DialogService::Icon::Stop, docTexts::text("appName"),
                                 docTexts::text("ERRORSAVE"));
        return false;
    }
    // A path that another open document already uses is refused, so two documents never write the
    // same file.
    if (zun::hooks().fileOpenElsewhere && zun::hooks().fileOpenElsewhere(info.absoluteFilePath(), this)) {
        dialogs::service().alert(DialogService::Icon::Stop, docTexts::text("appName"),
                                 quoted(info.fileName()) + docTexts::text("docOpenElsewhere"));
        return false;
    }
    const QString oldPath = filePath_;
    const QString oldName = docName_;
    // saveFile writes to filePath_, so the new link must be in place before writing, and the old
    // one is kept to restore.
    filePath_ = info.absoluteFilePath();
    docName_ = fileUtils::withoutExtension(info.fileName());
    if (!saveFile()) {
        filePath_ = oldPath; // the document stays linked where it was
        docName_ = oldName;
        return false;
    }
    setWindowTitle(docName_);
    if (zun::hooks().documentChangeName) zun::hooks().documentChangeName(*this);
    return true;
}

bool zunDocument::saveFile() {
    if (!hasFile()) return false;
    trace::put(docTexts::text("docSave") + docName_ + QLatin1Char(']'));
    // Window geometry is copied in first so it is written with the store.
    prepareSerialize();
    std::optional<zun::progressWindowShown> progress(std::in_place);
    ui::progressStart(docTexts::text("docWrite"), -1);
    const ddWriteReport written = writeStore(filePath_);
    progress.reset(); // the alert below must not sit behind the progress window
    if (!written.isWritten()) {
        tellWriteFailure(filePath_, written);
        return false;
    }
    // Only after a successful write are the changed flag cleared, the saved mark taken and the
    // undo save point set.
    setChanged(false);
    savedMrk_ = storeMark();
    undoMem_.markSaved();
    if (zun::hooks().documentSaved) zun::hooks().documentSaved(*this);
    ui::beepOK();
    return true;
}

bool zunDocument::writeCopy(const QString &path) {
    // Unlike saveFile, this touches neither the link, the changed flag nor the undo save point.
    prepareSerialize();
    const ddWriteReport written = writeStoreCopy(path);
    if (written.isWritten()) return true;
    trace::put(QStringLiteral("[a] copy not written: ") + path + QStringLiteral(" (") +
               written.errorString() + QLatin1Char(')'));
    return false;
}

void zunDocument::close() {
    trace::put(QStringLiteral("zunDocument.close ") + docName_);
    zun::findTextDocumentGone(this);
}

void zunDocument::convertToTemplate(const QString &name, bool retitle) {
    filePath_.clear();
    docName_ = name;
    if (retitle) setWindowTitle(name);
}

std::shared_ptr<zunView> zunDocument::viewByID(qint32 id) const {
    // Identifier 0 never matches, even if the view's own identifier is 0.
    return oneView_ && id != 0 && oneView_->pID() == id ? oneView_ : nullptr;
}

void zunDocument::viewActivate(uiEvent &event, const bVContext *place, const bGContext *ctx,
                               const zunList *sel, const bEContext *editCtx) {
    if (!place) return;
    const auto view = viewByID(place->viewID);
    if (!view) return;
    const auto canvas = event.canvas();
    // Only when the canvas shows another layer does the shown view leave and this view enter;
    // otherwise only the page may change.
    if (canvas && canvas->theDocument != view) {
        if (const auto shown = std::dynamic_pointer_cast<zunView>(canvas->theDocument))
            shown->viewLeaving(event);
        canvas->theDocument = view;
        // A pageID of -999 keeps the view's current page.
        if (place->pageID != -999) view->setCurrentPage(place->pageID);
        view->viewEntering(event);
    } else if (place->pageID != -999) {
        view->setCurrentPage(place->pageID);
    }
    if (ctx && view->ctx) {
        view->ctx->becomes(*ctx);
        view->zoomDirectGet(true);
    }
    if (sel) view->selectReplace(*sel);
    if (editCtx) {
        // The editor is held weakly; its selection is skipped when it is gone.
        if (const auto editor = editCtx->ed.lock()) {
            view->scrollForEditor(event, nullptr, editor.get());
            if (canvas) canvas->activateEditor(event, editor);
            editCtx->apply(*editor);
        }
    }
    view->redrawNeeded = true;
    if (canvas) canvas->pleaseRedraw(2);
}
