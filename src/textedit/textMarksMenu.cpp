// textMarksMenu.cpp — finding the marked word under a press and acting on the choice.
#include "textedit/textMarksMenu.h"
#include "base/globWksp.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopupSection.h"
#include "canvas/menuPopup.h"
#include "canvas/menuPopupText.h"
#include "canvas/uiEvent.h"
#include "geometry/bGContext.h"
#include "text/paragObj.h"
#include "text/textLocator.h"
#include "textedit/uiTextEditor.h"

#include <cmath>

// Returns false when there are no paragraphs or marks, or when marks are hidden. The press is
// turned into text coordinates, then into a locator.
bool textMarksMenu::openOn(uiEvent &event, uiTextEditor &ed) {
    const auto &text = ed.src;
    if (!text || !text->marks || !text->marks->marksShown() || text->chops.empty()) return false;
    const bPoint at = ed.mouseInText(event);
    textLocator l;
    text->loc2char(at.x, at.y, l);
    int pos = l.ch;
    // A negative index means the position lies in no paragraph.
    const int i = text->findChop(pos);
    if (i < 0) return false;
    const std::vector<textMark> marks =
        text->marks->marksOf(*text->chops[size_t(i)]); // kept: more calls follow
    for (const textMark &m : marks) {
        // Both ends are inclusive, so a position right after the word's last character still opens
        // its menu.
        if (pos < m.at || pos > m.at + m.len) continue;
        auto menu = std::make_shared<textMarksMenu>();
        menu->editor = std::static_pointer_cast<uiTextEditor>(ed.shared_from_this());
        // Example: a paragraph starting at 11 with the mark at 3 gives 11 + 3 − 1 = 13.
        menu->at = text->chopStart(i) + m.at - 1;
        menu->mark = m;
        // At most six suggestions. Each entry's key is its index k, which popupSelect reads back
        // as a number.
        menu->suggestions = text->marks->suggestions(m.word).mid(0, 6);
        menu->anchor = std::make_shared<menuAnchor>(menu);
        menu->anchor->addStart(nullptr, false);
        for (int k = 0; k < menu->suggestions.size(); ++k)
            menu->anchor->addSimple(menu->suggestions[k], k);
        // Without suggestions, an inactive "none" entry keeps the first section from being empty.
        if (menu->suggestions.isEmpty())
            menu->anchor->addSimple(globWksp::MU(QStringLiteral("spellNoSuggestion")), QStringLiteral("none"))
                ->inactif = true;
        menu->anchor->addSection();
        menu->anchor->addSimple(globWksp::MU(QStringLiteral("spellAddWord")), QStringLiteral("add"));
        menu->anchor->addSimple(globWksp::MU(QStringLiteral("spellIgnore")), QStringLiteral("ignore"));
        ed.marksMenu = menu;
        // Under the word's line, or over it where there is no room below: never on the word, which
        // the pupil reads while choosing.
        double top = ed.topY + l.y, bottom = top + l.h;
        // Text coordinates are turned into screen ones by the context's zoom and vertical scroll.
        if (const bGContext *ctx = ed.mouseContext(event)) {
            top = top * ctx->z + ctx->sy;
            bottom = bottom * ctx->z + ctx->sy;
        }
        // Shown first just below the line. If the popup ends up starting above the line's bottom
        // (moved to fit), it is shown again above the line's top.
        menu->popupShow(event, event.mousex, std::ceil(bottom) + 2);
        if (const auto &popup = menu->anchor->menu; popup && popup->outBounds.y() < bottom) {
            // Showing the popup again would reset firstDown, so its earlier state is put back
            // afterwards.
            const bool pressSeen = !popup->firstDown; // the opening press is already the menu's
            popup->show(event, bPoint(popup->outBounds.x(), std::floor(top) - popup->outBounds.h() - 2));
            popup->firstDown = !pressSeen;
        }
        return true;
    }
    return false;
}

// Entries that are not text, such as section breaks, are listed as "-".
QStringList textMarksMenu::entries() const {
    QStringList out;
    if (!anchor) return out;
    for (const auto &s : anchor->items->spList) {
        if (const auto t = std::dynamic_pointer_cast<menuPopupText>(s))
            out << t->myText;
        else
            out << "-";
    }
    return out;
}

bool textMarksMenu::popupShow(uiEvent &event, double x, double y) {
    return anchor && anchor->popupShow(event, x, y);
}

// The key is "add", "ignore" or a suggestion's index. A non-numeric or out-of-range key does
// nothing.
void textMarksMenu::popupSelect(uiEvent &event, menuPopup *, menuPopupable *item) {
    const auto *entry = dynamic_cast<const menuPopupText *>(item);
    auto ed = editor.lock();
    if (!entry || !ed || !ed->src || !ed->src->marks) return; // nothing chosen
    const QString key = entry->myKey;
    auto &marks = *ed->src->marks;
    if (key == u"add") {
        marks.addToMyWords(mark.word);
    } else if (key == u"ignore") {
        marks.ignore(mark.word);
    } else {
        bool number = false;
        const int k = key.toInt(&number);
        if (!number || k < 0 || k >= suggestions.size()) return;
        // The text may have changed while the menu was open: only the word itself is replaced.
        if (ed->src->copy(at, mark.len)->xtractData() != mark.word) return;
        ed->replaceWord(event, at, mark.len, suggestions[k]);
    }
    // Redrawn after each accepted choice.
    ed->src->needRedraw = true;
    ed->mustRedraw(event, 1);
}
