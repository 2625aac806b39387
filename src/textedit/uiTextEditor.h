// uiTextEditor.h — the sprite that edits a laid-out text in place: caret and selection, keys
// (typed letters, accents from input methods, arrows, Home, End, Page Up and Down, deletion, returns), clicks, double and
// triple clicks, drags, the pending style, the clipboard, caret blinking and drawing.
#pragma once
#include "canvas/accessibleABLE.h"
#include "canvas/uiEditor.h"
#include "text/textLocator.h"
#include "text/textPresenter.h"
#include <functional>
#include <memory>

class textMarksMenu;
class uiCanvas;

class uiTextEditor : public uiEditor, public accessibleTextABLE {
public:
    enum class editKind { typing, deleting, replacing, cutting, pasting, styling, correcting };

    uiTextEditor(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align);

    std::shared_ptr<textPresenter> src; // the edited text; an editor given none edits an empty one
    textLocator chBegin;                // the caret: the active end of the selection
    textLocator chEnd;                  // the other end; inactive: no selection
    textLocator chBeforeClic;
    bool singleLineOnly = false;
    std::shared_ptr<someParams> styleRestrictions;
    int align = 0;
    bool showRegpoint = false;
    double mx0 = 0;
    int selectOnOpeningStyle = 0; // 0 caret at the end, 1 select all, 2 caret at the start
    bool showPassiveSelect = false;
    quint32 colorCaret = 0x2244BB, colorSelection = 0xAACCFF, colorSelectionPassive = 0xE5DDCE;
    std::shared_ptr<someParams> ephemereStyle; // style of the next typed characters
    int fieldMaximumLength = 0;                // below 1: no limit
    int fieldMaximumWidth = 0;                 // widest a typed or pasted text may grow; below 1: no limit
    bool dontPropagate = false;
    // The word a voice is reading aloud (its first character and length), marked on screen only;
    // a length of 0: none.
    int spokenFrom = 0, spokenLength = 0;
    quint32 colorSpoken = 0xFFD966;

    // Sprite
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    bool mouseDown(uiEvent &event) override;
    void mouseDrag(uiEvent &click, uiEvent &over) override;
    void mouseUp(uiEvent &click, uiEvent &over) override;
    void mouseUpDouble(uiEvent &click, uiEvent &over) override;
    void mouseUpTriple(uiEvent &click, uiEvent &over) override;
    bool keyDown(uiEvent &event, const QString &key) override;

    // Focus
    bool focusGetting(uiEvent &event) override;
    void focusLoosing(uiEvent &event) override;
    void nextBlinking(uiEvent &event, bool tick) override;

    // Edit commands
    void clipCopy(uiEvent &event) override;
    void clipCut(uiEvent &event) override;
    void clipPaste(uiEvent &event) override;
    void clipClear(uiEvent &event) override;
    void clipDuplicate(uiEvent &) override {}
    bool isSomethingSelected() override { return hasSelection(); }
    bool isSomethingThere() override { return src && src->length() > 0; }
    void selectAll(uiEvent &event) override;
    void selectClear(uiEvent &event) override;

    void styleApply(uiEvent &event, someParams &params) override;
    someParams styleExtract(uiEvent &event, someParams &params) override;
    const textLocator *caret() const override { return &chBegin; }
    void moveCaret(uiEvent &event, const textLocator &locator) override;

    // For assistive technologies: positions from 0, paragraphs separated by "\n".
    QString accessibleText() const override;
    int accessibleCaret() const override { return std::max(0, chBegin.ch - 1); }
    std::pair<int, int> accessibleSelection() const override {
        return {std::max(0, selStart() - 1), std::max(0, selStart() - 1 + selLength())};
    }
    bool accessibleSingleLine() const override { return singleLineOnly; }

    // Selection in character positions.
    bool hasSelection() const { return !chEnd.inactive && chEnd.ch != chBegin.ch; }
    int selStart() const { return hasSelection() ? std::min(chBegin.ch, chEnd.ch) : chBegin.ch; }
    int selLength() const { return hasSelection() ? std::abs(chBegin.ch - chEnd.ch) : 0; }
    void setCaret(int ch);             // no selection
    void selectText(int from, int to); // caret at to
    void extendSelection(int to);      // keeps the other end
    QString text() const { return src ? src->xtractData() : QString(); }
    void selectCaretAtEnd() { setCaret(src ? src->length() + 1 : 1); }
    // The same as a move of the pupil's: nothing selected, the caret after the last character.
    void moveCaretToEnd(uiEvent &event) {
        textLocator end;
        end.ch = src ? src->length() + 1 : 1;
        moveCaret(event, end);
    }
    bRect getBounds() const;
    // A dictionary applied to whole paragraphs (every paragraph the selection touches).
    void styleForce(uiEvent &event, someParams &params);
    // Every paragraph the selection touches, first to last (indexes), restyled by restyle: one undo
    // record, the selection kept.
    using paragraphsRestyler = std::function<void(textObj &text, int first, int last)>;
    void restyleParagraphs(uiEvent &event, const paragraphsRestyler &restyle);
    // Edits another text; the caret goes after its last character.
    void changeSrc(uiEvent &event, std::shared_ptr<textPresenter> presenter);
    // Replaces the whole content by plain text (not undoable: a program change, not the user's).
    void changeSrcData(uiEvent &event, const QString &content);
    // Replaces the selection by text as if typed, without merging with the typing before.
    void directInsertReplace(uiEvent &event, const QString &content);
    std::shared_ptr<textObj> directCopy() const; // the selection as styled text
    void typeText(uiEvent &event, const QString &text);
    // Replaces n characters from at by a word in the style of the first of them: one undo record.
    void replaceWord(uiEvent &event, int at, int n, const QString &with);
    // Replaces the selection by text in the style of its first character: one undo record. The
    // error beep, and nothing changed, without a selection, with an empty text or beyond the
    // field's length. Answers whether it replaced.
    bool replaceSelection(uiEvent &event, const QString &with);
    // The menu on a marked word, while it is open or was last opened.
    std::shared_ptr<textMarksMenu> marksMenu;
    // The texts of document editors get marks (misspelled words) from the program, for the document
    // whose canvas the event comes from; without a maker, or when it gives none, nothing is marked.
    bool wantsMarks = false;
    // The texts pupils write are shown in the reading look they chose (textLooks); others as styled.
    bool showsReadingLook = false;
    using marksMaker = std::function<std::shared_ptr<textMarksABLE>(uiEvent &event)>;
    static void setMarksMaker(marksMaker maker);
    void recalcLocators();
    // The context that turns the canvas's mouse pixels into the text's world units: the text's
    // own; none when pixels are world units (an editor drawn straight on the canvas).
    virtual const bGContext *mouseContext(uiEvent &event) const;
    // Where the mouse of the event stands in the text's units, relative to the editor's top left.
    bPoint mouseInText(uiEvent &event) const;

    // Undo hooks: every change goes through here; the base editor keeps no history.
    virtual void cancelClose() {}
    // A return was typed and paragraph index begins after it: a text may give it the style that
    // follows its predecessor's. Part of the typing's own undo record.
    virtual void paragraphStarted(int) {}

protected:
    // Replaces n characters at `at` by what `change` does, then reports the edit for undo.
    void edit(uiEvent &event, editKind kind, int at, int n, const std::function<void()> &change,
              int caretAfter);
    virtual void recordEdit(uiEvent &, editKind, int, const std::shared_ptr<textObj> &, int, int) {}
    // The marks the program just gave this editor's text: an editor whose text holds the program's
    // own words says which they are.
    virtual void marksMade(textMarksABLE &) {}
    // More of a long text was laid out in spare time: its height is nearer the truth, and what
    // its view shows moved down by `moved` (text units), for the view to follow.
    virtual void laidOutInSpareTime(uiEvent &, double moved) { (void)moved; }
    // The work spare time does for this editor's text (uiCanvas::addIdleWork).
    std::function<bool(const std::function<bool()> &)> spareTimeWork(const std::shared_ptr<uiCanvas> &canvas);
    void caretMoved(uiEvent &event);
    int pointToChar(uiEvent &event);
    void beep();
    double widestParagraph(); // unwrapped, world units
    void deleteAt(uiEvent &event, bool forward);
    void removeSelection(uiEvent &event, editKind kind); // one undo record of its own
    // Styles n characters from at, keeping the selection: one undo record of its own.
    void styleRange(uiEvent &event, int at, int n, someParams &params);
    void styleRange(uiEvent &event, int at, int n, const std::function<void()> &change);
    // The range of the whole paragraphs the selection touches: their indexes, first character, length.
    void wholeParagraphs(int &first, int &last, int &at, int &n) const;
    void moveHorizontally(uiEvent &event, int direction, bool shift);
    void moveVertically(uiEvent &event, int direction, bool shift);
    void moveCaretTo(uiEvent &event, int ch, bool shift); // Shift: the selection grows or shrinks to ch
    void moveToLineEdge(uiEvent &event, int direction, bool shift); // Home (-1), End (+1)
    void moveByPage(uiEvent &event, int direction, bool shift);     // Page Up (-1), Page Down (+1)
    // How far Page Up and Page Down move the caret, in the text's units: most of what the window
    // shows of it, so that a line or two stay in sight from one screenful to the next.
    virtual double pageHeight(uiEvent &event) const;
    bool pairAt(int ch) const; // the characters at ch and ch + 1 are the two halves of one character
    QChar pendingHigh;         // first half of a character typed in two halves

private:
    void replaceKeepingStyle(uiEvent &event, editKind kind, int at, int n, const QString &with);
};
using uiTextEditorPtr = std::shared_ptr<uiTextEditor>;
