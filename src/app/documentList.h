// documentList.h — the registry of open documents: creating and opening them, numbering the
// untitled ones, refusing to open a file twice (offering to revert instead), the front-to-back
// order of their windows and the Window menu's entries.
#pragma once
#include "store/ddReadReport.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class zunDocument;
struct MenuState;

namespace globApp {

using DocumentPtr = std::shared_ptr<zunDocument>;

// How documents are made: the workspace document unless a test installs another maker.
void setDocumentMaker(std::function<DocumentPtr()> maker);

const std::vector<DocumentPtr> &documentList();
int nextNumber();     // last number given to an untitled document
int untitledNumber(); // the next one: 1, 2, 3 … never given back during a run

// File ▸ New: a new untitled document, registered. Null when none could be made.
DocumentPtr registryDocumentNew();
// Opens a file; an empty path asks for one. A file already open asks the revert question.
// Null when nothing new was opened; read then gets what reading the file found (Read when the file
// was read and the pupil refused it, or when it was never read: a cancelled question or dialog).
DocumentPtr registryDocumentOpen(const QString &path, ddReadReport *read = nullptr);
DocumentPtr documentOpenSelectFile(); // an untitled story never written in makes way for the one opened
// Once the pupil has opened a story from the menus, an untitled story never written in has no use:
// it closes by itself (there is nothing to save, so nothing is asked). Nothing for no story.
void closeUntouchedUntitled(const DocumentPtr &opened);
// Opens a recovery copy as a changed, untitled document called name, linked to no file and kept
// out of the recent list. Null when the copy could not be read (the pupil was told why).
DocumentPtr registryDocumentRecover(const QString &copyPath, const QString &name);

void documentRegister(const DocumentPtr &doc);
void documentUnregister(const DocumentPtr &doc);
DocumentPtr documentIsRegistered(const QString &path);
int documentListIndexOf(const DocumentPtr &doc);
// After Save As: the new file becomes recent and the Window menu entry takes the new name.
void documentChangeName(zunDocument &doc);

// Front-to-back order of the document windows.
void documentToFront(const zunDocument *doc);
DocumentPtr frontDocument(); // the front document that has a shown window; null when none
DocumentPtr documentOf(const zunDocument *doc);

// Window menu.
struct MenuEntry {
    QString caption;
    bool enabled;
    bool checked;
};
std::vector<MenuEntry> windowMenuEntries();
void enableWindowMenu();
bool windowMenuItemAction(int position); // brings the tagged document's window to the front

// Run each time a document registers (the first one replaces the splash).
void setFirstRegisteredHook(std::function<void()> hook);
// Links the registry to the document layer (windows, Save As checks, new names) and to the menu
// bar (command routing, enabling state). Commands the registry does not handle go to fallback.
void installDocumentRegistry(std::function<bool(const QString &name, int index)> fallback = {});
// Extra state for the menu enabling (the splash, the front window's view).
void setMenuStateFiller(std::function<void(MenuState &)> filler);

// Tests: forget every document and start numbering again.
void resetDocumentRegistry();

} // namespace globApp
