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

} // namespace

QString fileName(int language) { return globWksp::MU(QStringLiteral("UserGuidePDF"), language == 1 ? 1 : 0); }

int write(const QString &file, int language, QString *why) {
    language = language == 1 ? 1 : 0;
    QTemporaryDir scratch;
    if (!scratch.isValid()) return fail(why, "no scratch folder"), -1;
    const QString made = scratch.filePath(QStringLiteral("guide.pdf"));
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(made);
    printer->setPageSize(QPageSize(language == 1 ? QPageSize::A4 : QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0));
    printer->setDocName(globWksp::MU(QStringLiteral("guideTitle"), language));
    printer->setCreator(globWksp::theApplicationName);
    const QSizeF paper = printer->pageLayout().fullRect(QPageLayout::Inch).size();

    Book book(language, paper.width() * unitsPerInch, paper.height() * unitsPerInch);
    book.make(nullptr); // where every page starts
    const double z = printer->resolution() / unitsPerInch;
    bGraphics g(bPainterSurface::forPrinter(printer), std::make_shared<bGContext>(0, 0, z));
    g.forPrinting = true;
    g.printWorldWidth = paper.width() * unitsPerInch;
    g.printWorldHeight = g.printWorldContentHeight = paper.height() * unitsPerInch;
    const int sheets = book.make(&g);
    g.g->settle();
    g.useNil();
    printer.reset(); // the file is complete once the printer is gone

    std::vector<pdfLinks::Link> links;
    const QString self = fileName(language);
    for (const DrawnLink &link : book.links) {
        pdfLinks::Link out;
        out.page = link.sheet;
        out.area = QRectF(link.area.x(), link.area.y(), link.area.w(), link.area.h());
        out.area = QRectF(out.area.topLeft() * pointsPerUnit, out.area.size() * pointsPerUnit);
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
    QFile in(made);
    if (!in.open(QIODevice::ReadOnly)) return fail(why, "the printer wrote nothing"), -1;
    QString linkProblem;
    const QByteArray bytes = pdfLinks::addLinks(in.readAll(), links, &linkProblem);
    if (bytes.isEmpty()) return fail(why, "links: " + linkProblem), -1;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return fail(why, "cannot write " + file), -1;
    return sheets;
}

} // namespace helpGuide
