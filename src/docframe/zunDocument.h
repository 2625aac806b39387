// zunDocument.h — one open writing project: its file, its window, its changed flag and undo
// history, and its lifecycle (new, open, save, save as, close with the save question).
// The store that holds the content is reached through the read/write operations that the
// workspace document overrides, so the lifecycle here stays the same for every kind of document.
#pragma once
#include "canvas/uiCanvas.h"
#include "canvas/undoStack.h"
#include "store/ddReadReport.h"
#include "store/ddWriteReport.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>

class SearchLocator;
class bEContext;
class bGContext;
class bVContext;
class zunList;
class zunView;
class zunWindowHost;

class zunDocument : public std::enable_shared_from_this<zunDocument>, public undoHistoryHost {
public:
    virtual ~zunDocument();

    // Constructor(number): a new untitled document. Answers false when it could not be built.
    [[nodiscard]] bool constructNew(int number);
    // Constructor(file): opens a document file. False when nothing was opened: the file was missing,
    // unreadable, foreign or damaged (the pupil was told, see readReport), or the pupil refused it
    // (errorReadingDoc).
    [[nodiscard]] bool constructOpen(const QString &path);
    // What reading the document's file found: Read for a new document and for one that opened.
    const ddReadReport &readReport() const { return readReport_; }
    // Tells the pupil, in the interface language, and the trace why the file at path could not be
    // read: not found, not a document, damaged (and from which byte on), or not readable.
    static void tellReadFailure(const QString &path, const ddReadReport &report);
    // Tells the pupil, in the interface language, and the trace why the file at path could not be
    // written: the disk is full (and what to do), or the file could not be made or replaced (with
    // the system's reason). The old file is untouched in every case.
    static void tellWriteFailure(const QString &path, const ddWriteReport &report);

    bool changed() const { return hasChanged_; }
    void setChanged(bool flag);
    // Grows with every edit, undo and redo: a copy taken at one count holds every change made
    // before it.
    quint64 editCount() const { return editCount_; }
    // A new untitled document never edited nor saved: nothing of the pupil's would be lost with it.
    bool untouchedUntitled() const { return madeNew_ && !hasFile() && editCount_ == 0 && !hasChanged_; }
    // Writes a copy of the whole document to path in the document file's format, for recovery
    // after a crash. The document's own file, its link and its changed mark stay as they are;
    // nothing is shown to the pupil on failure (the trace says why).
    [[nodiscard]] bool writeCopy(const QString &path);

    // The save question; true cancels the closing (also when saving did not complete).
    bool cancelClose();
    [[nodiscard]] bool save();
    // Save As proposes the story's title (made safe, cut to this length) as the file's name.
    static constexpr int proposedNameLength = 60;
    [[nodiscard]] bool saveAs();
    // Save As to a path already chosen (the console); the same checks as after the dialog.
    [[nodiscard]] bool saveAsPath(const QString &path);
    // Writes the store to the linked file; the changed flag is cleared only when that worked.
    [[nodiscard]] bool saveFile();
    // Closes the file link.
    virtual void close();
    // Drops the file link so the next Save asks for a new name.
    void convertToTemplate(const QString &name, bool retitle);

    std::shared_ptr<zunWindowHost> theWindow() const { return privateWin_; }
    void initWindow(const QString &title);
    void setWindowTitle(const QString &title);
    void setWindowDimension();
    // The window has gone: forget it.
    void dropWindow() { privateWin_.reset(); }

    QString docName() const { return docName_; }
    // The linked file's full path; empty for an untitled document or a template.
    QString filePath() const { return filePath_; }
    bool hasFile() const { return !filePath_.isEmpty(); }
    QString withExtension(const QString &name) const;

    bool errorReadingDoc() const { return errorReadingDoc_; }
    bool openAsTemplate() const { return openAsTemplate_; }
    bool asLibrary() const { return asLibrary_; }
    QPoint winLoc() const { return winLoc_; }
    // The undo history (depth 8); the changed flag follows its save point.
    undoStack &undoHistory() override { return undoMem_; }
    void undoSetChanged(bool changed) override {
        ++editCount_;
        setChanged(changed);
    }
    QPoint winDim() const { return winDim_; }

    // Window events; nothing in the base.
    virtual void winActivate() {}
    virtual void winDeactivate() {}
    virtual void winMovedOrResized() {}
    virtual void printSetup() {}
    virtual void print() {}
    virtual void help(const QString &topic) { (void)topic; }
    // Imports file cards from another document (kind 3: characters, places and objects;
    // kind 4: vocabulary and strategies). True when something was imported.
    virtual bool importRecords(const QString &path, int kind) { return (void)path, (void)kind, false; }
    // The current view's name and exports (the views give them; nothing in the base). The menu
    // offers only the exports the current view can make.
    virtual QString viewName() const { return docName_; }
    // The story's title and author, for printed headers and text exports: the workspace document
    // reads them from its project sheet (with placeholder, an empty field reads "{" + its label
    // + "}"). Empty here.
    virtual QString storyTitle(bool placeholder) { return (void)placeholder, QString(); }
    virtual QString storyAuthor(bool placeholder) { return (void)placeholder, QString(); }
    virtual bool canExportAsTXT() const { return false; }
    virtual bool canExportAsPicture() const { return false; }
    virtual bool canExportAsHTML() const { return false; }
    virtual QString exportAsTXT() { return {}; }
    virtual QImage exportAsPicture() { return {}; }
    virtual QString exportAsHTML(const QString &path) { return (void)path, QString(); }
    // Before writing: copies the window geometry into winLoc and winDim.
    virtual void prepareSerialize();

    // Views. The base shows one view (setView); the workspace registers its sections.
    void setView(const std::shared_ptr<zunView> &view) { oneView_ = view; }
    // The view of that stored identifier; none when the document has no such view.
    virtual std::shared_ptr<zunView> viewByID(qint32 id) const;
    // Goes to a place: the view of place (made the event canvas's document layer, leaving the
    // one shown), then, when given, its zoom and scroll, its selection and the editor's
    // selection. Nothing without a place or for a view the document does not have.
    virtual void viewActivate(uiEvent &event, const bVContext *place, const bGContext *ctx = nullptr,
                              const zunList *sel = nullptr, const bEContext *editCtx = nullptr);
    // The canvas was resized: the workspace lays its view scrollers out again.
    virtual void adjustViewScrollers(uiEvent &) {}

    // Find (zunFind.cpp): findTextBegin fixes where the search starts in the view on screen;
    // findTextSearch selects the next occurrence of text and answers true when the pass is over
    // (the caret back where it was) or there is nothing to search. The base searches the view on
    // the event's canvas when it is one of this document's, else its one view.
    virtual bool findTextBegin(uiEvent &event, SearchLocator &startedAt, SearchLocator &isThere);
    virtual bool findTextSearch(uiEvent &event, const QString &text, SearchLocator &startedAt,
                                SearchLocator &isThere);

protected:
    zunDocument() = default;

    // initGeneral: change flag, undo history and default window geometry.
    virtual void initGeneral();
    // Builds (no file) or rebuilds (after a read) the document's objects from the store.
    // May ask questions and set errorReadingDoc / openAsTemplate.
    virtual void linkStuff(bool fromFile) = 0;
    // Reads the store from the file; the store is empty unless the answer is Read. Neither shows
    // anything: the document tells the pupil what the report says.
    virtual ddReadReport readStore(const QString &path) = 0;
    // Writes the whole store over the file atomically (the old file stays whole unless every byte
    // was written).
    virtual ddWriteReport writeStore(const QString &path) = 0;
    // Writes the whole store to another file than the linked one, leaving the link alone. The base
    // writes through writeStore, for documents whose writeStore keeps no link.
    virtual ddWriteReport writeStoreCopy(const QString &path) { return writeStore(path); }
    // The store's change mark, kept as savedMrk.
    virtual int storeMark() const { return 0; }
    virtual void initInterfaceLayer() {}
    virtual void firstViewActivation() {}
    virtual void initViewContexts(int width, int height) { (void)width, (void)height; }

    void setErrorReadingDoc(bool flag) { errorReadingDoc_ = flag; }
    void setOpenAsTemplate(bool flag) { openAsTemplate_ = flag; }
    // Shows the window once the document is built.
    void openWindow(const QString &title);
    // The view a search walks.
    virtual std::shared_ptr<zunView> searchedView(uiEvent &event) const;

private:
    int savedMrk_ = 0;
    bool asLibrary_ = false;
    QString docName_;
    QString filePath_;
    bool hasChanged_ = false;
    quint64 editCount_ = 0;
    bool madeNew_ = false; // made by constructNew, not read from a file
    std::shared_ptr<zunWindowHost> privateWin_;
    std::shared_ptr<zunView> oneView_;
    undoStack undoMem_{8};
    QPoint winLoc_;
    QPoint winDim_;
    bool openAsTemplate_ = false;
    bool errorReadingDoc_ = false;
    ddReadReport readReport_{ddReadStatus::Read};
};
