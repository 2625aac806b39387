// textPresenter.cpp — layout bookkeeping, positions, pagination and the HTML export.
#include "text/textPresenter.h"
#include "base/trace.h"
#include "text/paragPresenter.h"
#include "text/paragStyle.h"
#include "text/someParams.h"
#include "text/textLocator.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include <cmath>

textPresenter::textPresenter() = default;
textPresenter::~textPresenter() = default;

// Uses the context's zoom when there is a context, otherwise the presenter's own; a value of 0 or
// less counts as 1.
double textPresenter::zoom() const {
    const double z = context ? context->z : ownZoom;
    return z > 0 ? z : 1;
}

bool textPresenter::setCtx(bGContextPtr c) {
    context = std::move(c);
    // lastZ is the zoom of the last layout, so layout happens again only when the effective zoom
    // changed; the answer tells whether it did.
    if (zoom() == lastZ) return false;
    recalcAfter(true);
    return true;
}

bool textPresenter::setZoom(double z) {
    // Stored even while a context sets the zoom; it takes effect once the context is gone.
    ownZoom = z;
    if (zoom() == lastZ) return false;
    recalcAfter(true);
    return true;
}

void textPresenter::setLook(const textLook &look) {
    if (look == look_) return;
    look_ = look;
    // Cached shown styles depend on the look's face, so they are dropped with it.
    shownStyles_.clear();
    recalcAfter(true);
}

double textPresenter::shownLineGap(double styled) const {
    // The extra gap is proportional to the default text size (14 when there is none) and rounded:
    // a lineGap of 0.5 at size 12 adds 6.
    if (look_.lineGap <= 0) return styled;
    const auto base = defaultTextStyle ? defaultTextStyle : textUtils::getDefaultTextStyle();
    return styled + std::round(look_.lineGap * (base ? base->tSize : 14));
}

std::shared_ptr<textStyle> textPresenter::shownStyleOf(const textString &run) const {
    auto style = textStyleOf(run);
    // With a face set, a run is shown with a copy of its style in that face, cached by the style's
    // generation.
    if (look_.face.isEmpty() || !style || style->tFont == look_.face) return style;
    auto &shown = shownStyles_[style->generation.value()];
    if (!shown) {
        // A text holds few styles; one that was restyled many times starts its table again.
        if (shownStyles_.size() > 512) {
            shownStyles_.clear();
            return shownStyleOf(run);
        }
        shown = std::make_shared<textStyle>(*style);
        shown->tFont = look_.face;
    }
    return shown;
}

void textPresenter::chopTouched(int i) {
    textObj::chopTouched(i);
    // Queues the paragraph so that recalcAfter(false) lays out only the paragraphs queued.
    pending.push_back(i);
}

void textPresenter::chopsChanged() {
    textObj::chopsChanged();
    // Makes the next recalcAfter rebuild every height.
    pendingAll = true;
}

std::shared_ptr<paragStyle> textPresenter::paragStyleOfOrEmpty(int i) const {
    if (i >= 0 && i < int(chops.size())) return paragStyleOf(i);
    return defaultParagStyle ? defaultParagStyle : textUtils::getDefaultParagStyle();
}

// An empty text still needs a height and an ascent, so they come from one empty paragraph in the
// default styles, laid out with index -1.
void textPresenter::prepareEmpty() {
    if (!emptyParag) emptyParag = std::make_shared<paragObj>(QString(), nullptr, nullptr);
    emptyParag->pStyle = defaultParagStyle;
    emptyParag->tString.front()->pasteStyle(defaultTextStyle);
    if (!emptyParag->presenterData) emptyParag->presenterData = std::make_shared<paragPresenter>();
    calculator.calculate(*this, -1, width_, wrap_, zoom(), *emptyParag, *emptyParag->presenterData);
}

void textPresenter::paragRecalc(int i) {
    paragObj &p = *chops[size_t(i)];
    if (!p.presenterData) p.presenterData = std::make_shared<paragPresenter>();
    p.presenterData->recalc(*this, p, i);
    // Cleared so that layoutOf does not lay the paragraph out again until an edit marks it.
    p.dirtyAt = 0;
}

// Asking for a paragraph's layout lays it out if it is dirty or has none. This is how a waiting
// paragraph gets real layout when a position is asked; indexes out of range get the empty
// paragraph's layout.
paragPresenter &textPresenter::layoutOf(int i) {
    if (i < 0 || i >= int(chops.size())) {
        if (!emptyParag || !emptyParag->presenterData) prepareEmpty();
        return *emptyParag->presenterData;
    }
    paragObj &p = *chops[size_t(i)];
    if (!p.presenterData || p.dirtyAt > 0) paragRecalc(i);
    return *p.presenterData;
}

bool textPresenter::canWait() const {
    return layOutWhenNeeded && int(chops.size()) > layOutAtOnce && wrap_ && width_ > 0;
}

// How tall a line of the first paragraphs is, and how many characters it holds, on average.
void textPresenter::learnEstimates() {
    // Only laid-out paragraphs among the first estimatedFrom count; when none qualifies, the old
    // estimates stay. Heights 40, 20 and 20 with 2, 1 and 1 lines and 150, 60 and 30 characters
    // give 20 per line and 60 characters per line.
    double tall = 0, lines = 0, characters = 0;
    for (int i = 0; i < std::min(estimatedFrom, int(chops.size())); ++i) {
        const paragObj &p = *chops[size_t(i)];
        if (!p.presenterData || p.layoutWaits) continue;
        tall += p.presenterData->height;
        lines += std::max(1, p.presenterData->lineCount());
        characters += p.textLength();
    }
    if (lines <= 0) return;
    estimatedLineHeight = tall / lines;
    estimatedCharsPerLine = std::max(1.0, characters / lines);
}

double textPresenter::estimatedHeight(const paragObj &p) const {
    // A whole number, so that putting the paragraph's own height in its place later leaves the
    // running sums exact.
    const double lines = std::max(1.0, std::ceil(p.textLength() / std::max(1.0, estimatedCharsPerLine)));
    // With 130 characters at 60 per line, ceil gives 3 lines, and at 20 per line that is 60.
    return std::round(lines * estimatedLineHeight);
}

void textPresenter::recalcAfter(bool all) {
    lastZ = zoom();
    // An empty text takes the empty paragraph's figures, and its heights and queues are reset.
    if (chops.empty()) {
        prepareEmpty();
        height = emptyParag->presenterData->height;
        firstAscent = emptyParag->presenterData->lnASC.value(0);
        biggestWidth = emptyParag->presenterData->widthUnwrap;
        heights.reset({});
        heightsValid = true;
        waiting = 0;
        pending.clear();
        pendingAll = false;
        needRedraw = true;
        return;
    }
    const int n = int(chops.size());
    // Everything is rebuilt when asked, when the list changed, or when the index is stale;
    // otherwise only the queued paragraphs are laid out again.
    if (all || pendingAll || !heightsValid || heights.size() != n) {
        // Past its first paragraphs, a very long text read from a file lays out those it has
        // never laid out (all of them when laid out whole) when they are needed; a paragraph
        // changed is laid out now.
        const bool wait = canWait();
        std::vector<double> h;
        h.reserve(chops.size());
        biggestWidth = 0;
        waiting = 0;
        nextWaiting = n;
        shownFirst = -1; // the paragraphs may have moved: the next view drawn tells again
        for (int i = 0; i < n; ++i) {
            paragObj &p = *chops[size_t(i)];
            // A paragraph waiting that was laid out meanwhile (a position asked) takes its height.
            const bool never = all || !p.presenterData || (p.layoutWaits && p.dirtyAt > 0);
            if (never) p.dirtyAt = 1;
            // Paragraphs below estimatedFrom are always laid out, so learnEstimates runs once, at
            // the first paragraph that waits, using those laid out in this same pass; nextWaiting
            // then marks where layOutSome begins.
            if (wait && never && i >= estimatedFrom) {
                if (nextWaiting == n) {
                    learnEstimates();
                    nextWaiting = i;
                }
                p.layoutWaits = true;
                ++waiting;
                // A waiting paragraph adds its estimated height, and nothing to biggestWidth.
                h.push_back(estimatedHeight(p));
                continue;
            }
            p.layoutWaits = false; // counted afresh: laid out now
            if (p.dirtyAt > 0) paragRecalc(i);
            h.push_back(p.presenterData->height);
            biggestWidth = std::max(biggestWidth, p.presenterData->widthUnwrap);
        }
        heights.reset(h);
        heightsValid = true;
    } else {
        // A queued paragraph is laid out now even if it was waiting, so it leaves the waiting
        // count. A paragraph queued twice is only measured again, since it is no longer dirty or
        // waiting.
        for (int i : pending) {
            if (i < 0 || i >= n) continue;
            paragObj &p = *chops[size_t(i)];
            if (p.dirtyAt > 0 || !p.presenterData) paragRecalc(i);
            if (p.layoutWaits) {
                p.layoutWaits = false;
                --waiting;
            }
            heights.set(i, p.presenterData->height);
            biggestWidth = std::max(biggestWidth, p.presenterData->widthUnwrap);
        }
    }
    pending.clear();
    pendingAll = false;
    height = heights.total();
    // layoutOf lays out paragraph 0 if needed, so the first ascent is always a measured one.
    firstAscent = layoutOf(0).lnASC.value(0);
    needRedraw = true;
}

// Replaces the estimate with the measured height. When the paragraph lies above the first one
// shown, the change goes into shownShift so that the view can stay on its content; an estimate of
// 60 measured at 80 adds 20.
void textPresenter::layOutWaiting(int i, bool movesTheView) {
    const double before = heights.value(i);
    const paragPresenter &pp = layoutOf(i);
    paragObj &p = *chops[size_t(i)];
    if (p.layoutWaits) {
        p.layoutWaits = false;
        --waiting;
    }
    heights.set(i, pp.height);
    if (movesTheView && shownFirst >= 0 && i < shownFirst) shownShift += pp.height - before;
    biggestWidth = std::max(biggestWidth, pp.widthUnwrap);
    height = heights.total();
    needRedraw = true;
}

bool textPresenter::layOutBand(double top, double bottom) {
    // Queued edits are brought in first, so heights.find works on current sums.
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    const int n = int(chops.size());
    if (n == 0) return false;
    int i = top <= 0 ? 0 : std::max(0, heights.find(top));
    shownFirst = i;
    bool some = false;
    // The band starts at the paragraph holding top and moves down while a paragraph's top is at or
    // above bottom; each layout updates the sums used for the next test.
    for (; waiting > 0 && i < n && heights.prefix(i) <= bottom; ++i)
        if (chops[size_t(i)]->layoutWaits) {
            layOutWaiting(i, false);
            some = true;
        }
    return some;
}

bool textPresenter::layOutSome(const std::function<bool()> &more) {
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    const int n = int(chops.size());
    bool some = false;
    while (waiting > 0 && more()) {
        int laid = 0;
        // Lays out up to 16 paragraphs between calls of more(), scanning cyclically from
        // nextWaiting; seen caps the scan at one full cycle.
        for (int seen = 0; laid < 16 && waiting > 0 && seen < n; ++seen, ++nextWaiting) {
            if (nextWaiting >= n) nextWaiting = 0; // an edit may have left some before
            if (!chops[size_t(nextWaiting)]->layoutWaits) continue;
            layOutWaiting(nextWaiting, true);
            ++laid;
        }
        if (laid == 0) { // none found: the count was wrong
            trace::put("textPresenter.layOutSome() <ERROR> " + QString::number(waiting) +
                       " counted, none waiting");
            // Zeroing the count ends the outer loop, which would otherwise never finish.
            waiting = 0;
        }
        some = some || laid > 0;
    }
    return some;
}

void textPresenter::setWidth(double w) {
    if (w == width_) return;
    width_ = w;
    // Width and wrap affect every line, so every paragraph is laid out again.
    touchRESETALL();
    recalcAfter(true);
}

void textPresenter::setWrap(bool b) {
    if (b == wrap_) return;
    wrap_ = b;
    touchRESETALL();
    recalcAfter(true);
}

void textPresenter::setWrapAndWidth(double w, bool b) {
    if (w == width_ && b == wrap_) return;
    width_ = w;
    wrap_ = b;
    touchRESETALL();
    recalcAfter(true);
}

void textPresenter::touchChars(int at, int removed, int inserted) {
    // Records the last edit as its position, the characters removed and the characters inserted,
    // with paragraph breaks counting one each.
    touchedCHARS[0] = at;
    touchedCHARS[1] = removed;
    touchedCHARS[2] = inserted;
}

void textPresenter::afterEdit(int at, int removed, int inserted) {
    touchChars(at, removed, inserted);
    recalcAfter(false);
}

void textPresenter::becomesWith(const QString &text, const someParams *params) {
    ++changes_;
    // The old length is read before the content is replaced, so the edit is reported as the whole
    // text replaced from 0.
    const int old = length();
    textObj::becomesWith(text, params);
    touchChars(0, old, length());
    recalcAfter(true);
}

void textPresenter::becomes(const textObj &other) {
    ++changes_;
    const int old = length();
    textObj::becomes(other);
    touchChars(0, old, length());
    recalcAfter(true);
}

std::shared_ptr<textObj> textPresenter::cut(int at, int n) {
    // The copy is taken before this object's clear removes the range and does its bookkeeping.
    auto r = copy(at, n);
    clear(at, n);
    return r;
}

void textPresenter::clear(int at, int n) {
    ++changes_;
    const int old = length();
    textObj::clear(at, n);
    afterEdit(at, old - length(), 0);
}

void textPresenter::paste(int at, int n, const QString &text, const someParams *params) {
    ++changes_;
    const int old = length();
    textObj::paste(at, n, text, params);
    const int now = length();
    // Only the part of n inside the text counts as removed, and inserted is the growth plus that
    // part. With old 10, at 8 and n 5, pasting "xy" removes 3, now is 9, and inserted is 9-10+3=2.
    const int removed = std::min(n, old - at + 1);
    afterEdit(at, std::max(0, removed), std::max(0, now - old + std::max(0, removed)));
}

void textPresenter::paste(int at, int n, const textObj &other, bool plain) {
    ++changes_;
    const int old = length();
    textObj::paste(at, n, other, plain);
    const int removed = std::max(0, std::min(n, old - at + 1));
    afterEdit(at, removed, std::max(0, length() - old + removed));
}

void textPresenter::pasteStyle(int at, int n, const someParams *params) {
    textObj::pasteStyle(at, n, params);
    // A restyle is reported as n characters removed and n inserted at the same place, so the
    // length does not change.
    afterEdit(at, n, n);
}

void textPresenter::styleApply(int at, int n, const std::shared_ptr<paragStyle> &p,
                               const std::shared_ptr<textStyle> &t) {
    textObj::styleApply(at, n, p, t);
    afterEdit(at, n, n);
}

void textPresenter::setParagStyle(int i, std::shared_ptr<paragStyle> p) {
    textObj::setParagStyle(i, std::move(p));
    // The base call queued the paragraph, so only that one is laid out again.
    recalcAfter(false);
}

// Both answer 0 while the height index is stale.
double textPresenter::paragTop(int i) const { return heightsValid ? heights.prefix(i) : 0; }

double textPresenter::paragHeight(int i) const {
    return heightsValid && i >= 0 && i < heights.size() ? heights.value(i) : 0;
}

void textPresenter::char2Loc(int ch, textLocator &locator) {
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    const int len = length();
    // Positions run from 0 to len+1, and locator.ch keeps the clamped text position.
    ch = std::clamp(ch, 0, len + 1);
    locator.src = weak_from_this();
    locator.ch = ch;
    locator.pleaseRefresh = 0;
    if (chops.empty()) {
        paragPresenter &pp = layoutOf(-1);
        pp.char2loc(*this, *emptyParag, -1, 0, 0, 1, locator);
        locator.pgiNo = 0;
        return;
    }
    int pos = std::max(1, ch);
    const int i = findChop(pos);
    if (i < 0) {
        trace::put("char2Loc() --> CHLOC was not found??  CH=" + QString::number(ch));
        return;
    }
    // The paragraph's top becomes the vertical offset for its own layout.
    layoutOf(i).char2loc(*this, *chops[size_t(i)], i, 0, paragTop(i), pos, locator);
    locator.pgiNo = i;
}

void textPresenter::loc2char(double x, double y, textLocator &locator) {
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    locator.src = weak_from_this();
    locator.pleaseRefresh = 0;
    if (chops.empty()) {
        layoutOf(-1).loc2char(*this, *emptyParag, -1, 0, 0, x, y, locator);
        locator.ch = 1;
        locator.x = 0;
        locator.pgiNo = 0;
        return;
    }
    // heights.find uses the current sums because layout was brought up to date first.
    int i = y <= 0 ? 0 : heights.find(y);
    if (i < 0) i = 0;
    // A point exactly on a boundary belongs to the paragraph below it.
    while (i + 1 < int(chops.size()) && paragTop(i + 1) <= y)
        ++i;
    const int local = layoutOf(i).loc2char(*this, *chops[size_t(i)], i, 0, paragTop(i), x, y, locator);
    locator.pgiNo = i;
    // local is 1-based within the paragraph, so with chopStart 4 a local 2 is text position 5.
    locator.ch = chopStart(i) + local - 1;
    textLocator placed = locator;
    // The x is taken from placing the character found, so it snaps to a caret position rather than
    // to the point given.
    char2Loc(locator.ch, placed);
    locator.x = placed.x;
}

int textPresenter::lineStart(int paragraph, int line) {
    if (chops.empty()) return 1;
    int pos = chopStart(paragraph);
    const paragPresenter &pp = layoutOf(paragraph);
    // Adds the characters of each line before line; a line beyond the paragraph's count stops at
    // its last line.
    for (int l = 0; l < line && l < pp.lineCount(); ++l)
        pos += pp.lineChars(l);
    return pos;
}

void textPresenter::caretChangeWrapline(textLocator &locator, int direction) {
    if (chops.empty()) return;
    char2Loc(locator.ch, locator);
    int i = locator.pgiNo, line = locator.wrapLine;
    // The column from the line start is kept across the move.
    const int column = locator.ch - lineStart(i, line);
    auto positions = [&](int pi, int l) { // positions a caret can take on that line
        const paragPresenter &pp = layoutOf(pi);
        // A paragraph's last line has one extra caret position, the one before its end mark.
        return pp.lineChars(l) + (l == pp.lineCount() - 1 ? 1 : 0);
    };
    if (direction < 0) {
        if (line > 0)
            --line;
        else if (i > 0)
            --i, line = layoutOf(i).lineCount() - 1;
        else {
            // Moving up from the first line of the text goes to position 1, and moving down from
            // its last line does nothing.
            locator.setCH(1);
            return;
        }
    } else {
        if (line < layoutOf(i).lineCount() - 1)
            ++line;
        else if (i + 1 < int(chops.size()))
            ++i, line = 0;
        else
            return;
    }
    const int n = std::max(1, positions(i, line));
    // The column is capped at the target line's last position: a column of 30 on a 10-character
    // line that is not last gives lineStart+9.
    locator.setCH(lineStart(i, line) + std::min(column, n - 1));
}

bool textPresenter::pageBreakBefore(int i) const {
    if (i < 0 || i >= int(chops.size())) return false;
    const paragObj &p = *chops[size_t(i)];
    // A break comes before a paragraph that starts with a form feed, or before the first of a
    // series of consecutive "chapitre" paragraphs (in any case).
    if (!p.tString.empty() && p.tString.front()->startsWithFormFeed()) return true;
    const auto isChap = [&](int k) {
        return paragStyleOf(k)->name.compare(QLatin1String("chapitre"), Qt::CaseInsensitive) == 0;
    };
    return isChap(i) && (i == 0 || !isChap(i - 1));
}

void textPresenter::drawInto(bGraphics *g, double x, double y, double budget, textLocator &locator) {
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    const int n = int(chops.size());
    // The locator carries the resume point between pages: pgiNo is the paragraph, wrapLine its
    // line, and inactive means more remains to draw.
    if (locator.pgiNo >= n || n == 0) {
        locator.pgiNo = n;
        locator.inactive = false;
        return;
    }
    const int firstOnPage = locator.pgiNo;
    bool pageEmpty = true;
    for (int i = locator.pgiNo; i < n; ++i) {
        // The first paragraph of a page never breaks before itself, or it would start the same
        // empty page again.
        if (i != firstOnPage && pageBreakBefore(i)) {
            locator.pgiNo = i;
            locator.wrapLine = 0;
            locator.inactive = true;
            return;
        }
        const bool finished =
            layoutOf(i).drawInto(g, *this, *chops[size_t(i)], i, x, y, budget, locator, pageEmpty);
        if (!finished) {
            locator.pgiNo = i;
            locator.inactive = true;
            return;
        }
        pageEmpty = false;
        locator.wrapLine = 0;
        y += locator.usedHeight;
        budget -= locator.usedHeight;
    }
    locator.pgiNo = n;
    locator.inactive = false;
}

QString textPresenter::exportAsHTML() const {
    const QString eol = QStringLiteral("\n");
    if (chops.empty()) return " <p class='StoryText'></p>" + eol;
    // p becomes the power of ten that is only traced: 250 paragraphs give K=24, then p=10 with
    // K=2, then p=100.
    int K = (int(chops.size()) - 1) / 10, p = 1;
    while (K > 1)
        p *= 10, K /= 10;
    trace::put("----TEXTPRESENTER.exportAsHTML()  qty parags=" + QString::number(chops.size()));
    trace::put("    Put A Progress Bullet Each " + QString::number(p));
    QString html;
    for (const auto &par : chops) {
        // A paragraph without a style of its own is exported as "texte", not under the default
        // style's name.
        const QString name = par->pStyle ? par->pStyle->name : QStringLiteral("texte");
        QString cls = QStringLiteral("StoryText");
        if (name.compare(QLatin1String("chapitre"), Qt::CaseInsensitive) == 0)
            cls = QStringLiteral("StoryChap");
        else if (name.compare(QLatin1String("extrait"), Qt::CaseInsensitive) == 0)
            cls = QStringLiteral("StoryExtra");
        html += "<p class='" + cls + "'>" + par->xtractHtml(QString()) + "</p>" + eol;
    }
    return html;
}

void textPresenter::char2Loc(const std::vector<std::reference_wrapper<textLocator>> &locators) {
    // Layout is brought up to date once, and then each locator is placed at its own ch.
    if (pendingAll || !pending.empty() || !heightsValid) recalcAfter(false);
    for (textLocator &l : locators)
        char2Loc(l.ch, l);
}

textLocator textPresenter::peekAt(int at, int n) {
    textLocator l;
    char2Loc(at, l);
    l.peekTxStyle = defaultTextStyle ? defaultTextStyle : textUtils::getDefaultTextStyle();
    l.peekPgStyle = defaultParagStyle ? defaultParagStyle : textUtils::getDefaultParagStyle();
    if (chops.empty()) return l;
    int pos = std::clamp(at, 1, length() + 1);
    const int i = findChop(pos);
    if (i < 0) return l;
    l.peekPgStyle = paragStyleOf(i);
    // styleAt answers for the character before a position.
    if (auto s = chops[size_t(i)]->styleAt(n > 0 ? pos + 1 : pos)) l.peekTxStyle = s;
    return l;
}

namespace {

// Keeps in acc only the keys that other holds with the same value; answers whether none was dropped.
bool keepCommon(someParams &acc, const someParams &other) {
    bool same = true;
    // The loop runs over a copy of the pairs, so removing keys from acc does not disturb it.
    const QVariantMap keys = acc.pairs();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (!other.has(it.key()) || other.value(it.key()) != it.value()) {
            acc.remove(it.key());
            same = false;
        }
    return same;
}

} // namespace

bool textPresenter::wholeStyle(int at, int n, someParams &params) const {
    const int len = length();
    // An empty range, or one past the end, reports the style at that place as uniform.
    if (n <= 0 || chops.empty() || at > len) {
        params = styleExtract(at);
        return true;
    }
    const int first = std::max(1, at), last = std::min(len, at + n - 1);
    int localFirst = first, localLast = last;
    const int i0 = findChop(localFirst), i1 = findChop(localLast);
    // Paragraph keys and character keys are gathered apart, then joined.
    someParams paragKeys, charKeys;
    bool paragStarted = false, charStarted = false, same = true, anyRun = false;
    auto add = [&same](someParams &acc, bool &started, const auto &style) {
        if (!style) return;
        someParams p;
        style->intoSomeParams(&p);
        if (!started) {
            acc = p;
            started = true;
        } else if (!keepCommon(acc, p)) {
            same = false;
        }
    };
    for (int i = i0; i <= i1; ++i) {
        const paragObj &par = *chops[size_t(i)];
        add(paragKeys, paragStarted, paragStyleOf(i));
        const int from = i == i0 ? localFirst : 1, to = i == i1 ? localLast : par.length();
        int start = 1;
        for (const auto &r : par.tString) {
            const int end = start + r->length() - 1;
            // A run spans start to start+length-1: with runs "ab" and "cd", a range from 2 to 3
            // touches both.
            if (r->length() > 0 && end >= from && start <= to) {
                add(charKeys, charStarted, textStyleOf(*r));
                anyRun = true;
            }
            start = end + 1;
        }
    }
    if (!anyRun) { // only paragraph ends: the character style there
        if (auto s = chops[size_t(i0)]->styleAt(localFirst))
            add(charKeys, charStarted, s);
        else
            add(charKeys, charStarted,
                defaultTextStyle ? defaultTextStyle : textUtils::getDefaultTextStyle());
    }
    paragKeys.merge(charKeys);
    params = paragKeys;
    return same;
}

void textPresenter::paragStyleApply(int i) {
    if (i < 0 || i >= int(chops.size())) return;
    // touch(1) marks the paragraph from its first position on, so it is laid out again in full
    // now.
    chops[size_t(i)]->touch(1);
    chopTouched(i);
    recalcAfter(false);
}

void textPresenter::paragStyleApplyToAll(const std::shared_ptr<paragStyle> &style) {
    for (int i = 0; i < int(chops.size()); ++i)
        if (!style || paragStyleOf(i) == style) {
            chops[size_t(i)]->touch(1);
            chopTouched(i);
        }
    recalcAfter(false);
}
