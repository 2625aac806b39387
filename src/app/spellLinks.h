// spellLinks.h — spell-checking in the program: the texts of a document's editors are checked in
// the document's language, and the Edit menu's item turns the underlining on and off.
#pragma once

class uiCanvas;

namespace globApp {

// Gives the document editors their marks: a workspace document's texts in its own language, once
// its dictionary is loaded.
void installSpellLinks();
// The menu command: underlining on or off (kept in the preferences); every window is redrawn.
void SpellUnderline();
// Loads the dictionary of a language in the canvas's spare time once its first frame is shown, once,
// then asks for a redraw and refreshes the menus, whose spelling item says why nothing is underlined when there is none.
void loadDictionaryInSpareTime(uiCanvas &canvas, int language);

} // namespace globApp
