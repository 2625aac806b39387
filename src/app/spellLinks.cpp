// spellLinks.cpp — the spell-checker plugged into the document editors and the menu bar.
#include "app/spellLinks.h"
#include "app/comfortLinks.h"
#include "app/documentList.h"
#include "app/wkspMenubar.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunWindowHost.h"
#include "spell/spellMarks.h"
#include "spell/spellWords.h"
#include "textedit/uiTextEditor.h"
#include "workspace/wkspDocument.h"

#include <map>

namespace globApp {

void installSpellLinks() {
    uiTextEditor::setMarksMaker([](uiEvent &event) -> std::shared_ptr<textMarksABLE> {
        const auto doc = wkspDocument::of(event);
        const auto canvas = event.canvas();
        if (!doc || !canvas) return nullptr;
        // A text drawn before its language's dictionary is loaded gets its marks at the first
        // draw after the load, which the spare time asks for.
        const auto checker = spellChecker::madeFor(doc->docLang());
        if (!checker) loadDictionaryInSpareTime(*canvas, doc->docLang());
        return checker ? std::make_shared<spellMarks>(checker) : nullptr;
    });
}

void SpellUnderline() {
    spellWords::setUnderlining(!spellWords::underlining());
    redrawEveryWindow(false);
}

void loadDictionaryInSpareTime(uiCanvas &canvas, int language) {
    if (spellChecker::madeFor(language)) return;
    // One load to come per language: the work is dropped with its token once it has run.
    static std::map<int, std::shared_ptr<int>> waiting;
    auto &token = waiting[language];
    if (!token) token = std::make_shared<int>(language);
    // The canvas's first frame is shown before the load: a heartbeat that finds it drawn lets the
    // window paint it, and the next one loads.
    // (The canvas runs a copy of the work: what it remembers lives beside it.)
    canvas.addIdleWork(token, [language, shown = std::weak_ptr<uiCanvas>(canvas.shared_from_this()),
                               drawnBefore = std::make_shared<bool>(false)](const std::function<bool()> &) {
        const auto c = shown.lock();
        if (!c) return false;
        if (!*drawnBefore) {
            *drawnBefore = c->countOfRedraws > 0;
            return false;
        }
        waiting.erase(language);
        if (spellChecker::madeFor(language)) return false;
        spellChecker::forLanguage(language);
        wkspMenubar::instance().refreshEnabling();
        return true; // the texts shown can now be checked
    });
}

} // namespace globApp
