// wkspEditView.cpp — the manuscript view: loading its page, entering, exports and commands.
#include "workspace/manuscript/wkspEditView.h"

#include "base/DialogService.h"
#include "base/trace.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/theTools.h"
#include "docframe/zunDocument.h"
#include "docframe/zunList.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "workspace/btnMagicHat.h"
#include "workspace/manuscript/btnMenuElastickers.h"
#include "workspace/manuscript/btnMenuStyles.h"
#include "workspace/manuscript/btnRewo.h"
#include "workspace/manuscript/globElastikers.h"
#include "workspace/manuscript/rewoDialog.h"
#include "workspace/manuscript/stylesDialog.h"
#include "workspace/manuscript/toolNotetaker.h"
#include "workspace/manuscript/wkspNote.h"
#include "workspace/manuscript/wkspStoryExport.h"
#include "workspace/manuscript/wkspWordCount.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspHazard.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

// The view's code also serves as the key of its display name in docTexts.
wkspEditView::wkspEditView(ddIDPtr id) : wkspView(std::move(id)) {
    // The page stays under the elastickers (category 2) and the notes (3) even while it is
    // selected and brought to the front, so that their tabs and headers can still be clicked.
    isMultilayered = true;
    codeOfView = QStringLiteral("zon5");
    setNameOfView(docTexts::text(QStringLiteral("zon5")));
}

// Any listed sprite other than the page counts, so an empty selection, or one holding only the
// page, answers false.
bool wkspEditView::isSomethingSelected() {
    for (const auto &s : selection->spList)
        if (s != thePage) return true;
    return false;
}

void wkspEditView::leavePageOut() {
    // has answers the page's place in the selection, negative when it is not there; only a
    // selected page is removed.
    if (thePage && selection->has(thePage) >= 0) selectRemove(thePage);
}

// Each clipboard command first takes the page out of the selection, so the base command acts only
// on what remains.
void wkspEditView::clipCut(uiEvent &event) {
    leavePageOut();
    wkspView::clipCut(event);
}

void wkspEditView::clipCopy(uiEvent &event) {
    leavePageOut();
    wkspView::clipCopy(event);
}

void wkspEditView::clipClear(uiEvent &event) {
    leavePageOut();
    wkspView::clipClear(event);
}

void wkspEditView::clipDuplicate(uiEvent &event) {
    leavePageOut();
    wkspView::clipDuplicate(event);
}

zunObjectPtr wkspEditView::newAnyObject(const QString &classCode) {
    // Every new object gets the view as its owner through shared_from_this, so the view must
    // already be held by a shared_ptr.
    const auto self = std::static_pointer_cast<zunView>(shared_from_this());
    if (classCode == QLatin1String("mPAG")) return std::make_shared<wkspPage>(self);
    if (classCode == QLatin1String("mELS")) return std::make_shared<wkspElasticker>(self);
    if (classCode == QLatin1String("mNOT")) return std::make_shared<wkspNote>(self);
    return nullptr;
}

void wkspEditView::loadContent() {
    veryFirstTime = true;
    thePage.reset();
    elasLIST.clear();
    noteList.clear();
    std::vector<std::pair<zunObjectPtr, ddIDPtr>> aside; // elastickers and notes, in stored order
    // Notes and elastickers are set aside, each stored identifier once (a repeated one is
    // skipped), and are made live only after the page exists, because elastickers must be linked
    // to it.
    for (const auto &[id, code] : storedObjects()) {
        if (code == QLatin1String("mNOT") || code == QLatin1String("mELS")) {
            if (std::none_of(aside.begin(), aside.end(),
                             [&stored = id](const auto &a) { return a.second == stored; }))
                aside.emplace_back(newAnyObject(code), id);
            continue;
        }
        // Only the first page is taken; a second page and any other class code are passed over.
        if (code != QLatin1String("mPAG") || thePage) continue; // other classes, a second page
        thePage = std::static_pointer_cast<wkspPage>(newAnyObject(code));
        thePage->setPID(id);
        thePage->active();
        content->add(thePage);
    }
    // A view with no stored page gets a fresh one, bound and inserted by newPage.
    if (!thePage) newPage();
    // The set-aside objects are bound in stored order; an elasticker is linked to the page before
    // its identifier is set, while a note only needs its identifier.
    for (const auto &[obj, id] : aside) {
        if (const auto elasticker = std::dynamic_pointer_cast<wkspElasticker>(obj)) {
            elasticker->linkPage(thePage);
            elasticker->setPID(id);
            elasticker->active();
            content->add(elasticker);
            elasLIST.push_back(elasticker);
        } else if (const auto note = std::dynamic_pointer_cast<wkspNote>(obj)) {
            note->setPID(id);
            note->active();
            content->add(note);
            noteList.push_back(note);
        }
    }
    // Both lists are sorted and the bounds computed only once every object is in the content.
    sortElastickers();
    sortNotes();
    recalcBounds();
}

void wkspEditView::makeButtons() {
    // btnStyles is made last, so once it exists the bar is complete and later entries add nothing.
    if (btnStyles) return;
    // Random ideas, linking words, elasticker menu, note tool, paragraph styles.
    const auto self = std::static_pointer_cast<wkspEditView>(shared_from_this());
    myButtons->add(std::make_shared<btnMagicHat>(globWksp::ROtoptoolDisplay));
    btnLinkingWords = std::make_shared<btnRewo>(self, globWksp::ROtoptoolDisplay);
    myButtons->add(btnLinkingWords);
    btnMenu = std::make_shared<btnMenuElastickers>(self, globWksp::ROtoptoolDisplay);
    myButtons->add(btnMenu);
    // newBtnForTool can answer none; then the bar simply has no note button and btnNote stays
    // empty.
    btnNote = theTools::newBtnForTool(QStringLiteral("ico NEWNOTE"), toolNotetaker::instance(),
                                      globWksp::ROtoptoolDisplay, docTexts::text(QStringLiteral("ro note")));
    if (btnNote) myButtons->add(btnNote);
    btnStyles = std::make_shared<btnMenuStyles>(self, globWksp::ROtoptoolDisplay);
    myButtons->add(btnStyles);
}

void wkspEditView::newPage() {
    // The text's left and top are read before binding, and moveTo puts the page back there once
    // newIDforObject has bound it.
    thePage = std::static_pointer_cast<wkspPage>(newAnyObject(QStringLiteral("mPAG")));
    thePage->prepareNew(0, 0);
    const double x = thePage->textLeft(), y = thePage->textTop();
    newIDforObject(thePage); // binds it: the page reads its rows, which keep where it was put
    thePage->moveTo(x, y);
    thePage->active();
    contentObjectInsert(thePage, -1);
}

void wkspEditView::viewEntering(uiEvent &event) {
    // makeButtons runs on each entry but builds only once.
    makeButtons();
    wkspView::viewEntering(event);
    if (!thePage) return;
    prepMenuNeeded = true; // the plan may have changed meanwhile
    // Only the first entry scrolls to the top of the page, unless a saved context was loaded. When
    // no other editor has the focus, it also hands the focus to the page's editor with the caret
    // at the end.
    if (veryFirstTime) {
        veryFirstTime = false;
        if (!CTXwasLoaded) showTopOfPage(event); // a story read keeps the scroll it was saved with
        const auto canvas = event.canvas();
        if (canvas && !canvas->theEditor()) {
            dropEditor(event);
            canvas->activateEditor(event, thePage->myEditor);
            thePage->myEditor->selectCaretAtEnd();
            thePage->scrollAutoCheck(event);
        }
        sortElastickers();
    }
    // Every entry places the label column again and asks for a redraw.
    placeElastickers(&event);
    mustRedraw(event, 1);
}

// The title's top (80 above the paper) is converted to pixels with the scroll and zoom. For
// example, a title at 200 px with an inset of 50 gives wanted = 58, so sy is lowered by 142; a
// title already at or above 58 leaves the scroll alone.
void wkspEditView::showTopOfPage(uiEvent &event) {
    if (!ctx || !thePage) return;
    const double titleTop = thePage->paper().y() - 80;
    const double wanted = topInset(event) + 8;
    const double at = mathAndGraphics::world2pixValue(titleTop, ctx->sy, ctx->z);
    if (at > wanted)
        scrollTo(event, int(std::lround(ctx->sx)), int(std::lround(ctx->sy - (at - wanted))), false);
}

// The first object with bounds seeds the rectangle and later ones are added to it. Objects without
// bounds are skipped, and so are elastickers, whose labels are counted below instead.
void wkspEditView::recalcBounds() {
    bounds = bRect();
    bool any = false;
    for (const auto &s : content->spList) {
        const auto obj = std::dynamic_pointer_cast<zunObject>(s);
        if (!obj || std::dynamic_pointer_cast<wkspElasticker>(obj)) continue;
        const auto r = obj->getBounds();
        if (!r) continue;
        if (any)
            bounds.addRect(*r);
        else
            bounds = *r;
        any = true;
    }
    if (thePage) {
        // The section's title stands above the page; the label column left of it counts in width.
        const bRect paper = thePage->paper();
        // A strip 1 wide and 80 high over the paper's top-left takes in the title.
        bounds.addRect(bRect(paper.x(), paper.y() - 80, 1, 80));
        if (!elasLIST.empty()) {
            // With maxWidth 600, a ratio of 0.25 and a distance of 20, w = 150 and x = −300 − 20 −
            // 150 = −470, so the 1-high strip starts at textLeft − 170 and widens the bounds
            // without adding height.
            const double w = thePage->maxWidth * globElastikers::siderWratio;
            const double x = -thePage->maxWidth / 2.0 - globElastikers::distanceFromPage - w;
            bounds.addRect(bRect(thePage->textLeft() + thePage->maxWidth / 2.0 + x, paper.y(), w, 1));
        }
    }
    bounds.normalize();
}

bool wkspEditView::toolDoubleClicEdit(uiEvent &event) {
    // The base tool goes first; only a double click with no sprite under it places a note.
    if (wkspView::toolDoubleClicEdit(event)) return true;
    // A double click on the table beside the page places a note there.
    if (event.sprite()) return false;
    placeNewNote(event);
    return true;
}

std::shared_ptr<zunDocument> wkspEditView::document(uiEvent *event) const {
    // With an event the document is found through it; without one, the view's own document is
    // used.
    return event ? documentOf(*event) : theDocument();
}

QString wkspEditView::storyTitle(uiEvent *event) const {
    const auto doc = document(event);
    return doc ? doc->storyTitle(false) : QString();
}

QString wkspEditView::storyAuthor(uiEvent *event) const {
    const auto doc = document(event);
    return doc ? doc->storyAuthor(false) : QString();
}

int wkspEditView::storyLanguage(uiEvent *event) const {
    const auto doc = std::dynamic_pointer_cast<wkspDocument>(document(event));
    const int lang = doc ? std::abs(doc->docLang()) : -1;
    // docLang is taken as an absolute value: −1 answers 1, while 2 or a missing document (−1
    // before the abs) falls back to the interface language.
    return lang == 0 || lang == 1 ? lang : docTexts::interfaceLanguage();
}

QString wkspEditView::exportAsHTML(uiEvent &event, const QString &path) {
    // With no page the export is empty; otherwise the page is built from the title, author,
    // language and the editor's HTML.
    if (!thePage) return QString();
    const QString title = storyTitle(&event), author = storyAuthor(&event);
    const QString story = thePage->myEditor->src->exportAsHTML();
    const QString page = wkspStoryExport::htmlPage(title, author, storyLanguage(&event), story);
    // The fragment is written only while the trace is open and a path was given. QSaveFile
    // replaces the file only on commit, so a failed write keeps any earlier file. A failure to
    // open is silent; only a failed commit is traced.
    if (trace::isOpen() && !path.isEmpty()) {
        // A fragment for a web site's page, beside the chosen file.
        const QFileInfo info(path);
        QSaveFile fragment(info.dir().filePath(info.completeBaseName() + QStringLiteral(".php")));
        if (fragment.open(QIODevice::WriteOnly)) {
            fragment.write(wkspStoryExport::storyFragment(title, author, story).toUtf8());
            if (!fragment.commit()) trace::put(QStringLiteral("the .php fragment was not written"));
        }
    }
    // This trace line is written on every export with a page, with or without a fragment.
    trace::put(QStringLiteral("Exporter sous HTML : DONE!"));
    return page;
}

QString wkspEditView::makeExportTXTHeader(uiEvent &event) {
    return wkspStoryExport::txtHeader(storyTitle(&event), storyAuthor(&event), nameOfView());
}

QString wkspEditView::exportAsTXT(uiEvent &event) {
    if (!thePage) return QString();
    // Lines are joined with the export's own line end before the two closing ones.
    return makeExportTXTHeader(event) + thePage->myEditor->src->xtractData(wkspStoryExport::eol) +
           wkspStoryExport::eol + wkspStoryExport::eol;
}

void wkspEditView::styleApplySpecial(uiEvent &event, int index) {
    if (thePage) thePage->styleApplySpecial(event, index);
    // The bounds are recomputed after the command, even when there is no page.
    recalcBounds();
}

void wkspEditView::styleApplyPageBreak(uiEvent &event) {
    if (thePage) thePage->styleApplyPageBreak(event);
    recalcBounds();
}

void wkspEditView::modifyStylesShow(uiEvent &event) {
    const auto canvas = event.canvas();
    // Nothing happens without a page or canvas, or while another dialog is showing. The dialog is
    // reused while it belongs to the current page and made anew once the page changed.
    if (!thePage || !canvas || canvas->theDialog()) return;
    if (!stylesBox || stylesBox->master() != thePage) stylesBox = stylesDialog::create(thePage);
    canvas->showDialog(stylesBox);
    // open runs after the canvas has taken the dialog.
    stylesBox->open(event);
    canvas->pleaseRedraw(1);
}

void wkspEditView::marqRelaShow(uiEvent &event) {
    const auto canvas = event.canvas();
    if (!canvas || canvas->theDialog()) return;
    // Unlike the styles dialog, the picker is made once and kept for the view's life.
    if (!rewoBox) rewoBox = rewoDialog::create(std::static_pointer_cast<wkspEditView>(shared_from_this()));
    canvas->showDialog(rewoBox);
    rewoBox->open(event);
    canvas->pleaseRedraw(1);
}

void wkspEditView::marqRelaSelect(uiEvent &event) {
    if (const auto canvas = event.canvas()) {
        // The canvas's dialog is hidden only if it is the picker; the redraw and the button's
        // release happen in any case.
        if (canvas->theDialog() == rewoBox) canvas->showDialog(nullptr);
        canvas->pleaseRedraw(1);
    }
    if (btnLinkingWords) btnLinkingWords->state = 0;
}

namespace wkspEditing {

void modifyStyles(uiEvent &event) {
    // Focused page, then its view through the weak myView, then the dialog; a page whose view is
    // gone or is not a manuscript view does nothing.
    const auto page = focusedPage(event);
    if (const auto view = page ? std::dynamic_pointer_cast<wkspEditView>(page->myView.lock()) : nullptr)
        view->modifyStylesShow(event);
}

wkspPagePtr focusedPage(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    // The page is found through the editor's weak resp; an editor answering to anything else gives
    // none.
    return editor ? std::dynamic_pointer_cast<wkspPage>(editor->resp.lock()) : nullptr;
}

void applyStyle(uiEvent &event, int index) {
    if (const auto page = focusedPage(event)) page->styleApplySpecial(event, index);
}

void insertPageBreak(uiEvent &event) {
    if (const auto page = focusedPage(event)) page->styleApplyPageBreak(event);
}

void showWordCount(uiEvent &event) {
    const auto canvas = event.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    const QString title = docTexts::text(QStringLiteral("wordCountScreen"));
    // No text editor, or one without text, gets a note alert and no count.
    if (!editor || !editor->src) {
        dialogs::service().alert(DialogService::Icon::Note, title,
                                 docTexts::text(QStringLiteral("wordcount01")) + QStringLiteral("\n\n") +
                                     docTexts::text(QStringLiteral("wordcount02")));
        return;
    }
    const bool manuscript = bool(std::dynamic_pointer_cast<wkspPage>(editor->resp.lock()));
    const bool selection = editor->hasSelection();
    // A selection is counted through directCopy; when that answers none, the whole source is
    // counted instead.
    const auto text = selection ? editor->directCopy() : nullptr;
    const wkspWordCount::Stats stats = wkspWordCount::count(text ? *text : *editor->src, manuscript);
    const QString heading =
        docTexts::text(selection ? QStringLiteral("wordcount03") : QStringLiteral("wordcount04"));
    // A count that reports an error beeps and shows it under a caution icon instead of the
    // figures.
    if (!stats.error.isEmpty()) {
        dialogs::service().beep();
        dialogs::service().alert(DialogService::Icon::Caution, title,
                                 heading + QStringLiteral("\n\n") + stats.error);
        return;
    }
    dialogs::service().alert(DialogService::Icon::Note, title,
                             heading + QStringLiteral("\n\n") + wkspWordCount::body(stats));
}

} // namespace wkspEditing

bool wkspEditView::takeIdea(uiEvent &event, const dealtIdea &idea) {
    const QString text = wkspHazard::ideaText(5, idea.fieldTag, idea.texts, idea.fieldNames);
    // The top centre of the page, a little higher or lower each time.
    const auto note = placeNewNoteThere(event, 0, 4 - mathAndGraphics::aRandom(8));
    // When no note or no editor was made, answers false and inserts nothing.
    if (!note || !note->myEditor) return false;
    note->myEditor->directInsertReplace(event, text);
    // doMerge joins the note's creation and the inserted text into one record, which is then
    // renamed as the note's creation.
    undos::doMerge(event);
    // One step for the note and its text, named as the note's creation (a merge joins both names).
    if (undoStack *history = undos::history(event); history && !history->undoList.empty())
        history->undoList.back()->undoDescription = undos::label(QStringLiteral("undoNewNot"));
    // The note floats beside the page, past the window's edge in a small window: bring it in.
    scrollForEditor(event, note->getBounds(), note->myEditor.get());
    return true;
}
