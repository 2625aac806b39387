// zunFind.h — find and replace: one search shared by the find window, the menu commands and the
// keyboard. The search walks the texts of the view on screen, object after object in the view's
// own order (getNextObject), inside each object's text editor, and stops after one full pass: back
// in the object it started from, at or past the place it started. Positions are text positions
// (1-based, as the text editor counts them), so a hit after an accented letter or an emoji selects
// exactly the letters found.
#pragma once
#include "docframe/bVContext.h"
#include "geometry/bGContext.h"
#include "text/textLocator.h"
#include "textedit/bEContext.h"

#include <QString>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class uiEvent;
class uiSprite;
class uiTextEditor;
class zunDocument;
class zunObject;
class zunView;

// A view's state before the search jumped to its hits, to put it back when the pass is over: zoom
// and scroll, the focused text editor's selection, the view's selection and the view's place.
class rrContext {
public:
    bGContext ctx;
    bool hasCtx = false;
    bEContext editCtx;
    bool hasEditCtx = false;
    std::vector<std::weak_ptr<uiSprite>> sel;
    bVContext viewInfo;

    // All of the view's state, with the canvas's focused text editor when there is one.
    void snapAllViewState(uiEvent &event, zunView &view);
    void snapThese(const bGContext *context, const std::vector<std::weak_ptr<uiSprite>> *selection,
                   const bVContext *place);
    void snapThisTextLocations(const std::shared_ptr<uiTextEditor> &editor);
    void becomes(const rrContext &other) { *this = other; }
    // Goes back: the document shows the view again with its zoom, scroll and selection, and the
    // editor takes the focus with its selection. Objects gone since are left out.
    void jumpNow(uiEvent &event, zunDocument &doc) const;
};

// A place in the texts of a view: a text position (the locator's ch), the editor of the text and
// the document object that holds it.
class SearchLocator : public textLocator {
public:
    std::weak_ptr<uiTextEditor> thisEd;
    std::weak_ptr<zunObject> thisObj;
    // Where the caret was when the search started (−999: no editor was open then).
    int returnPoint = 1;
    // The first search after starting has not happened yet.
    bool notPlaced = true;
    // Which part of the pass: 0 the start object from the start on, 1 the other objects,
    // 2 the start object again, before the start.
    int lap = 0;
    // The start's view state, put back when the pass is over (the start locator's).
    rrContext back;

    // Paragraph 1, character 1, no text.
    void clear();
    QString toStr() const;
};

namespace zun {

// Characters from to to of an editor's text in its view's world, from the first one's line to the
// last one's: what to bring into view to show them.
bRect rangeInWorld(uiTextEditor &ed, int from, int to);

// What a search step came to.
enum class findOutcome { hit, finished, nothing };

// The module's search state.
struct findState {
    QString theSearchString, theReplaceString;
    std::weak_ptr<zunDocument> theSearchDoc;
    SearchLocator theSearchStartedAt, theSearchIsThere;
    bool theSearchHasReset = true;
};
findState &theSearch();

// Setting either string resets the search.
void findTextSetSearchString(const QString &text);
void findTextSetReplaceString(const QString &text);
void findTextReset();
// The front document window's document searches for the next occurrence; nothing without one.
findOutcome findTextSearch();
// The selection of the canvas's focused text editor becomes the replacement text, as one undoable
// edit; the error beep when either string is empty or nothing is selected. Answers whether it
// replaced.
bool findTextReplace();
// The same on a given document, its canvas's event given: what the console and the tests use.
findOutcome findTextSearchIn(zunDocument &doc, uiEvent &event);
bool findTextReplaceIn(uiEvent &event);

// A search that can no longer go on resets: its document closed or went, an object removed.
void findTextDocumentGone(const zunDocument *doc);
void findTextObjectGone(const zunObject *obj);

// Brings the find window to the front after a hit; installed by the application.
void setFindWindowRaiser(std::function<void()> raise);
// Where the find window stands over the front document window's canvas, in the canvas's pixels
// (empty when it is hidden or elsewhere): a hit is shown clear of it. Installed by the application.
void setFindWindowArea(std::function<QRect()> area);

// The walk itself, over one view: what the documents' find operations do.
namespace findWalk {
// The view's object after obj in its own order, starting again from the first after the last.
std::shared_ptr<zunObject> nextObject(uiEvent &event, zunView &view, const std::shared_ptr<zunObject> &obj);
// The text editor an object is searched through; none for an object without one.
std::shared_ptr<uiTextEditor> textEditorOf(uiEvent &event, const std::shared_ptr<zunObject> &obj);
// Fixes the start: the focused editor's caret, else the view's first object with a text editor
// (at its first character). Without one, startedAt keeps no object. Also the start's view state.
void begin(uiEvent &event, zunView &view, SearchLocator &startedAt, SearchLocator &isThere);
// The next occurrence: true when the pass is over (the caret back where it was) or there is
// nothing to search (error beep, startedAt keeps no object). Locators that no longer name objects
// of this view with the same editors start the search afresh.
bool search(uiEvent &event, zunDocument &doc, zunView &view, const QString &text, SearchLocator &startedAt,
            SearchLocator &isThere);
// The locators still name objects of this view with the same editors.
bool stillValid(uiEvent &event, zunView &view, const SearchLocator &startedAt, const SearchLocator &isThere);
} // namespace findWalk

} // namespace zun
