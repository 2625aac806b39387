// viewPrinting.cpp — page setup text, page geometry, header and footer, the run over pages.
#include "docframe/viewPrinting.h"

#include "base/globWksp.h"

#include "docframe/docTexts.h"

#include <QDate>
#include <QFontDatabase>
#include <QLocale>
#include <QPageSize>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace viewPrinting {

namespace {

// The first field of every stored setup; pageLayoutFromText refuses text that starts with anything
// else.
const QString layoutHeader = QStringLiteral("pageLayout 1");

struct unitName {
    QPageLayout::Unit unit;
    const char *name;
};
// One table serves both directions. nameOfUnit falls back to "mm" for a unit not listed, while
// unitNamed gives none for a name not listed.
const unitName unitNames[] = {{QPageLayout::Millimeter, "mm"}, {QPageLayout::Point, "pt"},
                              {QPageLayout::Inch, "in"},       {QPageLayout::Pica, "pica"},
                              {QPageLayout::Didot, "didot"},   {QPageLayout::Cicero, "cicero"}};

QString nameOfUnit(QPageLayout::Unit unit) {
    for (const auto &u : unitNames)
        if (u.unit == unit) return QString::fromLatin1(u.name);
    return QStringLiteral("mm");
}

std::optional<QPageLayout::Unit> unitNamed(const QString &name) {
    for (const auto &u : unitNames)
        if (name == QLatin1String(u.name)) return u.unit;
    return std::nullopt;
}

// Up to ten significant digits in 'g' form, so whole values print without decimals (10) and point
// sizes such as 595.2755906 read back unchanged through readNumber.
QString number(double v) { return QString::number(v, 'g', 10); }

// Surrounding spaces are trimmed. Text that is not a number, and any non-finite value, gives none,
// so neither can reach a size or a margin.
std::optional<double> readNumber(const QString &text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A standard paper is written by its key. A paper of its own is written as width x height in
// points, for example "custom:300x400".
QString sizeText(const QPageSize &size) {
    if (size.id() != QPageSize::Custom) return size.key();
    const QSizeF pt = size.size(QPageSize::Point);
    return QStringLiteral("custom:") + number(pt.width()) + QStringLiteral("x") + number(pt.height());
}

std::optional<QPageSize> sizeFromText(const QString &text) {
    if (text.startsWith(QStringLiteral("custom:"))) {
        // Skips the seven characters of "custom:". Both numbers must lie in (0, 100000] points, or
        // the text is refused.
        const QStringList wh = text.mid(7).split(u'x');
        if (wh.size() != 2) return std::nullopt;
        const auto w = readNumber(wh[0]), h = readNumber(wh[1]);
        if (!w || !h || *w <= 0 || *h <= 0 || *w > 100000 || *h > 100000) return std::nullopt;
        return QPageSize(QSizeF(*w, *h), QPageSize::Point);
    }
    // Searches every size id except Custom for a matching key; text matching no key gives none.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId) == text) return QPageSize(pageId);
    }
    return std::nullopt;
}

// The system's font for the bands; the sizes below are points, drawn in units of 1/96 inch.
QString bandFont() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(); }
// Converts points to units of 1/96 inch: 10 pt becomes 10 × 96 / 72 ≈ 13.33 units.
double points(double pt) { return pt * 96.0 / 72.0; }

const QColor darkGrey(0x555555), darkerGrey(0x333333), lightGrey(0x888888);

// Draws the band's outline, bandHeight tall from top, with a black pen of width 2.
void drawFrame(bGraphics &g, double left, double top, double width) {
    g.setForeColor(Qt::black);
    g.setPen(2);
    g.drawRect(left, top, width, bandHeight);
}

// The part of the current font's line below the baseline: text height minus ascent.
double descent(bGraphics &g) { return g.textHeight() - g.textAscent(); }

} // namespace

// Fields are written in a fixed order, because pageLayoutFromText checks them by position, not by
// name.
QString pageLayoutText(const QPageLayout &layout) {
    const QMarginsF m = layout.margins();
    return layoutHeader + QStringLiteral(";size=") + sizeText(layout.pageSize()) +
           QStringLiteral(";orientation=") +
           (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                           : QStringLiteral("portrait")) +
           QStringLiteral(";units=") + nameOfUnit(layout.units()) + QStringLiteral(";margins=") +
           number(m.left()) + u',' + number(m.top()) + u',' + number(m.right()) + u',' + number(m.bottom());
}

// The text must have exactly five semicolon fields in this order, each with its prefix. A missing,
// reordered or extra field refuses the whole text.
std::optional<QPageLayout> pageLayoutFromText(const QString &text) {
    const QStringList parts = text.split(u';');
    if (parts.size() != 5 || parts[0] != layoutHeader) return std::nullopt;
    QString size, orientation, units, margins;
    const std::pair<const char *, QString *> fields[] = {
        {"size=", &size}, {"orientation=", &orientation}, {"units=", &units}, {"margins=", &margins}};
    // parts[i + 1] is used because parts[0] is the header checked above.
    for (int i = 0; i < 4; ++i) {
        if (!parts[i + 1].startsWith(QLatin1String(fields[i].first))) return std::nullopt;
        *fields[i].second = parts[i + 1].mid(int(qstrlen(fields[i].first)));
    }
    const auto pageSize = sizeFromText(size);
    const auto unit = unitNamed(units);
    if (!pageSize || !unit) return std::nullopt;
    QPageLayout::Orientation turn;
    if (orientation == QStringLiteral("portrait"))
        turn = QPageLayout::Portrait;
    else if (orientation == QStringLiteral("landscape"))
        turn = QPageLayout::Landscape;
    else
        return std::nullopt;
    const QStringList m = margins.split(u',');
    if (m.size() != 4) return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = readNumber(m[i]);
        // Negative margins are refused; zero is accepted.
        if (!n || *n < 0) return std::nullopt;
        v[i] = *n;
    }
    const QMarginsF wanted(v[0], v[1], v[2], v[3]);
    // The layout is built with empty margins and the wanted ones are set afterwards, so setMargins
    // checks them against the real page. setMargins returns false when it does not take them.
    QPageLayout layout(*pageSize, turn, QMarginsF(), *unit);
    // Margins that leave no page are refused rather than quietly changed.
    if (!layout.isValid() || !layout.setMargins(wanted) || layout.paintRect().isEmpty()) return std::nullopt;
    return layout;
}

// A function-local static, created on the first call. It is returned by reference so callers can
// both read and set it.
std::optional<QPageLayout> &lastConfirmedSetup() {
    static std::optional<QPageLayout> last;
    return last;
}

// For example, h 1000 and s 300 give 3 whole pages with 100 left over, which is at least 30, so 4
// pages. h 910 leaves 10 and gives 3 pages. h 0 still gives 1 page, and an s of zero, a negative s
// or NaN gives 0.
int pageCount(double h, double s) {
    if (!(s > 0)) return 0;
    const double whole = std::floor(std::max(0.0, h) / s);
    const double rest = std::max(0.0, h) - whole * s;
    return std::max(1, int(whole) + (rest >= shortestFragment ? 1 : 0));
}

// At 600 dpi, G = 6.25. With pw 4800 and bounds 800 wide, I = 6, so a band is 48 × 6.25 / 6 = 50
// world units. The usable height is then worldHeight − 100 − 30.
pageGeometry measurePages(int pw, int ph, int res, const bRect *outer, double contentHeight) {
    pageGeometry p;
    p.headerScale = res / 96.0;
    p.contentScale = outer && outer->w() > 0 ? pw / outer->w() : p.headerScale;
    // A zero or NaN scale (for example pw 0) returns the defaults, with pages 0.
    if (!(p.contentScale > 0)) return p;
    p.bandUnits = bandHeight * p.headerScale / p.contentScale;
    p.worldWidth = pw / p.contentScale;
    p.worldHeight = ph / p.contentScale;
    p.usableHeight = p.worldHeight - 2 * p.bandUnits - shortestFragment;
    p.pages = pageCount(contentHeight, p.usableHeight);
    return p;
}

void placeContexts(const pageGeometry &geometry, int pw, int ph, const bRect *bounds, bGContext &content,
                   bGContext &bands) {
    // Both contexts start with their origin at the page centre; content copies the bands' context
    // and then takes its own scale.
    bands.z = geometry.headerScale;
    bands.sx = pw / 2;
    bands.sy = ph / 2;
    content.becomes(bands);
    content.z = geometry.contentScale;
    if (!bounds) return;
    const double I = geometry.contentScale;
    if (geometry.pages <= 1)
        content.sy = qRound(content.sy - I * (bounds->y() + bounds->h() / 2));
    else
        content.sy = qRound(I * (geometry.bandUnits - bounds->y()));
    content.sx = qRound(content.sx - I * (bounds->x() + bounds->w() / 2));
}

bandTexts todaysBandTexts(const QString &title, const QString &author, const QString &viewName,
                          const QString &fileName) {
    // longDate and year start empty and are filled below from today's date.
    bandTexts t{title, author, viewName, fileName, {}, 0};
    const QDate today = QDate::currentDate();
    // Interface language 1 formats the date in French; any other value formats it in English.
    const QLocale locale(docTexts::interfaceLanguage() == 1 ? QLocale::French : QLocale::English);
    t.longDate = locale.toString(today, QLocale::LongFormat);
    t.year = today.year();
    return t;
}

void drawBands(bGraphics &g, const bandTexts &texts, int pw, int ph) {
    // G falls back to 1 when the graphics scale is not positive. W and X are half the page's
    // height and width in band units, so the page spans −X..X and −W..W.
    const double G = g.z() > 0 ? g.z() : 1;
    const double W = ph / (2 * G), X = pw / (2 * G);
    const double left = -X, width = 2 * X, inset = 4;
    const QString font = bandFont();

    // Footer: the white under it hides content that runs into it.
    const double footTop = W - bandHeight;
    g.setForeColor(Qt::white);
    // The white strip reaches 200 units past each side of the page and is 148 units tall: the band
    // plus 100 more below it.
    g.fillRect(left - 200, footTop, width + 400, 148);
    drawFrame(g, left, footTop, width);
    g.setForeColor(darkGrey);
    g.setPen(0.5);
    g.drawLine(left, footTop, left + width, footTop);
    g.textSettings(font, points(10), false, false, false);
    // The first baseline is 4 units below the footer's top plus the ascent of the 10 pt font.
    const double firstLine = footTop + 4 + g.textAscent();
    const QString pageText = docTexts::text(QStringLiteral("prPg")) + QString::number(g.printCurpage) +
                             docTexts::text(QStringLiteral("prOf")) + QString::number(g.printTotpages);
    g.drawString(pageText, X - inset - g.stringWidth(pageText), firstLine);
    g.drawString(QStringLiteral("©") + QString::number(texts.year) + u' ' + texts.author, left + inset,
                 firstLine);
    // The 7 pt signature line starts one descent below the first baseline and is centred on x 0.
    const double signTop = firstLine + descent(g);
    g.setForeColor(lightGrey);
    g.textSettings(font, points(7), false, false, false);
    const QString sign = globWksp::theSoftwarePrintSignature();
    g.drawString(sign, -g.stringWidth(sign) / 2, signTop + g.textAscent());

    // Header.
    const double headTop = -W;
    g.setForeColor(Qt::white);
    // The header's white strip runs from 100 units above the page's top edge down to the band's
    // bottom (100 + 48 = 148).
    g.fillRect(left - 200, headTop - 100, width + 400, 148);
    drawFrame(g, left, headTop, width);
    const double rule = headTop + bandHeight - 1;
    g.setForeColor(darkGrey);
    g.setPen(0.5);
    g.drawLine(left, rule, left + width, rule);
    g.setForeColor(darkerGrey);
    g.textSettings(font, points(10), false, false, false);
    // Two lines sit above the rule. The low baseline is 3 units above it, less the descent; the
    // high one is a 10 pt text height further up. The title is drawn on the high line in 14 pt,
    // but that line is placed with 10 pt metrics.
    const double lowLine = rule - 3 - descent(g);
    const double highLine = lowLine - g.textHeight();
    g.drawString(texts.longDate, X - inset - g.stringWidth(texts.longDate), lowLine);
    g.drawString(docTexts::text(QStringLiteral("prZon")) + texts.viewName, left + inset, lowLine);
    g.drawString(texts.fileName, X - inset - g.stringWidth(texts.fileName), highLine);
    g.textSettings(font, points(14), false, false, false);
    g.drawString(texts.title, left + inset, highLine);
}

bool runPages(const runPlan &plan, bGraphics &g, bGContext &contentContext,
              const std::function<void(bGraphics &)> &content,
              const std::function<void(bGraphics &)> &bands) {
    // A fromPage of 0 means the first page. A toPage of 0 means the last page, and any toPage is
    // clipped to plan.pages.
    const int first = plan.fromPage > 0 ? plan.fromPage : 1;
    const int last = plan.toPage > 0 ? std::min(plan.toPage, plan.pages) : plan.pages;
    // With 3 pages, from 2 to 5 runs pages 2 to 3. From 4 to 0 is refused because last (3) is less
    // than first. From 3 to 2 is refused as reversed.
    if (plan.copies < 1 || plan.pages < 1 || last < first || (plan.toPage > 0 && plan.toPage < plan.fromPage))
        return false;
    const qint32 firstSy = contentContext.sy;
    g.printTotpages = plan.pages;
    g.printCurpage = 1;
    // Pages before first still move sy and advance the page counter, so the printed page numbers
    // and positions match. The loop stops after last.
    for (int page = 1; page <= last; ++page) {
        // Each page's place is worked out from the first, so rounding never adds up over pages.
        contentContext.sy = firstSy - qint32(std::lround((page - 1) * plan.pageStep));
        if (page < first) {
            g.incrementPage(false);
            continue;
        }
        for (int copy = 0; copy < plan.copies; ++copy) {
            g.openPage();
            // forPrinting is set only while the content draws; the bands are drawn with it
            // cleared.
            g.forPrinting = true;
            content(g);
            g.forPrinting = false;
            bands(g);
            g.closePage();
        }
        g.incrementPage(false);
    }
    // Puts sy back where it was, so the view's context ends as it began.
    contentContext.sy = firstSy;
    return true;
}

} // namespace viewPrinting
