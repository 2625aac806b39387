// helpLinks.h — the help assistant in the workspace window: Tadou's button in the zone bar, and the
// Help menu's questions answered in its bubble.
#pragma once
#include "help/globBulle.h"

class wkspDocument;

namespace globApp {

// Where the pupil is in doc's window, for the assistant: the zone on screen and what the focused
// editor edits (a card's field by its tag and the card's number in its stack, the manuscript's
// page or a note).
globBulle::Place helpPlace(wkspDocument &doc);

// Gives every workspace window its assistant and lets Help ▸ Ask … open the bubble.
void installHelpHooks();

} // namespace globApp
