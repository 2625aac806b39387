// registryLinks.h — plugs the document registry, the document windows and the shared menu bar into
// the application: its document requests, its menu commands, the splash and the about item.
#pragma once

namespace globApp {

// Once, after the application object exists and before start-up runs: documents are workspace
// documents, File ▸ New and Open and the deferred start-up request go to the registry, the recent
// list is loaded and saved by it, the menu bar follows the interface language.
void installDocumentWindows();

} // namespace globApp
