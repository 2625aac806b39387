// globBulle.h — the help assistant's program-wide state: the bubble's pictures and page width, the
// catalogue of pages, and the choice of the page that fits what the pupil is doing.
#pragma once
#include "help/helpCatalog.h"

#include <QString>
#include <memory>

class uiBitmap;

namespace globBulle {

inline std::shared_ptr<uiBitmap> bulleBackgroundImage; // "fond bulle"
inline std::shared_ptr<uiBitmap> bulleBtnIndexImage;   // "btn indexbulle"
inline int bulleWidthAvailable = 400;                  // the background's width − 32
inline std::shared_ptr<helpCatalog> bullePages;
inline QString helpForView;         // the zone key of the view the pupil is in
inline int helpForEditedObject = 0; // what is being edited there

// The link prefix of the web help: the path and query of its endpoint, before a page code.
inline const QString webPrefix = QStringLiteral("apprentis.php?D=conseils&H=");

// Start-up: the pictures, the page width, an empty catalogue in the interface language.
void initBulleLibrary();
// The catalogue, made (without pictures) when start-up has not made it.
helpCatalog &pages();
// After a change of interface language: pages not built yet come in the new language.
void setLanguage(int language);

// Where the pupil is, as the workspace sees it.
struct Place {
    QString zone;              // the zone key of the view on screen ("zon1" … "zon9")
    bool editorActive = false; // a text editor has the keyboard
    bool insideField = false;  // … and it edits a field of a card
    bool fieldInCard = true;   // … that belongs to a card
    int scheduleStage = 0;     // work schedule: the stage field of the card being edited (1 to 6)
    int cardNumber = 0;        // project sheet: the card on show, from 1
    QString fieldTag;          // project sheet: the tag of the field being edited ("tplTit" …)
    enum class PlanPart { none, label, columns } planPart = PlanPart::none;
    enum class StoryPart { none, page, note } storyPart = StoryPart::none;
};
// Sets helpForView and helpForEditedObject for a place (and writes what it found to the trace).
void contextualizeHelp(const Place &place);
// The page code for a view's zone key (letter case ignored) and an edited object.
QString getAppropriateHelp(const QString &zone, int editedObject);
// The page code for the context contextualizeHelp set.
QString getAppropriateHelp();

// Every page of the map as HTML, with the web prefix before link destinations: one file per page
// (CODE.html) in folder. Answers the number of pages written; -1 when the folder cannot be written.
int exportAllAsHTML(const QString &folder);

} // namespace globBulle
