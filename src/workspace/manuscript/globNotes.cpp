// globNotes.cpp — the notes' shared values.
#include "workspace/manuscript/globNotes.h"

#include "base/appIdentity.h"
#include "docframe/theTools.h"
#include "workspace/manuscript/toolNotetaker.h"

namespace globNotes {
namespace {
// The number of notes made during this run; it is never reset or decreased here.
int counter = 0;
}

const someParams &sty() {
    static const someParams style({"font", globWksp::theFontWriting, "size", 14, "align", 1, "dyLine", 1,
                                   "color", 0x111177});
    return style;
}

// Pre-increment numbers the first note 1; numNote reads the last number without counting one more.
int nextNote() { return ++counter; }
int numNote() { return counter; }

void init() {
    (void)sty();
    // theNotetaking is set only when replaceTool reports that the note tool took its place.
    if (theTools::replaceTool(theTools::indexNotetaking, toolNotetaker::instance()))
        theTools::theNotetaking = toolNotetaker::instance();
}

} // namespace globNotes
