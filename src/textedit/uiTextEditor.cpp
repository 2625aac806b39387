// uiTextEditor.cpp — editing a laid-out text in place.
#include "textedit/uiTextEditor.h"
#include "base/DialogService.h"
#include "base/trace.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "text/bClipboard.h"
#include "text/paragPresenter.h"
#include "text/someParams.h"
#include "text/textLook.h"
#include "text/textUtils.h"
#include "textedit/textMarksMenu.h"

namespace {
// Tests for the two UTF-16 halves of a character that takes two code units; pairAt and keyDown use
// them so the caret and deletion never split such a character.
bool isHigh(QChar c) { return c.isHighSurrogate(); }
bool isLow(QChar c) { return c.isLowSurrogate(); }
} // namespace

// Copies only the two characters at ch and ch + 1 and answers true when they are a high then a low
// half. Positions start at 1, so ch below 1 is false, and near the text's end the copy holds fewer
// than two characters, which is false too. Example: in "a" followed by one emoji, the emoji fills
// positions 2 and 3, so pairAt(2) is true and pairAt(1) is false.
bool uiTextEditor::pairAt(int ch) const {
    if (!src || ch < 1) return false;
    const QString two = src->copy(ch, 2)->xtractData(); // only these two: keys never copy the whole text
    return two.size() == 2 && isHigh(two.at(0)) && isLow(two.at(1));
}

// A missing presenter is replaced by an empty one, so src is set from here on. The align value is
// kept within 0 to 3: 5 becomes 2 and -1 becomes 0.
uiTextEditor::uiTextEditor(std::shared_ptr<textPresenter> presenter, const bPoint &position, int a)
    : src(presenter ? std::move(presenter) : std::make_shared<textPresenter>()),
      align(a > 3 ? 2 : std::max(0, a)) {
    topX = position.x;
    topY = position.y;
    if (src) {
        singleLineOnly = src->singleLineOnly;
        styleRestrictions = src->styleRestrictions;
        // The text is laid out before setCaret, because setCaret runs recalcLocators, which reads
        // the layout's width and height.
        src->recalcAfter(false);
    }
    // Caret positions run from 1 (before the first character) to length + 1 (after the last): a
    // three-character text puts the caret at 4.
    setCaret(src ? src->length() + 1 : 1);
}

// Turns the character positions of both selection ends into locators, then sizes the editor from
// the layout. The other end is only placed while it is active, and it stays active afterwards.
void uiTextEditor::recalcLocators() {
    if (!src) return;
    src->char2Loc(chBegin.ch, chBegin);
    if (!chEnd.inactive) {
        src->char2Loc(chEnd.ch, chEnd);
        chEnd.inactive = false;
    }
    // Wrapped text keeps to its wrapping width (its paragraphs' one-line widths would reach past
    // the field, over its neighbours); unwrapped text is as wide as its widest paragraph.
    topW = src->wrap() && src->width() > 0 ? src->width() : std::max(src->width(), src->biggestWidth);
    topH = src->height;
    topA = src->firstAscent;
}

// Collapses any selection: chEnd copies the caret but is marked inactive, so hasSelection answers
// false.
void uiTextEditor::setCaret(int ch) {
    chBegin.ch = ch;
    chEnd = chBegin;
    chEnd.inactive = true;
    recalcLocators();
}

// from becomes the fixed end and to becomes the caret. Example: selectText(1, 5) selects
// characters 1 to 4 with the caret at 5, so selStart is 1 and selLength is 4.
void uiTextEditor::selectText(int from, int to) {
    chEnd.ch = from;
    chEnd.inactive = false;
    chBegin.ch = to;
    recalcLocators();
}

// With no selection, the current caret becomes the fixed end first. Example: caret at 3,
// extendSelection(7) selects from 3 with length 4; a later extendSelection(1) keeps 3 fixed and
// selects from 1 with length 2.
void uiTextEditor::extendSelection(int to) {
    if (chEnd.inactive) {
        chEnd = chBegin;
        chEnd.inactive = false;
    }
    chBegin.ch = to;
    recalcLocators();
}

void uiTextEditor::beep() { dialogs::service().beep(); }

// The widest paragraph measured as one unwrapped line, whatever the wrapping; 0 when there are no
// paragraphs. edit compares this value before and after a change.
double uiTextEditor::widestParagraph() {
    double widest = 0;
    for (int i = 0; i < int(src->chops.size()); ++i)
        widest = std::max(widest, src->layoutOf(i).widthUnwrap);
    return widest;
}

// Paragraphs are separated by '\r' in the text; each is swapped one for one with '\n', so
// positions stay the same and accessibleCaret's ch - 1 still points at the right character.
QString uiTextEditor::accessibleText() const {
    QString t = text();
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Every caret move tells the canvas for assistive technologies, closes the undo hook, drops the
// pending style (so a chosen style only lasts until the caret moves) and shows the caret at the
// start of a new blink.
void uiTextEditor::caretMoved(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->accessibleChanged(false);
    cancelClose();
    ephemereStyle.reset();
    blink = 0;
    blinkVisible = true;
    mustRedraw(event, 1);
}

// The one path for every change of the text. The characters about to be replaced are copied first
// so they can be handed to recordEdit or put back, and the number inserted is taken from the
// change in length. Example: replacing 2 characters of a 10-character text by "xyz" leaves 11, so
// inserted = 11 - 10 + 2 = 3.
void uiTextEditor::edit(uiEvent &event, editKind kind, int at, int n, const std::function<void()> &change,
                        int caretAfter) {
    const int caretBefore = chBegin.ch;
    spokenLength = 0; // the word being read no longer stands where it was marked
    auto removed = src->copy(at, n);
    const int before = src->length();
    // What is typed or pasted may not make the text wider than the field allows (a text already
    // wider may still be changed, as long as it grows no wider).
    const bool limited = fieldMaximumWidth >= 1 && (kind == editKind::typing || kind == editKind::replacing ||
                                                    kind == editKind::pasting);
    // Measured only when the limit applies, because it walks every paragraph's layout.
    const double widthBefore = limited ? widestParagraph() : 0;
    change();
    const int inserted = src->length() - before + removed->length();
    if (limited) {
        const double widthAfter = widestParagraph();
        // A change is refused only when it is too wide and also wider than before. Example: with a
        // limit of 100, going from 120 to 118 is kept, while going from 90 to 105 is undone. The
        // removed characters are pasted back over the inserted ones; nothing is recorded and the
        // caret does not move.
        if (widthAfter > fieldMaximumWidth && widthAfter > widthBefore) {
            src->paste(at, inserted, *removed);
            src->recalcAfter(true); // the widest line is measured again, not kept from the refused text
            recalcLocators();
            beep();
            return;
        }
    }
    // Derived editors receive the kind, the place, the removed text, the count inserted and where
    // the caret stood before.
    recordEdit(event, kind, at, removed, inserted, caretBefore);
    setCaret(caretAfter);
    if (const auto canvas = event.canvas()) canvas->accessibleChanged(false);
    blink = 0;
    blinkVisible = true;
    mustRedraw(event, 1);
}

// An empty key does nothing. Typing over a selection replaces it; otherwise the text is inserted
// at the caret.
void uiTextEditor::typeText(uiEvent &event, const QString &typed) {
    if (!src || typed.isEmpty()) return;
    const int at = selStart(), n = selLength();
    // Example: with a maximum of 10, a length of 9 and 2 characters selected, typing 3 gives 9 - 2
    // + 3 = 10 and is accepted; typing 4 gives 11 and only beeps.
    if (fieldMaximumLength >= 1 && src->length() - n + int(typed.size()) > fieldMaximumLength) {
        beep();
        return;
    }
    auto style = ephemereStyle;
    edit(
        event, n > 0 ? editKind::replacing : editKind::typing, at, n,
        [&] {
            src->paste(at, n, typed, style.get());
            // When a typed return starts the text, the paragraph that begins after it is found
            // from position at + 1 and passed to paragraphStarted, inside the same edit and so
            // inside the same undo record.
            if (typed.startsWith(QChar(u'\r')) && !singleLineOnly) {
                int pos = at + 1;
                paragraphStarted(src->findChop(pos));
            }
        },
        at + int(typed.size()));
    ephemereStyle = style; // kept for what is typed next, until the caret moves
}

// Backspace removes the character before the caret and does nothing at position 1; Delete removes
// the character at the caret and does nothing past the last one. The caret ends where the removed
// characters began.
void uiTextEditor::deleteAt(uiEvent &event, bool forward) {
    int at = chBegin.ch, n = 1;
    if (!forward) {
        if (at <= 1) return;
        at -= 1;
    } else if (at > src->length()) {
        return;
    }
    // A character is a whole Unicode character: never half of a surrogate pair.
    if (!forward && pairAt(at - 1))
        --at, ++n;
    else if (forward && pairAt(at))
        ++n;
    trace::put("CUT at=" + QString::number(at) + " LONG=" + QString::number(n));
    edit(
        event, editKind::deleting, at, n, [&] { src->clear(at, n); }, at);
}

// Without Shift, an arrow over a selection collapses it to its left or right edge instead of
// moving.
void uiTextEditor::moveHorizontally(uiEvent &event, int direction, bool shift) {
    if (hasSelection() && !shift) {
        setCaret(direction < 0 ? selStart() : selStart() + selLength());
        caretMoved(event);
        return;
    }
    int ch = chBegin.ch + direction;
    // Example: the caret is at 2, before an emoji at 2 and 3. Right gives 3, pairAt(2) is true, so
    // the caret goes on to 4. Left from 4 gives 3, which steps back to 2.
    if (pairAt(ch - 1)) ch += direction; // never between the two halves of one character
    moveCaretTo(event, ch, shift);
}

void uiTextEditor::moveVertically(uiEvent &event, int direction, bool shift) {
    // caretChangeWrapline moves a copy of the caret's locator to the display line above or below,
    // and the move keeps to the result's position.
    textLocator target = chBegin;
    src->caretChangeWrapline(target, direction);
    moveCaretTo(event, target.ch, shift);
}

void uiTextEditor::moveCaretTo(uiEvent &event, int ch, bool shift) {
    // Every caret move is kept inside 1 to length + 1, so callers may pass a position past either
    // end.
    ch = std::clamp(ch, 1, src->length() + 1);
    if (shift)
        extendSelection(ch);
    else
        setCaret(ch);
    caretMoved(event);
}

void uiTextEditor::moveToLineEdge(uiEvent &event, int direction, bool shift) {
    // A text with no paragraphs has nowhere to go but position 1.
    if (src->chops.empty()) return moveCaretTo(event, 1, shift);
    textLocator at = chBegin;
    src->char2Loc(at.ch, at);
    // The paragraph index and wrap line are clamped so that a locator a little out of range still
    // reaches a real line.
    const int i = std::clamp(at.pgiNo, 0, int(src->chops.size()) - 1);
    const paragPresenter &layout = src->layoutOf(i);
    const int line = std::clamp(at.wrapLine, 0, std::max(0, layout.lineCount() - 1));
    int ch = src->lineStart(i, line);
    if (direction > 0) {
        // A wrapped line ends before the space it wrapped at: after it the caret would stand at the
        // start of the next line. The last line ends after its last character.
        const bool last = line >= layout.lineCount() - 1;
        // Example: a wrapped line of 12 characters, ending in the space it wrapped at, puts End at
        // lineStart + 11; the same 12 characters on the last line put it at lineStart + 12.
        ch += std::max(0, layout.lineChars(line) - (last ? 0 : 1));
    }
    moveCaretTo(event, ch, shift);
}

// Seven eighths of the canvas height in pixels, turned into text units by the zoom. Example: an
// 800-pixel canvas at zoom 2 gives 350. With no canvas 400 is used, and with no context or a zoom
// at or below 0 the zoom counts as 1.
double uiTextEditor::pageHeight(uiEvent &event) const {
    const auto canvas = event.canvas();
    const bGContext *ctx = mouseContext(event);
    const double z = ctx && ctx->z > 0 ? ctx->z : 1;
    return (canvas ? canvas->height() * 7 / 8 : 400) / z;
}

void uiTextEditor::moveByPage(uiEvent &event, int direction, bool shift) {
    textLocator at = chBegin;
    src->char2Loc(at.ch, at);
    // The target is measured from the middle of the caret's line, one page height up or down, at
    // the caret's x.
    const double y = at.y + at.h / 2 + direction * pageHeight(event);
    int ch = 1;
    // Below the text's height the caret goes after the last character; at or above 0 it stays at
    // 1.
    if (y >= src->height) {
        ch = src->length() + 1;
    } else if (y > 0) {
        textLocator there;
        src->loc2char(at.x, y, there);
        ch = there.ch;
    }
    // Where the caret stood on the first or last line already, the key goes to the text's end.
    if (ch == chBegin.ch) ch = direction < 0 ? 1 : src->length() + 1;
    moveCaretTo(event, ch, shift);
}

// Only the key's first character decides which key it is; Home, End and the page keys are answered
// before the Command check, so they also work with Command held.
bool uiTextEditor::keyDown(uiEvent &event, const QString &key) {
    if (!src || key.isEmpty()) return false;
    const QChar c = key.at(0);
    const uiKey code = keyOf(c);
    const bool shift = event.shiftDown;
    // Home and End reach the ends of the display line, with Ctrl those of the text; Page Up and
    // Page Down move the caret a screenful. Shift makes each of them select.
    switch (code) {
    case uiKey::Home:
    case uiKey::End:
        if (event.commandDown)
            moveCaretTo(event, code == uiKey::Home ? 1 : src->length() + 1, shift);
        else
            moveToLineEdge(event, code == uiKey::Home ? -1 : +1, shift);
        return true;
    case uiKey::PageUp:
    case uiKey::PageDown:
        moveByPage(event, code == uiKey::PageUp ? -1 : +1, shift);
        return true;
    default:
        break;
    }
    // With Command held, every other key goes unanswered (false) and is left to the caller.
    if (event.commandDown) return false;
    switch (code) {
    case uiKey::Left:
        moveHorizontally(event, -1, shift);
        return true;
    case uiKey::Right:
        moveHorizontally(event, +1, shift);
        return true;
    case uiKey::Up:
        moveVertically(event, -1, shift);
        return true;
    case uiKey::Down:
        moveVertically(event, +1, shift);
        return true;
    case uiKey::Backspace:
    case uiKey::Delete:
        if (hasSelection()) {
            removeSelection(event, editKind::deleting);
        } else {
            deleteAt(event, code == uiKey::Delete);
        }
        return true;
    case uiKey::Return:
    case uiKey::LineFeed:
        // A single-line field leaves the return unanswered.
        if (singleLineOnly) return false;
        // The undo hook is called before and after, as directInsertReplace does, so the return is
        // not joined with the typing around it.
        cancelClose();
        // A return followed by a form feed starts a new page.
        typeText(event,
                 key.size() > 1 && key.at(1) == QChar(u'\f') ? QStringLiteral("\r\f") : QStringLiteral("\r"));
        cancelClose();
        return true;
    default:
        break;
    }
    // A lone form feed is the Page Down key (above), never typed: it would put an invisible
    // page-break character into the text. Page breaks come with a return ("\r\f", above).
    if (isTyped(c)) {
        if (isHigh(c) && key.size() == 1) { // the other half comes with the next key
            pendingHigh = c;
            return true;
        }
        QString typed = key;
        if (isLow(c) && !pendingHigh.isNull()) typed.prepend(pendingHigh);
        pendingHigh = QChar();
        typeText(event, typed);
        return true;
    }
    return false;
}

// A call with tick false only shows the caret. While something is selected the caret does not
// blink. Example: with blinkCycle 3 the count goes 1, 2, 3, 4 and the caret flips on the fourth
// tick.
void uiTextEditor::nextBlinking(uiEvent &event, bool tick) {
    if (!tick) {
        blinkVisible = true;
        return;
    }
    if (hasSelection()) return;
    if (++blink > blinkCycle) {
        blink = 0;
        blinkVisible = !blinkVisible;
        mustRedraw(event, 1);
    }
}

// Style 1 selects the whole text and style 2 puts the caret before the first character; any other
// value leaves the caret where it was.
bool uiTextEditor::focusGetting(uiEvent &event) {
    inEdition = true;
    switch (selectOnOpeningStyle) {
    case 1:
        selectText(1, src->length() + 1);
        break;
    case 2:
        setCaret(1);
        break;
    default:
        break;
    }
    blinkVisible = true;
    mustRedraw(event, 1);
    return true;
}

// The selection is kept; draw shows it in the passive colour only when showPassiveSelect is set.
void uiTextEditor::focusLoosing(uiEvent &event) {
    cancelClose();
    inEdition = false;
    mustRedraw(event, 1);
}

const bGContext *uiTextEditor::mouseContext(uiEvent &) const { return src ? src->ctx().get() : nullptr; }

// Canvas pixels become text units through the context's offset and zoom, then are measured from
// the editor's top left. Example: mouse x 250, sx 50 and zoom 2 give 100; with topX 40 the result
// is 60.
bPoint uiTextEditor::mouseInText(uiEvent &event) const {
    double x = event.mousex, y = event.mousey;
    if (const bGContext *ctx = mouseContext(event)) {
        x = (x - ctx->sx) / ctx->z;
        y = (y - ctx->sy) / ctx->z;
    }
    return bPoint(x - topX, y - topY);
}

// The x of the click is kept in mx0 along with the character found there.
int uiTextEditor::pointToChar(uiEvent &event) {
    const bPoint at = mouseInText(event);
    textLocator l;
    src->loc2char(at.x, at.y, l);
    mx0 = at.x;
    return l.ch;
}

bool uiTextEditor::mouseDown(uiEvent &event) {
    if (!src) return false;
    // A right click, or a click with Control or Command, first offers the menu for a marked word;
    // only when that menu opens is the click taken up by it.
    if ((event.rightMouse || event.controlDown || event.commandDown) && textMarksMenu::openOn(event, *this))
        return true;
    // The caret as it stood before this click is kept in chBeforeClic.
    chBeforeClic = chBegin;
    const int ch = pointToChar(event);
    if (event.shiftDown)
        extendSelection(ch);
    else
        setCaret(ch);
    caretMoved(event);
    return true;
}

void uiTextEditor::mouseDrag(uiEvent &, uiEvent &over) {
    // A drag that has not moved is ignored, and a redraw is only asked for when the caret reaches
    // another character.
    if (!src || over.still) return;
    const int ch = pointToChar(over);
    if (ch != chBegin.ch) {
        extendSelection(ch);
        mustRedraw(over, 1);
    }
}

void uiTextEditor::mouseUp(uiEvent &, uiEvent &) {}

void uiTextEditor::mouseUpDouble(uiEvent &, uiEvent &over) {
    if (!src || src->chops.empty()) return;
    int pos = chBegin.ch;
    // findChop gives the caret's paragraph and rewrites pos for use within it; findWordLimit then
    // finds the word's limits in that paragraph's string, and they are turned back into text
    // positions by adding the paragraph's first character.
    const int i = src->findChop(pos);
    const QString t = src->chops[size_t(i)]->xtractData();
    int first = 0, last = 0;
    textUtils::findWordLimit(t, pos - 1, first, last);
    const int start = src->chopStart(i);
    selectText(start + first, start + last);
    mustRedraw(over, 1);
}

void uiTextEditor::mouseUpTriple(uiEvent &, uiEvent &over) {
    if (!src || src->chops.empty()) return;
    int pos = chBegin.ch;
    const int i = src->findChop(pos);
    const int start = src->chopStart(i);
    // A triple click selects the caret's paragraph, textLength characters from its first one.
    selectText(start, start + src->chops[size_t(i)]->textLength());
    mustRedraw(over, 1);
}

void uiTextEditor::selectAll(uiEvent &event) {
    selectText(1, src->length() + 1);
    caretMoved(event);
}

void uiTextEditor::selectClear(uiEvent &event) {
    setCaret(chBegin.ch);
    caretMoved(event);
}

void uiTextEditor::moveCaret(uiEvent &event, const textLocator &locator) {
    setCaret(locator.ch);
    caretMoved(event);
}

void uiTextEditor::clipCopy(uiEvent &) {
    if (!hasSelection()) return;
    bClipboard &c = bClipboard::theClipboard();
    c.open();
    c.cText = src->copy(selStart(), selLength())->duplicate();
    // The copying editor is recorded along with the copied text.
    c.cEditor = std::static_pointer_cast<void>(shared_from_this());
    c.close();
}

void uiTextEditor::clipCut(uiEvent &event) {
    if (!hasSelection()) return;
    clipCopy(event);
    removeSelection(event, editKind::cutting);
}

void uiTextEditor::clipClear(uiEvent &event) {
    if (hasSelection()) removeSelection(event, editKind::deleting);
}

void uiTextEditor::removeSelection(uiEvent &event, editKind kind) {
    cancelClose();
    const int at = selStart(), n = selLength();
    edit(
        event, kind, at, n, [&] { src->clear(at, n); }, at);
    cancelClose();
}

void uiTextEditor::clipPaste(uiEvent &event) {
    bClipboard &c = bClipboard::theClipboard();
    std::shared_ptr<textObj> content;
    // Styled text on the clipboard is preferred; it is brought within this field's style
    // restrictions. A plain string is split into paragraphs following this field's single-line
    // setting.
    if (c.cText) {
        content = c.cText->duplicate();
        if (styleRestrictions) content->styleRestrict(*src, styleRestrictions.get());
    } else if (!c.cString.isEmpty()) {
        content = std::make_shared<textObj>();
        content->singleLineOnly = singleLineOnly;
        content->chopInParags(c.cString);
    }
    if (!content || content->length() == 0) {
        beep();
        return;
    }
    const int at = selStart(), n = selLength();
    int len = content->length();
    // A single-line field keeps only the first pasted paragraph, and the caret after the paste
    // moves by that paragraph's length alone.
    if (singleLineOnly && content->chops.size() > 1) {
        content->chops.resize(1);
        len = content->chops[0]->textLength();
    }
    if (fieldMaximumLength >= 1 && src->length() - n + len > fieldMaximumLength) {
        beep();
        return;
    }
    // Text that came as a plain string is pasted as plain.
    const bool plain = !c.cText;
    cancelClose();
    edit(
        event, editKind::pasting, at, n, [&] { src->paste(at, n, *content, plain); }, at + len);
}

void uiTextEditor::styleApply(uiEvent &event, someParams &params) {
    // While editing with nothing selected, the style waits in ephemereStyle for the next typed
    // characters. When not editing, the whole text is styled: n = length + 1 also takes in the
    // position after the last character.
    if (inEdition && !hasSelection()) {
        ephemereStyle = std::make_shared<someParams>(params);
        return;
    }
    const int at = inEdition ? selStart() : 1;
    const int n = inEdition ? selLength() : src->length() + 1;
    styleRange(event, at, n, params);
}

void uiTextEditor::styleRange(uiEvent &event, int at, int n, someParams &params) {
    styleRange(event, at, n, [&] { src->pasteStyle(at, n, &params); });
}

void uiTextEditor::styleRange(uiEvent &event, int at, int n, const std::function<void()> &change) {
    cancelClose();
    // Both ends are kept so that the caret goes back where it was and the selection is rebuilt
    // with its fixed end unchanged.
    const int caretCh = chBegin.ch, otherCh = chEnd.ch;
    const bool sel = hasSelection();
    edit(event, editKind::styling, at, n, change, caretCh);
    if (sel) selectText(otherCh, caretCh); // the selection stays as it was
    cancelClose();
}

someParams uiTextEditor::styleExtract(uiEvent &, someParams &params) {
    // The style at the caret is merged into params, and a copy of the result is returned.
    someParams r = src->styleExtract(chBegin.ch);
    params.merge(r);
    return params;
}

namespace {
// One maker for all editors, held in a function-local static and replaced through setMarksMaker.
uiTextEditor::marksMaker &theMarksMaker() {
    static uiTextEditor::marksMaker maker;
    return maker;
}
} // namespace

void uiTextEditor::setMarksMaker(marksMaker maker) { theMarksMaker() = std::move(maker); }

// Spare time lays out the rest of a long text, this editor told what its view shows moved, and
// checks the text's words.
std::function<bool(const std::function<bool()> &)>
uiTextEditor::spareTimeWork(const std::shared_ptr<uiCanvas> &canvas) {
    // The work holds only weak pointers, so it keeps neither the text, the editor nor the canvas
    // alive; once the text is gone it answers false. It lays out more while more() allows, and
    // tells the editor only when it still edits that same text. It answers true when something
    // must be redrawn or the marks did a step.
    return [text = std::weak_ptr<textPresenter>(src), editor = std::weak_ptr<uiSprite>(shared_from_this()),
            shown = std::weak_ptr<uiCanvas>(canvas)](const std::function<bool()> &more) {
        const auto t = text.lock();
        if (!t) return false;
        bool redraw = false;
        if (!t->layoutFinished() && t->layOutSome(more)) {
            redraw = true;
            const double moved = t->takeShownShift();
            const auto e = std::dynamic_pointer_cast<uiTextEditor>(editor.lock());
            if (const auto c = shown.lock(); e && c && e->src == t) {
                uiEvent idle(c, QStringLiteral("idle"));
                e->laidOutInSpareTime(idle, moved);
            }
        }
        return (t->marks && t->marks->idleStep(*t, more)) || redraw;
    };
}

void uiTextEditor::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (!src) return;
    // Marks are asked for once, when this editor wants them and a maker exists; a maker that gives
    // none leaves the text unmarked.
    if (wantsMarks && !src->marks && theMarksMaker())
        if ((src->marks = theMarksMaker()(event))) marksMade(*src->marks);
    // Spare-time work is added for screen drawing only, while there are marks to check or layout
    // left to finish.
    if ((src->marks || !src->layoutFinished()) && !g.forPrinting)
        if (auto canvas = event.canvas()) canvas->addIdleWork(src, spareTimeWork(canvas));
    if (showsReadingLook) textLooks::follow(src);
    if (src->needRedraw || chBegin.pleaseRefresh) recalcLocators();
    // A wrapped text's lines end at its width; its widest paragraph unwrapped says nothing of that.
    const double maxX =
        src->wrap() && src->width() > 0 ? src->width() : std::max(src->width(), src->biggestWidth);
    if (!g.forPrinting) {
        if (inEdition && hasSelection())
            src->drawSelection(g, topX, topY, maxX, colorSelection, chBegin, chEnd);
        else if (!inEdition && showPassiveSelect && hasSelection())
            src->drawSelection(g, topX, topY, maxX, colorSelectionPassive, chBegin, chEnd);
        // The spoken word is drawn only when it lies inside the text. Example: from 5 with length
        // 3 in a 7-character text ends at 8 = length + 1 and is drawn.
        if (spokenLength > 0 && spokenFrom >= 1 && spokenFrom + spokenLength <= src->length() + 1) {
            textLocator from, to;
            src->char2Loc(spokenFrom, from);
            src->char2Loc(spokenFrom + spokenLength, to);
            src->drawSelection(g, topX, topY, maxX, colorSpoken, from, to);
        }
    }
    // Highlights are painted before the text so that the text stays on top of them.
    src->draw(g, topX, topY);
    if (!g.forPrinting && inEdition && !hasSelection())
        src->drawCaret(g, topX, topY, blinkVisible, colorCaret, chBegin);
    if (showRegpoint) {
        g.setForeColor(QColor(0xFF0000));
        g.fillRect(topX - 2, topY - 2, 4, 4);
    }
    // On the hit-finding surface, the editor's identity is painted as a colour over at least
    // minDim, so that even an empty text can be clicked.
    if (finder && CLKID) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(topX, topY, std::max(topW, minDim.x), std::max(topH, minDim.y));
    }
}

bRect uiTextEditor::getBounds() const {
    return bRect(topX, topY, std::max(topW, minDim.x), std::max(topH, minDim.y));
}

// The selection's ends are widened to the paragraphs that hold them: at is the first character of
// the first paragraph and n runs to the end of the last one, its full length included.
void uiTextEditor::wholeParagraphs(int &first, int &last, int &at, int &n) const {
    int from = selStart(), to = selStart() + selLength();
    first = src->findChop(from);
    last = src->findChop(to);
    at = src->chopStart(first);
    n = src->chopStart(last) + src->chops[size_t(last)]->length() - at;
}

void uiTextEditor::styleForce(uiEvent &event, someParams &params) {
    // Without paragraphs there is nothing to widen to, so only a trace is written.
    if (!src || src->chops.empty()) {
        trace::put("OUPS! no chops in that text!!");
        return;
    }
    int first = 0, last = 0, at = 0, n = 0;
    wholeParagraphs(first, last, at, n);
    styleRange(event, at, n, params);
}

void uiTextEditor::restyleParagraphs(uiEvent &event, const paragraphsRestyler &restyle) {
    if (!src || src->chops.empty() || !restyle) return;
    int first = 0, last = 0, at = 0, n = 0;
    wholeParagraphs(first, last, at, n);
    // The restyle runs inside styleRange, so it makes one edit and keeps the selection.
    styleRange(event, at, n, [&] { restyle(*src, first, last); });
}

void uiTextEditor::changeSrc(uiEvent &event, std::shared_ptr<textPresenter> presenter) {
    cancelClose();
    // The editor takes the new text's single-line setting and style restrictions, and places the
    // caret after the text's last character.
    src = presenter ? std::move(presenter) : std::make_shared<textPresenter>(); // never without a text
    if (src) {
        singleLineOnly = src->singleLineOnly;
        styleRestrictions = src->styleRestrictions;
        if (showsReadingLook) textLooks::follow(src);
    }
    selectCaretAtEnd();
    mustRedraw(event, 1);
}

void uiTextEditor::changeSrcData(uiEvent &event, const QString &content) {
    if (!src) return;
    cancelClose();
    // The content is replaced without going through edit, so nothing reaches recordEdit or the
    // width and length limits.
    src->becomesWith(content, nullptr);
    selectCaretAtEnd();
    mustRedraw(event, 1);
}

void uiTextEditor::directInsertReplace(uiEvent &event, const QString &content) {
    cancelClose();
    // Goes through typeText, so the length and width limits and a beep on refusal still apply.
    typeText(event, content);
    cancelClose();
}

void uiTextEditor::replaceWord(uiEvent &event, int at, int n, const QString &with) {
    if (!src || with.isEmpty()) return;
    replaceKeepingStyle(event, editKind::correcting, at, n, with);
}

bool uiTextEditor::replaceSelection(uiEvent &event, const QString &with) {
    const int n = selLength();
    if (!src || with.isEmpty() || n < 1 ||
        (fieldMaximumLength >= 1 && src->length() - n + int(with.size()) > fieldMaximumLength)) {
        beep();
        return false;
    }
    const int at = selStart();
    replaceKeepingStyle(event, editKind::replacing, at, n, with);
    // A text the field refuses (too wide) is put back by the edit itself, with the beep.
    return src->copy(at, int(with.size()))->xtractData() == with;
}

void uiTextEditor::replaceKeepingStyle(uiEvent &event, editKind kind, int at, int n, const QString &with) {
    int pos = at;
    const int i = src->findChop(pos);
    // The style of the first replaced character is taken before the change, and no style is kept
    // when no paragraph is found.
    const auto style = i >= 0 ? src->chops[size_t(i)]->styleAt(pos + 1) : nullptr;
    cancelClose();
    edit(
        event, kind, at, n,
        [&] {
            // The new text is pasted unstyled, then given that style, inside the same edit, so
            // there is one undo record.
            src->paste(at, n, with, nullptr);
            if (style) src->styleApply(at, int(with.size()), nullptr, style);
        },
        at + int(with.size()));
    cancelClose();
}

std::shared_ptr<textObj> uiTextEditor::directCopy() const {
    // With nothing selected this copies zero characters at the caret; without a text it gives an
    // empty one.
    return src ? src->copy(selStart(), selLength()) : std::make_shared<textObj>();
}
