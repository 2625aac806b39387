// testTyping.h — for tests that run the program as a child process: PIM_TEST_TYPING="SECTION:TEXT"
// goes to that section (0 … 6, the zone bar's order) of the first document window and types TEXT
// there through the canvas, as a pupil would; "SECTION:TEXT|quit" then quits the normal way three
// seconds later, and not before the copy of an autosave the test asked for is written.
#pragma once

namespace globApp {

// Starts the typing when PIM_TEST_TYPING asks for it; nothing otherwise.
void startTestTyping();

} // namespace globApp
