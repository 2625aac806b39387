// comfortLinks.h — the Environment menu's reading comfort: the easy-to-read font, wider line
// spacing and the page's tint, kept in the preferences and shown at once in every window.
#pragma once

namespace globApp {

// The kept choices, shown from the first window on (start-up).
void loadReadingComfort();
// The menu commands.
void ComfortFont();
void ComfortSpacing();
void ComfortPageWhite();
void ComfortPageCream();
void ComfortPageBlue();
void ComfortPageGreen();
// Every window drawn again; with bounds, its view measures its content again first (texts laid
// out anew).
void redrawEveryWindow(bool bounds);

} // namespace globApp
