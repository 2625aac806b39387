// wkspLayoutView.cpp — the page layout view: construction, the step-by-step computation, the pages,
// the editing commands with their undo, keys and controls.
#include "booklet/wkspLayoutView.h"
#include "booklet/booklet.h"

#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/fileUtils.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/btnTool.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/viewPrinting.h"
#include "store/ddDepot.h"
#include "store/ddStuff.h"
#include "text/bClipboard.h"
#include "text/textPresenter.h"
#include "workspace/globWkspViews.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspViews.h"

#include <QElapsedTimer>
#include <algorithm>

const QString wkspLayoutView::infoProperty = QStringLiteral("LAYOUTINFO");

wkspLayoutView::wkspLayoutView(ddIDPtr id) : wkspView(std::move(id)) {
    backgroundColor = globWksp::tableColor.isValid() ? globWksp::tableColor : globWksp::tableColour();
    infoLayout = std::make_shared<pLayoutInfo>(96);
    panCtx = std::make_shared<bGContext>();
    hTop = 0;
    hBot = 102;
    // No event is passed, so the view only starts in phase 0 with nothing to count down, and the
    // cursor is left alone.
    changePhase(nullptr, 0, 0);
}

// shared_from_this only works once the view is owned by a shared_ptr, as it is when install's
// maker creates it.
std::shared_ptr<wkspLayoutView> wkspLayoutView::self() {
    return std::static_pointer_cast<wkspLayoutView>(shared_from_this());
}

// ---- Stored rows and pages ------------------------------------------------------------------

zunObjectPtr wkspLayoutView::newAnyObject(const QString &classCode) {
    // Any other class code gives no object, and loadContent skips it.
    if (classCode != QLatin1String("layP")) return nullptr;
    auto page = std::make_shared<layoutPage>(std::static_pointer_cast<zunView>(shared_from_this()));
    page->dontDrag = true;
    return page;
}

void wkspLayoutView::loadContent() {
    if (stuff) {
        // The stored layout info is reused. When there is none, a fresh one at 96 is stored in its
        // place, so that later settings changes land in the stored data.
        auto stored = stuff->at(infoProperty).as<pLayoutInfo>();
        if (!stored) {
            stored = std::make_shared<pLayoutInfo>(96);
            stuff->setAt(infoProperty, stored);
        }
        infoLayout = stored;
    }
    for (const auto &[id, code] : storedObjects()) {
        const auto obj = newAnyObject(code);
        if (!obj) continue;
        obj->setPID(id);
        obj->active();
        content->add(obj);
    }
}

void wkspLayoutView::prepareSerialize(ddSerializable &what) {
    // Each page adds its style and picture properties only when the content object itself is being
    // serialized.
    wkspView::prepareSerialize(what);
    if (&what == contentID.get())
        for (int i = 0; i <= pagesCount(); ++i)
            if (const auto p = pages(i)) p->prepareSerialize(what);
}

// The last index, not the count: -1 when there are no pages, which is why the loops run up to it
// inclusive.
int wkspLayoutView::pagesCount() const { return content ? content->uBound() : -1; }

layoutPagePtr wkspLayoutView::pages(int i) const {
    return content ? std::dynamic_pointer_cast<layoutPage>(content->get(i)) : nullptr;
}

void wkspLayoutView::pagesAppend(const layoutPagePtr &page) { contentObjectInsert(page, -1); }

void wkspLayoutView::pagesRemove(int i) {
    if (const auto p = pages(i)) {
        contentObjectRemove(p);
        p->linkNone();
    }
}

// The index of the first selected page, or -1 when none is selected.
int wkspLayoutView::workPage() const {
    for (int i = 0; i <= pagesCount(); ++i)
        if (const auto p = pages(i); p && p->selected()) return i;
    return -1;
}

layoutPagePtr wkspLayoutView::selectedPage() const {
    const auto list = selectedPages();
    return list.empty() ? nullptr : list.front();
}

std::vector<layoutPagePtr> wkspLayoutView::selectedPages() const {
    std::vector<layoutPagePtr> list;
    for (int i = 0; i <= pagesCount(); ++i)
        if (const auto p = pages(i); p && p->selected()) list.push_back(p);
    return list;
}

layoutPagePtr wkspLayoutView::gimmeFreshPage() {
    auto page = std::static_pointer_cast<layoutPage>(newAnyObject(QStringLiteral("layP")));
    // The page starts as all text, text at the bottom, recto; the callers set isVerso afterwards,
    // from its place.
    page->setStyle(0, false, false);
    page->prepareRect(*infoLayout);
    newIDforObject(page);
    page->setStyle(0, false, false); // stored now that it has rows
    pagesAppend(page);
    return page;
}

// A change to the content restarts the computation at the page arrangement (countdown 2), keeping
// the laid-out text copy.
void wkspLayoutView::contentPostProcessing(const zunObjects &, bool) { changePhase(nullptr, 2, 2); }

// ---- The computation ------------------------------------------------------------------------

void wkspLayoutView::changePhase(uiEvent *event, int p, int countdown) {
    // Phase 0 waits for the printer setup, 1 is idle editing, 2 computes, and 3 forces the printer
    // dialog. In phase 2 the countdown goes 4 text copy, 3 width, 2 pages, 1 sheets and covers.
    phase = std::max(p, 0);
    framesDrawn = 0;
    toDo = countdown;
    addingPages = cancelAdding = false; // a restart flows again from the first page
    if (!event) return;
    if (const auto canvas = event->canvas())
        canvas->cursor(phase == 2 ? std::optional<QCursor>(theCursorUTILS::cursChrono()) : theCursorUTILS::cursFleche);
}

void wkspLayoutView::nextFrame(uiEvent &event) {
    wkspView::nextFrame(event);
    switch (phase) {
    case 0:
        trace::put(QStringLiteral("P00_Init(ev)"));
        // The setup is asked for only after at least one frame has passed in phase 0, since
        // changePhase resets framesDrawn.
        if (framesDrawn > 0) P00_printerSetup(event, false);
        break;
    case 3: P00_printerSetup(event, true); break;
    case 2:
        switch (toDo) {
        case 4: P00_textInit(event); break;
        case 3: P01_textResize(event); break;
        case 2: addingPages ? addFreshPages(event) : P02_pagesArrange(event); break;
        case 1: P03_sheetsArrange(event); break;
        default: break;
        }
        if (toDo > 0) {
            // While pages are still being added, step 2 repeats on each frame instead of moving to
            // the sheets.
            if (!(toDo == 2 && addingPages)) --toDo; // the flow goes on at the next frame
            redrawAll(event);
        } else {
            // The countdown ran out: back to idle, and the work page is selected again so that its
            // number field and the scroll follow the new pages.
            finishedLoading = true;
            changePhase(&event, 1, 0);
            selectPage(event, workPage());
            redrawAll(event);
        }
        break;
    case 1:
        // Once per selection, the view scrolls to the object just selected, then forgets it.
        if (const auto obj = justSelectedByTool.lock()) {
            if (const auto b = obj->getBounds()) scrollForEditor(event, b, nullptr);
            justSelectedByTool.reset();
        }
        break;
    default: trace::put(QStringLiteral("UNKOWN PHASE : * * * * * : ") + QString::number(phase)); break;
    }
}

void wkspLayoutView::computeNow(uiEvent &event) {
    if (phase == 0) {
        recalcZoomPaperLayout(&event);
        // With a setup, recalcZoomPaperLayout has already started phase 2 at countdown 3; a
        // missing text copy restarts it at 4. Without a setup the phase is 1 and the loop below
        // does not run.
        if (hasSetup()) changePhase(&event, 2, textFormated ? 3 : 4);
    }
    // Runs the whole computation within this call, frame by frame; the guard ends the loop after a
    // million frames whatever the phase.
    for (int guard = 0; phase == 2 && guard < 1000000; ++guard) {
        ++framesDrawn;
        nextFrame(event);
    }
}

void wkspLayoutView::P00_printerSetup(uiEvent &event, bool force) {
    if (force || !hasSetup())
        printSetup(event);
    else
        recalcZoomPaperLayout(&event);
    // If the dialog still left no setup, the view goes idle; otherwise the computation starts,
    // skipping the text copy when one exists.
    if (!hasSetup())
        changePhase(&event, 1, 0);
    else
        changePhase(&event, 2, textFormated ? 3 : 4);
}

void wkspLayoutView::printSetup(uiEvent &event) {
    printSetupInternal(event);
    if (hasSetup()) trace::put(QStringLiteral("printerSettings: ") + viewPrinting::pageLayoutText(*printerSettings));
    recalcZoomPaperLayout(&event);
    redrawAll(event);
}

void wkspLayoutView::recalcZoomPaperLayout(uiEvent *event) {
    if (hasSetup()) {
        infoPaper.prepare(*printerSettings, std::round(infoLayout->editingRes));
        infoLayout->preparePage(infoPaper);
        double z = 1;
        // Each step down is 2/3 of the one above: scales 4 to 0 are 1, 0.667, 0.444, 0.296 and
        // 0.198, and the view opens at index 2, that is 0.444.
        for (int i = 4; i >= 0; --i, z *= 0.6666666667)
            zoomScale[size_t(i)] = z;
        zoom = zoomScale[2];
        if (ctx) ctx->z = zoom;
        curZoom = 2;
        // Any paper change lays the text out again from the width step.
        changePhase(event, 2, 3);
    } else {
        zoomScale.fill(1);
        zoom = 1;
        changePhase(event, 1, 0);
    }
    if (event) selectPage(*event, workPage());
}

namespace {
std::shared_ptr<textPresenter> manuscriptText(uiEvent &event) {
    const auto doc = wkspDocument::of(event);
    const auto edit = doc ? std::dynamic_pointer_cast<wkspEditView>(doc->editView()) : nullptr;
    // Null when the document, its edit view, its page or its editor is missing.
    return edit && edit->thePage && edit->thePage->myEditor ? edit->thePage->myEditor->src : nullptr;
}
} // namespace

void wkspLayoutView::P00_textInit(uiEvent &event) {
    QElapsedTimer clock;
    clock.start();
    // The textSource hook, when set, takes the place of the manuscript's editor text.
    const auto source = textSource ? textSource() : manuscriptText(event);
    textFormated = std::make_shared<textPresenter>();
    textFormated->setCtx(std::make_shared<bGContext>()); // laid out at zoom 1, the same on paper and screen
    // Wrapped at the page width from the start: the copy is laid out once, not once more for the width.
    textFormated->setWrapAndWidth(std::max(1.0, infoLayout->pageWidth), true);
    if (source) {
        // The default styles are copied before becomes, so the copy's layout uses the manuscript's
        // defaults.
        textFormated->defaultParagStyle = source->defaultParagStyle;
        textFormated->defaultTextStyle = source->defaultTextStyle;
        textFormated->becomes(*source);
    }
    trace::put(QString::number(clock.elapsed()) + QStringLiteral(" ms (text clone)"));
}

void wkspLayoutView::P01_textResize(uiEvent &event) {
    if (!textFormated) P00_textInit(event);
    QElapsedTimer clock;
    clock.start();
    textFormated->setWidth(std::max(1.0, infoLayout->pageWidth)); // lays the whole copy out when it changes
    trace::put(QString::number(clock.elapsed()) + QStringLiteral(" ms (text resize)"));
}

namespace {
textLocator startOf(const std::shared_ptr<textPresenter> &text, bool textRemains) {
    textLocator l;
    l.src = text;
    // The flow starts at the first paragraph's first wrapped line. The inactive flag here means
    // "text remains"; calcPage clears it once the story ends.
    l.ch = 1;
    l.pgiNo = 0;
    l.wrapLine = 0;
    l.inactive = textRemains;
    return l;
}
bool samePlace(const textLocator &a, const textLocator &b) {
    // The character position is not compared, only the paragraph, the wrapped line and the flag.
    return a.pgiNo == b.pgiNo && a.wrapLine == b.wrapLine && a.inactive == b.inactive;
}
} // namespace

void wkspLayoutView::P02_pagesArrange(uiEvent &event) {
    (void)event;
    if (!textFormated) P00_textInit(event);
    const bool rv = infoLayout->rectoVerso;
    // No text area: the pages are shown, nothing flows into them.
    const bool flows = !infoLayout->noTextArea && !textFormated->chops.empty();
    // When there is no flow, the pointer starts with no text remaining, and every page counts as
    // past the end.
    textPointer = startOf(textFormated, flows);
    bool finished = !flows;
    int i = 0;
    while (i <= pagesCount()) {
        const auto page = pages(i);
        if (!page) {
            ++i;
            continue;
        }
        // The loop does not advance here: the next page moves into index i. Pages with a picture
        // or another arrangement stay even after the story's end.
        if (finished && flows && page->layStyle == 0 && !page->picture()) {
            pagesRemove(i); // an empty text page after the story's end
            continue;
        }
        // With recto-verso the first page (index 0) is recto and the odd indices are verso; on one
        // side, every page is recto.
        page->isVerso = rv && i % 2 == 1;
        page->prepareRect(*infoLayout);
        if (flows) {
            page->calcPage(textFormated.get(), textPointer);
            if (!textPointer.inactive) finished = true;
        } else {
            // Without flow, no page keeps a text start from an earlier computation.
            page->myStartKnown = false;
        }
        ++i;
    }
    // The story goes on: fresh pages, a few per frame, until it ends.
    addingPages = flows && !finished;
    cancelAdding = false;
    // The first batch of fresh pages is added in this same frame; nextFrame calls addFreshPages
    // for the rest.
    addFreshPages(event);
}

void wkspLayoutView::addFreshPages(uiEvent &) {
    const bool rv = infoLayout->rectoVerso;
    // At most pagesPerFrame pages per frame, so the screen keeps being drawn and Escape can be
    // seen between frames.
    for (int made = 0; addingPages && made < pagesPerFrame; ++made) {
        if (cancelAdding || !textFormated) {
            trace::put(QStringLiteral("layout: adding pages stopped by the user; the rest waits for the next computation"));
            addingPages = cancelAdding = false;
            break;
        }
        const textLocator before = textPointer;
        const auto page = gimmeFreshPage();
        // Set after the page is appended, so its index is pagesCount().
        page->isVerso = rv && pagesCount() % 2 == 1;
        page->prepareRect(*infoLayout);
        page->calcPage(textFormated.get(), textPointer);
        if (!textPointer.inactive) {
            addingPages = false; // the story is all placed
        } else if (samePlace(before, textPointer)) {
            // A page that takes nothing would be followed by others that take nothing.
            trace::put(QStringLiteral("layout: a fresh page took no text; the rest waits for the next computation"));
            // The fresh page is the last one, so removing index pagesCount() takes away just that
            // page.
            pagesRemove(pagesCount());
            addingPages = false;
        }
    }
}

void wkspLayoutView::P03_sheetsArrange(uiEvent &event) {
    // Story sheets are counted from the page count, pagesCount() + 1.
    sheets = imposition::storySheets(pagesCount() + 1, infoLayout->pagesBySheet, infoLayout->rectoVerso);
    P04_coversArrange(event);
}

void wkspLayoutView::P04_coversArrange(uiEvent &event) {
    // The document is looked up only when a cover or a back cover is wanted; otherwise their texts
    // stay empty.
    const auto doc = infoLayout->withCover || infoLayout->withBack ? wkspDocument::of(event) : nullptr;
    const coverTexts texts = doc ? coverTexts::of(*doc) : coverTexts();
    if (infoLayout->withCover) {
        if (!coverFront) coverFront = std::make_unique<layoutCover>();
        coverFront->prepareRect(*infoLayout, texts);
    } else {
        coverFront.reset();
    }
    if (infoLayout->withBack) {
        if (!coverBack) coverBack = std::make_unique<layoutBack>();
        coverBack->prepareRect(*infoLayout, texts);
    } else {
        coverBack.reset();
    }
    coverSheet = imposition::coverSheets(infoLayout->pagesBySheet, infoLayout->withCover, infoLayout->withBack);
    // The totals add the cover pages to the story pages, and count paper from both the cover
    // sheets and the story sheets.
    information = imposition::totalsLine(
        coverSheet.coverPages + pagesCount() + 1,
        imposition::paperSheets(coverSheet.coverSheets, int(sheets.size()), infoLayout->rectoVerso));
}

// ---- Selection ----------------------------------------------------------------------------

void wkspLayoutView::selectPage(uiEvent &event, int n) {
    // Any open editor, the page-number field included, is closed before the selection changes.
    if (const auto canvas = event.canvas(); canvas && canvas->theEditor()) dropEditor(event);
    if (pagesCount() < 0) {
        selectClear(event);
        return;
    }
    // Out-of-range numbers stick to the ends: "previous" from page 0 asks for -1 and stays at 0,
    // and "next" past the last page stays on the last.
    n = std::clamp(n, 0, pagesCount());
    const auto page = pages(n);
    zunView::selectAddAlone(page);
    // The base selectAddAlone is called directly, so the page to scroll to is recorded here, on
    // the next line.
    justSelectedByTool = page;
    trace::put(QStringLiteral("PAGE SELECTED: ") + QString::number(n));
    trace::put(QStringLiteral("PAGE rect: ") + page->txtR.toStr());
    trace::put(QStringLiteral("PAGE loc:  ") + page->myStart.toStr());
    updateNoPage(event);
}

void wkspLayoutView::updateNoPage(uiEvent &event) {
    makeControls();
    // The number field is left alone while the user is typing in it.
    if (s1_noPage->inEdition) return;
    const int here = workPage();
    const QString number = here >= 0 ? QString::number(here + 1) : QString();
    s1_noPage->shown = number;
    // The field's data changes only when the shown number differs.
    if (s1_noPage->text() != number) s1_noPage->changeSrcData(event, number);
}

bool wkspLayoutView::noPageInEdition(uiEvent &event) const {
    const auto canvas = event.canvas();
    return s1_noPage && s1_noPage->inEdition && canvas && canvas->theEditor() == s1_noPage;
}

void wkspLayoutView::selectAdd(const zunObjectPtr &obj) {
    zunView::selectAdd(obj);
    // Both overrides record the object so that the next idle frame scrolls to it.
    justSelectedByTool = obj;
}

void wkspLayoutView::selectAddAlone(const zunObjectPtr &obj) {
    zunView::selectAddAlone(obj);
    justSelectedByTool = obj;
}

// ---- Editing --------------------------------------------------------------------------------

void wkspLayoutView::redrawAll(uiEvent &event) { mustRedraw(event, 1); }

std::shared_ptr<undoLayout> wkspLayoutView::newRecord(uiEvent &event, undoLayout::Kind kind) {
    auto rec = std::make_shared<undoLayout>(std::static_pointer_cast<undoABLE>(self()));
    // Every record starts from a snapshot of the view.
    rec->snapView(event, self());
    rec->kind = kind;
    return rec;
}

void wkspLayoutView::undoPrepare(uiEvent &event, const std::vector<layoutPagePtr> &list, int countdown) {
    if (list.empty()) return;
    auto rec = newRecord(event, undoLayout::Kind::arrangement);
    // Keeps each page with its arrangement and text-top setting from before the change. The label
    // counts the selected pages.
    for (const auto &p : list) {
        rec->pages.push_back(p);
        rec->styles.push_back(p->layStyle);
        rec->tops.push_back(p->textOnTop);
    }
    rec->countdown = countdown;
    rec->undoDescription = undos::label(QStringLiteral("undoLayout")) + QString::number(selection->uBound() + 1) +
                           undos::label(QStringLiteral("undoLayout2"));
    undos::doAdd(event, rec);
}

void wkspLayoutView::undoPrepareSettings(uiEvent &event, int countdown) {
    auto rec = newRecord(event, undoLayout::Kind::settings);
    // The whole layout info is copied, so that undo brings back every setting at once.
    layoutInfo copy(96);
    copy.becomes(*infoLayout);
    rec->info = copy;
    rec->countdown = countdown;
    rec->undoDescription = undos::label(QStringLiteral("undoLayoutInfo"));
    undos::doAdd(event, rec);
}

void wkspLayoutView::undoPreparePicture(uiEvent &event, const layoutPagePtr &page) {
    auto rec = newRecord(event, undoLayout::Kind::picture);
    rec->pages.push_back(page);
    // With no picture, the record's image stays null.
    if (const auto pic = page->picture()) rec->picture = pic->image().copy();
    rec->undoDescription = undos::label(QStringLiteral("undoLayoutImage"));
    undos::doAdd(event, rec);
}

std::shared_ptr<undoContext> wkspLayoutView::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    const auto rec = std::dynamic_pointer_cast<undoLayout>(ctx);
    // Other undo records go to the base class; the pages are arranged again afterwards, since the
    // content may have changed.
    if (!rec) {
        auto answer = wkspView::undo(event, ctx);
        changePhase(&event, 2, 2);
        return answer;
    }
    // The redo record is filled with the current state before the old one is brought back, so that
    // undoing it reverses this undo.
    auto red = newRecord(event, rec->kind);
    red->snapREDO(*rec);
    red->undoDescription = rec->undoDescription;
    red->countdown = rec->countdown;
    switch (rec->kind) {
    case undoLayout::Kind::settings:
        red->info = layoutInfo(96);
        red->info->becomes(*infoLayout);
        if (rec->info) {
            infoLayout->becomes(*rec->info);
            // The restored settings are applied to the paper again, then the computation restarts
            // from the countdown stored with the record.
            infoLayout->preparePage(infoPaper);
        }
        changePhase(&event, 2, rec->countdown);
        break;
    case undoLayout::Kind::picture:
        for (const auto &p : rec->pages) {
            red->pages.push_back(p);
            if (const auto pic = p->picture()) red->picture = pic->image().copy();
            // A null image in the record takes the page's picture away, as setPageImage does.
            p->setPicture(rec->picture);
        }
        break;
    case undoLayout::Kind::arrangement:
        for (size_t i = 0; i < rec->pages.size(); ++i) {
            const auto &p = rec->pages[i];
            red->pages.push_back(p);
            red->styles.push_back(p->layStyle);
            red->tops.push_back(p->textOnTop);
            // The page keeps its current recto or verso side; only the arrangement and the text
            // position come back.
            p->setStyle(rec->styles[i], rec->tops[i], p->isVerso);
            p->prepareRect(*infoLayout);
        }
        changePhase(&event, 2, 2);
        break;
    }
    if (const auto doc = documentOf(event)) doc->setChanged(true);
    redrawAll(event);
    return red;
}

void wkspLayoutView::setPageStyle(uiEvent &event, int style) {
    const auto list = selectedPages();
    if (list.empty()) return;
    // The undo record is taken before the clamp and the change, so it holds the old arrangements.
    undoPrepare(event, list, 0);
    style = std::clamp(style, 0, 4);
    for (const auto &p : list) {
        p->setStyle(style, p->textOnTop, p->isVerso);
        p->prepareRect(*infoLayout);
    }
    // A new arrangement changes the text area, so the text is flowed across the pages again.
    changePhase(&event, 2, 2);
    redrawAll(event);
}

void wkspLayoutView::setPageTextTop(uiEvent &event, bool onTop) {
    const auto list = selectedPages();
    if (list.empty()) return;
    undoPrepare(event, list, 0);
    for (const auto &p : list) {
        // Only the rectangles are recomputed; the computation is not restarted.
        p->setStyle(p->layStyle, onTop, p->isVerso);
        p->prepareRect(*infoLayout);
    }
    redrawAll(event);
}

void wkspLayoutView::setPageImage(uiEvent &event, bool on) {
    // Works only when exactly one object is selected.
    if (selection->uBound() != 0) return;
    const auto page = selectedPage();
    if (!page) return;
    if (!on) {
        setPageImageDirect(event, page, QImage());
        return;
    }
    const auto canvas = event.canvas();
    // The canvas is put to sleep while the picture dialog is open and woken afterwards.
    const auto chosen = fileUtils::GetPictureDiaBox([canvas](bool asleep) {
        if (!canvas) return;
        asleep ? canvas->sleep() : canvas->wake();
    });
    // A cancelled or unreadable choice changes nothing.
    if (chosen && !chosen->isNull()) setPageImageDirect(event, page, *chosen);
    redrawAll(event);
}

void wkspLayoutView::setPageImageDirect(uiEvent &event, const layoutPagePtr &page, const QImage &picture) {
    if (!page) return;
    undoPreparePicture(event, page);
    page->setPicture(picture);
    if (const auto doc = documentOf(event)) doc->setChanged(true);
    redrawAll(event);
}

bool wkspLayoutView::clipPasteSpecial(uiEvent &event) {
    bClipboard &clip = bClipboard::theClipboard();
    clip.getSystemClipboard();
    const auto page = selection->uBound() == 0 ? selectedPage() : nullptr;
    // Pastes only into a single selected page whose arrangement has a picture; otherwise the
    // method returns false.
    if (!clip.hasPicture() || !page || page->layStyle == 0) return false;
    setPageImageDirect(event, page, clip.cPic.copy());
    return true;
}

bool wkspLayoutView::toolDoubleClicEdit(uiEvent &event) {
    const auto page = selection->uBound() == 0 ? selectedPage() : nullptr;
    // Opens the picture dialog only for a single selected page with a picture; always returns
    // true.
    if (page && page->layStyle != 0) setPageImage(event, true);
    return true;
}

void wkspLayoutView::deletePage(uiEvent &event) {
    if (!isSomethingSelected()) return;
    clipClear(event);
    // After the selection is cleared, the text is flowed across the remaining pages.
    changePhase(&event, 2, 2);
}

void wkspLayoutView::setPagesBySheets(uiEvent &event, int n) {
    // Only one or two pages per sheet; e.g. 5 becomes 2.
    n = std::clamp(n, 1, 2);
    if (n == infoLayout->pagesBySheet) return;
    // Undoing this restarts at countdown 3, since the page width changes and the text must be laid
    // out again.
    undoPrepareSettings(event, 3);
    infoLayout->pagesBySheet = n;
    infoLayout->preparePage(infoPaper);
    changePhase(&event, 2, 3);
    redrawAll(event);
}

bool wkspLayoutView::suggestsLandscape() const {
    // Suggested only when two pages share a sheet and the paper is taller than wide.
    if (!hasSetup() || infoLayout->pagesBySheet != 2) return false;
    const QRectF paper = printerSettings->fullRectPoints();
    return paper.height() > paper.width();
}

void wkspLayoutView::turnPaperSideways(uiEvent &event) {
    if (!suggestsLandscape()) return;
    // Not recorded for undo; the new setup also becomes the last confirmed one.
    printerSettings->setOrientation(QPageLayout::Landscape);
    viewPrinting::lastConfirmedSetup() = *printerSettings;
    if (!printerSettingsSaved) printerSettingsSaved = std::make_shared<pPlainString>();
    printerSettingsSaved->text = viewPrinting::pageLayoutText(*printerSettings); // kept with the document
    if (const auto doc = documentOf(event)) doc->setChanged(true);
    recalcZoomPaperLayout(&event);
    redrawAll(event);
}

void wkspLayoutView::setRectoVerso(uiEvent &event, bool both) {
    if (both == infoLayout->rectoVerso) return;
    // Countdown 2: the pages' recto and verso sides are reassigned during the page arrangement.
    undoPrepareSettings(event, 2);
    infoLayout->rectoVerso = both;
    infoLayout->preparePage(infoPaper); // the margins checked against the printer change with it
    changePhase(&event, 2, 2);
    redrawAll(event);
}

void wkspLayoutView::setWithCover(uiEvent &event, bool b) {
    if (b == infoLayout->withCover) return;
    undoPrepareSettings(event, 3);
    infoLayout->withCover = b;
    // Only the covers and the totals are recomputed; the story pages stay as they are.
    P04_coversArrange(event);
    redrawAll(event);
}

void wkspLayoutView::setWithBack(uiEvent &event, bool b) {
    if (b == infoLayout->withBack) return;
    undoPrepareSettings(event, 3);
    infoLayout->withBack = b;
    P04_coversArrange(event);
    redrawAll(event);
}

void wkspLayoutView::setWhichSheetsToPrint(uiEvent &event, int n) {
    n = std::clamp(n, 0, 2);
    if (n == infoLayout->whichSheetsToPrint) return;
    // Not recorded for undo, and nothing is recomputed.
    infoLayout->whichSheetsToPrint = n;
    redrawAll(event);
}

void wkspLayoutView::setWorkScreen(uiEvent &event, int screen) {
    // Screens 0 to 2; the keys '1' to '3' map onto them.
    workScreen = std::clamp(screen, 0, 2);
    redrawAll(event);
}

// ---- Keys -----------------------------------------------------------------------------------

bool wkspLayoutView::keyDown(uiEvent &event, const QString &key) {
    if (key.isEmpty()) return true;
    // While the page-number field is being edited, keys are not treated as commands here.
    if (noPageInEdition(event)) {
        trace::put(QStringLiteral("oups: noPage editor inEdition... skip keyCode()"));
        return true;
    }
    const bool stop = keyOf(key) == uiKey::Escape || (event.commandDown && key == QLatin1String("."));
    // During the computation, Escape or command-period asks addFreshPages to stop; any other key
    // is swallowed until the view is idle.
    if (phase == 2 && stop) {
        if (addingPages) cancelAdding = true; // seen before the next page is added
        return true;
    }
    // Only the first character of the key is used, and only when idle.
    if (phase == 1) keyCode(event, key.at(0).unicode());
    return true;
}

void wkspLayoutView::keyCode(uiEvent &event, int code) {
    // Without a printer setup, only 'p' is accepted; it opens the setup dialog in the next frame.
    if (!hasSetup()) {
        if (code == 'p')
            changePhase(&event, 3, 0);
        else
            ui::beepError();
        return;
    }
    const int here = workPage();
    switch (code) {
    case 'p': changePhase(&event, 3, 0); break;
    case '.': setPagesBySheets(event, 1); break;
    case ':': setPagesBySheets(event, 2); break;
    case 'R':
    case 'r': setRectoVerso(event, false); break;
    case 'V':
    case 'v': setRectoVerso(event, true); break;
    case '1':
    case '2':
    // '1' to '3' give screens 0 to 2.
    case '3': setWorkScreen(event, code - '1'); break;
    case 8:
    // Backspace and delete remove the selected pages.
    case 127: deletePage(event); break;
    case 9:
        // The page number is shown on the pages and printing screens.
        updateNoPage(event);
        // The field is put into edit mode only on screens after the first.
        if (workScreen > 0)
            if (const auto canvas = event.canvas())
                canvas->activateEditor(event, std::static_pointer_cast<focusABLE>(s1_noPage));
        break;
    case 27: dropEditor(event); break;
    case 1:
    // These codes select the first page, the last, the previous and the next.
    case 30: selectPage(event, 0); break;
    case 4:
    case 31: selectPage(event, pagesCount()); break;
    case 11:
    case 28: selectPage(event, here - 1); break;
    case 12:
    case 29: selectPage(event, here + 1); break;
    default:
        // Letters a to e, in either case, give arrangements 0 to 4: 'c' gives 2.
        if (code >= 'a' && code <= 'e')
            setPageStyle(event, code - 'a');
        else if (code >= 'A' && code <= 'E')
            setPageStyle(event, code - 'A');
        else
            return;
    }
    redrawAll(event);
}

// ---- Entering and leaving ---------------------------------------------------------------------

void wkspLayoutView::viewEntering(uiEvent &event) {
    trace::put(QStringLiteral("* * * * * LAYOUT View ......Entering !"));
    wkspView::viewEntering(event);
    // A fresh text copy is made at each entry, then phase 0 waits for the printer setup.
    P00_textInit(event);
    finishedLoading = false;
    changePhase(&event, 0, 0);
}

void wkspLayoutView::viewLeaving(uiEvent &event) {
    // The page-number field is closed before the base class leaves.
    if (noPageInEdition(event)) dropEditor(event);
    wkspView::viewLeaving(event);
    // The text copy is released; entering the view makes a new one.
    textFormated.reset();
}

// ---- As text --------------------------------------------------------------------------------

QString wkspLayoutView::describe() const {
    const layoutInfo &i = *infoLayout;
    QString t;
    // Describes the paper, settings, pages and sheets as plain text lines.
    t += QStringLiteral("paper: %1 x %2, printable %3 x %4, unprintable %5 %6 %7 %8\n")
             .arg(infoPaper.paperWidth).arg(infoPaper.paperHeight).arg(infoPaper.printableWidth)
             .arg(infoPaper.printableHeight).arg(infoPaper.limX[0]).arg(infoPaper.limX[1]).arg(infoPaper.limY[0])
             .arg(infoPaper.limY[1]);
    t += QStringLiteral("settings: %1 page(s) per sheet, %2, cover %3, back cover %4, sides to print %5\n")
             .arg(i.pagesBySheet).arg(i.rectoVerso ? "both sides" : "one side").arg(i.withCover ? "yes" : "no")
             .arg(i.withBack ? "yes" : "no").arg(i.whichSheetsToPrint);
    t += QStringLiteral("text: width %1, heights %2 %3 %4 %5 %6, page on paper %7 x %8%9\n")
             .arg(i.pageWidth).arg(i.pageHeight[0]).arg(i.pageHeight[1]).arg(i.pageHeight[2]).arg(i.pageHeight[3])
             .arg(i.pageHeight[4]).arg(i.paperPageWidth).arg(i.paperPageHeight)
             .arg(marginAlert() ? QStringLiteral(", MARGIN ALERT") : QString());
    for (int n = 0; n <= pagesCount(); ++n) {
        const auto p = pages(n);
        if (!p) continue;
        t += QStringLiteral("page %1: %2 arrangement %3 text %4 picture %5 starts at paragraph %6 line %7\n")
                 .arg(n + 1).arg(p->isVerso ? "verso" : "recto").arg(p->layStyle)
                 .arg(p->textOnTop ? "on top" : "at the bottom").arg(p->picture() ? "yes" : "no")
                 .arg(p->myStart.pgiNo + 1).arg(p->myStart.wrapLine + 1);
    }
    // Empty sheet slots (negative) show as "-"; pages are numbered from 1.
    const auto slot = [](int s) { return s < 0 ? QStringLiteral("-") : QString::number(s + 1); };
    // Sides are numbered on from the cover sheets through the story sheets.
    int side = 0;
    for (int c = 0; c < 2; ++c)
        if (coverSheet.present[size_t(c)])
            t += QStringLiteral("side %1: cover sheet (%2|%3)\n")
                     .arg(++side)
                     .arg(coverSheet.sheet[size_t(c)].page[0] > 0 ? "back cover" : "-")
                     .arg(coverSheet.sheet[size_t(c)].page[1] > 0 ? "cover" : "-");
    for (const layoutSheet &s : sheets)
        t += QStringLiteral("side %1: (%2|%3)\n").arg(++side).arg(slot(s.page[0]), slot(s.page[1]));
    t += information + u'\n';
    return t;
}

// ---- Installation ---------------------------------------------------------------------------

namespace booklet {
void install() {
    // Value classes are registered before the section maker is set up for the layout view's
    // section key.
    registerValueClasses();
    wkspViews::setSectionMaker(QStringLiteral("WKSP_LAYOUT_VIEW"), [](const ddIDPtr &id, const QString &) {
        return std::static_pointer_cast<wkspView>(zunView::create<wkspLayoutView>(id));
    });
}
} // namespace booklet
