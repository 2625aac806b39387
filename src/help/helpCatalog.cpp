// helpCatalog.cpp — the help styles and the building of pages from their texts.
#include "help/helpCatalog.h"

#include "base/prefs.h"
#include "base/trace.h"
#include "help/helpSource.h"
#include "text/paragObj.h"
#include "text/paragStyle.h"
#include "text/textStyle.h"

namespace {
// A help style: its paragraph metrics and its character look.
struct StyleRow {
    const char *name;
    double left, first, before, after;
    int size;
    bool bold, italic;
    quint32 colour;
};
// In the bubble's 400-pixel column: a clear title, readable text, lists indented under their bullet.
const StyleRow styleRows[] = {
    {"bulle TITRE", 0, 0, 2, 8, 17, true, false, 0x1F4E8C},
    {"bulle TITRE-INDEX", 0, 0, 2, 8, 16, true, false, 0x7A3E9D},
    {"bulle TEXTE", 0, 0, 0, 6, 13, false, false, 0x263238},
    {"bulle LISTE", 18, -12, 0, 3, 13, false, false, 0x263238},
    {"bulle LISTE2", 36, -12, 0, 3, 12, false, false, 0x37474F},
    {"bulle LISTEc", 18, -12, 0, 3, 13, false, false, 0x263238},
    {"bulle RETRAIT", 18, 0, 5, 6, 13, false, false, 0x263238}, // set apart from a list above it
    {"bulle RETRAIT2", 36, 0, 0, 6, 12, false, false, 0x37474F},
    {"bulle VOIRAUSSI", 0, 0, 6, 4, 12, false, true, 0x455A64},
    {"bulle GRDLIGNVID", 0, 0, 0, 0, 13, false, false, 0x263238},
    {"bulle TITLIGNVID", 0, 0, 8, 2, 12, true, false, 0x546E7A}, // a group heading over a list
};
constexpr quint32 linkColour = 0x1565C0;

// What starts each list paragraph, so that the list reads as one at any width.
QString bulletOf(const QString &style) {
    // Matched exactly; every other style starts without a bullet.
    if (style == QLatin1String("bulle LISTE")) return QStringLiteral("•  ");
    if (style == QLatin1String("bulle LISTE2")) return QStringLiteral("–  ");
    if (style == QLatin1String("bulle LISTEc")) return QStringLiteral("✓  ");
    return {};
}
} // namespace

// ps and ts are parallel, so index i of each belongs to row i. ts has one more entry, the link
// style, last. Index 2 is "bulle TEXTE", the default used below.
helpCatalog::helpCatalog() {
    for (const StyleRow &row : styleRows) {
        auto p = std::make_shared<paragStyle>();
        p->set(row.first, row.left, 0, row.before, row.after, 0, 1, false);
        p->name = QString::fromUtf8(row.name);
        ps.push_back(p);
        auto t = std::make_shared<textStyle>();
        t->set(prefs::defaultFont, row.size, row.bold, row.italic, false, row.colour);
        ts.push_back(t);
    }
    auto link = std::make_shared<textStyle>();
    link->set(prefs::defaultFont, 13, false, false, true, linkColour);
    ts.push_back(link);
}

// A linear search by name; an unknown name gives "bulle TEXTE".
std::shared_ptr<paragStyle> helpCatalog::paragraphStyle(const QString &name) const {
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i]->name == name) return ps[i];
    return ps[2];
}

std::shared_ptr<textStyle> helpCatalog::characterStyle(const QString &name) const {
    // Searches the paragraph names but answers the character style at the same index, relying on
    // the parallel order. The bound of ps.size() means the trailing link style is never found by
    // name.
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i]->name == name) return ts[i];
    return ts[2];
}

hyperPresenterPtr helpCatalog::pageNew(const QString &code, int group, const QString &parentCode) {
    auto page = std::make_shared<hyperPresenter>();
    page->pageCode = code;
    page->subGroup = group;
    page->indexCode = parentCode;
    page->defaultParagStyle = ps[2];
    page->defaultTextStyle = ts[2];
    // Registering a code again replaces its page but keeps its first place in order.
    if (!pageDict.contains(code)) order << code;
    pageDict.insert(code, page);
    return page;
}

QString helpCatalog::pageGetNo(int i) const { return i >= 0 && i < order.size() ? order.at(i) : QString(); }

hyperPresenterPtr helpCatalog::pageGet(const QString &code) {
    if (code.trimmed().isEmpty()) return nullptr;
    const auto entry = helpSource::entry(code.trimmed());
    if (!entry) return nullptr;
    // Keyed by the entry's code, not by the request, so requests that differ only in case share
    // one page.
    if (const auto found = pageDict.value(entry->code)) return found;
    return build(entry->code);
}

hyperPresenterPtr helpCatalog::build(const QString &code) {
    QStringList problems;
    const auto source = helpSource::page(code, language, &problems);
    // An unknown source registers nothing. Reported problems are only traced and do not stop the
    // build.
    if (!source) return nullptr;
    for (const QString &problem : problems)
        trace::put(QStringLiteral("help page ") + code + QStringLiteral(": ") + problem);
    auto page = pageNew(code, source->group, source->parent);
    for (const auto &paragraph : source->paragraphs) {
        const auto style = characterStyle(paragraph.style);
        page->addPrep(paragraphStyle(paragraph.style));
        const QString bullet = bulletOf(paragraph.style);
        // The bullet takes the paragraph's character style and comes before its runs.
        if (!bullet.isEmpty()) page->addQuickStr(bullet, style);
        for (const auto &run : paragraph.runs) {
            if (run.dest.isEmpty()) {
                page->addQuickStr(run.text, style);
                continue;
            }
            // A copy of the link style, given the paragraph's font, size, bold and italic,
            // underlined and in the link colour. A link inside a title therefore keeps the title's
            // size.
            auto look = std::make_shared<textStyle>(*linkStyle());
            look->set(style->tFont, style->tSize, style->tBold, style->tItalic, true, linkColour);
            page->addQuickTxt(std::make_shared<hyperString>(0, run.dest, run.text, look));
        }
    }
    // Wrapped to the width at build time; changing width later leaves built pages as they are.
    page->recalcWrapOrWidth(width);
    // Counts only pages built from their texts, not pages made directly with pageNew.
    ++pagesBuilt;
    return page;
}
