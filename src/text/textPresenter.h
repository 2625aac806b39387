// textPresenter.h — a styled text that knows its layout: wrapping width, zoom, the height of
// every paragraph; maps characters and points, paginates, exports HTML. Every edit lays out
// again only the paragraphs it touched.
//
// A very long text read from a file lays out at once only its first paragraphs: the others hold
// an estimated height (from the lines of the first ones) until a view lays out those it shows
// (layOutBand) and spare time the rest (layOutSome). Positions are the same for everyone who asks
// meanwhile, estimates included; laying out paragraphs above the first one a view showed moves
// what it shows, by the amount takeShownShift answers, for the view to scroll by.
#pragma once
#include "geometry/bGContext.h"
#include "text/chopIndex.h"
#include "text/paragCalculator.h"
#include "text/textLook.h"
#include "text/textMarksABLE.h"
#include "text/textObj.h"
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class textLocator;
class paragPresenter;
class bGraphics;

class textPresenter : public textObj {
public:
    textPresenter();
    ~textPresenter() override;

    double height = 0; // estimates included while paragraphs wait for their layout
    bool needRedraw = true;
    double firstAscent = 0;
    double biggestWidth = 0;
    int touchedCHARS[3] = {0, 0, 0};
    std::shared_ptr<paragObj> emptyParag;
    double lastZ = 1;
    bool debogRecalc = false;
    // Marks drawn under some words on screen only (misspelled words); none: nothing is marked.
    std::shared_ptr<textMarksABLE> marks;

    // Measuring context: widths follow its zoom. setCtx answers whether everything was laid out again.
    bool setCtx(bGContextPtr c);
    const bGContextPtr &ctx() const { return context; }
    double zoom() const;
    bool setZoom(double z); // without a context of its own; answers whether everything was laid out again

    void recalcAfter(bool all);

    // Set while a stored text is read: a text of more than layOutAtOnce paragraphs lays out only
    // its first ones, the others when they are shown or in spare time.
    void setLayOutWhenNeeded(bool on) { layOutWhenNeeded = on; }
    static constexpr int layOutAtOnce = 1000;
    bool layoutFinished() const { return waiting == 0; }
    // Every paragraph from text height `top` to `bottom` laid out; the first becomes the one shown
    // first. Answers whether any was laid out.
    bool layOutBand(double top, double bottom);
    // Paragraphs still waiting laid out, in order, while `more` answers true; answers whether any was.
    bool layOutSome(const std::function<bool()> &more);
    // How far down the paragraph shown first moved since last asked (its paragraphs above laid out).
    double takeShownShift() { return std::exchange(shownShift, 0.0); }
    // The wrapping width (0 or less: no wrapping) and whether lines wrap at it; setting either lays
    // the whole text out again.
    double width() const { return width_; }
    bool wrap() const { return wrap_; }
    void setWidth(double w);
    void setWrap(bool b);
    void setWrapAndWidth(double w, bool b);
    void touchChars(int at, int removed, int inserted);
    // How many times its characters changed (styles aside): a reader of the text knows whether
    // what it read still stands where it was.
    quint64 changeCount() const { return changes_; }
    void touchRESETALL() { touchedCHARS[0] = touchedCHARS[1] = touchedCHARS[2] = 0; }

    // Editing wrappers: do the edit, then lay out what it touched.
    void becomesWith(const QString &text, const someParams *params) override;
    void becomes(const textObj &other) override;
    std::shared_ptr<textObj> cut(int at, int n) override;
    void clear(int at, int n) override;
    void paste(int at, int n, const QString &text, const someParams *params) override;
    void paste(int at, int n, const textObj &other, bool plain = false) override;
    void pasteStyle(int at, int n, const someParams *params) override;
    void styleApply(int at, int n, const std::shared_ptr<paragStyle> &p,
                    const std::shared_ptr<textStyle> &t) override;

    void setParagStyle(int i, std::shared_ptr<paragStyle> p) override;

    // Positions; coordinates are relative to the text's origin.
    void char2Loc(int ch, textLocator &locator);
    // Each locator placed from its own ch, after one layout.
    void char2Loc(const std::vector<std::reference_wrapper<textLocator>> &locators);
    // A locator at `at` whose peek styles are those of the first character of the n from `at`
    // (n = 0: of the character before, the style typing takes) and of its paragraph.
    textLocator peekAt(int at, int n);
    // Keys (as in styleExtract) on which every run and paragraph of the n characters from `at`
    // agree; answers whether all of them agree. n = 0 gives the style at the caret.
    bool wholeStyle(int at, int n, someParams &params) const;
    // After a paragraph style changed in place: lay out paragraph i again, or every paragraph
    // using the style (nil: every paragraph).
    void paragStyleApply(int i);
    void paragStyleApplyToAll(const std::shared_ptr<paragStyle> &style);
    void loc2char(double x, double y, textLocator &locator);
    void caretChangeWrapline(textLocator &locator, int direction);
    double paragTop(int i) const;
    double paragHeight(int i) const;
    int lineStart(int paragraph, int line); // text position of a display line's first character

    // Drawing through the graphics wrapper (whole text, selection, caret, and page by page).
    void draw(bGraphics &g, double x, double y);
    void drawSelection(bGraphics &g, double x, double y, double maxX, quint32 colour, const textLocator &from,
                       const textLocator &to);
    void drawCaret(bGraphics &g, double x, double y, bool visible, quint32 colour,
                   const textLocator &locator);
    // One page: prints from the locator's paragraph and line while the budget lasts. The locator's
    // inactive flag stays true while pages remain; g may be null to paginate without drawing.
    void drawInto(bGraphics *g, double x, double y, double budget, textLocator &locator);

    QString exportAsHTML() const;

    // The look it is laid out and drawn in (plain unless it follows textLooks): the runs' styles
    // with the look's face, the paragraphs' line spacing with its extra room. Styles, exports and
    // what a pupil reads back of them never change. A new look lays everything out again.
    const textLook &look() const { return look_; }
    void setLook(const textLook &look);
    bool followsTheLook() const { return following_; }
    void markFollowing() { following_ = true; }
    std::shared_ptr<textStyle> shownStyleOf(const textString &run) const;
    double shownLineGap(double styled) const; // the room a paragraph style leaves between lines

    paragCalculator &getCalculator() { return calculator; }
    paragPresenter &layoutOf(int i); // laid out on demand
    std::shared_ptr<paragStyle> paragStyleOfOrEmpty(int i) const;
    bool pageBreakBefore(int i) const; // a "chapitre" after another style, or a form feed

protected:
    void chopTouched(int i) override;
    void chopsChanged() override;

private:
    void prepareEmpty();
    textLook look_;
    bool following_ = false;
    // The runs' styles in the look's face, by the generation of the style they stand for.
    mutable std::unordered_map<quint64, std::shared_ptr<textStyle>> shownStyles_;
    bool wrap_ = true;
    double width_ = 0;
    quint64 changes_ = 0;
    void paragRecalc(int i);
    void afterEdit(int at, int removed, int inserted);
    bGContextPtr context;
    double ownZoom = 1;
    paragCalculator calculator;
    chopIndex heights;
    bool heightsValid = false;
    std::vector<int> pending;
    bool pendingAll = true;
    // Layout when needed: how many paragraphs wait, where spare time goes on, the paragraph a view
    // showed first and how far it moved since, and what an estimate is made of.
    bool layOutWhenNeeded = false;
    int waiting = 0, nextWaiting = 0, shownFirst = -1;
    double shownShift = 0;
    double estimatedLineHeight = 0, estimatedCharsPerLine = 0;
    static constexpr int estimatedFrom = 64; // paragraphs laid out at once to learn the estimates
    bool canWait() const;
    void learnEstimates();
    double estimatedHeight(const paragObj &p) const;
    // Laid out, its own height in the running sums; counted as a move of what a view shows when
    // spare time did it above the paragraph shown first.
    void layOutWaiting(int i, bool movesTheView);
};
