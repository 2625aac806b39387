// wkspFind.cpp — find in the writing workspace: the view on screen's texts, in its own order.
#include "workspace/wkspDocument.h"

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "docframe/zunFind.h"
#include "workspace/wkspView.h"

namespace {
// The view on the event's canvas when it is one of doc's (the console shows a view without
// switching to it), else the view the document has on screen.
std::shared_ptr<zunView> shownView(const wkspDocument &doc, uiEvent &event) {
    const auto canvas = event.canvas();
    if (const auto shown = canvas ? std::dynamic_pointer_cast<zunView>(canvas->theDocument) : nullptr)
        if (doc.viewID2index(shown->pID()) > 0) return shown;
    return doc.view();
}
} // namespace

bool wkspDocument::findTextBegin(uiEvent &event, SearchLocator &startedAt, SearchLocator &isThere) {
    const auto v = shownView(*this, event);
    if (!v) {
        startedAt.clear();
        isThere.clear();
        return false;
    }
    zun::findWalk::begin(event, *v, startedAt, isThere);
    return !startedAt.thisObj.expired();
}

bool wkspDocument::findTextSearch(uiEvent &event, const QString &text, SearchLocator &startedAt,
                                  SearchLocator &isThere) {
    const auto v = shownView(*this, event);
    if (!v) {
        startedAt.clear();
        ui::beepError();
        return true;
    }
    return zun::findWalk::search(event, *this, *v, text, startedAt, isThere);
}
