// textObj.cpp — paragraphs of runs and their editing primitives.
#include "text/textObj.h"
#include "base/trace.h"
#include "text/paragStyle.h"
#include "text/someParams.h"
#include "text/textStyle.h"
#include "text/textUtils.h"
#include <map>

namespace {
// Turns every CRLF pair and then every lone LF into CR, so text is later split into paragraphs on
// CR only. The pairs must go first, or "a\r\nb" would turn into "a\r\rb" and gain an empty
// paragraph; done in this order, "a\r\nb\nc" becomes "a\rb\rc".
QString normaliseReturns(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    s.replace(QChar('\n'), QChar('\r'));
    return s;
}

// Cuts paragraph p at pos: p keeps what comes before, the answer holds the rest. An empty side
// keeps one empty run in the style of the characters next to the cut.
std::shared_ptr<paragObj> splitOff(paragObj &p, int pos) {
    auto tail = std::make_shared<paragObj>();
    tail->pStyle = p.pStyle;
    // Runs from index k onward, the ones splitAt(pos) leaves at or after pos, move to the tail,
    // which also gets the same paragraph style.
    const int k = p.splitAt(pos);
    tail->tString.assign(p.tString.begin() + k, p.tString.end());
    p.tString.erase(p.tString.begin() + k, p.tString.end());
    // p is given its empty run first, so that when the tail is empty too, p.tString.back() below
    // exists.
    if (p.tString.empty())
        p.tString.push_back(std::make_shared<textString>(
            QString(), tail->tString.empty() ? nullptr : tail->tString.front()->tStyle));
    if (tail->tString.empty())
        tail->tString.push_back(std::make_shared<textString>(QString(), p.tString.back()->tStyle));
    // A nonzero dirtyAt makes a presenter lay the paragraph out again.
    p.dirtyAt = 1;
    tail->dirtyAt = 1;
    return tail;
}
} // namespace

// Both default styles start as fresh objects, so a new text never falls back on null defaults.
textObj::textObj()
    : defaultParagStyle(std::make_shared<paragStyle>()), defaultTextStyle(std::make_shared<textStyle>()) {}

textObj::~textObj() = default;

// lens holds one length per paragraph, each including that paragraph's end mark. It is rebuilt
// whenever it is flagged invalid or its size no longer matches the paragraph count. It is mutable
// so that const readers such as length() can build it lazily.
void textObj::ensureIndex() const {
    if (lensValid && lens.size() == int(chops.size())) return;
    std::vector<double> v;
    v.reserve(chops.size());
    for (const auto &p : chops)
        v.push_back(p->length());
    lens.reset(v);
    lensValid = true;
}

// A valid index is patched in place for one paragraph. An out-of-range index only flags a full
// rebuild, and a changed paragraph count is caught by the size check in ensureIndex.
void textObj::chopTouched(int i) {
    if (lensValid && i >= 0 && i < lens.size())
        lens.set(i, chops[size_t(i)]->length());
    else
        lensValid = false;
}

void textObj::chopsChanged() { lensValid = false; }

// Every paragraph counts its end mark, but the last end is not a character, hence the minus one.
// Paragraphs "ab" and "c" have lengths 3 and 2, a total of 5 and a text length of 4: a, b, return,
// c.
int textObj::length() const {
    if (chops.empty()) return 0;
    ensureIndex();
    return int(lens.total()) - 1;
}

// Positions below 1 become 1, and a position past a paragraph is pulled back to that paragraph's
// last position, which is never below 1. An empty text answers -1 and leaves pos unchanged, so
// callers must check for no paragraphs before indexing chops.
int textObj::findChop(int &pos) const {
    if (chops.empty()) return -1;
    ensureIndex();
    if (pos < 1) pos = 1;
    const int i = lens.find(pos);
    pos -= int(lens.prefix(i));
    const int l = chops[size_t(i)]->length();
    if (pos > l) pos = std::max(1, l);
    return i;
}

int textObj::chopStart(int i) const {
    ensureIndex();
    return int(lens.prefix(i)) + 1;
}

// Empty text leaves no paragraphs at all rather than one empty paragraph. A trailing return gives
// a final empty paragraph ("a\r" gives "a" and ""), and singleLineOnly keeps only the first piece
// and drops the rest.
void textObj::chopInParags(const QString &text, std::shared_ptr<paragStyle> p, std::shared_ptr<textStyle> t) {
    chops.clear();
    if (!text.isEmpty()) {
        const QStringList pieces = normaliseReturns(text).split(QChar('\r'));
        for (const QString &piece : pieces) {
            chops.push_back(std::make_shared<paragObj>(piece, p, t));
            if (singleLineOnly) break;
        }
    }
    chopsChanged();
}

// Given params, each default style is rebuilt from its old value as the base. The text is then
// split with null paragraph and run styles, so everything follows the new defaults.
void textObj::becomesWith(const QString &text, const someParams *params) {
    if (params) {
        defaultParagStyle = textUtils::someParams2paragStyle(params, styleRestrictions.get(),
                                                             defaultParagStyle, defaultParagStyle);
        defaultTextStyle = textUtils::someParams2textStyle(params, styleRestrictions.get(), defaultTextStyle,
                                                           defaultTextStyle);
    }
    chopInParags(text);
}

void textObj::becomes(const textObj &other) {
    // Without this guard, chops.clear() would destroy the very paragraphs about to be copied.
    if (&other == this) return;
    singleLineOnly = other.singleLineOnly;
    chops.clear();
    for (const auto &p : other.chops)
        chops.push_back(p->duplicate());
    defaultParagStyle = other.defaultParagStyle;
    defaultTextStyle = other.defaultTextStyle;
    styleRestrictions = other.styleRestrictions;
    // Every paragraph is marked dirty so that it is laid out again in this text.
    for (auto &p : chops)
        p->dirtyAt = 1;
    chopsChanged();
}

// Copies the characters [at, at+n), clipped to the text, and each paragraph break inside the range
// starts a new paragraph in the result. For "ab"/"c", copy(2,3) gives e=5, p=2 in paragraph 0 and
// q=2 in paragraph 1, so the slices are "b" (2 up to 3) and "c" (1 up to 2): the result is "b\rc".
std::shared_ptr<textObj> textObj::copy(int at, int n) const {
    auto r = std::make_shared<textObj>();
    r->singleLineOnly = singleLineOnly;
    r->defaultParagStyle = defaultParagStyle;
    r->defaultTextStyle = defaultTextStyle;
    const int len = length();
    if (chops.empty() || n < 1) return r;
    if (at < 1) at = 1;
    if (at > len) return r;
    const int e = std::min(at + n, len + 1);
    int p = at, q = e;
    const int i = findChop(p), k = findChop(q);
    for (int j = i; j <= k; ++j) {
        const paragObj &src = *chops[size_t(j)];
        const int from = j == i ? p : 1;
        const int upto = j == k ? q : src.length(); // exclusive, the end mark is not a character of a run
        if (upto - from > 0) {
            r->chops.push_back(src.copy(from, upto - from));
        } else {
            auto empty = std::make_shared<paragObj>();
            empty->pStyle = src.pStyle;
            empty->tString.push_back(std::make_shared<textString>(QString(), src.styleAt(from)));
            r->chops.push_back(empty);
        }
    }
    return r;
}

std::shared_ptr<textObj> textObj::duplicate() const {
    auto r = std::make_shared<textObj>();
    r->singleLineOnly = singleLineOnly;
    r->defaultParagStyle = defaultParagStyle;
    r->defaultTextStyle = defaultTextStyle;
    r->styleRestrictions = styleRestrictions;
    for (const auto &p : chops)
        r->chops.push_back(p->duplicate());
    return r;
}

std::shared_ptr<textObj> textObj::cut(int at, int n) {
    // The copy must be taken before clear removes the range.
    auto r = copy(at, n);
    clear(at, n);
    return r;
}

void textObj::clear(int at, int n) { internClear(at, n); }

// Uses the same clipping as copy. When the range spans paragraphs, the first one loses everything
// after p, the last one loses its first q-1 characters, and the last one's remainder is merged
// into the first. For "ab"/"c", clear(2,3) leaves "a" and "" and then the single paragraph "a".
// first stays valid after the erase because it refers to the object held by chops[i], which is not
// erased.
void textObj::internClear(int at, int n) {
    if (chops.empty() || n < 1) return;
    if (at < 1) at = 1;
    const int len = length();
    if (at > len) return;
    const int e = std::min(at + n, len + 1);
    int p = at, q = e;
    const int i = findChop(p), k = findChop(q);
    paragObj &first = *chops[size_t(i)];
    if (i == k) {
        first.clear(p, q - p);
        chopTouched(i);
        return;
    }
    paragObj &last = *chops[size_t(k)];
    first.clear(p, first.length() - p);
    last.clear(1, q - 1);
    first.merge(last);
    chops.erase(chops.begin() + i + 1, chops.begin() + k + 1);
    first.dirtyAt = 1;
    chopsChanged();
}

// Callers pass text without returns, so all of it goes into a single paragraph. The range is
// cleared even when there is no text to insert.
void textObj::internPastePlain(int at, int n, const QString &text) {
    if (n > 0) internClear(at, n);
    if (text.isEmpty()) return;
    if (chops.empty()) {
        chopInParags(text);
        return;
    }
    int pos = at;
    const int i = findChop(pos);
    chops[size_t(i)]->insert(pos, text);
    chopTouched(i);
}

void textObj::internPasteReturn(int at, int n) {
    if (n > 0) internClear(at, n);
    // On a single-line text the selected range is still cleared, but no break is added.
    if (singleLineOnly) return;
    // On an empty text, a return means an empty paragraph before it and another after it.
    if (chops.empty()) {
        chops.push_back(std::make_shared<paragObj>(QString(), nullptr, nullptr));
        chops.push_back(std::make_shared<paragObj>(QString(), nullptr, nullptr));
        chopsChanged();
        return;
    }
    int pos = at;
    const int i = findChop(pos);
    auto tail = splitOff(*chops[size_t(i)], pos);
    chops.insert(chops.begin() + i + 1, tail);
    chopsChanged();
}

void textObj::internPaste(int at, int n, const textObj &other, bool plain) {
    if (n > 0) internClear(at, n);
    if (other.chops.empty()) return;
    // Pasted paragraphs are duplicates, so other is left untouched. On a single-line text only its
    // first paragraph is taken.
    std::vector<std::shared_ptr<paragObj>> src;
    for (const auto &p : other.chops) {
        src.push_back(p->duplicate());
        if (singleLineOnly) break;
    }
    if (chops.empty()) {
        chops = src;
        chopsChanged();
        return;
    }
    int pos = std::max(1, at);
    const int i = findChop(pos);
    paragObj &target = *chops[size_t(i)];
    // A plain paste takes the target paragraph's style and the character style at the insertion
    // point. That style is read after the clear, from what now sits at pos.
    if (plain) {
        const auto t = target.styleAt(pos);
        for (auto &p : src) {
            p->pStyle = target.pStyle;
            for (auto &r : p->tString)
                r->pasteStyle(t);
        }
    }
    // A single pasted paragraph has its runs spliced in at the run boundary k, and no paragraph is
    // added.
    if (src.size() == 1) {
        const int k = target.splitAt(pos);
        target.tString.insert(target.tString.begin() + k, src[0]->tString.begin(), src[0]->tString.end());
        target.simplify();
        target.touch(pos);
        chopTouched(i);
        return;
    }
    // With several paragraphs, the target keeps its text before pos and appends the first pasted
    // paragraph's content, losing that paragraph's own style. The last pasted paragraph takes the
    // tail's style and content, and the paragraphs between are inserted as they are. Pasting
    // "X\rY" at 2 in "abc" gives "aX" and "Ybc".
    auto tail = splitOff(target, pos);
    target.merge(*src.front());
    target.simplify();
    auto last = src.back();
    last->pStyle = tail->pStyle;
    last->merge(*tail);
    last->simplify();
    chops.insert(chops.begin() + i + 1, src.begin() + 1, src.end());
    chopsChanged();
}

void textObj::paste(int at, int n, const QString &rawText, const someParams *params) {
    // An empty text after normalising acts as a pure deletion of the range.
    const QString text = normaliseReturns(rawText);
    if (text.isEmpty()) {
        if (!chops.empty()) internClear(at, n);
        return;
    }
    if (params) {
        // The typed or pasted text takes the dictionary's attributes over the style found where it goes.
        std::shared_ptr<textStyle> tBase = defaultTextStyle;
        // Stays null on an empty text, so the new paragraphs follow the default paragraph style.
        std::shared_ptr<paragStyle> pBase;
        if (!chops.empty()) {
            // The base styles are read before anything is cleared, at the place where the text
            // goes.
            int pos = std::max(1, at);
            const int i = findChop(pos);
            if (auto s = chops[size_t(i)]->styleAt(pos)) tBase = s;
            pBase = chops[size_t(i)]->pStyle;
        }
        auto t = textUtils::someParams2textStyle(params, styleRestrictions.get(), tBase, nullptr);
        auto p = pBase ? textUtils::someParams2paragStyle(params, styleRestrictions.get(), pBase, nullptr)
                       : std::shared_ptr<paragStyle>();
        textObj temp;
        temp.singleLineOnly = singleLineOnly;
        temp.chopInParags(text, p, t);
        if (chops.empty()) {
            absorbContent(temp);
        } else {
            internPaste(at, n, temp, false);
        }
        return;
    }
    // A lone return splits the paragraph; text with returns is pasted plain, so it takes the
    // styles found at the insertion point.
    if (text == QLatin1String("\r")) return internPasteReturn(at, n);
    if (text.contains(QChar('\r'))) {
        textObj temp;
        temp.singleLineOnly = singleLineOnly;
        temp.chopInParags(text);
        return internPaste(at, n, temp, true);
    }
    internPastePlain(at, n, text);
}

void textObj::paste(int at, int n, const textObj &other, bool plain) { internPaste(at, n, other, plain); }

// other ends up empty, and both texts report the change so that their indexes are rebuilt.
void textObj::absorbContent(textObj &other) {
    chops = other.chops;
    other.chops.clear();
    other.chopsChanged();
    for (auto &p : chops)
        p->dirtyAt = 1;
    chopsChanged();
}

void textObj::styleApply(int at, int n, const std::shared_ptr<paragStyle> &p,
                         const std::shared_ptr<textStyle> &t) {
    if (chops.empty()) return;
    int pos = std::max(1, at);
    int i = findChop(pos);
    // With no characters selected, only the paragraph holding at takes p, and t is ignored.
    if (n < 1) {
        if (p) {
            chops[size_t(i)]->pStyle = p;
            chops[size_t(i)]->dirtyAt = 1;
            chopTouched(i);
        }
        return;
    }
    int rem = n;
    while (rem > 0 && i < int(chops.size())) {
        paragObj &par = *chops[size_t(i)];
        // take counts from pos through the paragraph's end mark. For "ab"/"c", styleApply(2,3)
        // takes 2 in the first paragraph ("b" and its end) and then 1 in the second ("c").
        const int take = std::min(rem, par.length() - pos + 1);
        par.styleApply(pos, take, p, t);
        chopTouched(i);
        // At least 1 is subtracted so that the loop ends even when an empty paragraph gives a take
        // of 0.
        rem -= std::max(1, take);
        ++i;
        pos = 1;
    }
}

void textObj::pasteStyle(int at, int n, const someParams *params) {
    if (!params || chops.empty()) return;
    // Each run and paragraph gets the named attributes over its own style; runs that shared a
    // style share the new one. The old styles are the keys, held for the whole call: one that a
    // run let go of cannot be freed and its place taken by another while the call remembers it.
    const someParams *lock = styleRestrictions.get();
    std::map<std::shared_ptr<textStyle>, std::shared_ptr<textStyle>> tDone;
    std::map<std::shared_ptr<paragStyle>, std::shared_ptr<paragStyle>> pDone;
    int pos = std::max(1, at);
    int i = findChop(pos);
    // With n of 0 or less, one pass still runs, and it restyles only the paragraph holding at.
    int rem = std::max(n, 1);
    while (rem > 0 && i < int(chops.size())) {
        paragObj &par = *chops[size_t(i)];
        const int take = std::min(rem, par.length() - pos + 1);
        // Paragraphs that follow the default share the null key, and all of them are restyled from
        // the default.
        auto &p = pDone[par.pStyle];
        if (!p)
            p = textUtils::someParams2paragStyle(params, lock, par.pStyle ? par.pStyle : defaultParagStyle,
                                                 nullptr);
        // The style is assigned only when the result differs from the one in effect, so a
        // paragraph whose result equals the default keeps following it.
        if (p != (par.pStyle ? par.pStyle : defaultParagStyle)) par.pStyle = p, par.dirtyAt = 1;
        if (n > 0) {
            // Runs a to b-1 cover [pos, pos+take), with the end mark left out.
            const int a = par.splitAt(pos), b = par.splitAt(std::min(pos + take, par.length()));
            for (int r = a; r < b; ++r) {
                auto &run = *par.tString[size_t(r)];
                auto &t = tDone[run.tStyle];
                if (!t)
                    t = textUtils::someParams2textStyle(params, lock,
                                                        run.tStyle ? run.tStyle : defaultTextStyle, nullptr);
                run.pasteStyle(t);
            }
            par.simplify();
        }
        par.touch(pos);
        chopTouched(i);
        rem -= std::max(1, take);
        ++i;
        pos = 1;
    }
}

void textObj::setParagStyle(int i, std::shared_ptr<paragStyle> p) {
    // Out-of-range indexes are ignored; a null p means the paragraph follows the default again.
    if (i < 0 || i >= int(chops.size())) return;
    chops[size_t(i)]->pStyle = std::move(p);
    chops[size_t(i)]->dirtyAt = 1;
    chopTouched(i);
}

someParams textObj::styleExtract(int at) const {
    someParams r;
    // The defaults stand in for an empty text, and for a paragraph or character that has no style
    // of its own.
    std::shared_ptr<paragStyle> p = defaultParagStyle;
    std::shared_ptr<textStyle> t = defaultTextStyle;
    if (!chops.empty()) {
        int pos = std::max(1, at);
        const int i = findChop(pos);
        if (chops[size_t(i)]->pStyle) p = chops[size_t(i)]->pStyle;
        if (auto s = chops[size_t(i)]->styleAt(pos)) t = s;
    }
    if (p) p->intoSomeParams(&r);
    if (t) t->intoSomeParams(&r);
    return r;
}

void textObj::styleRestrict(const textObj &other, const someParams *params) {
    // Each paragraph and run is given its own restricted style, including those that followed the
    // defaults before.
    if (!params) return;
    for (auto &par : chops) {
        par->pStyle = paragStyle::restrict(par->pStyle ? par->pStyle : defaultParagStyle,
                                           other.defaultParagStyle, params);
        for (auto &r : par->tString)
            r->pasteStyle(textStyle::restrict(r->tStyle ? r->tStyle : defaultTextStyle,
                                              other.defaultTextStyle, params));
        par->simplify();
        par->dirtyAt = 1;
    }
    chopsChanged();
}

int textObj::lockStyle() const {
    // 0 when the text has no restrictions.
    return styleRestrictions ? styleRestrictions->value("lockStyle").toInt() : 0;
}

void textObj::setLockStyle(int n) {
    // Restrictions are shared by pointer with texts made by becomes or duplicate, so setting the
    // value here changes it for them too.
    if (!styleRestrictions) styleRestrictions = std::make_shared<someParams>();
    styleRestrictions->set("lockStyle", n);
}

QString textObj::xtractData(const QString &separator) const {
    // An empty separator means a return. No separator comes after the last paragraph, and an empty
    // text gives an empty string.
    const QString sep = separator.isEmpty() ? QStringLiteral("\r") : separator;
    QString s;
    for (size_t i = 0; i < chops.size(); ++i) {
        if (i) s += sep;
        s += chops[i]->xtractData();
    }
    return s;
}

void textObj::addQuick(const QString &text, std::shared_ptr<paragStyle> p, std::shared_ptr<textStyle> t) {
    chops.push_back(std::make_shared<paragObj>(text, std::move(p), std::move(t)));
    chopsChanged();
}

void textObj::simplify() {
    for (auto &p : chops)
        p->simplify();
}

std::shared_ptr<paragStyle> textObj::paragStyleOf(int i) const {
    // i must be a valid paragraph index, since it is not checked.
    const auto &p = chops[size_t(i)]->pStyle;
    return p ? p : (defaultParagStyle ? defaultParagStyle : textUtils::getDefaultParagStyle());
}

std::shared_ptr<textStyle> textObj::textStyleOf(const textString &r) const {
    return r.tStyle ? r.tStyle : (defaultTextStyle ? defaultTextStyle : textUtils::getDefaultTextStyle());
}

void textObj::dump(const QString &prefix) const {
    trace::put(prefix + "TEXT len=" + QString::number(length()));
    for (const auto &p : chops)
        p->dump(prefix + "   ");
}
