// wkspDocumentViews.cpp — the workspace document's views: building them under their stored names,
// registering them, the section buttons, the start view, switching views, the translation of the
// content into the interface language, and the view on screen's printing and exports.
#include "workspace/wkspDocument.h"

#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiScroller.h"
#include "docframe/docTexts.h"
#include "docframe/zunWindowHost.h"
#include "geometry/bPicture.h"
#include "textedit/bEContext.h"
#include "workspace/btnWkspSections.h"
#include "workspace/btnWkspSectionsGRP.h"
#include "workspace/wkspLiDBView.h"
#include "workspace/wkspView.h"
#include "workspace/wkspViews.h"

#include <QElapsedTimer>
#include <set>

namespace {
// The ten views in registration order: the stored object each hangs under, and its zone key.
struct viewRow {
    const char *storedName;
    const char *zoneKey;
};
constexpr viewRow viewTable[] = {
    {"WKSP_WP2_VIEW", "zon6"},    {"WKSP_PROJECT_VIEW", "zon1"}, {"WKSP_PLAN_VIEW", "zon2"},
    {"WKSP_CHAR_VIEW", "zon3a"},  {"WKSP_PROP_VIEW", "zon3c"},   {"WKSP_PLACE_VIEW", "zon3b"},
    {"WKSP_VOCA_VIEW", "zon4a"},  {"WKSP_HINT_VIEW", "zon4b"},   {"WKSP_EDIT_VIEW", "zon5"},
    {"WKSP_LAYOUT_VIEW", "zon9"},
};
} // namespace

std::shared_ptr<wkspDocument> wkspDocument::of(uiEvent &event) {
    const auto canvas = event.canvas();
    return canvas ? std::dynamic_pointer_cast<wkspDocument>(canvas->undoHost.lock()) : nullptr;
}

std::shared_ptr<uiCanvas> wkspDocument::canvas() const {
    const auto window = theWindow();
    return window ? window->canvas() : nullptr;
}

uiEvent &wkspDocument::currentEvent() {
    if (const auto c = canvas(); c && c->eventDraw) return *c->eventDraw;
    if (!noCanvasEvent_) noCanvasEvent_ = std::make_unique<uiEvent>(nullptr);
    return *noCanvasEvent_;
}

// ---- building ---------------------------------------------------------------------------------

void wkspDocument::linkStuff(bool fromFile) {
    QElapsedTimer timer;
    timer.start();
    stuff_.setGather(depot_->asIDsystem(QStringLiteral("WKSP_DOCUMENT")));
    linkStuffVersLang(fromFile);
    if (errorReadingDoc()) return; // a document that could not be read gets no views
    linkViews();
    translateContent();
    linkCardGroups();
    makeSectionButtons();
    chooseStartView();
    currentView = 0;
    makeHazPanel();
    trace::put(QStringLiteral("DOC.LINKSTUFF time: ") + QString::number(timer.elapsed()) +
               QStringLiteral(" ms"));
}

void wkspDocument::linkViews() {
    views.assign(1, nullptr);
    viewNamed.clear();
    std::vector<wkspViewPtr> made;
    for (const auto &row : viewTable) {
        const QString name = QLatin1String(row.storedName);
        auto view = wkspViews::makeWorkspaceView(getMeThisID(name), name);
        if (view) {
            view->codeOfView = QLatin1String(row.zoneKey);
            view->setNameOfView(docTexts::text(view->codeOfView));
        }
        made.push_back(view);
        ui::progressRun(-1);
    }
    wriprocView = made[0];
    titleView = made[1];
    planView = made[2];
    charDBView = {made[3], made[4], made[5]};
    vocaDBView = {made[6], made[7], nullptr};
    editView = made[8];
    layoutView = made[9];
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i]) viewRegister(made[i], QLatin1String(viewTable[i].zoneKey));
}

void wkspDocument::viewRegister(const wkspViewPtr &view, const QString &zoneKey) {
    if (!view) return;
    view->setNameOfView(docTexts::text(zoneKey));
    view->codeOfView = zoneKey;
    views.push_back(view);
    viewNamed.insert(zoneKey, view->pID());
}

void wkspDocument::translateContent() {
    const int appLang = docTexts::interfaceLanguage();
    trace::put(QStringLiteral("+++++++++++++++++++++++"));
    trace::put(QStringLiteral("TRANSLATION OF CONTENT"));
    trace::put(QStringLiteral("    docLang = ") + QString::number(docLang_));
    trace::put(QStringLiteral("    appLang = ") + QString::number(appLang));
    if (docLang_ == appLang) {
        trace::put(QStringLiteral("no need!"));
        return;
    }
    for (size_t i = 1; i < views.size(); ++i) {
        trace::put(QStringLiteral("++++view ") + views[i]->nameOfView());
        views[i]->translateContent(std::abs(docLang_), appLang);
    }
}

void wkspDocument::linkCardGroups() {
    // One zoom and scroll for the views of a group: switching between them keeps both.
    const auto share = [](const wkspViewPtr &first, const wkspViewPtr &other) {
        if (first && other && first->ctx) other->shareContextOf(*first);
    };
    share(charDBView[0], charDBView[1]);
    share(charDBView[0], charDBView[2]);
    share(vocaDBView[0], vocaDBView[1]);
    // One sheet of paper per card group and document: it grows to fit the largest card of the group.
    const auto paper = [](const wkspViewPtr &first, const wkspViewPtr &other) {
        const auto f = std::dynamic_pointer_cast<wkspLiDBView>(first);
        const auto o = std::dynamic_pointer_cast<wkspLiDBView>(other);
        if (f && o) o->sharePaperWith(*f);
    };
    paper(charDBView[0], charDBView[1]);
    paper(charDBView[0], charDBView[2]);
    paper(vocaDBView[0], vocaDBView[1]);
    // Every view of a group shows one tab per view of the group, each going to that view's index and
    // named after the view itself, whatever card it shows while the story is read.
    const auto tabs = [](const std::array<std::shared_ptr<wkspView>, 3> &group) {
        for (const auto &member : group) {
            const auto view = std::dynamic_pointer_cast<wkspLiDBView>(member);
            if (!view) continue;
            view->navigators->removeAll();
            for (const auto &other : group) {
                if (!other) continue;
                auto tab =
                    std::make_shared<wkspLiDBnavigator>(view, -1, other->zunView::nameOfView(), other->pID());
                tab->active();
                view->navigators->add(tab);
            }
        }
    };
    tabs(charDBView);
    tabs(vocaDBView);
}

void wkspDocument::makeSectionButtons() {
    zoneBtnAccess.clear();
    const auto self = std::static_pointer_cast<wkspDocument>(shared_from_this());
    const auto id = [](const wkspViewPtr &v) { return v ? v->pID() : 0; };
    const auto single = [&](const char *code, const wkspViewPtr &v, const char *label) {
        zoneBtnAccess.push_back(std::make_shared<btnWkspSections>(
            self, code, code, id(v), docTexts::text(label), globWksp::ROzoneDisplay));
    };
    const auto group = [&](const char *code, std::vector<qint32> members, const char *label) {
        zoneBtnAccess.push_back(std::make_shared<btnWkspSectionsGRP>(
            self, code, "LIDB", members, docTexts::text(label), globWksp::ROzoneDisplay));
    };
    single("PROCESS", wriprocView, "zon6");
    single("PROJECT", titleView, "zon1");
    group("CHAR", {id(charDBView[0]), id(charDBView[1]), id(charDBView[2])}, "zon3");
    group("VOCA", {id(vocaDBView[0]), id(vocaDBView[1])}, "zon4");
    single("PLAN", planView, "zon2");
    single("EDIT", editView, "zon5");
    single("LAYOUT3", layoutView, "zon9");
}

void wkspDocument::chooseStartView() {
    const qint32 schedule = wriprocView ? wriprocView->pID() : 0;
    const qint32 stored = permData_ ? permData_->get(0) : 0;
    qint32 id = stored == 0 ? schedule : stored;
    if (viewID2index(id) == 0) id = schedule;
    // The page layout is never the first view shown: the manuscript comes instead.
    if (layoutView && editView && id == layoutView->pID()) id = editView->pID();
    savedActive = bVContext(id, -999);
    if (permData_ && !permData_->a.isEmpty()) permData_->a[0] = id;
}

// ---- finding views ----------------------------------------------------------------------------

qint32 wkspDocument::viewByName(const QString &zoneKey) const { return viewNamed.value(zoneKey, -1); }

QString wkspDocument::viewFindName() const {
    const auto shown = view();
    if (!shown) return {};
    for (auto it = viewNamed.cbegin(); it != viewNamed.cend(); ++it)
        if (it.value() == shown->pID()) return it.key();
    return {};
}

int wkspDocument::viewID2index(qint32 id) const {
    if (id == 0) return 0;
    for (size_t i = 1; i < views.size(); ++i)
        if (views[i] && views[i]->pID() == id) return int(i);
    return 0;
}

wkspViewPtr wkspDocument::view() const {
    return currentView > 0 && size_t(currentView) < views.size() ? views[size_t(currentView)] : nullptr;
}

std::shared_ptr<zunView> wkspDocument::viewByID(qint32 id) const {
    const int index = viewID2index(id);
    return index > 0 ? views[size_t(index)] : nullptr;
}

// ---- activation -------------------------------------------------------------------------------

wkspViewPtr wkspDocument::viewOnlyActivate(uiEvent &event, int index, int page) {
    // An index without view changes nothing: the view on screen is not left for nothing.
    if (index <= 0 || size_t(index) >= views.size() || !views[size_t(index)]) return nullptr;
    releaseHazard(event); // the dialog's saved layers never go back over another view
    if (const auto shown = view()) shown->viewLeaving(event);
    currentView = index;
    const auto v = views[size_t(index)];
    const auto c = canvas();
    if (c) c->theDocument = v;
    adjustViewScrollers(event);
    for (size_t axis = 0; axis < viewScroller.size(); ++axis)
        if (const auto &s = viewScroller[axis])
            v->viewScrollHelper[axis] = std::shared_ptr<scrollMetrics>(s, &s->helper);
    if (page != -999) v->setCurrentPage(page);
    v->viewEntering(event);
    // The group buttons learn which member is shown, for the pupil's next return to the group.
    for (const auto &b : zoneBtnAccess)
        b->isCurrent(event);
    return v;
}

void wkspDocument::viewActivate(uiEvent &event, const bVContext *place, const bGContext *ctx,
                                const zunList *sel, const bEContext *editCtx) {
    if (!place) return;
    const int index = viewID2index(place->viewID);
    if (index == 0) return;
    findTargetField();
    const auto v = viewOnlyActivate(event, index, place->pageID);
    if (!v) return;
    if (ctx && v->ctx) {
        v->ctx->becomes(*ctx);
        v->zoomDirectGet(true);
    }
    if (sel) v->selectReplace(*sel);
    const auto c = canvas();
    if (editCtx) {
        if (const auto editor = editCtx->ed.lock()) {
            v->scrollForEditor(event, nullptr, editor.get());
            if (c) c->activateEditor(event, editor);
            editCtx->apply(*editor);
        }
    }
    v->redrawNeeded = true;
    if (c) c->pleaseRedraw(2);
}

void wkspDocument::viewActivate(const bVContext &place) {
    const bVContext copy = place; // place may belong to a button that is redrawn meanwhile
    viewActivate(currentEvent(), &copy);
}

void wkspDocument::zoneGo(int index) {
    if (index < 0 || size_t(index) >= zoneBtnAccess.size()) return;
    viewActivate(zoneBtnAccess[size_t(index)]->viewRepresented);
}

void wkspDocument::firstViewActivation() { viewActivate(savedActive); }

// ---- the view on screen's printing and exports ------------------------------------------------

void wkspDocument::print() {
    if (const auto v = view()) v->print(currentEvent());
}

void wkspDocument::printSetup() {
    if (const auto v = view()) v->printSetup(currentEvent());
}

QString wkspDocument::viewName() const {
    const auto v = view();
    return v ? v->nameOfView() : docName();
}

bool wkspDocument::canExportAsTXT() const { return bool(view()); }
bool wkspDocument::canExportAsPicture() const { return bool(view()); }
bool wkspDocument::canExportAsHTML() const { return viewFindName() == QLatin1String("zon5"); }

QString wkspDocument::exportAsTXT() {
    const auto v = view();
    return v ? v->exportAsTXT(currentEvent()) : QString();
}

QImage wkspDocument::exportAsPicture() {
    const auto v = view();
    const bPicturePtr pic = v ? v->exportAsPNG(currentEvent()) : nullptr;
    return pic ? pic->image() : QImage();
}

QString wkspDocument::exportAsHTML(const QString &path) {
    const auto v = view();
    return v ? v->exportAsHTML(currentEvent(), path) : QString();
}
