// helpLinks.cpp — where the pupil is, as the assistant needs to know it.
#include "app/helpLinks.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/zunField.h"
#include "docframe/zunRecord.h"
#include "docframe/zunStack.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "workspace/cards/wkspLiDBView.h"
#include "workspace/manuscript/wkspPage.h"
#include "workspace/wkspDocument.h"

namespace globApp {

globBulle::Place helpPlace(wkspDocument &doc) {
    globBulle::Place place;
    place.zone = doc.viewFindName();
    const auto canvas = doc.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    place.editorActive = canvas && canvas->theEditor();
    const auto owner = editor ? std::dynamic_pointer_cast<zunObject>(editor->resp.lock()) : nullptr;
    // The card on show in a card view (none while its index shows).
    const auto cards = std::dynamic_pointer_cast<wkspLiDBView>(doc.view());
    if (cards && cards->currentRecIndex >= 0) place.cardNumber = cards->currentRecIndex + 1;
    // A field of a card is known by its tag (the key its label was made from), whatever the
    // language of the document and whatever the pupil made of the label since.
    if (const auto field = std::dynamic_pointer_cast<zunField>(owner)) {
        place.insideField = true;
        place.fieldTag = field->tag();
        const auto card = std::dynamic_pointer_cast<zunRecord>(field->container());
        place.fieldInCard = bool(card);
        const int shown = cards ? cards->findRecordIndex(field) : -1;
        if (shown >= 0)
            place.cardNumber = shown + 1;
        else if (const auto stack = card ? std::dynamic_pointer_cast<zunStack>(card->container()) : nullptr)
            place.cardNumber = stack->content->has(card) + 1;
    }
    if (place.editorActive && place.zone.compare(QLatin1String("zon5"), Qt::CaseInsensitive) == 0)
        place.storyPart = !owner || std::dynamic_pointer_cast<wkspPage>(owner) ? globBulle::Place::StoryPart::page
                                                                               : globBulle::Place::StoryPart::note;
    return place;
}

void installHelpHooks() {
    wkspDocument::setHelperMaker([](wkspDocument &doc) -> std::shared_ptr<uiButton> {
        auto tadou = std::make_shared<btnHelperBoy>();
        std::weak_ptr<zunDocument> weakDoc = doc.shared_from_this();
        tadou->placeOf = [weakDoc](uiEvent &) {
            const auto d = std::dynamic_pointer_cast<wkspDocument>(weakDoc.lock());
            return d ? helpPlace(*d) : globBulle::Place();
        };
        return tadou;
    });
    wkspDocument::setHelpShower([](wkspDocument &doc, const QString &topic) {
        const auto tadou = std::dynamic_pointer_cast<btnHelperBoy>(doc.helperButton());
        const auto canvas = doc.canvas();
        if (!tadou || !canvas) return;
        uiEvent event(canvas);
        if (!topic.isEmpty()) {
            tadou->startTalking(event, topic);
            return;
        }
        tadou->action(event, tadou.get(), {});
    });
}

} // namespace globApp
