// wkspLiDBView.cpp — the card views' common machinery: loading, index and card modes, layout,
// tabs, new cards and fields, export, import and translation of labels.
#include "workspace/cards/wkspLiDBView.h"

#include "base/globWksp.h"
#include "base/theCursorUTILS.h"
#include "base/trace.h"
#include "canvas/btnLiCircle.h"
#include "canvas/btnTool.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiBitmapEditor.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/docTexts.h"
#include "docframe/zunFldImage.h"
#include "docframe/zunFldText.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "workspace/cards/globLiDB.h"
#include "workspace/cards/wkspCards.h"
#include "workspace/globWkspViews.h"
#include "workspace/wkspDocument.h"

#include <algorithm>
#include <cmath>

namespace {
// The key under which a stack's id is looked up in a view's stuff, both when loading and when
// importing another view's cards.
const QString stackIdRead = QStringLiteral("LiDB-ID");
// The key under which a newly made or saved stack id is stored in the view's stuff.
const QString stackIdWritten = QStringLiteral("liDB-ID");

// Gathers the card's fields in their order on the card and drops empty slots, so every caller can
// use each pointer without checking it.
std::vector<zunFieldPtr> fieldsOf(const zunRecord &card) {
    std::vector<zunFieldPtr> out;
    for (int i = 0; i < card.fieldCount(); ++i)
        if (auto f = card.field(i)) out.push_back(f);
    return out;
}
} // namespace

// ---- tabs ---------------------------------------------------------------------------------------

wkspLiDBnavigator::wkspLiDBnavigator(std::weak_ptr<wkspLiDBView> view, int index, const QString &t,
                                     qint32 swap)
    : navigator(index), resp(std::move(view)), swapView(swap), text(t) {}

// A card tab (swapView 0) is current when the view shows its card number, and the index tab (-1)
// is current when the view shows its index. A view tab is current when the document shows that
// view and that view is in its index. Without a document the view's own id stands in for the shown
// one.
bool wkspLiDBnavigator::isCurrent(uiEvent &event) const {
    const auto v = resp.lock();
    if (!v) return false;
    if (swapView == 0) return v->currentRecIndex == navigator;
    // A view tab: its view is on screen and shows its index.
    const auto doc = wkspDocument::of(event);
    const auto shown = doc ? doc->view() : nullptr;
    const qint32 shownId = shown ? shown->pID() : v->pID();
    const auto target = doc ? std::dynamic_pointer_cast<wkspLiDBView>(doc->viewByID(swapView)) : nullptr;
    return shownId == swapView && (!target || target->currentRecIndex == -1);
}

// Without graphics the width is estimated at 10 per letter plus 22 of padding, so "INDEX" gives
// 72. With graphics it is the width measured in the tab font at 16 points bold, plus 22.
double wkspLiDBnavigator::tabWidth(bGraphics *g) const {
    if (!g) return text.size() * 10 + 22;
    g->textSettings(globWksp::theFontWriting, 16, true, false, false);
    return g->stringWidth(text) + 22;
}

void wkspLiDBnavigator::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto v = resp.lock();
    if (!v || !v->myPalette) return;
    const LiDBcolorPalette &p = *v->myPalette;
    const bool current = isCurrent(event);
    // Tabs that lead to one of this view's cards, as opposed to the index tab (navigator -1) and
    // the tabs that switch views.
    const bool cardTab = swapView == 0 && navigator >= 0;
    const double x = frame.x(), y = frame.y(), w = frame.w(), h = frame.h();
    QColor fill;
    // On paper every tab but the current one is white.
    if (g.forPrinting && !current)
        fill = QColor(Qt::white);
    else if (current)
        fill = cardTab ? p.hiliteColors[1] : p.tableColor;
    else
        fill = cardTab ? p.textColors[0] : p.tableColorDK;
    // The current index tab or view tab takes the paper's own colour, so it reads as part of the
    // sheet.
    if (current && !cardTab) fill = v->myPalette->hiliteColors[1]; // the index merges with the paper
    g.setForeColor(fill);
    g.fillRect(x, y, w, h + (current ? 4 : 0));
    g.setForeColor(p.borderColor);
    g.setPen(1);
    g.drawRect(x, y, w, h);
    if (current) {
        g.setForeColor(fill);
        g.fillRect(x + 1, y + h - 1, w - 2, 3 + 1);
    }
    g.textSettings(globWksp::theFontWriting, 16, true, false, false);
    g.setForeColor(current ? p.textColors[0] : (cardTab ? p.hiliteColors[1] : p.hiliteColors[1]));
    g.drawString(text, x + 11, y + 17);
    // Only tabs that are not current are painted into the hit-test picture, so a press on the
    // current tab finds nothing and does nothing.
    if (finder && !current && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(x, y, w, h);
    }
}

// The press is claimed here; the tab acts only on the release, in mouseUp.
bool wkspLiDBnavigator::mouseDown(uiEvent &) { return true; }

// Nothing happens when the release falls outside the tab or the tab is already current. An open
// editor is closed first, so its edit is finished before the page changes.
void wkspLiDBnavigator::mouseUp(uiEvent &click, uiEvent &over) {
    if (!over.isOver(this) || isCurrent(click)) return;
    const auto v = resp.lock();
    if (!v) return;
    if (const auto canvas = click.canvas(); canvas && canvas->theEditor())
        canvas->activateEditor(click, nullptr);
    if (swapView != 0) {
        const auto doc = wkspDocument::of(click);
        if (!doc) return;
        // The view tab holds a view id, and the document activates views by index, so the id is
        // converted first.
        const int index = doc->viewID2index(swapView);
        doc->viewOnlyActivate(click, index, -1);
        if (const auto c = doc->canvas()) c->pleaseRedraw(2);
        return;
    }
    v->actionNavig(click, navigator);
}

// The pointing-hand cursor appears only over tabs that a press would change; the current tab keeps
// the normal cursor.
void wkspLiDBnavigator::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas())
        canvas->cursor(isCurrent(event) ? std::nullopt : theCursorUTILS::cursDoigt);
}

void wkspLiDBnavigator::mouseLeave(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
}

// ---- the paper ----------------------------------------------------------------------------------

void wkspLiDBView::drawPaper(bGraphics &g) {
    // The paper gets a one-pixel border in the first highlight colour by filling a rectangle one
    // pixel larger on each side before the paper itself.
    const LiDBcolorPalette &p = *myPalette;
    const bRect paper = *paperZone;
    g.setForeColor(p.hiliteColors[0]);
    g.fillRect(paper.x() - 1, paper.y() - 1, paper.w() + 2, paper.h() + 2);
    g.setForeColor(g.forPrinting ? QColor(Qt::white) : p.hiliteColors[1]);
    g.fillRect(paper);
    drawHeader(g);
}

// Each view has two decorators: one for card mode and one for the index (isIndex), chosen by
// showLayers.
wkspLiDBdecorator::wkspLiDBdecorator(std::weak_ptr<wkspLiDBView> v, bool index)
    : view(std::move(v)), isIndex(index) {}

void wkspLiDBdecorator::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto v = view.lock();
    if (!v || !v->myPalette) return;
    const LiDBcolorPalette &p = *v->myPalette;
    v->drawPaper(g);
    if (!isIndex) {
        // In card mode a line is drawn just above the label of each visible labelled field,
        // separating the fields.
        if (!v->currentRecord) return;
        g.setForeColor(p.headerColor);
        g.setPen(1);
        for (const auto &f : fieldsOf(*v->currentRecord)) {
            if (f->hidden || !f->withLabel()) continue;
            const double y = f->labelTopY() - 1;
            g.drawLine(f->bounds.x(), y, f->bounds.x() + f->bounds.w(), y);
        }
        return;
    }
    // Index: headings, rows in alternating colours, each with its columns' values.
    g.textSettings(globLiDB::styles().styLabelLocked.value(QStringLiteral("font")).toString(), 10, true,
                   false, false);
    g.setForeColor(p.textColors[0]);
    double hx = headerRect.x();
    // Headings stop at whichever is shorter, the headings or the column widths, and advance by the
    // same widths and spacing that arrangeIndex uses to place the values.
    for (int c = 0; c < v->heads.size() && c < int(v->cols.size()); ++c) {
        g.drawString(v->heads[c], hx, headerRect.y() + 10);
        hx += v->columnWidth(c) + spacing;
    }
    const zunStackPtr stack = v->stack;
    if (!stack) return;
    // Rows come from the last arrangeIndex; cards added since then are drawn only after the next
    // layout.
    for (int i = 0; i < stack->recordCount() && size_t(i) < rows.size(); ++i) {
        const zunRecordPtr r = stack->record(i);
        if (!r) continue;
        const bRect &row = rows[size_t(i)];
        // Even rows take the first highlight colour and odd rows the second, the same colours
        // arrangeIndex gives to the fields on that row.
        g.setForeColor(i % 2 == 0 ? p.hiliteColors[0] : p.hiliteColors[1]);
        g.fillRect(row.x() - 3, row.y() - 3, row.w() + 6, row.h() + 6);
        for (int c = 0; c < v->heads.size(); ++c)
            if (const zunFieldPtr f = v->columnField(*r, c)) {
                if (const auto ed = f->valueEditor()) ed->draw(event, g, nullptr);
            }
        // The whole row, 3 pixels beyond it on each side, is painted in the card's hit colour, so
        // a press anywhere on the row finds that card.
        if (finder && r->CLKID) {
            finder->setForeColor(r->CLKID->c);
            finder->fillRect(row.x() - 3, row.y() - 3, row.w() + 6, row.h() + 6);
        }
    }
}

// ---- the view -----------------------------------------------------------------------------------

wkspLiDBView::wkspLiDBView(ddIDPtr id, const QString &colPrincipaleKey, const QString &autoTagKey,
                           const QString &palKey, const QString &header)
    : wkspView(std::move(id)), headerText(header),
      paletteKey(palKey.isEmpty() ? QStringLiteral("zon1") : palKey) {
    // The shared card settings are set up and the document hooks installed before anything else in
    // the view uses them.
    globLiDB::ensureInit();
    wkspCards::install();
    // A header text reserves 28 units at the top of the paper.
    headerSpace = headerText.isEmpty() ? 0 : 28;
    myPalette = LiDBcolorPalette::of(paletteKey);
    colPrincipale = colPrincipaleKey.isEmpty() ? QString() : globWksp::MU(colPrincipaleKey);
    colAutoTag0 = autoTagKey.isEmpty() ? QString() : globWksp::MU(autoTagKey);
    // The paper is 580 by 480, centred horizontally, and lifted by three quarters of the header
    // space: with a header its top is at -240 - 21 = -261.
    paperZone = std::make_shared<bRect>(-290, -240 - 3 * headerSpace / 4.0, 580, 480);
}

// This relies on shared_from_this, so it can be used only once the view is held by a shared
// pointer, as in loadContent, and not in the constructor.
std::shared_ptr<wkspLiDBView> wkspLiDBView::self() {
    return std::static_pointer_cast<wkspLiDBView>(shared_from_this());
}

// The style is copied, and the copy gets the palette's second text colour for locked labels or its
// first text colour otherwise.
someParams wkspLiDBView::labelStyle(bool locked) const {
    someParams s = locked ? globLiDB::styles().styLabelLocked : globLiDB::styles().styLabel;
    globLiDB::setColour(s, myPalette->textColors[locked ? 1 : 0]);
    return s;
}

void wkspLiDBView::applyPalette(zunField &field) const { field.palette = myPalette->fieldColors(); }

// The first view of the group lends its paper to the others. The tabs built here replace the
// view's own tabs: each one carries a view id, so pressing it switches views instead of cards.
void wkspLiDBView::joinGroup(const std::vector<std::shared_ptr<wkspView>> &group) {
    // One sheet of paper per card group and document: it grows to fit the largest card of the group.
    if (const auto first = group.empty() ? nullptr : std::dynamic_pointer_cast<wkspLiDBView>(group.front());
        first && first.get() != this)
        sharePaperWith(*first);
    // One tab per view of the group, each going to that view's index and named after the view itself,
    // whatever card it shows while the story is read.
    navigators->removeAll();
    const auto self = std::static_pointer_cast<wkspLiDBView>(shared_from_this());
    for (const auto &other : group) {
        if (!other) continue;
        // The qualified call skips the card views' overrides, so a tab's name never carries a card
        // number.
        auto tab = std::make_shared<wkspLiDBnavigator>(self, -1, other->zunView::nameOfView(), other->pID());
        tab->active();
        navigators->add(tab);
    }
}

// Both views now hold the same rectangle, and arranging grows it without ever shrinking it, so the
// sheet ends up as large as the largest card of the group.
void wkspLiDBView::sharePaperWith(wkspLiDBView &first) {
    if (&first == this) return;
    paperZone = first.paperZone;
    needDecoration = true;
}

// The order matters. The decorators and the opener must exist before the cards are prepared, the
// template before the defaults, and the stack before the tabs, the buttons and the first page are
// set up.
void wkspLiDBView::loadContent() {
    backgroundColor = globWksp::tableColour();
    // By default the index has two columns: the principal field and the secondary one.
    heads = QStringList{colPrincipale, colSecondaire};
    recDecorator = std::make_shared<wkspLiDBdecorator>(self(), false);
    recDecorator->margeX = 20;
    recDecorator->margeY = 40;
    stkDecorator = std::make_shared<wkspLiDBdecorator>(self(), true);
    stkDecorator->margeX = 30;
    stkDecorator->margeY = 46;
    // The opener is set as each card's index editor, so a press on a row of the index shows that
    // card at the top of the paper. It holds the view weakly, so the cards do not keep the view
    // alive.
    opener = std::make_shared<zunRecordOpener>([w = weak_from_this()](uiEvent &event, const zunRecordPtr &r) {
        if (auto v = std::static_pointer_cast<wkspLiDBView>(w.lock())) {
            v->showRecord(r);
            v->showTopOfPaper(event);
            v->mustRedraw(event, 2);
        }
    });
    initTemplate();
    const ddIDPtr stackId = stuff ? stuff->at(stackIdRead).id() : nullptr;
    stack = std::make_shared<zunStack>();
    stack->myView = std::static_pointer_cast<zunView>(shared_from_this());
    // A stored stack id is reused only when it is nonzero and belongs to this document's store.
    // Otherwise the store gives a new id, which is written into the stuff so it is saved.
    if (stackId && stackId->no() != 0 && store() && stackId->belongsTo(*store())) {
        stack->setPID(stackId);
    } else if (store()) {
        stack->setPID(store()->asIDsystem());
        stuff->setAt(stackIdWritten, stack->pID());
    }
    // Only an empty stack, as in a new document, gets the default cards.
    if (stack->recordCount() == 0) loadDefaultContent();
    for (int i = 0; i < stack->recordCount(); ++i)
        if (const auto r = stack->record(i)) prepareCard(*r);
    ConstructorInitNavigators();
    ConstructorInitButtons();
    ConstructorShowFirst();
    // A selection kept with the document is on one of the cards: that card comes back.
    if (selectionID && !selectionID->a.isEmpty())
        for (int i = 0; i < stack->recordCount(); ++i) {
            const auto r = stack->record(i);
            bool found = false;
            for (const auto &f : fieldsOf(*r))
                if (f->pID() && selectionID->a.contains(f->pID()->no())) found = true;
            if (found) {
                showRecord(i);
                break;
            }
        }
    needDecoration = true;
}

// The const_cast lets callers pass cards they hold as const. Cards can be neither selected nor
// dragged, open through the opener, and their fields take the palette, the view, the card as
// container, and the minimum height of the template field with the same tag.
void wkspLiDBView::prepareCard(const zunRecord &card) {
    auto &r = const_cast<zunRecord &>(card);
    r.active(); // a card made in memory needs its place in the hit-test picture, as a card read does
    r.dontSelect = true;
    r.dontDrag = true;
    r.indexEditor = opener;
    r.myView = std::static_pointer_cast<zunView>(shared_from_this());
    for (const auto &f : fieldsOf(card)) {
        applyPalette(*f);
        f->myView = r.myView;
        f->setContainer(std::static_pointer_cast<zunObject>(r.shared_from_this()));
        if (auto t = templateField(f->tag())) globLiDB::setMinHeight(*f, globLiDB::minHeightOf(*t));
    }
}

// Templates are searched in order and the first field with the tag wins; an empty tag never
// matches.
zunFieldPtr wkspLiDBView::templateField(const QString &tag) const {
    if (tag.isEmpty()) return nullptr;
    for (const auto &t : templates)
        for (const auto &f : fieldsOf(*t))
            if (f->tag() == tag) return f;
    return nullptr;
}

// The card is added straight to the stack and given a fresh id, with no undo step; the default
// content and imports use this path.
void wkspLiDBView::appendDefault(const zunRecordPtr &card) {
    stack->addRecord(card);
    newIDforObject(card);
}

// Only indexed views whose code starts with "zon4" get an INDEX tab of their own; the others have
// none until joinGroup adds the group's tabs.
void wkspLiDBView::ConstructorInitNavigators() {
    navigators->removeAll();
    if (hasIndex() && codeOfView.startsWith(QLatin1String("zon4"))) {
        auto tab = std::make_shared<wkspLiDBnavigator>(self(), -1, QStringLiteral("INDEX"));
        tab->active();
        navigators->add(tab);
    }
}

// The buttons hold the view weakly, and action tells them apart by comparing pointers. The empty
// sprite between them only makes a gap.
void wkspLiDBView::ConstructorInitButtons() {
    const auto me = std::weak_ptr<ActionnABLE>(std::static_pointer_cast<ActionnABLE>(self()));
    btnAddRecord = std::make_shared<btnTool>(me, QStringLiteral("tool"), QStringLiteral("ico NEWRECORD"),
                                             false, false, std::nullopt, globWksp::ROtoptoolDisplay,
                                             docTexts::text(QStringLiteral("ro rec")));
    btnAddField = std::make_shared<btnTool>(me, QStringLiteral("tool"), QStringLiteral("ico NEWFIELD"), false,
                                            false, std::nullopt, globWksp::ROtoptoolDisplay,
                                            docTexts::text(QStringLiteral("ro fld")));
    myButtons->removeAll();
    myButtons->add(btnAddRecord);
    myButtons->add(std::make_shared<uiSprite>()); // a gap
    myButtons->add(btnAddField);
}

// A view with an index opens on it; the project sheet opens on its first card.
void wkspLiDBView::ConstructorShowFirst() {
    if (hasIndex())
        showIndex();
    else
        showRecord(0);
}

// ---- showing ------------------------------------------------------------------------------------

void wkspLiDBView::dropSelection() {
    // Every selected object is told it is no longer selected before the list is emptied, so none
    // stays highlighted.
    if (!selection) return;
    for (const auto &s : selection->spList)
        if (auto o = std::dynamic_pointer_cast<zunObject>(s)) o->setSelected(false);
    selection->removeAll();
}

void wkspLiDBView::showIndex() {
    // A view without an index shows its current card instead, or card 0 when it was in the index
    // (-1).
    if (!hasIndex()) {
        showRecord(std::max(0, currentRecIndex));
        return;
    }
    dropSelection();
    // The index shows the stack's own content. currentRecIndex -1 marks index mode for nameOfView,
    // decorate, toolSensible and exportAsTXT.
    content = stack->content;
    currentRecord.reset();
    currentRecIndex = -1;
    showLayers(true);
}

// The index is clamped to the cards that exist: with 5 cards, 9 shows card 4 and -1 shows card 0.
// An empty stack leaves a trace in a view without an index and shows the index in the others.
void wkspLiDBView::showRecord(int index) {
    if (!stack || stack->recordCount() == 0) {
        if (!hasIndex()) trace::put(nameOfView() + QStringLiteral(": no card ") + QString::number(index));
        if (hasIndex()) showIndex();
        return;
    }
    showRecord(stack->record(std::clamp(index, 0, stack->recordCount() - 1)));
}

void wkspLiDBView::showRecord(const zunRecordPtr &record) {
    // A null record falls back to the index, or to a card in a view without one.
    if (!record) return showIndex();
    dropSelection();
    currentRecord = record;
    // The position of the card in the stack becomes the current index and gives the card number in
    // the view's name.
    currentRecIndex = stack->content->has(record);
    content = record->content;
    showLayers(false);
}

// Slot 0 holds the decorator, slot 1 the shown content (the stack or one card) and slot 2 the
// tabs.
void wkspLiDBView::showLayers(bool index) {
    decorator = index ? stkDecorator : recDecorator;
    setSpriteVisible(0, decorator);
    setSpriteVisible(1, content);
    setSpriteVisible(2, navigators);
    if (btnAddField) btnAddField->inactif = index; // no new field in the index
    needDecoration = true;
}

// -999 leaves the page as it is. A page within the stack shows that card; a page past the end
// shows the index, so with 3 cards page 2 is the third card and page 3 the index. A negative page
// shows the index only when a card is shown.
void wkspLiDBView::setCurrentPage(int page) {
    if (page == -999) return;
    if (page >= 0 && stack && page < stack->recordCount())
        showRecord(page);
    else if (page >= 0)
        showIndex();
    else if (currentRecIndex != -1)
        showIndex();
}

// ---- layout -------------------------------------------------------------------------------------

zunFieldPtr wkspLiDBView::columnField(const zunRecord &card, int c) const {
    // Columns past the headings have no field. The column's tag is tried first, then a field found
    // through the heading text.
    if (c < 0 || c >= heads.size()) return nullptr;
    // By the column's key first (cheap), then as the heading names a field.
    if (c < headKeys.size() && !headKeys[c].isEmpty())
        for (int i = 0; i < card.fieldCount(); ++i)
            if (const zunFieldPtr f = card.field(i); f && f->tag() == headKeys[c]) return f;
    return card.findField(heads[c]);
}

double wkspLiDBView::columnWidth(int c) const {
    if (c < 0 || size_t(c) >= cols.size()) return 0;
    // A width of 1 marks the stretching column; every other width is used as given.
    if (cols[size_t(c)] != 1) return cols[size_t(c)];
    double others = 0;
    for (size_t i = 0; i < cols.size(); ++i)
        if (int(i) != c) others += cols[i] + stkDecorator->spacing;
    // The stretching column takes what the other columns and their spacings leave. With paper 580,
    // margeX 30, decoCorrX 0, another column of 150 and a spacing of 10: 580 - 60 - 160 = 360. It
    // never gets below 40.
    return std::max(40.0, paperZone->w() - 2 * stkDecorator->margeX - decoCorrX - others);
}

// Layout is lazy and runs only after needDecoration is set. The flag is cleared first, and the
// mode decides between index and card layout before the bounds follow the paper.
void wkspLiDBView::decorate() {
    if (!needDecoration) return;
    needDecoration = false;
    if (currentRecIndex < 0 && hasIndex())
        arrangeIndex();
    else if (currentRecord)
        arrangeCard();
    recalcBounds();
}

void wkspLiDBView::arrangeCard() {
    if (!currentRecord) return;
    bRect &paper = *paperZone;
    const auto fields = fieldsOf(*currentRecord);
    // Any picture field on the card splits it into two columns: pictures go on the right,
    // everything else on the left.
    const bool twoColumns = std::any_of(fields.begin(), fields.end(), [](const zunFieldPtr &f) {
        return std::dynamic_pointer_cast<zunFldImage>(f) != nullptr;
    });
    const double mx = recDecorator->margeX, my = recDecorator->margeY;
    const double top = paper.y() + my + headerSpace + decoCorrY;
    double xL = paper.x() + mx, wL = paper.w() - 2 * mx, xR = 0, wR = 0;
    if (twoColumns) {
        // With paper 580 and a margin of 20, W = 530: the left column gets 5/7 of it (about
        // 378.6), the right column the rest (about 151.4), 10 units further right.
        const double W = paper.w() - 2.5 * mx;
        wL = 5.0 / 7.0 * W;
        xR = xL + wL + 10;
        wR = W - wL;
    }
    double yL = top, yR = top;
    for (const auto &f : fields) {
        const bool right = twoColumns && std::dynamic_pointer_cast<zunFldImage>(f) != nullptr;
        double &y = right ? yR : yL;
        const double x = right ? xR : xL, w = right ? wR : wL;
        // A label takes its own height above the value; a field without one reserves only its
        // header space. Then 2 units of gap follow, and 8 more after the value.
        if (f->withLabel())
            y += globLiDB::placeEditor(*f->myLabel, x, y, w, 0);
        else
            y += f->headerSpace();
        y += 2;
        double h = 0;
        if (auto img = std::dynamic_pointer_cast<zunFldImage>(f)) {
            h = img->moveAndResize(x, y, w, 0);
        } else if (auto ed = f->valueEditor()) {
            h = globLiDB::placeEditor(*ed, x, y, w, globLiDB::minHeightOf(*f));
            f->moveTo(x, y);
        }
        f->recalcBounds();
        // Only left-column fields are cut back to the column's width, and their label bounds
        // follow.
        if (!right && f->bounds.w() > w) {
            // A long line is wrapped at the column: the field is no wider than its column.
            f->bounds.setW(w);
            f->joinLabelBounds();
        }
        y += h + 8;
    }
    const double used = std::max(yL, yR) - top;
    const double needed = used + 2 * my + headerSpace - decoCorrY;
    // The paper only ever grows. With 300 units used, a margin of 40, header space 28 and
    // decoCorrY 0, the card needs 408, so a 480 sheet keeps its height.
    paper.setH(std::max({paper.h(), recDecorator->minContentHeight, needed}));
}

void wkspLiDBView::arrangeIndex() {
    bRect &paper = *paperZone;
    wkspLiDBdecorator &d = *stkDecorator;
    const double x0 = paper.x() + d.margeX + decoCorrX;
    // The first row starts 12 below the margins and the header; the heading band lies 14 above it
    // and is 12 high.
    double y = paper.y() + d.margeY + headerSpace + decoCorrY + 12;
    d.headerRect = bRect(x0, y - 14, paper.w() - 2 * d.margeX - decoCorrX, 12);
    d.rows.clear();
    double totalW = 0;
    // The total row width is every column's width plus one spacing between neighbours, with none
    // after the last.
    for (size_t c = 0; c < cols.size(); ++c)
        totalW += columnWidth(int(c)) + (c + 1 < cols.size() ? d.spacing : 0);
    for (int i = 0; i < stack->recordCount(); ++i) {
        const zunRecordPtr r = stack->record(i);
        // A row is as tall as its tallest editor, and never less than the decorator's row height.
        double rowH = d.rowHeight;
        double x = x0;
        if (r)
            for (int c = 0; c < heads.size() && size_t(c) < cols.size(); ++c) {
                const double w = columnWidth(c);
                if (const zunFieldPtr f = columnField(*r, c)) {
                    // The fields take the row's alternating colour, so their editors blend into
                    // the row drawn behind them.
                    f->palette.card = myPalette->hiliteColors[i % 2];
                    f->palette.cardLight = QColor(Qt::white);
                    if (auto ed = f->valueEditor()) {
                        rowH = std::max(rowH, globLiDB::placeEditor(*ed, x, y, w, 0));
                        // Picture fields are positioned through their editor only; other fields
                        // are also moved to the cell.
                        if (!std::dynamic_pointer_cast<zunFldImage>(f)) f->moveTo(x, y);
                    }
                }
                x += w + d.spacing;
            }
        d.rows.push_back(bRect(x0, y, totalW, rowH));
        // The card's bounds become its row, so the whole row answers a press.
        if (r) r->bounds = d.rows.back();
        y += rowH + d.spacing;
    }
    d.groupRect = bRect(x0, d.headerRect.y(), totalW, y - d.headerRect.y());
    // The paper grows to hold every row plus the bottom margin, and to hold the full row width.
    paper.setH(std::max(paper.h(), y - paper.y() + d.margeY));
    paper.setW(std::max(paper.w(), totalW + 2 * d.margeX + decoCorrX));
}

// Tabs sit in a line just above the paper's top, starting 12 units in from its left edge with 12
// units between them, so the paper must be laid out before they are placed.
void wkspLiDBView::placeTabs(bGraphics *g) {
    double x = paperZone->x() + 12;
    const double y = paperZone->y() - wkspLiDBnavigator::navigHeight;
    for (const auto &s : navigators->spList)
        if (auto tab = std::dynamic_pointer_cast<wkspLiDBnavigator>(s)) {
            const double w = tab->tabWidth(g);
            tab->frame = bRect(x, y, w, wkspLiDBnavigator::navigHeight);
            x += w + 12;
        }
}

void wkspLiDBView::recalcBounds() {
    const bRect &p = *paperZone;
    // The view's bounds cover the paper and the tabs above it, with 4 units to spare all round.
    bounds = bRect(p.x() - 4, p.y() - wkspLiDBnavigator::navigHeight - 4, p.w() + 8,
                   p.h() + wkspLiDBnavigator::navigHeight + 8);
}

// ---- drawing ------------------------------------------------------------------------------------

void wkspLiDBView::drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // Layout comes first because the tabs are placed from the paper's position and size.
    decorate();
    placeTabs(&g);
    zunView::drawVisible(event, g, finder);
}

void wkspLiDBView::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    decorate();
    wkspView::draw(event, g, finder);
}

void wkspLiDBView::drawHeader(bGraphics &g) {
    // The placement is reset on every draw, so headerRoom and anything reading headerDrawn never
    // see a stale box.
    headerDrawn = {};
    if (headerText.isEmpty()) return;
    // The header starts at 66 points, in the free band at the top of the paper that begins 5 units
    // in from its left edge.
    headerDrawn = placeHeader(g, headerText, 66, headerRoom(paperZone->x() + 5));
    if (headerDrawn.size <= 0) return;
    g.setForeColor(myPalette->textBigColor);
    // The box's top plus the ascent gives the baseline.
    g.drawString(headerText, headerDrawn.box.x(), headerDrawn.box.y() + g.textAscent());
}

wkspLiDBView::headerPlacement wkspLiDBView::placeHeader(bGraphics &g, const QString &text, double size,
                                                        const bRect &room) {
    // Letters under 12 points no longer read as a title: none then. Each size measured is a font
    // made, the slowest part of a first frame: a size that the first one measured, scaled, shows
    // to be too big by more than its rounding (a pixel a letter, kerning included) is passed over
    // unmeasured, so the size chosen is the one measuring every size would choose.
    double firstSize = 0, firstW = 0, firstH = 0;
    const double widthSlack = 2.0 * text.size() + 2, heightSlack = 3;
    // Sizes shrink by 5% and are floored each time: 66, 62, 58, 55, 52 and so on, stopping below
    // 12.
    for (double s = size; s >= 12; s = std::floor(s * 0.95)) {
        if (firstSize > 0) {
            const double k = s / firstSize;
            // Take a first measure at 66 of 600 wide, for 10 letters (a slack of 22) and a room
            // 400 wide. The prediction for 62 is 600 × 62/66 - 22, about 541.6, still over 400, so
            // 62 is skipped without building its font.
            if (firstW * k - widthSlack > room.w() || firstH * k - heightSlack > room.h()) continue;
        }
        g.textSettings(globWksp::theFontWriting, s, false, true, false);
        const double w = g.stringWidth(text), h = g.textHeight();
        // The first size that fits both ways wins; its box stands at the room's top-left corner.
        if (w <= room.w() && h <= room.h()) return {s, bRect(room.x(), room.y(), w, h)};
        if (firstSize <= 0) {
            firstSize = s;
            firstW = w;
            firstH = h;
        }
    }
    // Size 0 means nothing fits, so drawHeader draws no header.
    return {};
}

bRect wkspLiDBView::headerRoom(double left) const {
    const bRect &paper = *paperZone;
    const double top = paper.y();
    double bottom = paper.y() + paper.h(), right = paper.x() + paper.w() - 5;
    // In the index the header must stay above the column headings; on a card it must stay above
    // the top of the first visible field.
    if (decorator && decorator->isIndex) bottom = std::min(bottom, decorator->headerRect.y());
    std::vector<zunFieldPtr> fields;
    if (decorator && !decorator->isIndex && currentRecord) fields = fieldsOf(*currentRecord);
    for (const auto &f : fields)
        if (!f->hidden) bottom = std::min(bottom, f->selectBounds.y() - 2);
    // A field's buttons stand on its top edge, from its right end leftwards.
    for (const auto &f : fields) {
        if (f->hidden || f->btnLittle.empty()) continue;
        double x = f->selectBounds.x() + f->selectBounds.w(), tallest = 0;
        // Buttons are laid out leftwards from the field's right end, each taking 1.5 times its
        // diameter plus 4: two buttons of diameter 16 take 56 units.
        for (const auto &b : f->btnLittle) {
            x -= b->diametre * 1.5 + 4;
            tallest = std::max(tallest, b->diametre);
        }
        // Only buttons that reach up into the header band narrow it, to 6 units left of the
        // leftmost button.
        if (f->selectBounds.y() - 2 - tallest < bottom) right = std::min(right, x - 6);
    }
    return bRect(left, top, std::max(0.0, right - left), std::max(0.0, bottom - top));
}

// ---- cards and fields ---------------------------------------------------------------------------

zunRecordPtr wkspLiDBView::recordNew(const zunRecordPtr &record, bool asTemplate) {
    // Without a given record the current template is used, its index clamped into range. There is
    // no card when there is no template either.
    zunRecordPtr from = record;
    if (!from && !templates.empty())
        from = templates[size_t(std::clamp(currentTemplate, 0, int(templates.size()) - 1))];
    if (!from) return nullptr;
    zunRecordPtr card =
        asTemplate ? from->cloneTemplate() : std::static_pointer_cast<zunRecord>(from->clone());
    return card;
}

zunRecordPtr wkspLiDBView::addNewRecord(uiEvent &event, bool numbered) {
    // Views without an index take no new cards. Whether a card is shown is read before anything
    // changes, so the new card appears in the same mode.
    if (!hasIndex()) return nullptr;
    const bool cardShown = currentRecIndex >= 0;
    selectClear(event);
    if (const auto canvas = event.canvas(); canvas && canvas->theEditor())
        canvas->activateEditor(event, nullptr);
    zunRecordPtr card = recordNew(nullptr, true);
    if (!card) return nullptr;
    prepareCard(*card);
    // Numbering fills the principal field with the auto-tag text and the next count: with 3 cards
    // the new one ends in "4". This happens before insertion, so the number is part of the
    // inserted card.
    if (numbered && !colPrincipale.isEmpty())
        if (const zunFieldPtr name = card->findField(colPrincipale)) {
            uiEvent none(nullptr);
            name->setValue(none, colAutoTag0 + QString::number(stack->recordCount() + 1));
        }
    insertNewCard(event, card, cardShown);
    return card;
}

void wkspLiDBView::insertNewCard(uiEvent &event, const zunRecordPtr &card, bool cardShown) {
    // The stack becomes the shown content before the insertion, so actionInsert puts the card
    // among the cards as one undo step, labelled "undoNewRec".
    content = stack->content;
    setSpriteVisible(1, content);
    actionInsert(event, card, undos::label(QStringLiteral("undoNewRec")));
    // The card is prepared again after insertion, because contentObjectInsertPostProcessing and
    // the insertion itself have handled it in between.
    prepareCard(*card);
    if (cardShown)
        showRecord(card);
    else
        showIndex();
    lastRecordAdded = card;
    mustRedraw(event, 2);
}

// This is the path the rest of the program uses. Values go to the first field with each tag, and
// tags the template lacks are ignored; unlike addNewRecord it does not check for an index.
zunRecordPtr wkspLiDBView::appendCard(uiEvent &event, const QList<QPair<QString, QString>> &valuesByTag) {
    const bool cardShown = currentRecIndex >= 0;
    zunRecordPtr card = recordNew(nullptr, true);
    if (!card) return nullptr;
    prepareCard(*card);
    uiEvent none(nullptr);
    for (const auto &[tag, value] : valuesByTag)
        if (const zunFieldPtr f = card->findField(tag)) f->setValue(none, value);
    insertNewCard(event, card, cardShown);
    return card;
}

zunFieldPtr wkspLiDBView::addNewField(uiEvent &event) {
    // A field goes onto the shown card, so nothing is added in the index, where no card is
    // current.
    if (!currentRecord) return nullptr;
    selectClear(event);
    auto f = std::make_shared<zunFldText>();
    f->prepareNew(QStringLiteral("tplLABEL"), labelStyle(false), QString(), globLiDB::styles().styOthers,
                  zunField::startWidth, false);
    applyPalette(*f);
    actionInsert(event, f, undos::label(QStringLiteral("undoNewFld")));
    needDecoration = true;
    // The card is laid out at once so the new label editor has a position before it is opened and
    // its text selected for renaming.
    decorate();
    if (const auto canvas = event.canvas()) {
        canvas->activateEditor(event, f->myLabel);
        f->myLabel->selectAll(event);
    }
    // The new field comes at the foot of the card, often below the window's edge: the pupil sees it.
    scrollForEditor(event, f->getBounds(), f->myLabel.get());
    mustRedraw(event, 2);
    return f;
}

bool wkspLiDBView::keyDown09tab(uiEvent &event, const QString &, int) {
    // Tab moves the keyboard to the next field; Shift+Tab moves it back.
    return moveKeyboard(event, event.shiftDown);
}

bool wkspLiDBView::keyDown(uiEvent &event, const QString &key) {
    // Typing on after Tab stopped on a picture: the text is for the next field, never swallowed.
    const auto canvas = event.canvas();
    const auto picture = canvas ? std::dynamic_pointer_cast<uiBitmapEditor>(canvas->theEditor()) : nullptr;
    // The text is passed on only when a field's picture editor has the keyboard and the key types
    // a character. The key is then always reported as handled, even when there is no next field.
    if (picture && !key.isEmpty() && isTyped(key.front()) &&
        std::dynamic_pointer_cast<zunField>(picture->resp.lock())) {
        if (moveKeyboard(event, false))
            if (const auto next = canvas->theEditor(); next && next != picture) next->keyDown(event, key);
        return true;
    }
    return wkspView::keyDown(event, key);
}

bool wkspLiDBView::moveKeyboard(uiEvent &event, bool back) {
    const auto canvas = event.canvas();
    const auto from = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    const auto owner = from ? std::dynamic_pointer_cast<zunObject>(from->resp.lock()) : nullptr;
    // False lets the editor handle Tab itself.
    if (from && !owner) return false; // an editor of no card field keeps its keys
    const auto field = std::dynamic_pointer_cast<zunField>(owner);
    zunObjectPtr to;
    if (field && back) {
        // Back to the field before; the first one keeps the keyboard.
        to = previousObject(event, field);
        // On the first field, going back keeps the keyboard where it is and the key is still
        // handled.
        if (!to) return true;
    } else if (field && from == field->labelEditor() && field->valueEditor() && !field->hidden) {
        to = field; // from a field's name, on to its value
    } else {
        // The next field (the first one when no field has the keyboard); none after the last.
        to = getNextObject(event, owner);
    }
    // The old editor and selection are dropped even when there is no next field; then false is
    // returned and the keyboard goes nowhere.
    dropEditor(event);
    selectClear(event);
    if (!to) return false;
    selectAndOpenEditor(event, to, true);
    const auto ed = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    // Typing goes on after what the field holds, never in front of it.
    if (const auto text = std::dynamic_pointer_cast<uiTextEditor>(ed)) text->moveCaretToEnd(event);
    // The field the keyboard went to comes into view before the pupil types in it.
    if (const auto reached = ed ? std::dynamic_pointer_cast<zunObject>(ed->resp.lock()) : nullptr)
        scrollForEditor(event, reached->getBounds(), ed.get());
    mustRedraw(event, 1);
    return true;
}

// The walk follows getNextObject from the first field. It gives none when obj is the first field
// or is not found, and it stops if the order comes back round to its start.
zunObjectPtr wkspLiDBView::previousObject(uiEvent &event, const zunObjectPtr &obj) {
    // The view's own Tab order walked from its start (an order may go round: once only).
    const zunObjectPtr first = getNextObject(event, nullptr);
    zunObjectPtr before;
    for (zunObjectPtr o = first; o;) {
        if (o == obj) return before;
        before = o;
        o = getNextObject(event, o);
        if (o == first) break;
    }
    return nullptr;
}

void wkspLiDBView::contentObjectInsertPostProcessing(const zunObjectPtr &obj, int) {
    // An inserted card belongs to the stack and is prepared; an inserted field belongs to the
    // shown card and takes the palette.
    if (auto r = std::dynamic_pointer_cast<zunRecord>(obj)) {
        r->setContainer(stack);
        prepareCard(*r);
    } else if (auto f = std::dynamic_pointer_cast<zunField>(obj); f && currentRecord) {
        f->setContainer(currentRecord);
        applyPalette(*f);
    }
    needDecoration = true;
}

undoInsertPtr wkspLiDBView::undoINS(uiEvent &event, const undoInsertPtr &rec) {
    bool records = false;
    zunRecordPtr owner;
    for (const auto &o : rec->obj) {
        // Before undoing, the view must show the content the insertion went into: the stack for
        // cards, or the card that holds the inserted fields.
        if (std::dynamic_pointer_cast<zunRecord>(o))
            records = true;
        else if (auto f = std::dynamic_pointer_cast<zunField>(o))
            owner = std::dynamic_pointer_cast<zunRecord>(f->container());
    }
    if (records) {
        content = stack->content;
    } else if (owner && owner != currentRecord) {
        showRecord(owner);
    }
    auto red = wkspView::undoINS(event, rec);
    // The mode the page asked for, on the cards as they are now.
    if (currentRecIndex >= 0 && currentRecord && stack->content->has(currentRecord) >= 0)
        showRecord(currentRecord);
    else
        showIndex();
    needDecoration = true;
    return red;
}

void wkspLiDBView::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    // Buttons are told apart by pointer. A new card from the button is always numbered.
    if (sender && btnAddRecord && sender == btnAddRecord.get())
        addNewRecord(event, true);
    else if (sender && btnAddField && sender == btnAddField.get())
        addNewField(event);
}

void wkspLiDBView::actionNavig(uiEvent &event, int index) {
    if (const auto canvas = event.canvas(); canvas && canvas->theEditor())
        canvas->activateEditor(event, nullptr);
    // -1 is the index; any other number is a card, clamped by showRecord.
    if (index < 0)
        showIndex();
    else
        showRecord(index);
    mustRedraw(event, 2);
    if (const auto canvas = event.canvas()) canvas->pleaseRedraw(2);
}

zunFieldPtr wkspLiDBView::findField(const QString &tag) const {
    // The first field with the tag across all cards, in stack order, is found, not only a field on
    // the shown card.
    return stack ? stack->findField(tag) : nullptr;
}

QString wkspLiDBView::findFieldValue(const QString &tag) const {
    const zunFieldPtr f = findField(tag);
    return f ? f->value() : QString();
}

zunRecordPtr wkspLiDBView::findRecord(const zunFieldPtr &field) const {
    const int i = findRecordIndex(field);
    return i >= 0 ? stack->record(i) : nullptr;
}

// The position of the first card whose content holds this exact field, or -1 when no card holds it
// or there is no stack.
int wkspLiDBView::findRecordIndex(const zunFieldPtr &field) const {
    if (!field || !stack) return -1;
    for (int i = 0; i < stack->recordCount(); ++i)
        if (const auto r = stack->record(i); r && r->content->has(field) >= 0) return i;
    return -1;
}

bool wkspLiDBView::hasField(const QString &fieldName) const { return findField(fieldName) != nullptr; }

void wkspLiDBView::openFieldEditor(uiEvent &event, const QString &fieldName, int card) {
    zunFieldPtr f;
    // The given card is searched first when it exists; otherwise any card with the field will do.
    if (stack && card >= 0 && card < stack->recordCount()) f = stack->record(card)->findField(fieldName);
    if (!f) f = findField(fieldName);
    if (!f) return;
    showRecord(findRecord(f));
    // Layout runs before scrolling so the field's bounds match the card just shown.
    decorate();
    const auto ed = f->valueEditor();
    const auto canvas = event.canvas();
    if (!ed || !canvas) return;
    scrollForEditor(event, f->getBounds(), ed.get());
    canvas->activateEditor(event, ed);
    ed->selectAll(event);
    mustRedraw(event, 2);
}

// ---- import, translation, export ----------------------------------------------------------------

int wkspLiDBView::importCards(const std::shared_ptr<ddStuff> &otherView, int fromLanguage) {
    // The other view's stack is opened through its id; a missing or zero id imports nothing.
    if (!otherView || !stack) return 0;
    const ddIDPtr otherId = otherView->at(stackIdRead).id();
    if (!otherId || otherId->no() == 0) return 0;
    auto other = std::make_shared<zunStack>();
    other->setPID(otherId);
    trace::put(nameOfView() + QStringLiteral(".import() --> Stack contient ") +
               QString::number(other->recordCount()) + QStringLiteral(" items."));
    const int to = globWksp::theApplicationLanguage;
    int n = 0;
    for (int i = 0; i < other->recordCount(); ++i) {
        const zunRecordPtr r = other->record(i);
        if (!r) continue;
        auto copy = std::static_pointer_cast<zunRecord>(r->clone());
        for (const auto &f : fieldsOf(*copy))
            if (fromLanguage != to) translateField(*f, fromLanguage, to);
        prepareCard(*copy);
        // Each copy gets a fresh id through appendDefault, with no undo step. The count returned
        // leaves out null records.
        appendDefault(copy);
        prepareCard(*copy);
        ++n;
    }
    needDecoration = true;
    return n;
}

void wkspLiDBView::importStuff(const std::shared_ptr<ddStuff> &otherView) {
    // Importing in the application's own language leaves every label as it is.
    importCards(otherView, globWksp::theApplicationLanguage);
}

// Only a label still equal to its tag's default text in language 0 or 1 keeps its tag. Any other
// label is looked up in the source language's dictionary, and an unknown label stays as it is.
void wkspLiDBView::translateField(zunField &field, int from, int to) {
    if (!field.myLabel) return;
    QString tag = field.tag();
    const QString label = field.label();
    const auto defaultOf = [&](const QString &key) {
        return !key.isEmpty() && (globWksp::sameText(label, globWksp::MU(key, 0)) ||
                                  globWksp::sameText(label, globWksp::MU(key, 1)));
    };
    // A label the pupil typed is kept: only labels that still read as a default label change.
    if (!defaultOf(tag)) tag = globWksp::getTagDictionary(label, from);
    if (tag.isEmpty()) return;
    const QString text = globWksp::MU(tag, to);
    // No text, or a text equal to the tag itself, leaves the field unchanged.
    if (text.isEmpty() || text == tag) return;
    uiEvent none(nullptr);
    // The label changes only when the new text differs, and the tag is set in every case, so a
    // label that was matched gets its tag.
    if (text != label) field.myLabel->changeSrcData(none, text);
    field.setTag(tag);
}

void wkspLiDBView::translateContent(int from, int to) {
    if (!stack) return;
    for (int i = 0; i < stack->recordCount(); ++i)
        if (const auto r = stack->record(i))
            for (const auto &f : fieldsOf(*r))
                translateField(*f, from, to);
    // At once: a translated tag can name a field that the layout looked for in vain, and what the
    // layout keeps (the schedule's page of task fields) is saved with the view.
    needDecoration = true;
    decorate();
}

QString wkspLiDBView::exportAsTXT(uiEvent &event) {
    QString out = makeExportTXTHeader(event);
    // In the index the export is a tab-separated table: the headings, then one line per card, with
    // every value followed by a tab.
    if (currentRecIndex < 0 && hasIndex()) {
        for (const QString &h : heads)
            out += h + QLatin1Char('\t');
        out += QLatin1Char('\n');
        for (int i = 0; i < stack->recordCount(); ++i) {
            const zunRecordPtr r = stack->record(i);
            if (!r) continue;
            for (int c = 0; c < heads.size(); ++c) {
                const zunFieldPtr f = columnField(*r, c);
                out += globLiDB::exportValue(f ? f->value() : QString()) + QLatin1Char('\t');
            }
            out += QLatin1Char('\n');
        }
        return out;
    }
    if (!currentRecord) return out;
    // On a card each visible field that is not a picture gives one "label, tab, value" line.
    for (const auto &f : fieldsOf(*currentRecord)) {
        if (std::dynamic_pointer_cast<zunFldImage>(f) || f->hidden) continue;
        out += f->label() + QLatin1Char('\t') + globLiDB::exportValue(f->value()) + QLatin1Char('\n');
    }
    return out;
}

QString wkspLiDBView::singularName() const { return wkspView::nameOfView(); }

QString wkspLiDBView::nameOfView() const {
    if (currentRecIndex < 0) return wkspView::nameOfView();
    // A card gives the singular name and its number counted from 1, so index 2 gives "… 3".
    return singularName() + QLatin1Char(' ') + QString::number(currentRecIndex + 1);
}

// ---- framework ----------------------------------------------------------------------------------

void wkspLiDBView::viewEntering(uiEvent &event) {
    wkspView::viewEntering(event);
    needDecoration = true;
    showTopOfPaper(event);
}

// The tabs and the top of the paper are brought 8 units below the top panel. With zoom 1, an inset
// of 60 and a top at -300, the wanted scroll is 368.
void wkspLiDBView::showTopOfPaper(uiEvent &event) {
    if (!ctx) return;
    // The tabs and the top of the paper come into view under the top panel: a pupil starts there.
    const double top = paperZone->y() - wkspLiDBnavigator::navigHeight - 8;
    const int wanted = int(topInset(event) + 8 - top * ctx->z);
    // The view only ever scrolls one way here; a view already scrolled far enough stays put.
    if (ctx->sy < wanted) {
        scrollTo(event, ctx->sx, wanted, false);
        mustRedraw(event, 1);
    }
}

void wkspLiDBView::prepareSerialize(ddSerializable &what) {
    wkspView::prepareSerialize(what);
    // The stack id is rewritten only when it is the view's content id being saved.
    if (stack && stack->pID() && stuff && &what == contentID.get())
        stuff->setAt(stackIdWritten, stack->pID());
}

zunObjectPtr wkspLiDBView::getNextObject(uiEvent &, const zunObjectPtr &obj) {
    // Every field of every card, card after card; none after the last.
    if (!stack) return nullptr;
    // When obj is null the first eligible field is returned. A field that is not found gives none,
    // because takeNext is never set.
    bool takeNext = !obj;
    for (int i = 0; i < stack->recordCount(); ++i) {
        const auto r = stack->record(i);
        if (!r) continue;
        for (const auto &f : fieldsOf(*r)) {
            // Hidden fields and fields without a value editor are skipped.
            if (takeNext && !f->hidden && f->valueEditor()) return f;
            if (f == obj) takeNext = true;
        }
    }
    return nullptr;
}

// This does nothing, so the order of cards and fields never changes through selection.
void wkspLiDBView::selectionToFront(const uiList &list) {
    // Cards keep their order in the stack and fields their order on the card.
    (void)list;
}

void wkspLiDBView::internalChange(uiEvent &event, const QVariant &value) {
    // Any internal change marks the layout as outdated before the base class handles it, so the
    // next draw arranges again.
    needDecoration = true;
    wkspView::internalChange(event, value);
    mustRedraw(event, 1);
}

uiSpritePtr wkspLiDBView::toolSensible(uiEvent &, const uiSpritePtr &tool) {
    // In the index a press opens its card, whatever the tool.
    if (currentRecIndex < 0 && hasIndex()) {
        if (auto editing = zunViewTools::tool(zunViewTools::named::editing)) return editing;
    }
    return tool;
}
