// hyperPresenter.cpp — help pages as laid-out text.
#include "help/hyperPresenter.h"

#include "base/trace.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"

// Only page links (mode 0) answer; marked spans are passed over. A run never drawn has zero width
// and matches nothing. The first match in reading order wins.
hyperStringPtr hyperPresenter::Loc2Url(double x, double y) {
    for (const auto &link : links())
        if (link->mode == 0 && link->overMe(x, y)) return link;
    return nullptr;
}

void hyperPresenter::addPrep(const std::shared_ptr<paragStyle> &p) {
    auto paragraph = std::make_shared<paragObj>();
    paragraph->pStyle = p;
    // A first page paragraph replaces the empty one every text starts with.
    if (chops.size() == 1 && chops.front()->textLength() == 0 && !chops.front()->pStyle)
        chops.front() = paragraph;
    else
        chops.push_back(paragraph);
    chopsChanged();
}

void hyperPresenter::addQuickStr(const QString &text, const std::shared_ptr<textStyle> &t) {
    // A run added to a page with no paragraph first gets a paragraph with no style.
    if (chops.empty()) addPrep(nullptr);
    chops.back()->tString.push_back(std::make_shared<textString>(text, t));
    chopsChanged();
}

void hyperPresenter::addQuickTxt(const hyperStringPtr &link) {
    if (chops.empty()) addPrep(nullptr);
    chops.back()->tString.push_back(link);
    chopsChanged();
}

void hyperPresenter::addQuick(const QString &text, const std::shared_ptr<paragStyle> &p,
                              const std::shared_ptr<textStyle> &t) {
    addPrep(p);
    addQuickStr(text, t);
}

void hyperPresenter::recalcWrapOrWidth(double w) { setWrapAndWidth(w, true); }

QString hyperPresenter::exportAsHTML(const QString &prefix) const {
    QString html;
    int count = 0;
    for (const auto &paragraph : chops) {
        // Only the lone empty paragraph of an unfilled page is skipped; empty paragraphs among
        // others are exported.
        if (paragraph->textLength() == 0 && chops.size() == 1) break;
        QString cls = paragraph->pStyle ? paragraph->pStyle->name : QString();
        // "bulle TITRE-INDEX" gives the class "bulleTITRE-INDEX".
        cls.remove(' ');
        if (cls.isEmpty()) cls = QStringLiteral("bulle0000");
        QString runs;
        for (const auto &run : paragraph->tString)
            runs += run->toHtml(prefix);
        html += QStringLiteral("<p class='") + cls + QStringLiteral("'>") + runs + QStringLiteral("</p>\n");
        ++count;
    }
    trace::put(QStringLiteral("----[") + pageCode + QStringLiteral("].exportAsHTML()  qty parags=") +
               QString::number(count));
    // An empty page still gives one paragraph, so the HTML is never empty.
    if (count == 0) return QStringLiteral(" <p class='bulle0000'></p>\n");
    return html;
}

std::vector<hyperStringPtr> hyperPresenter::links() const {
    std::vector<hyperStringPtr> found;
    for (const auto &paragraph : chops)
        for (const auto &run : paragraph->tString)
            if (auto link = std::dynamic_pointer_cast<hyperString>(run)) found.push_back(link);
    return found;
}
