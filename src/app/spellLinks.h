// spellLinks.h — spell-checking in the program: the texts of a document's editors are checked in
// the document's language, and the Edit menu's item turns the underlining on and off.
#pragma once

namespace globApp {

// Gives the document editors their marks: a workspace document's texts in its own language.
void installSpellLinks();
// The menu command: underlining on or off (kept in the preferences); every window is redrawn.
void SpellUnderline();

} // namespace globApp
