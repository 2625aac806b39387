// spellMarks.cpp — which paragraphs are checked when.
#include "spell/spellMarks.h"
#include "spell/spellWords.h"
#include "text/paragObj.h"
#include "text/textObj.h"
#include "text/textPresenter.h"

spellMarks::spellMarks(std::shared_ptr<spellChecker> c)
    : checker_(std::move(c)), generation(spellWords::generation()) {}

std::shared_ptr<spellMarks> spellMarks::attach(textPresenter &text, int language) {
    auto marks = std::make_shared<spellMarks>(spellChecker::forLanguage(language));
    text.marks = marks;
    text.needRedraw = true;
    return marks;
}

bool spellMarks::marksShown() const {
    return checker_ && checker_->hasDictionary() && spellWords::underlining();
}

QString spellMarks::whyNoMarks() const { return checker_ ? checker_->whyNoDictionary() : QString(); }

const std::vector<textMark> &spellMarks::check(const QString &text) {
    ++checks;
    auto it = known.insert(text, checker_->misspelled(text));
    return *it;
}

bool spellMarks::lookAgain() {
    const int now = spellWords::generation();
    if (now == generation) return false;
    generation = now;
    bool changed = false;
    for (auto it = known.begin(); it != known.end(); ++it) {
        auto &marks = it.value();
        const auto before = marks.size();
        std::erase_if(marks, [this](const textMark &m) { return checker_->isAccepted(m.word); });
        changed = changed || marks.size() != before;
    }
    return changed;
}

std::vector<textMark> spellMarks::marksOf(const paragObj &paragraph) {
    if (!marksShown()) return {};
    lookAgain();
    const QString text = paragraph.xtractData();
    auto it = known.constFind(text);
    if (it != known.constEnd()) {
        seen.insert(&paragraph, 0);
        return *it;
    }
    const bool edited = seen.contains(&paragraph);
    if (!edited && eagerLeft <= 0) {
        if (!waitingSet.contains(text)) {
            waitingSet.insert(text);
            waiting << text;
        }
        return {};
    }
    if (!edited) --eagerLeft;
    seen.insert(&paragraph, 0);
    return check(text);
}

bool spellMarks::idleStep(const textObj &text, const std::function<bool()> &more) {
    eagerLeft = checkedWhenShown;
    if (!checker_ || !checker_->hasDictionary()) return false;
    bool changed = lookAgain();
    while (!waiting.isEmpty() && more()) {
        const QString t = waiting.takeFirst();
        waitingSet.remove(t);
        if (!known.contains(t)) changed = !check(t).empty() || changed;
    }
    while (!wholeDone && more()) {
        if (nextParagraph >= int(text.chops.size())) {
            wholeDone = true;
            // Texts of paragraphs long gone are forgotten once they outnumber the living ones.
            if (size_t(known.size()) > 2 * text.chops.size() + 64) {
                QHash<QString, std::vector<textMark>> living;
                for (const auto &p : text.chops) {
                    const QString t = p->xtractData();
                    auto k = known.constFind(t);
                    if (k != known.constEnd()) living.insert(t, *k);
                }
                known.swap(living);
                seen.clear();
            }
            break;
        }
        const auto &p = *text.chops[size_t(nextParagraph++)];
        const QString t = p.xtractData();
        seen.insert(&p, 0);
        if (!known.contains(t)) changed = !check(t).empty() || changed;
    }
    return changed;
}

QStringList spellMarks::suggestions(const QString &word) {
    return checker_ ? checker_->suggestions(word) : QStringList();
}

void spellMarks::addToMyWords(const QString &word) { spellWords::addMine(word); }

void spellMarks::ignore(const QString &word) { spellWords::ignore(word); }
