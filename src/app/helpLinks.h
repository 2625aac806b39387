// helpLinks.h — the help assistant in the workspace window: Tadou's button in the zone bar, and the
// Help menu's questions answered in its bubble.
#pragma once

namespace globApp {

// Gives every workspace window its assistant and lets Help ▸ Ask … open the bubble.
void installHelpHooks();

} // namespace globApp
