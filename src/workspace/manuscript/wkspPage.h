// wkspPage.h — the manuscript page ("mPAG"): one sheet of paper holding the styled story in a
// text editor, with the three paragraph styles (text, excerpt, chapter) and the page break. The
// styles derive from the page's text settings; the pupil's edited styles are kept under "STYLES"
// as a small stored text of three paragraphs "T", "E", "C", each in its paragraph and character
// style. The page also stores "POSITION" (the text's top-left point) and "TEXT" (the story).
#pragma once
#include "docframe/zunObject.h"
#include "docframe/zunTextObjectPart.h"
#include "store/pPoint.h"
#include "text/pTextPresenter.h"
#include "text/someParams.h"

#include <array>
#include <memory>
#include <vector>

class zunView;

class wkspPage : public zunObject {
public:
    static constexpr int margeX = 36;
    static constexpr int margeY = 42;
    static constexpr int styleText = 0, styleExcerpt = 1, styleChapter = 2, styleTextOnNewPage = 3;

    int maxWidth = 468;      // the text column, in points
    int wkspInterparag = 12; // space after a text paragraph
    int wkspInterligne = 4;  // extra line spacing of the text style
    int wkspFontsize = 16;   // size of the text style
    int wkspAlinea = 36;     // first-line indent of the text style
    std::array<someParams, 4> styles;
    std::shared_ptr<pTextPresenter> styleSaver; // "STYLES"
    zunTextObjectPartPtr myEditor;

    explicit wkspPage(const std::shared_ptr<zunView> &view = nullptr);

    // The four styles as the page's settings give them.
    static std::array<someParams, 4> defaultStyles(int fontSize, int interligne, int interparag, int alinea,
                                                   const QString &font);
    // Binds the page to its rows: "POSITION", "STYLES" and "TEXT"; the editor uses style 0 and the
    // column width.
    void linkStuff() override;
    // Reads "STYLES", or stores the defaults there when it is missing or damaged.
    void linkStyles();
    // Places a new page centred on x, its top 2 points under y.
    void prepareNew(double x, double y);

    std::shared_ptr<pClassID> myKind() override;
    bRectPtr getBounds() override;
    void recalcBounds() override;
    void moveTo(double x, double y) override;
    uiEditorPtr hasEditor(uiEvent &) override { return myEditor; }
    bool dropAcceptable(const uiList &) override { return false; }
    bool focusGetting(uiEvent &event) override;
    void draw(uiEvent &event, bGraphics &g, bGraphics *finder) override;
    void drawEditline(bGraphics &g, double paperTop, double paperHeight);
    void internalChange(uiEvent &event, const QVariant &value) override;

    // Applies style 0–2 (clamped) to the whole paragraphs of the editor's selection, as one undo step.
    void styleApplySpecial(uiEvent &event, int index);
    // Gives paragraphs first to last of text style index (0–2): its indents, spacing, alignment and
    // page start; each run takes the style's font and size, and its bold and italic only where the
    // run had those of its paragraph's former style, so what the pupil emphasised stays.
    void applyPageStyle(textObj &text, int first, int last, int index) const;
    // A return typed at the end of a chapter heading starts a paragraph of the text style.
    void styleFollowing(textObj &text, int paragraph) const;
    // A paragraph end and a form feed typed at the caret: the next paragraph starts a new page.
    void styleApplyPageBreak(uiEvent &event);
    // The pupil's edited styles, in the page's order (text, excerpt, chapter): exactly three sets,
    // else nothing happens. Every paragraph of those styles changes with it, its runs taking the
    // new font and size and the new bold and italic only where they had the style's own; no
    // character is removed or inserted. One undo step ("undoStyles"); false when nothing was done.
    bool allStylesChanged(uiEvent &event, const std::vector<someParams> &sets);
    // After a change of styles: the story laid out again, the caret found again, bounds, redraw.
    void stylesLaidOutAgain(uiEvent &event);
    // The editor's text changed or its caret moved: bounds again, then the caret into view.
    void scrollAutoCheck(uiEvent &event);

    // The paper: editor column grown by the margins; at least 1.3 × its width high.
    bRect paper() const { return bounds_; }
    double textTop() const;
    double textLeft() const;
    static QString shortName(int index); // "T", "E", "C"

private:
    void buildStyleSaver();
    bool readStyleSaver();
    std::shared_ptr<pPoint> position_;
    bRect bounds_;
};
using wkspPagePtr = std::shared_ptr<wkspPage>;
