// wkspNote.cpp — a note beside the manuscript: stored rows, states, drawing, buttons and focus.
#include "workspace/manuscript/wkspNote.h"

#include "base/DialogService.h"
#include "base/appIdentity.h"
#include "base/trace.h"
#include "canvas/btnLiCircle.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/btnHandOverToTool.h"
#include "docframe/zunView.h"
#include "docframe/zunViewTools.h"
#include "geometry/bGraphics.h"
#include "text/textUtils.h"
#include "workspace/manuscript/globNotes.h"
#include "workspace/manuscript/wkspEditView.h"
#include "workspace/manuscript/wkspPage.h"

// The same two keys are used by linkStuff for the stored corner and by the editor for the text.
const QString wkspNote::positionProperty = QStringLiteral("POSITION");
const QString wkspNote::textProperty = QStringLiteral("TEXT");

namespace {
// The note's editor tells the note of its focus, its keys and every change of its text.
class noteEditor : public zunTextObjectPart {
public:
    using zunTextObjectPart::zunTextObjectPart;
    // The copy gets the notes' style, the same top corner and the same undo history, and becomes
    // then copies the content.
    std::shared_ptr<zunTextObjectPart> clone() const override {
        auto copy = std::make_shared<noteEditor>(globNotes::sty(), bPoint(topX, topY), history.lock());
        copy->becomes(*this);
        return copy;
    }
    // The editor takes the focus first; the note then opens itself if it is closed. The result is
    // the editor's own.
    bool focusGetting(uiEvent &event) override {
        const bool done = zunTextObjectPart::focusGetting(event);
        if (const auto note = owner()) note->focusGetting(event);
        return done;
    }
    void focusLoosing(uiEvent &event) override {
        zunTextObjectPart::focusLoosing(event);
        if (const auto note = owner()) note->focusLoosing(event);
    }
    // The note sees each key before the editor; as shown, wkspNote::keyDown returns false in both
    // branches, so every key also reaches the editor.
    bool keyDown(uiEvent &event, const QString &key) override {
        if (const auto note = owner(); note && note->keyDown(event, key)) return true;
        return zunTextObjectPart::keyDown(event, key);
    }
    // After an undo, the note recomputes its bounds and extract just as it does after an edit.
    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override {
        auto redo = zunTextObjectPart::undo(event, ctx);
        tell(event);
        return redo;
    }

protected:
    // Every recorded edit reaches the note as internalChange with an empty value.
    void recordEdit(uiEvent &event, editKind kind, int at, const std::shared_ptr<textObj> &removed, int inserted,
                    int caretBefore) override {
        zunTextObjectPart::recordEdit(event, kind, at, removed, inserted, caretBefore);
        tell(event);
    }

private:
    // When resp is gone or is not a note, the hooks do nothing beyond the base behaviour.
    std::shared_ptr<wkspNote> owner() const { return std::dynamic_pointer_cast<wkspNote>(resp.lock()); }
    void tell(uiEvent &event) {
        if (const auto note = owner()) note->internalChange(event, QVariant());
    }
};

const QColor headerColour(0xE4E4F4), frameColour(0x222299);
} // namespace

// The note takes the next number from globNotes and sits at the origin until prepareNew or
// linkStuff places it; its text wraps at startWidth from the start.
wkspNote::wkspNote(const std::shared_ptr<zunView> &view) {
    myView = view;
    category = 3;
    kind = std::make_shared<pClassID>(QStringLiteral("mNOT"));
    uniqueNote = globNotes::nextNote();
    storedPosition = std::make_shared<pPoint>(0, 0);
    loc = std::make_shared<bPoint>(0, 0);
    myEditor = std::make_shared<noteEditor>(globNotes::sty(), bPoint(0, 0));
    myEditor->src->setWrapAndWidth(globNotes::startWidth, true);
}

std::shared_ptr<pClassID> wkspNote::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mNOT"));
    return kind;
}

// In the manuscript the note may not start left of the text column's right edge: with textLeft 50
// and maxWidth 400, an x of 300 becomes 450, while 500 stays. In any other view x is returned
// unchanged.
double wkspNote::nxConstraint(double x) const {
    const auto view = std::dynamic_pointer_cast<wkspEditView>(myView.lock());
    if (!view || !view->thePage) return x;
    return std::max(x, view->thePage->textLeft() + view->thePage->maxWidth);
}

// Both places are set first, then the note is opened, so moveTo sets loc to the open place.
void wkspNote::prepareNew(double x, double y) {
    const double nx = nxConstraint(x);
    miniLoc = noteLoc = bPoint(nx, y);
    changeState(true);
    moveTo(nx, y);
}

void wkspNote::linkStuff() {
    zunObject::linkStuff();
    if (!stuff()) return;
    // When the row exists, its object becomes storedPosition; otherwise a new one is stored.
    // Either way moveTo later changes the row in place.
    if (const auto stored = stuff()->at(positionProperty).as<pPoint>())
        storedPosition = stored;
    else {
        storedPosition = std::make_shared<pPoint>(noteLoc.x, noteLoc.y);
        stuff()->setAt(positionProperty, storedPosition);
    }
    myEditor->resp = std::static_pointer_cast<zunObject>(shared_from_this());
    // The editor links "TEXT" at the stored corner, and its default styles are then taken from
    // globNotes.
    myEditor->linkStuff(textProperty, bPoint(storedPosition->x, storedPosition->y));
    const auto &text = myEditor->src;
    someParams style = globNotes::sty();
    text->defaultParagStyle = textUtils::someParams2paragStyle(&style, nullptr, nullptr, nullptr);
    text->defaultTextStyle = textUtils::someParams2textStyle(&style, nullptr, nullptr, nullptr);
    if (text->length() > 0)
        trace::put(QStringLiteral("Y a QQCHOSE dans mon textPresenter, pas besoin de lui forcer un pasteStyle()"));
    text->setWrapAndWidth(globNotes::startWidth, true);
    // The current state is applied again (open unless becomes changed it), and the position is set
    // from the stored row.
    changeState(maximized);
    moveTo(storedPosition->x, storedPosition->y);
}

// The closed tag is centred on the open note's text corner, because both places are set to the
// same point. The width is always startWidth.
void wkspNote::moveTo(double x, double y) {
    noteLoc = miniLoc = bPoint(x, y);
    storedPosition->becomes(x, y);
    myEditor->topX = x;
    myEditor->topY = y;
    myEditor->topW = globNotes::startWidth;
    myEditor->src->recalcAfter(false);
    if (loc) *loc = maximized ? noteLoc : miniLoc;
    recalcBounds();
}

// With miniW 40 and miniH 20 at (300, 100), the tag is (280, 90, 40, 20).
void wkspNote::recalcBoundsMini() {
    bounds[0] = bRect(miniLoc.x - globNotes::miniW / 2, miniLoc.y - globNotes::miniH / 2, globNotes::miniW,
                      globNotes::miniH);
}

// The height is at least startHeight. The frame adds margeXY on every side and the header
// margeHead on top: with startWidth 200, margeXY 5, margeHead 17 and a text height of 120, the box
// is 210 by 147, with its top 22 above topY.
void wkspNote::recalcBoundsNote() {
    using namespace globNotes;
    myEditor->src->recalcAfter(false);
    const double h = std::max(myEditor->src->height, startHeight);
    myEditor->topH = h;
    bounds[1] = bRect(myEditor->topX - margeXY, myEditor->topY - margeXY - margeHead, startWidth + 2 * margeXY,
                      margeHead + h + 2 * margeXY);
}

void wkspNote::recalcBounds() {
    recalcBoundsMini();
    recalcBoundsNote();
}

bRectPtr wkspNote::getBounds() { return std::make_shared<bRect>(bounds[maximized ? 1 : 0]); }

// Only buttons 1 to 3 lose their pressed and hover state here; button 0 keeps its own.
void wkspNote::changeState(bool open) {
    maximized = open;
    for (int i = 1; i < 4; ++i)
        if (opener[size_t(i)]) opener[size_t(i)]->isDown = opener[size_t(i)]->isOver = false;
    if (loc) *loc = open ? noteLoc : miniLoc;
}

// Keeps the first 15 characters of the extracted text.
void wkspNote::recalcExtract() { extract = myEditor->src->xtractData(QStringLiteral(" ")).left(15); }

// The count is 1-based; outside an edit view it is always "1 / 1".
QString wkspNote::counterText() const {
    const auto view = std::dynamic_pointer_cast<wkspEditView>(myView.lock());
    if (!view) return QStringLiteral("1 / 1");
    return QStringLiteral("%1 / %2").arg(view->noteIndex(this) + 1).arg(view->noteList.size());
}

std::shared_ptr<zunObject> wkspNote::clone() {
    auto copy = std::make_shared<wkspNote>(myView.lock());
    copy->becomes(*this);
    return copy;
}

// The category is forced back to 3. From another note it copies the text, the state and the place,
// and moveTo rewrites the stored corner.
void wkspNote::becomes(const zunObject &other) {
    beZunObject(other);
    category = 3;
    if (const auto *note = dynamic_cast<const wkspNote *>(&other)) {
        myEditor->src->becomes(*note->myEditor->src);
        maximized = note->maximized;
        moveTo(note->noteLoc.x, note->noteLoc.y);
    }
}

void wkspNote::styleApply(uiEvent &event, someParams &params) { myEditor->styleApply(event, params); }
someParams wkspNote::styleExtract(uiEvent &event, someParams &params) {
    return myEditor->styleExtract(event, params);
}

// Any change opens a closed note. The view is redrawn only when it had to scroll to the editor;
// the note itself is always redrawn.
void wkspNote::internalChange(uiEvent &event, const QVariant &) {
    if (!maximized) changeState(true);
    recalcBoundsNote();
    recalcExtract();
    if (const auto view = myView.lock()) {
        view->recalcBounds();
        if (view->scrollForEditor(event, nullptr, myEditor.get())) view->mustRedraw(event, 1);
    }
    mustRedraw(event, 1);
}

// tempOpened records whether the focus had to open the note, so that focusLoosing closes only
// those notes. It always returns true.
bool wkspNote::focusGetting(uiEvent &event) {
    tempOpened = !maximized;
    if (!maximized) {
        changeState(true);
        recalcBounds();
    }
    if (const auto view = myView.lock()) view->scrollForEditor(event, nullptr, myEditor.get());
    mustRedraw(event, 1);
    return true;
}

// A note that was opened by hand stays open.
void wkspNote::focusLoosing(uiEvent &event) {
    if (tempOpened) {
        tempOpened = false;
        changeState(false);
        if (const auto view = myView.lock()) view->recalcBounds();
    }
    mustRedraw(event, 1);
}

bool wkspNote::keyDown(uiEvent &event, const QString &key) {
    // Escape (character 27) on an open note drops the keyboard, closes the note and resizes the
    // view.
    if (key == QString(QChar(27)) && maximized) {
        tempOpened = true; // losing the keyboard closes it
        if (const auto canvas = event.canvas()) canvas->activateEditor(event, nullptr);
        changeState(false);
        if (const auto view = myView.lock()) view->recalcBounds();
        mustRedraw(event, 1);
        return false; // the key goes on
    }
    return false;
}

// This does nothing without a view; the caret goes to the end of the text.
void wkspNote::showEditor(uiEvent &event) {
    const auto view = myView.lock();
    if (!view) return;
    view->selectAndOpenEditor(event, std::static_pointer_cast<zunObject>(shared_from_this()), false);
    myEditor->selectCaretAtEnd();
}

// Notes wrap around: with 3 notes, from index 2 a step of +1 gives (2+1+3)%3 = 0, and from 0 a
// step of -1 gives 2. A note not found in the list counts as index 0.
void wkspNote::goToNote(uiEvent &event, int step) {
    const auto view = std::dynamic_pointer_cast<wkspEditView>(myView.lock());
    if (!view || view->noteList.empty()) return;
    const int n = int(view->noteList.size());
    const int i = view->noteIndex(this);
    const auto next = view->noteList[size_t(((i < 0 ? 0 : i) + step + n) % n)];
    view->selectAndOpenEditor(event, next, false);
    next->myEditor->selectCaretAtEnd();
    view->mustRedraw(event, 1);
}

// Buttons by lequel: 0 opens or closes, 1 goes to the next note, 2 to the previous one, 3 swaps
// the texts. Any other sender is ignored.
void wkspNote::action(uiEvent &event, uiSprite *sender, const QVariant &) {
    const auto *button = dynamic_cast<btnLiCircle *>(sender);
    if (!button) return;
    switch (button->lequel) {
    case 0: {
        // Closing by hand clears tempOpened, and the keyboard leaves the editor only when this
        // note's editor held it.
        tempOpened = false;
        const auto canvas = event.canvas();
        if (maximized && canvas && canvas->theEditor() == myEditor) canvas->activateEditor(event, nullptr);
        changeState(!maximized);
        if (const auto view = myView.lock()) view->recalcBounds();
        break;
    }
    case 1:
        goToNote(event, +1);
        break;
    case 2:
        goToNote(event, -1);
        break;
    case 3:
        if (const auto view = std::dynamic_pointer_cast<wkspEditView>(myView.lock()))
            swapTextContent(event, view->thePage);
        break;
    default:
        break;
    }
    mustRedraw(event, 1);
}

// Both texts are captured before either edit. The note's text goes into the story first; then the
// whole note text (positions 1 to length + 1) is replaced by the selection. If only one side has
// text, only that one edit happens.
void wkspNote::swapTextContent(uiEvent &event, const std::shared_ptr<wkspPage> &page) {
    if (!page) return;
    const auto story = page->myEditor;
    const QString noteText = myEditor->text();
    const QString picked = story->hasSelection() ? story->directCopy()->xtractData() : QString();
    if (noteText.isEmpty() && picked.isEmpty()) {
        dialogs::service().beep();
        return;
    }
    int steps = 0;
    if (!noteText.isEmpty()) {
        story->cancelClose();
        story->directInsertReplace(event, noteText);
        ++steps;
    }
    if (!picked.isEmpty()) {
        myEditor->selectText(1, myEditor->src->length() + 1);
        myEditor->cancelClose();
        myEditor->directInsertReplace(event, picked);
        ++steps;
    }
    // Two edits are merged into one undo step.
    if (steps == 2) undos::doMerge(event);
    internalChange(event, QVariant());
}

void wkspNote::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    using namespace globNotes;
    const auto self = std::static_pointer_cast<uiSprite>(shared_from_this());
    // The four buttons ("-", ">", "<", "≈") are built on the first draw, because they need the
    // note as a shared pointer.
    if (!opener[0]) {
        const char *letters[4] = {"-", ">", "<", "\u2248"};
        for (int i = 0; i < 4; ++i) {
            opener[size_t(i)] = std::make_shared<btnLiCircle>(self, i, margeHead - 3, QString::fromUtf8(letters[i]), 0, 0);
            opener[size_t(i)]->textFont = globWksp::theFontSystem;
        }
    }
    // The header's tool button is made again whenever its tool has expired.
    if (!funkyHeader || funkyHeader->tool.expired()) {
        funkyHeader = std::make_shared<btnHandOverToTool>(self, zunViewTools::tool(zunViewTools::named::selecting));
        funkyHeader->active();
    }
    const bRect r = bounds[maximized ? 1 : 0];
    const double H = maximized ? margeHead : 10;
    const auto view = std::dynamic_pointer_cast<wkspEditView>(myView.lock());
    // The three header buttons act only on the note in front.
    const bool onTop = view && !view->content->spList.empty() && view->content->spList.back() == self;
    for (int i = 1; i < 4; ++i)
        opener[size_t(i)]->inactif = !onTop;
    // On the finder surface the whole box takes the header's colour; when the note is open, the
    // editor's area is painted over it afterwards.
    if (finder && funkyHeader->CLKID) {
        finder->setForeColor(funkyHeader->CLKID->c);
        finder->fillRect(r);
    }
    g.setForeColor(Qt::white);
    g.fillRect(r);
    g.setForeColor(headerColour);
    g.fillRect(r.x(), r.y(), r.w(), H);
    g.setPen(1);
    g.setForeColor(frameColour);
    g.drawRect(r);
    if (selected() && !flyAround && !g.forPrinting)
        g.drawHalo(r.x() - 2, r.y() - 2, r.w() + 4, r.h() + 4, 1, globWksp::theSelectionColor,
                   globWksp::theSelectionColorDK);
    if (maximized) {
        myEditor->draw(event, g, finder);
        if (finder && myEditor->CLKID) {
            finder->setForeColor(myEditor->CLKID->c);
            finder->fillRect(myEditor->topX, myEditor->topY, startWidth, r.h() - H - 2 * margeXY);
        }
        opener[0]->letter = QStringLiteral("-");
        // Button 0 sits at the left. Button 1 is at the right edge, button 2 is 17 to its left,
        // and button 3 is a further 25.5 left. The counter is centred between 8 past button 0 and
        // 8 before button 3.
        opener[0]->drawAt(event, g, finder, r.x() + 8.5 + 3, r.y() + 8.5);
        const double right = r.x() + r.w() - 8.5 - 3;
        opener[1]->drawAt(event, g, finder, right, r.y() + 8.5);
        opener[2]->drawAt(event, g, finder, right - 17, r.y() + 8.5);
        opener[3]->drawAt(event, g, finder, right - 17 - 17 - 8.5, r.y() + 8.5);
        g.textSettings(myEditor->src->defaultTextStyle ? globWksp::theFontWriting : globWksp::theFontWriting, 10,
                       false, false, false);
        g.setForeColor(frameColour);
        const QString counter = counterText();
        const double left = r.x() + 8.5 + 3 + 8, rightEdge = right - 17 - 17 - 8.5 - 8;
        const double cw = g.stringWidth(counter);
        g.drawString(counter, left + (rightEdge - left - cw) / 2, r.y() + 12.5);
    } else {
        recalcExtract();
        // The font scales with the tag's height below the 10-high strip: a 30-high tag gives
        // floor(20 × fontSizeRatio).
        g.textSettings(globWksp::theFontWriting, std::floor((r.h() - 10) * fontSizeRatio), false, false, false);
        g.setForeColor(Qt::black);
        g.drawStringCropped(extract, r.x() + 4, r.y() + 10 + (r.h() - 10) * 0.7, r.w() - 8, r.h() - 10);
        opener[0]->letter = QStringLiteral("+");
        opener[0]->drawAt(event, g, finder, r.x() + 5 + 4, r.y() + 8);
    }
}
