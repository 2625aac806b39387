// globNotes.h — what every note shares: its margins, header and sizes, the notes' writing style,
// and the counter that numbers the notes made since the program started.
#pragma once
#include "text/someParams.h"

namespace globNotes {
inline constexpr double margeXY = 8;      // around a note's text
inline constexpr double margeHead = 17;   // an open note's header band
inline constexpr double startWidth = 184; // a note's text width
inline constexpr double startHeight = 133; // the least height of an open note's text area
inline constexpr double miniW = 52, miniH = 26; // a closed note
inline constexpr double fontSizeRatio = 0.6;

// The writing font at 14 points, left aligned, one point between lines, dark blue.
const someParams &sty();
// Counts one more note and answers the count (it only grows while the program runs).
int nextNote();
int numNote();
// Start-up: the style made ready and the note tool put in its place among the tools.
void init();
} // namespace globNotes
