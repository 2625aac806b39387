// comfortLinks.cpp — the reading comfort commands and the redraw they ask for.
#include "app/comfortLinks.h"
#include "app/documentList.h"
#include "app/wkspMenubar.h"
#include "canvas/uiCanvas.h"
#include "docframe/zunDocument.h"
#include "docframe/zunView.h"
#include "docframe/zunWindowHost.h"
#include "text/readingComfort.h"

#include <functional>

namespace globApp {
namespace {
void change(const std::function<void(readingComfort::choices &)> &how) {
    // The current choices are read, changed by the caller's edit, then set. Setting them before
    // the redraw means each window measures its texts in the new look, and the menu refresh that
    // follows updates the check marks.
    readingComfort::choices chosen = readingComfort::current();
    how(chosen);
    readingComfort::set(chosen); // the texts are laid out again in the new look
    redrawEveryWindow(true);
    wkspMenubar::instance().refreshEnabling();
}
void tintPage(readingComfort::tint tint) {
    // Replaces the page tint outright, so exactly one of the four tints is in force.
    change([tint](readingComfort::choices &c) { c.page = tint; });
}
} // namespace

void loadReadingComfort() { readingComfort::load(); }

void ComfortFont() {
    // Flips the setting: for example, easyFont true becomes false, and a second call turns it back
    // on.
    change([](readingComfort::choices &c) { c.easyFont = !c.easyFont; });
}
void ComfortSpacing() {
    change([](readingComfort::choices &c) { c.wideLines = !c.wideLines; });
}
void ComfortPageWhite() { tintPage(readingComfort::tint::white); }
void ComfortPageCream() { tintPage(readingComfort::tint::cream); }
void ComfortPageBlue() { tintPage(readingComfort::tint::blue); }
void ComfortPageGreen() { tintPage(readingComfort::tint::green); }

void redrawEveryWindow(bool bounds) {
    // Documents without a window, and windows without a canvas, are skipped.
    for (const DocumentPtr &doc : documentList())
        if (const auto window = doc->theWindow())
            if (const auto canvas = window->canvas()) {
                // Bounds are measured again only when the canvas's document is a zunView; other
                // documents are just redrawn.
                if (bounds)
                    if (const auto view = std::dynamic_pointer_cast<zunView>(canvas->theDocument))
                        view->recalcAllBounds();
                // The force flag is set before the redraw request, so the request cannot be
                // skipped as unneeded.
                canvas->forceRedraw = true;
                canvas->pleaseRedraw(2);
            }
}

} // namespace globApp
