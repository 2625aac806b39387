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
    return std::dynamic_pointer_cast<wkspDocument>(zunView::documentOnCanvas(event.canvas().get()));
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
    makeSectionButtons();
    chooseStartView();
    buildViews(viewID2index(savedActive_.viewID));
    // The project sheet of a new story has no cards stored until its view makes them: no focus
    // point to look for, and no reason to build the sheet for the banner alone.
    if (const auto sheet = sections_[size_t(titleIndex)].id) {
        const auto cards = ddStuff(sheet).at(zunView::contentProperty).as<ddArray>();
        sheetNeverStored_ = !cards || !cards->isNotEmpty();
    }
    currentView_ = 0;
    makeHazPanel();
    trace::put(QStringLiteral("DOC.LINKSTUFF time: ") + QString::number(timer.elapsed()) +
               QStringLiteral(" ms"));
}

void wkspDocument::linkViews() {
    sections_.assign(1, section{});
    views_.assign(1, nullptr);
    viewNamed_.clear();
    translatedTo_ = docTexts::interfaceLanguage();
    trace::put(QStringLiteral("+++++++++++++++++++++++"));
    trace::put(QStringLiteral("TRANSLATION OF CONTENT"));
    trace::put(QStringLiteral("    docLang = ") + QString::number(docLang_));
    trace::put(QStringLiteral("    appLang = ") + QString::number(translatedTo_));
    if (docLang_ == translatedTo_) trace::put(QStringLiteral("no need!"));
    // Every section's stored object and zone key are known at once; its view is built when asked for.
    for (const auto &row : viewTable) {
        const QString name = QLatin1String(row.storedName);
        const QString zoneKey = QLatin1String(row.zoneKey);
        sections_.push_back({name, zoneKey, getMeThisID(name)});
        views_.push_back(nullptr);
        viewNamed_.insert(zoneKey, sections_.back().id ? sections_.back().id->no() : 0);
    }
}

bool wkspDocument::viewIsBuilt(int index) const {
    return index > 0 && size_t(index) < views_.size() && views_[size_t(index)];
}

std::shared_ptr<wkspView> wkspDocument::viewAt(int index) {
    if (index <= 0 || size_t(index) >= views_.size()) return nullptr;
    // A view being built reaches no other view not built yet, as when all were built together.
    if (!views_[size_t(index)] && !buildingViews_) buildViews(index);
    return views_[size_t(index)];
}

void wkspDocument::replaceView(int index, std::shared_ptr<wkspView> view) {
    if (index <= 0 || size_t(index) >= views_.size()) return;
    if (view) view->setDocument(weak_from_this());
    views_[size_t(index)] = std::move(view);
}

void wkspDocument::buildAllViews() {
    for (int i = 1; i <= viewCount(); ++i)
        viewAt(i);
}

void wkspDocument::buildViews(int index) {
    if (index <= 0 || size_t(index) >= views_.size() || views_[size_t(index)]) return;
    int first = index, count = 1;
    if (index >= charIndex && index < charIndex + 3) first = charIndex, count = 3;
    if (index >= vocaIndex && index < vocaIndex + 2) first = vocaIndex, count = 2;
    buildingViews_ = true;
    for (int i = first; i < first + count; ++i) {
        if (views_[size_t(i)]) continue;
        const section &s = sections_[size_t(i)];
        auto view = wkspViews::makeWorkspaceView(s.id, s.storedName);
        if (view) viewRegister(view, s.zoneKey);
        views_[size_t(i)] = view;
        if (view) translateContent(*view);
        ui::progressRun(-1);
    }
    if (count > 1) linkCardGroup(first, count);
    buildingViews_ = false;
    // The window's size came before this view: it is centred for the canvas as the others were.
    if (contextSize_.isEmpty()) return;
    QSize size = contextSize_;
    if (const auto c = canvas(); c && c->width() > 0 && c->height() > 0)
        size = QSize(c->width(), c->height());
    std::set<const bGContext *> done;
    for (int i = first; i < first + count; ++i)
        if (const auto &v = views_[size_t(i)]; v && v->ctx && done.insert(v->ctx.get()).second)
            v->initContext(size.width(), size.height());
}

void wkspDocument::buildViewsInSpareTime() {
    const auto c = canvas();
    if (!c) return;
    const std::weak_ptr<wkspDocument> self = std::static_pointer_cast<wkspDocument>(shared_from_this());
    spareTimeBuilding_ = std::make_shared<int>(0);
    c->addIdleWork(spareTimeBuilding_, [self](const std::function<bool()> &more) {
        const auto doc = self.lock();
        if (!doc) return false;
        int next = 1;
        for (; next <= doc->viewCount() && more(); ++next)
            if (!doc->viewIsBuilt(next)) doc->viewAt(next);
        if (next > doc->viewCount()) doc->spareTimeBuilding_.reset(); // all built: the work is dropped
        return false;                                                 // nothing on screen changes
    });
}

void wkspDocument::viewRegister(const wkspViewPtr &view, const QString &zoneKey) {
    if (!view) return;
    view->setDocument(weak_from_this());
    view->setNameOfView(docTexts::text(zoneKey));
    view->codeOfView = zoneKey;
    viewNamed_.insert(zoneKey, view->pID());
}

void wkspDocument::translateContent(wkspView &view) {
    if (docLang_ == translatedTo_) return;
    trace::put(QStringLiteral("++++view ") + view.nameOfView());
    view.translateContent(std::abs(docLang_), translatedTo_);
}

void wkspDocument::linkCardGroup(int first, int count) {
    std::vector<wkspViewPtr> group;
    for (int i = 0; i < count; ++i)
        group.push_back(views_[size_t(first + i)]);
    // One zoom and scroll for the views of a group: switching between them keeps both.
    for (int i = 1; i < count; ++i)
        if (group[0] && group[size_t(i)] && group[0]->ctx) group[size_t(i)]->shareContextOf(*group[0]);
    for (const auto &member : group)
        if (member) member->joinGroup(group);
}

void wkspDocument::makeSectionButtons() {
    zoneBtnAccess_.clear();
    const auto self = std::static_pointer_cast<wkspDocument>(shared_from_this());
    const auto id = [this](int index) {
        return sections_[size_t(index)].id ? sections_[size_t(index)].id->no() : 0;
    };
    const auto single = [&](const char *code, int index, const char *label) {
        zoneBtnAccess_.push_back(std::make_shared<btnWkspSections>(
            self, code, code, id(index), docTexts::text(label), globWksp::ROzoneDisplay));
    };
    const auto group = [&](const char *code, std::vector<qint32> members, const char *label) {
        zoneBtnAccess_.push_back(std::make_shared<btnWkspSectionsGRP>(
            self, code, "LIDB", members, docTexts::text(label), globWksp::ROzoneDisplay));
    };
    single("PROCESS", wriprocIndex, "zon6");
    single("PROJECT", titleIndex, "zon1");
    group("CHAR", {id(charIndex), id(charIndex + 1), id(charIndex + 2)}, "zon3");
    group("VOCA", {id(vocaIndex), id(vocaIndex + 1)}, "zon4");
    single("PLAN", planIndex, "zon2");
    single("EDIT", editIndex, "zon5");
    single("LAYOUT3", layoutIndex, "zon9");
}

void wkspDocument::chooseStartView() {
    const auto id = [this](int index) {
        return sections_[size_t(index)].id ? sections_[size_t(index)].id->no() : 0;
    };
    const qint32 schedule = id(wriprocIndex);
    const qint32 stored = permData_ ? permData_->get(0) : 0;
    qint32 start = stored == 0 ? schedule : stored;
    if (viewID2index(start) == 0) start = schedule;
    // The page layout is never the first view shown: the manuscript comes instead.
    if (start == id(layoutIndex)) start = id(editIndex);
    savedActive_ = bVContext(start, -999);
    if (permData_ && !permData_->a.isEmpty()) permData_->a[0] = start;
}

// ---- finding views ----------------------------------------------------------------------------

qint32 wkspDocument::viewByName(const QString &zoneKey) const { return viewNamed_.value(zoneKey, -1); }

QString wkspDocument::viewFindName() const {
    const auto shown = view();
    if (!shown) return {};
    for (auto it = viewNamed_.cbegin(); it != viewNamed_.cend(); ++it)
        if (it.value() == shown->pID()) return it.key();
    return {};
}

int wkspDocument::viewID2index(qint32 id) const {
    if (id == 0) return 0;
    for (size_t i = 1; i < views_.size(); ++i) {
        // A view put in by a test answers to its own id.
        const qint32 own = views_[i] ? views_[i]->pID() : (sections_[i].id ? sections_[i].id->no() : 0);
        if (own == id) return int(i);
    }
    return 0;
}

wkspViewPtr wkspDocument::view() const {
    return currentView_ > 0 && size_t(currentView_) < views_.size() ? views_[size_t(currentView_)] : nullptr;
}

std::shared_ptr<zunView> wkspDocument::viewByID(qint32 id) const {
    const int index = viewID2index(id);
    // Asking for a view builds it: the document is never const itself, only this question is.
    return index > 0 ? const_cast<wkspDocument *>(this)->viewAt(index) : nullptr;
}

// ---- activation -------------------------------------------------------------------------------

wkspViewPtr wkspDocument::viewOnlyActivate(uiEvent &event, int index, int page) {
    // An index without view changes nothing: the view on screen is not left for nothing.
    const auto v = viewAt(index);
    if (!v) return nullptr;
    releaseHazard(event); // the dialog's saved layers never go back over another view
    if (const auto shown = view()) shown->viewLeaving(event);
    currentView_ = index;
    const auto c = canvas();
    if (c) c->theDocument = v;
    adjustViewScrollers(event);
    for (size_t axis = 0; axis < viewScroller_.size(); ++axis)
        if (const auto &s = viewScroller_[axis])
            v->viewScrollHelper[axis] = std::shared_ptr<scrollMetrics>(s, &s->helper);
    if (page != -999) v->setCurrentPage(page);
    v->viewEntering(event);
    // The group buttons learn which member is shown, for the pupil's next return to the group.
    for (const auto &b : zoneBtnAccess_)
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
    if (index < 0 || size_t(index) >= zoneBtnAccess_.size()) return;
    viewActivate(zoneBtnAccess_[size_t(index)]->viewRepresented);
}

void wkspDocument::firstViewActivation() {
    viewActivate(savedActive_);
    buildViewsInSpareTime();
}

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
