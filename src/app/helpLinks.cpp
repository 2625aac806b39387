// helpLinks.cpp — where the pupil is, as the assistant needs to know it.
#include "app/helpLinks.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "help/btnHelperBoy.h"
#include "help/globBulle.h"
#include "workspace/wkspDocument.h"

namespace globApp {
namespace {
globBulle::Place placeIn(wkspDocument &doc) {
    globBulle::Place place;
    place.zone = doc.viewFindName();
    const auto canvas = doc.canvas();
    place.editorActive = canvas && canvas->theEditor();
    // The manuscript's page is the one text edited there until notes come with their own editors.
    if (place.editorActive && place.zone.compare(QLatin1String("zon5"), Qt::CaseInsensitive) == 0)
        place.storyPart = globBulle::Place::StoryPart::page;
    return place;
}
} // namespace

void installHelpHooks() {
    wkspDocument::setHelperMaker([](wkspDocument &doc) -> std::shared_ptr<uiButton> {
        auto tadou = std::make_shared<btnHelperBoy>();
        std::weak_ptr<zunDocument> weakDoc = doc.shared_from_this();
        tadou->placeOf = [weakDoc](uiEvent &) {
            const auto d = std::dynamic_pointer_cast<wkspDocument>(weakDoc.lock());
            return d ? placeIn(*d) : globBulle::Place();
        };
        return tadou;
    });
    wkspDocument::setHelpShower([](wkspDocument &doc, const QString &topic) {
        const auto tadou = std::dynamic_pointer_cast<btnHelperBoy>(doc.helperButton);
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
