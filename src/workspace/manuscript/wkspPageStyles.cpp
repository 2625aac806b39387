// wkspPageStyles.cpp — the manuscript page takes the pupil's edited paragraph styles: every
// paragraph of the chapter, excerpt and text styles changes with its style, as one undo step.
//
// The style objects are rewritten in place, so that every paragraph and run sharing one changes
// with it and no character is removed or inserted: what is anchored in the text stays where it is.
// The undo step keeps each rewritten object with its values before and after.
#include "workspace/manuscript/wkspPage.h"

#include "base/trace.h"
#include "canvas/uiEvent.h"
#include "canvas/undos.h"
#include "docframe/zunView.h"
#include "text/paragStyle.h"
#include "text/textStyle.h"
#include "text/textUtils.h"

#include <map>
#include <unordered_set>

namespace {

// Which of the page's styles (0 text, 1 excerpt, 2 chapter) a paragraph style name belongs to.
int styleIndexOf(const QString &name) {
    if (name == QLatin1String("texte")) return wkspPage::styleText;
    if (name == QLatin1String("extrait")) return wkspPage::styleExcerpt;
    if (name == QLatin1String("chapitre")) return wkspPage::styleChapter;
    return -1;
}

bool flag(const someParams &set, const char *key) { return set.value(QString::fromLatin1(key)).toBool(); }

// A run moved from one page style (before) to another (after, whose character style is fresh): the
// new font and size; bold and italic the new style's only where the run had the old style's own, so
// that the pupil's emphasis stays; underline is always the pupil's.
textStyle restyledRun(const textStyle &run, const someParams &before, const someParams &after,
                      const textStyle &fresh) {
    textStyle values = run;
    values.tFont = fresh.tFont;
    values.tSize = fresh.tSize;
    if (values.tBold == flag(before, "bold")) values.tBold = flag(after, "bold");
    if (values.tItalic == flag(before, "italic")) values.tItalic = flag(after, "italic");
    return values;
}

// One change of the page's styles, both ways.
struct stylesChange : undoABLE {
    std::weak_ptr<wkspPage> page;
    std::array<someParams, 4> styles[2];         // before, after
    std::shared_ptr<paragStyle> defaultParag[2]; // the editor's defaults, before and after
    std::shared_ptr<textStyle> defaultText[2];
    std::vector<std::pair<std::shared_ptr<paragStyle>, paragStyle>> parags[2]; // object, its values
    std::vector<std::pair<std::shared_ptr<textStyle>, textStyle>> runs[2];

    void put(uiEvent &event, int side) {
        const auto p = page.lock();
        if (!p) return;
        for (auto &[object, values] : parags[side])
            *object = values;
        for (auto &[object, values] : runs[side]) {
            *object = values;
            object->generation.renew(); // measured widths are kept per generation
        }
        p->styles = styles[side];
        const auto &text = p->myEditor->src;
        text->defaultParagStyle = defaultParag[side];
        text->defaultTextStyle = defaultText[side];
        p->stylesLaidOutAgain(event);
    }

    std::shared_ptr<undoContext> undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) override;
};

// The record says which side undoing it puts back.
struct stylesRecord : undoContext {
    stylesRecord(const std::shared_ptr<stylesChange> &c, int s) : undoContext(c), change(c), side(s) {
        undoDescription = undos::label(QStringLiteral("undoStyles"));
    }
    std::shared_ptr<stylesChange> change; // the record keeps its responder
    int side;
};

std::shared_ptr<undoContext> stylesChange::undo(uiEvent &event, const std::shared_ptr<undoContext> &ctx) {
    const auto record = std::dynamic_pointer_cast<stylesRecord>(ctx);
    if (!record || page.expired()) return nullptr;
    put(event, record->side);
    return std::make_shared<stylesRecord>(record->change, 1 - record->side);
}

} // namespace

bool wkspPage::allStylesChanged(uiEvent &event, const std::vector<someParams> &sets) {
    if (sets.size() != 3) {
        trace::put(QStringLiteral("wkspPage::allStylesChanged: expected three styles, got ") +
                   QString::number(sets.size()));
        return false;
    }
    const auto change = std::make_shared<stylesChange>();
    change->page = std::static_pointer_cast<wkspPage>(shared_from_this());
    change->styles[0] = styles;
    std::array<someParams, 4> next;
    for (int i = 0; i < 3; ++i)
        next[size_t(i)] = sets[size_t(i)];
    next[styleChapter].set("pageFeed", true); // a chapter always starts a page
    next[styleText].set("pageFeed", false);
    next[styleText].set("noBIU", true); // the text style leaves the pupil's bold, italic, underline alone
    next[styleTextOnNewPage] = next[styleText];
    next[styleTextOnNewPage].set("pageFeed", true);
    for (const char *key : {"bold", "italic", "underline"})
        next[styleTextOnNewPage].remove(QString::fromLatin1(key));
    change->styles[1] = next;

    const auto &text = myEditor->src;
    change->defaultParag[0] = text->defaultParagStyle;
    change->defaultText[0] = text->defaultTextStyle;
    change->defaultParag[1] = textUtils::someParams2paragStyle(&next[styleText], nullptr, nullptr, nullptr);
    change->defaultText[1] = textUtils::someParams2textStyle(&next[styleText], nullptr, nullptr, nullptr);

    // Each shared style object is rewritten once, by the first paragraph that uses it, in the
    // stored styles first and then in the story.
    std::unordered_set<const void *> seen;
    std::array<std::shared_ptr<paragStyle>, 3> freshParag;
    std::array<std::shared_ptr<textStyle>, 3> freshText;
    for (int i = 0; i < 3; ++i) {
        freshParag[size_t(i)] = textUtils::someParams2paragStyle(&next[size_t(i)], nullptr, nullptr, nullptr);
        freshText[size_t(i)] = textUtils::someParams2textStyle(&next[size_t(i)], nullptr, nullptr, nullptr);
    }
    const auto rewrite = [&](const textObj &presenter) {
        for (int i = 0; i < int(presenter.chops.size()); ++i) {
            const auto &parag = presenter.chops[size_t(i)];
            const auto style = presenter.paragStyleOf(i); // its own, else the text's default
            if (!parag || !style) continue;
            const int index = styleIndexOf(style->name);
            if (index < 0) continue;
            const someParams &before = styles[size_t(index)], &after = next[size_t(index)];
            // A paragraph without a style of its own takes the new default.
            if (parag->pStyle && seen.insert(parag->pStyle.get()).second) {
                // Indents, spacing and alignment; its own page start, name and tabs are kept.
                paragStyle values = *parag->pStyle;
                for (int m = 0; m < 7; ++m)
                    values.setMetric(m, freshParag[size_t(index)]->metric(m));
                change->parags[0].emplace_back(parag->pStyle, *parag->pStyle);
                change->parags[1].emplace_back(parag->pStyle, values);
            }
            for (const auto &run : parag->tString) {
                if (!run || !run->tStyle || !seen.insert(run->tStyle.get()).second) continue;
                const textStyle values = restyledRun(*run->tStyle, before, after, *freshText[size_t(index)]);
                change->runs[0].emplace_back(run->tStyle, *run->tStyle);
                change->runs[1].emplace_back(run->tStyle, values);
            }
        }
    };
    if (styleSaver) rewrite(*styleSaver);
    rewrite(*text);

    change->put(event, 1);
    undos::doAdd(event, std::make_shared<stylesRecord>(change, 0));
    return true;
}

void wkspPage::applyPageStyle(textObj &text, int first, int last, int index) const {
    const someParams &after = styles[size_t(std::clamp(index, 0, 2))];
    const auto fresh = textUtils::someParams2textStyle(&after, nullptr, nullptr, nullptr);
    // Styles shared before stay shared; the old ones are the keys, held for the whole call.
    std::map<std::shared_ptr<paragStyle>, std::shared_ptr<paragStyle>> parags;
    std::map<std::pair<std::shared_ptr<textStyle>, int>, std::shared_ptr<textStyle>> runs;
    for (int i = std::max(0, first); i <= last && i < int(text.chops.size()); ++i) {
        paragObj &parag = *text.chops[size_t(i)];
        const auto old = text.paragStyleOf(i);
        const int from = std::max(int(styleText), styleIndexOf(old ? old->name : QString()));
        auto &p = parags[old];
        if (!p) p = textUtils::someParams2paragStyle(&after, nullptr, old, nullptr);
        for (auto &run : parag.tString) {
            const auto was = run->tStyle ? run->tStyle : text.defaultTextStyle;
            auto &t = runs[{was, from}];
            if (!t)
                t = std::make_shared<textStyle>(
                    restyledRun(was ? *was : *fresh, styles[size_t(from)], after, *fresh));
            run->pasteStyle(t);
        }
        parag.simplify();
        text.setParagStyle(i, p); // laid out again from its start
    }
}

void wkspPage::styleFollowing(textObj &text, int paragraph) const {
    if (paragraph < 1 || paragraph >= int(text.chops.size())) return;
    const auto before = text.paragStyleOf(paragraph - 1);
    if (!before || styleIndexOf(before->name) != styleChapter) return;
    const QString begun = text.chops[size_t(paragraph)]->xtractData();
    if (!begun.isEmpty() && begun != QStringLiteral("\f")) return; // a heading split in two stays a heading
    applyPageStyle(text, paragraph, paragraph, styleText);
}

void wkspPage::stylesLaidOutAgain(uiEvent &event) {
    const auto &text = myEditor->src;
    text->recalcAfter(true);
    myEditor->chBegin.pleaseRefresh = true;
    myEditor->chEnd.pleaseRefresh = true;
    recalcBounds();
    if (const auto view = myView.lock()) view->recalcBounds();
    mustRedraw(event, 1);
}
