// wkspSections.h — the workspace's own sections put into its view factory: the project sheet, the
// cards of characters, objects, places, words and strategies, the work schedule, the storyline plan
// and the manuscript, each made by the stored name of its view.
#pragma once

namespace wkspSections {

// Installs the makers of every section's view; again, it changes nothing. Whoever makes workspace
// documents calls it first: the program's start-up, the console, tests, benchmarks and fuzzing.
// Without it a document's sections are stand-ins that keep their stored rows.
void install();

} // namespace wkspSections
