// helpGuide.cpp — the user guide printed from the help pages.
//
// The pages are laid out by the help catalogue, as in Tadou's bubble, and printed page after page
// by the text engine's own pagination. The book is made twice: once without drawing, to learn on
// which sheet every help page starts (the contents need the numbers, the links their targets), then
// for real. A help page that does not fit in what is left of a sheet starts on the next one.
#include "help/helpGuide.h"

#include "base/appIdentity.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "geometry/bGraphics.h"
#include "geometry/bPainterSurface.h"
#include "help/helpCatalog.h"
#include "help/helpSource.h"
#include "help/pdfLinks.h"
#include "text/paragStyle.h"
#include "text/textLocator.h"
#include "text/textStyle.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <map>

namespace helpGuide {
namespace {

// One world unit is 1/80 inch: the bubble's 13-unit text prints at about 12 points.
constexpr double unitsPerInch = 80;
constexpr double pointsPerUnit = 72 / unitsPerInch;
constexpr double margin = 64, headerBase = 40, footerBase = 38;
const QColor ink(0x263238), quiet(0x78909C), accent(0x1F4E8C), band(0xE3ECF7);

// A link drawn: where, on which sheet, to what.
struct DrawnLink {
    int sheet;
    bRect area;
    QString dest;
};

class Book {
public:
    Book(int language, double width, double height) : language(language), pageW(width), pageH(height) {
        catalog.language = language;
        catalog.width = pageW - 2 * margin;
        for (const QString &code : helpSource::codes())
            if (const auto entry = helpSource::entry(code)) entries.push_back(*entry);
    }

    // Lays the book out, drawing into g when there is one. Answers the number of sheets.
    int make(bGraphics *graphics) {
        g = graphics;
        sheet = -1;
        links.clear();
        const auto watcher = [this](const hyperString &run, const bRect &piece, double baseline) {
            links.push_back({sheet, piece, run.dest});
            if (inContents) numbers.push_back({run.dest, baseline});
        };
        if (g) hyperString::drawnWatcher() = watcher;
        cover();
        contents();
        pages();
        hyperString::drawnWatcher() = nullptr;
        if (g) footer();
        return sheet + 1;
    }

    std::map<QString, std::pair<int, double>> start; // help page → sheet and height where it starts
    std::vector<DrawnLink> links;

private:
    int language;
    double pageW, pageH;
    helpCatalog catalog;
    std::vector<helpSource::MapEntry> entries;
    bGraphics *g = nullptr;
    int sheet = -1;
    QString heading; // the running head of the sheets of a group
    bool inContents = false;
    std::vector<std::pair<QString, double>> numbers; // contents lines drawn on this sheet

    double top() const { return margin + 8; }
    double bottom() const { return pageH - margin; }

    void newSheet() {
        if (g && sheet >= 0) {
            footer();
            g->nextPage();
        }
        ++sheet;
        if (g) g->printCurpage = sheet + 1;
    }

    // The running head and the page number, on every sheet but the cover.
    void footer() {
        if (sheet < 1) return;
        g->setForeColor(quiet);
        g->textSettings(prefs::defaultFont, 10, false, true, false);
        if (!heading.isEmpty()) g->drawString(heading, margin, headerBase);
        const QString title = globWksp::MU(QStringLiteral("guideTitle"), language);
        g->drawString(title, pageW - margin - g->stringWidth(title), headerBase);
        g->setPen(0.5);
        g->drawLine(margin, headerBase + 6, pageW - margin, headerBase + 6);
        g->setForeColor(ink);
        g->textSettings(prefs::defaultFont, 12, true, false, false);
        const QString number = QString::number(sheet + 1);
        g->drawString(number, (pageW - g->stringWidth(number)) / 2, pageH - footerBase);
    }

    void centred(const QString &text, double size, bool bold, const QColor &colour, double baseline) {
        g->textSettings(prefs::defaultFont, size, bold, false, false);
        g->setForeColor(colour);
        g->drawString(text, (pageW - g->stringWidth(text)) / 2, baseline);
    }

    void cover() {
        newSheet();
        if (!g) return;
        g->setForeColor(band);
        g->fillRect(0, pageH * 0.28, pageW, pageH * 0.3);
        centred(globWksp::theApplicationName, 30, true, accent, pageH * 0.36);
        centred(globWksp::MU(QStringLiteral("guideTitle"), language), 40, true, ink, pageH * 0.45);
        centred(globWksp::MU(QStringLiteral("guideSubtitle"), language), 16, false, ink, pageH * 0.52);
    }

    // The heading of a group: the index page that lists it, or its own first page.
    QString groupHeading(const helpSource::MapEntry &first) const {
        const auto parent = helpSource::entry(first.parent);
        if (parent && parent->group == helpSource::indexGroup && parent->code != helpSource::indexCode)
            return parent->title[language];
        return first.title[language];
    }

    void contents() {
        auto list = catalog.pageNew(QStringLiteral("guide-contents"), helpSource::indexGroup, {});
        const auto add = [&](const QString &style, const QString &text) {
            list->addQuick(text, catalog.paragraphStyle(style), catalog.characterStyle(style));
        };
        add(QStringLiteral("bulle TITRE"), globWksp::MU(QStringLiteral("guideContents"), language));
        add(QStringLiteral("bulle RETRAIT"), globWksp::MU(QStringLiteral("guideHowTo"), language));
        int group = -1;
        for (const auto &entry : entries) {
            if (entry.group != group) {
                group = entry.group;
                add(QStringLiteral("bulle TITLIGNVID"), groupHeading(entry));
            }
            list->addPrep(catalog.paragraphStyle(QStringLiteral("bulle LISTE")));
            auto look = std::make_shared<textStyle>(*catalog.characterStyle(QStringLiteral("bulle LISTE")));
            look->tColor = 0x1565C0;
            list->addQuickTxt(std::make_shared<hyperString>(0, entry.code, entry.title[language], look));
        }
        list->recalcWrapOrWidth(catalog.width - 60); // room for the page numbers
        heading = globWksp::MU(QStringLiteral("guideContents"), language);
        inContents = true;
        flow(*list, true);
        inContents = false;
    }

    void pages() {
        int group = -1;
        double y = bottom();
        for (const auto &entry : entries) {
            const auto page = catalog.pageGet(entry.code);
            if (!page) continue;
            const int n = int(page->chops.size());
            const double height = n ? page->paragTop(n - 1) + page->paragHeight(n - 1) : 0;
            if (entry.group != group) {
                group = entry.group;
                heading = groupHeading(entry);
                y = bottom(); // each group from a new sheet
            }
            if (y > top() && y + height > bottom()) y = bottom();
            if (y >= bottom()) {
                newSheet();
                y = top();
            }
            start[entry.code] = {sheet, y};
            y = flow(*page, false, y) + 18;
        }
    }

    // Prints a text from y on the current sheet (a new one when fresh), over as many sheets as it
    // takes. Answers the height where it ended on the last.
    double flow(hyperPresenter &text, bool fresh, double y = 0) {
        if (fresh) {
            newSheet();
            y = top();
        }
        textLocator at;
        for (;;) {
            numbers.clear();
            text.drawInto(g, margin, y, bottom() - y, at);
            numberContents();
            if (!at.inactive) return at.y;
            newSheet();
            y = top();
        }
    }

    // The page number of every contents line drawn on this sheet, at the right margin.
    void numberContents() {
        if (!g) return;
        g->textSettings(prefs::defaultFont, 13, false, false, false);
        g->setForeColor(ink);
        for (const auto &[code, baseline] : numbers) {
            const auto found = start.find(code);
            if (found == start.end()) continue;
            const QString number = QString::number(found->second.first + 1);
            const double w = g->stringWidth(number);
            g->drawString(number, pageW - margin - w, baseline);
            links.push_back({sheet, bRect(pageW - margin - w - 4, baseline - 13, w + 8, 17), code});
        }
    }
};

bool fail(QString *why, const QString &text) {
    if (why) *why = text;
    return false;
}

// A PDF printed page by page through the program's graphics, in the paper of the language (US
// Letter in English, A4 in French), then written with its links.
class Printing {
public:
    Printing(int language, const QString &title) : printer(std::make_shared<QPrinter>(QPrinter::HighResolution)) {
        made = scratch.filePath(QStringLiteral("printed.pdf"));
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(made);
        printer->setPageSize(QPageSize(language == 1 ? QPageSize::A4 : QPageSize::Letter));
        printer->setPageOrientation(QPageLayout::Portrait);
        printer->setFullPage(true);
        printer->setPageMargins(QMarginsF(0, 0, 0, 0));
        printer->setDocName(title);
        printer->setCreator(globWksp::theApplicationName);
        const QSizeF paper = printer->pageLayout().fullRect(QPageLayout::Inch).size();
        pageW = paper.width() * unitsPerInch;
        pageH = paper.height() * unitsPerInch;
        g.use(bPainterSurface::forPrinter(printer), std::make_shared<bGContext>(0, 0, printer->resolution() / unitsPerInch));
        g.forPrinting = true;
        g.printWorldWidth = pageW;
        g.printWorldHeight = g.printWorldContentHeight = pageH;
    }
    bool ready() const { return scratch.isValid(); }

    // Ends the printing and writes the file with its links (replaced whole or left as it was).
    bool finish(const QString &file, const std::vector<pdfLinks::Link> &links, QString *why) {
        if (g.g) g.g->settle();
        g.useNil();
        printer.reset(); // the file is complete once the printer is gone
        QFile in(made);
        if (!in.open(QIODevice::ReadOnly)) return fail(why, "the printer wrote nothing");
        QString linkProblem;
        const QByteArray bytes = pdfLinks::addLinks(in.readAll(), links, &linkProblem);
        if (bytes.isEmpty()) return fail(why, "links: " + linkProblem);
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return fail(why, "cannot write " + file);
        return true;
    }

    double pageW = 0, pageH = 0;
    bGraphics g;

private:
    QTemporaryDir scratch;
    QString made;
    std::shared_ptr<QPrinter> printer;
};

} // namespace

QString fileName(int language) { return globWksp::MU(QStringLiteral("UserGuidePDF"), language == 1 ? 1 : 0); }

int write(const QString &file, int language, QString *why) {
    language = language == 1 ? 1 : 0;
    Printing printing(language, globWksp::MU(QStringLiteral("guideTitle"), language));
    if (!printing.ready()) return fail(why, "no scratch folder"), -1;
    Book book(language, printing.pageW, printing.pageH);
    book.make(nullptr); // where every page starts
    const int sheets = book.make(&printing.g);

    std::vector<pdfLinks::Link> links;
    const QString self = fileName(language);
    for (const DrawnLink &link : book.links) {
        pdfLinks::Link out;
        out.page = link.sheet;
        out.area = QRectF(link.area.x() * pointsPerUnit, link.area.y() * pointsPerUnit, link.area.w() * pointsPerUnit,
                          link.area.h() * pointsPerUnit);
        if (link.dest.startsWith(helpSource::pdfPrefix)) {
            out.toFile = link.dest.mid(helpSource::pdfPrefix.size());
            if (out.toFile == self) out.toFile.clear(), out.toPage = 0;
        } else if (const auto found = book.start.find(link.dest); found != book.start.end()) {
            out.toPage = found->second.first;
            out.toTop = std::max(0.0, found->second.second - 8) * pointsPerUnit;
        } else {
            continue;
        }
        links.push_back(out);
    }
    return printing.finish(file, links, why) ? sheets : -1;
}

namespace {
// The PDF guide a help page links to.
QString guideLinkedBy(const QString &code, int language) {
    const auto page = helpSource::page(code, language);
    if (page)
        for (const auto &paragraph : page->paragraphs)
            for (const auto &run : paragraph.runs)
                if (run.dest.startsWith(helpSource::pdfPrefix)) return run.dest.mid(helpSource::pdfPrefix.size());
    return {};
}

// Prints a text from the top of a new sheet over as many sheets as it takes; answers the sheets.
int printFlowing(Printing &printing, hyperPresenter &text) {
    int sheets = 0;
    textLocator at;
    do {
        if (sheets++ > 0) printing.g.nextPage();
        text.drawInto(&printing.g, margin, margin, printing.pageH - 2 * margin, at);
    } while (at.inactive);
    return sheets;
}

// Grey lines to write on, from y down; answers the height below them.
double writingLines(bGraphics &g, double left, double right, double y, int count) {
    g.setForeColor(QColor(0xB0BEC5));
    g.setPen(0.6);
    for (int i = 0; i < count; ++i) {
        y += 26;
        g.drawLine(left, y, right, y);
    }
    return y + 10;
}

// A frame to draw in, with its hint at the top.
void drawingFrame(bGraphics &g, double left, double top, double width, double height, const QString &hint) {
    g.setForeColor(QColor(0x90A4AE));
    g.setPen(1);
    g.drawRect(left, top, width, height);
    g.setForeColor(quiet);
    g.textSettings(prefs::defaultFont, 11, false, true, false);
    g.drawString(hint, left + 10, top + 18);
}

double question(bGraphics &g, const QString &text, double left, double right, double y, int lines) {
    g.setForeColor(ink);
    g.textSettings(prefs::defaultFont, 13, true, false, false);
    g.drawString(text, left, y + 14);
    return writingLines(g, left, right, y + 14, lines);
}

double sheetTitle(bGraphics &g, const QString &title, double y) {
    g.setForeColor(accent);
    g.textSettings(prefs::defaultFont, 24, true, false, false);
    g.drawString(title, margin, y);
    return y + 24;
}
} // namespace

QString checklistName(int language) { return guideLinkedBy(QStringLiteral("PI-3"), language); }

int writeChecklist(const QString &file, int language, QString *why) {
    language = language == 1 ? 1 : 0;
    const auto title = helpSource::entry(QStringLiteral("PI-3"));
    if (!title) return fail(why, "no page PI-3"), -1;
    Printing printing(language, title->title[language]);
    if (!printing.ready()) return fail(why, "no scratch folder"), -1;
    helpCatalog catalog;
    catalog.language = language;
    auto sheet = catalog.pageNew(QStringLiteral("checklist"), helpSource::indexGroup, {});
    const auto add = [&](const QString &style, const QString &text) {
        sheet->addQuick(text, catalog.paragraphStyle(style), catalog.characterStyle(style));
    };
    add(QStringLiteral("bulle TITRE"), title->title[language]);
    // The revising and editing pages' items to tick, each with an empty box before it.
    for (const QString &code : {QStringLiteral("T3-01"), QStringLiteral("T4-04")}) {
        const auto page = helpSource::page(code, language);
        if (!page) continue;
        add(QStringLiteral("bulle TITLIGNVID"), page->title);
        for (const auto &paragraph : page->paragraphs) {
            if (paragraph.style != QLatin1String("bulle LISTEc")) continue;
            QString item = QStringLiteral("☐  ");
            for (const auto &run : paragraph.runs)
                item += run.text;
            add(QStringLiteral("bulle LISTEc"), item);
        }
    }
    sheet->recalcWrapOrWidth(printing.pageW - 2 * margin);
    const int sheets = printFlowing(printing, *sheet);
    return printing.finish(file, {}, why) ? sheets : -1;
}

QString planningSheetsName(int language) { return guideLinkedBy(QStringLiteral("PI-2"), language); }

int writePlanningSheets(const QString &file, int language, QString *why) {
    language = language == 1 ? 1 : 0;
    const auto text = [language](const char *key) { return globWksp::MU(QString::fromLatin1(key), language); };
    const auto title = helpSource::entry(QStringLiteral("PI-2"));
    Printing printing(language, title ? title->title[language] : text("sheetStoryline"));
    if (!printing.ready()) return fail(why, "no scratch folder"), -1;
    bGraphics &g = printing.g;
    const double left = margin, right = printing.pageW - margin, width = right - left;

    // A character, then a place: a frame to draw in and questions to answer.
    struct Sheet {
        const char *title, *draw;
        std::vector<const char *> questions;
    };
    const Sheet sheets[] = {
        {"sheetCharacter", "sheetCharacterDraw",
         {"sheetCharacterQ1", "sheetCharacterQ2", "sheetCharacterQ3", "sheetCharacterQ4"}},
        {"sheetPlace", "sheetPlaceDraw", {"sheetPlaceQ1", "sheetPlaceQ2", "sheetPlaceQ3"}},
    };
    bool first = true;
    for (const Sheet &sheet : sheets) {
        if (!first) g.nextPage();
        first = false;
        double y = sheetTitle(g, text(sheet.title), margin + 24);
        const double frame = printing.pageH * 0.38;
        drawingFrame(g, left, y, width, frame, text(sheet.draw));
        y += frame + 24;
        const int lines = sheet.questions.size() > 3 ? 2 : 3;
        for (const char *q : sheet.questions)
            y = question(g, text(q), left, right, y, q == sheet.questions.front() ? 1 : lines);
    }
    // The storyline: the five stages, each with room to write.
    g.nextPage();
    double y = sheetTitle(g, text("sheetStoryline"), margin + 24);
    g.setForeColor(quiet);
    g.textSettings(prefs::defaultFont, 12, false, true, false);
    g.drawString(text("sheetStorylineHint"), left, y + 4);
    y += 18;
    const double box = (printing.pageH - margin - y) / 5;
    for (int stage = 1; stage <= 5; ++stage) {
        g.setForeColor(band);
        g.fillRect(left, y + 6, width, 22);
        g.setForeColor(ink);
        g.textSettings(prefs::defaultFont, 13, true, false, false);
        g.drawString(text(QString("storyline0%1").arg(stage).toLatin1().constData()), left + 8, y + 22);
        writingLines(g, left + 8, right - 8, y + 30, int((box - 44) / 26));
        y += box;
    }
    return printing.finish(file, {}, why) ? 3 : -1;
}

} // namespace helpGuide
