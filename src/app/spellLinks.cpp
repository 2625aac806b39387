// spellLinks.cpp — the spell-checker plugged into the document editors and the menu bar.
#include "app/spellLinks.h"
#include "app/documentList.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunWindowHost.h"
#include "spell/spellMarks.h"
#include "spell/spellWords.h"
#include "textedit/uiTextEditor.h"
#include "workspace/wkspDocument.h"

namespace globApp {

void installSpellLinks() {
    uiTextEditor::setMarksMaker([](uiEvent &event) -> std::shared_ptr<textMarksABLE> {
        const auto canvas = event.canvas();
        const auto doc = canvas ? std::dynamic_pointer_cast<wkspDocument>(canvas->undoHost.lock()) : nullptr;
        if (!doc) return nullptr;
        return std::make_shared<spellMarks>(spellChecker::forLanguage(doc->docLang()));
    });
}

void SpellUnderline() {
    spellWords::setUnderlining(!spellWords::underlining());
    for (const DocumentPtr &doc : documentList())
        if (const auto window = doc->theWindow())
            if (const auto canvas = window->canvas()) {
                canvas->forceRedraw = true;
                canvas->pleaseRedraw(2);
            }
}

} // namespace globApp
