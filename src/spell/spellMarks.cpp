// spellMarks.cpp — which paragraphs are checked when, and how little an edit checks again.
#include "spell/spellMarks.h"
#include "spell/spellWords.h"
#include "text/paragObj.h"
#include "text/textObj.h"
#include "text/textPresenter.h"
#include <algorithm>

namespace {
// What may belong to a word or join two pieces of one: a boundary is anything else.
bool insideWords(QChar c) {
    // Wider than the checker's word characters: any surrogate and every apostrophe count, so an
    // edit is widened over a whole apostrophe-joined group.
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == u'\'' || c == u'\u2019' ||
           c == u'\u02BC';
}
} // namespace

// The generation of the user's word lists at creation, compared by lookAgain.
spellMarks::spellMarks(std::shared_ptr<spellChecker> c)
    : checker_(std::move(c)), generation(spellWords::generation()) {}

// The new marks take the presenter's place and a redraw is asked for, so old underlines vanish at
// once.
std::shared_ptr<spellMarks> spellMarks::attach(textPresenter &text, int language) {
    auto marks = std::make_shared<spellMarks>(spellChecker::forLanguage(language));
    text.marks = marks;
    text.needRedraw = true;
    return marks;
}

bool spellMarks::marksShown() const {
    return checker_ && checker_->hasDictionary() && spellWords::underlining();
}

void spellMarks::spareParagraphs(std::function<bool(const QString &paragraph)> spared) {
    spared_ = std::move(spared);
}

QString spellMarks::whyNoMarks() const { return checker_ ? checker_->whyNoDictionary() : QString(); }

// Checking a paragraph takes it off the waiting list and stores its text, which later edits are
// compared with.
const std::vector<textMark> &spellMarks::checkWhole(const paragObj &paragraph, const QString &text) {
    ++checks;
    waiting.remove(&paragraph);
    paragraphMarks &k = known[&paragraph];
    k.text = text;
    k.marks = checker_->misspelled(text);
    return k.marks;
}

// Only the words around the change are checked again. Old "le chatt noir", new "le chat noir":
// prefix 7, suffix 5 (bounded so the two never overlap), widened start 3, end 7, delta -1, oldEnd
// 8. The mark "chatt" at 4 ends past start and is dropped, "chat" is checked, and marks starting
// at or after old index 8 move back one.
void spellMarks::checkEdit(paragraphMarks &k, const QString &text) {
    ++checks;
    const QString &old = k.text;
    const int oldLen = int(old.size()), newLen = int(text.size());
    const int most = std::min(oldLen, newLen);
    const QChar *o = old.constData(), *n = text.constData();
    const int prefix = int(std::mismatch(o, o + most, n).first - o);
    int suffix = 0;
    while (suffix < most - prefix && o[oldLen - 1 - suffix] == n[newLen - 1 - suffix])
        ++suffix;
    // Widened to whole words: [start, end) of the new text, [start, oldEnd) of the old.
    int start = prefix, end = newLen - suffix;
    while (start > 0 && insideWords(text.at(start - 1)))
        --start;
    while (end < newLen && insideWords(text.at(end)))
        ++end;
    const int delta = newLen - oldLen, oldEnd = end - delta;
    std::vector<textMark> marks;
    for (const textMark &m : k.marks)
        if (m.at - 1 + m.len <= start) marks.push_back(m);
    for (textMark m : checker_->misspelled(QStringView(text).mid(start, end - start))) {
        m.at += start;
        marks.push_back(m);
    }
    for (textMark m : k.marks)
        if (m.at - 1 >= oldEnd) {
            m.at += delta;
            marks.push_back(m);
        }
    k.text = text;
    k.marks = std::move(marks);
}

// Only removes marks for words that are now accepted; runs once for each change of the word lists'
// generation.
bool spellMarks::lookAgain() {
    const int now = spellWords::generation();
    if (now == generation) return false;
    generation = now;
    bool changed = false;
    for (auto it = known.begin(); it != known.end(); ++it) {
        auto &marks = it.value().marks;
        const auto before = marks.size();
        std::erase_if(marks, [this](const textMark &m) { return checker_->isAccepted(m.word); });
        changed = changed || marks.size() != before;
    }
    return changed;
}

const std::vector<textMark> &spellMarks::marksOf(const paragObj &paragraph) {
    static const std::vector<textMark> none;
    if (!marksShown()) return none;
    lookAgain();
    const QString text = paragraph.xtractData();
    if (spared_ && spared_(text)) return none;
    auto it = known.find(&paragraph);
    if (it != known.end()) {
        // Comparing sizes first avoids a character comparison for most edits.
        if (it->text.size() != text.size() || it->text != text) checkEdit(*it, text);
        return it->marks;
    }
    // Once this idle step's share of eager checks is used up, the paragraph waits, unmarked, for
    // idleStep.
    if (eagerLeft <= 0) {
        waiting.insert(&paragraph);
        return none;
    }
    --eagerLeft;
    return checkWhole(paragraph, text);
}

bool spellMarks::idleStep(const textObj &text, const std::function<bool()> &more) {
    // Each idle step gives marksOf a fresh share of paragraphs to check while drawing.
    eagerLeft = checkedWhenShown;
    if (!checker_ || !checker_->hasDictionary()) return false;
    bool changed = lookAgain();
    if (!waiting.isEmpty()) {
        for (const auto &p : text.chops) {
            if (!waiting.contains(p.get())) continue;
            if (!more()) break;
            changed = !checkWhole(*p, p->xtractData()).empty() || changed;
        }
        // Reached with time left only after every paragraph of this text was visited, so what
        // still waits belongs to none of them.
        if (more()) waiting.clear(); // paragraphs of another text, or gone
    }
    // Walks the text once from nextParagraph, checking paragraphs not yet known, as long as more()
    // allows; changed reports marks found or removed.
    while (!wholeDone && more()) {
        if (nextParagraph >= int(text.chops.size())) {
            wholeDone = true;
            // Entries of paragraphs long gone are forgotten once they outnumber the living ones.
            if (size_t(known.size()) > 2 * text.chops.size() + 64) {
                QHash<const paragObj *, paragraphMarks> living;
                for (const auto &p : text.chops) {
                    auto k = known.constFind(p.get());
                    if (k != known.constEnd()) living.insert(p.get(), *k);
                }
                known.swap(living);
            }
            break;
        }
        const auto &p = *text.chops[size_t(nextParagraph++)];
        if (!known.contains(&p)) changed = !checkWhole(p, p.xtractData()).empty() || changed;
    }
    return changed;
}

QStringList spellMarks::suggestions(const QString &word) {
    return checker_ ? checker_->suggestions(word) : QStringList();
}

void spellMarks::addToMyWords(const QString &word) { spellWords::addMine(word); }

void spellMarks::ignore(const QString &word) { spellWords::ignore(word); }
