// layoutInfo.cpp — the booklet's settings, the paper and the stored settings.
#include "booklet/layoutInfo.h"

#include "base/trace.h"
#include "store/ddFactory.h"
#include "store/ddStream.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

void paperInfo::prepare(const QPageLayout &layout, double r) {
    // Points are 1/72 inch. At 96 pixels per inch k is 4/3, so a 612-point paper width becomes
    // 816.
    const double k = r / 72.0; // page layouts measure in points
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    paperWidth = full.width() * k;
    paperHeight = full.height() * k;
    printableWidth = paint.width() * k;
    printableHeight = paint.height() * k;
    limX[0] = paint.left() * k;
    // The right unprintable margin is whatever the paper width leaves after the left margin and
    // the printable width.
    limX[1] = paperWidth - (printableWidth + limX[0]);
    limY[0] = paint.top() * k;
    limY[1] = paperHeight - (printableHeight + limY[0]);
    // The alerts are cleared here and computed again only by layoutInfo::preparePage.
    alertOutsideH = alertOutsideV = false;
}

layoutInfo::layoutInfo(double r)
    : margHoriz{1.25 * r, 0.75 * r}, margVerti{0.75 * r, 1.0 * r}, margBetween(0.25 * r), editingRes(r) {}

double layoutInfo::inch2pix(double inches) const { return std::round(inches * editingRes); }
double layoutInfo::pt2pix(double points) const { return std::round(points * editingRes / 72.0); }

void layoutInfo::preparePage(paperInfo &paper) {
    // Any stored or set value outside 1–2 is pulled back to 1 or 2 before the widths are derived.
    pagesBySheet = std::clamp(pagesBySheet, 1, 2);
    const double sides = margHoriz[0] + margHoriz[1];
    const double rawWidth =
        pagesBySheet == 1 ? paper.paperWidth - sides : (paper.paperWidth - 2 * sides) / 2;
    pageWidth = std::max(0.0, rawWidth);
    const double usable = std::max(0.0, paper.paperHeight - margVerti[0] - margVerti[1]);
    const double g = std::max(0.0, usable - margBetween);
    // Index 0 is the full text height. Indexes 1–3 are fractions of the height left after the
    // text/picture gap, and 4 is a picture-only page. For 1056 high with margins 72+96 and a gap
    // of 24: {888, 648, 432, 216, 0}.
    pageHeight = {usable, 0.75 * g, 0.5 * g, 0.25 * g, 0};
    // A page on paper is its text and its margins; with no text width, its share of the sheet.
    paperPageWidth = rawWidth > 0 ? pageWidth + sides : std::max(0.0, paper.paperWidth / pagesBySheet);
    paperPageHeight = std::max(0.0, paper.paperHeight);

    paper.alertOutsideH = paper.alertOutsideV = false;
    if (rectoVerso)
        paper.alertOutsideH = margHoriz[1] < paper.limX[0] || margHoriz[1] < paper.limX[1];
    else
        paper.alertOutsideH = margHoriz[0] < paper.limX[0] || margHoriz[1] < paper.limX[1];
    paper.alertOutsideV = margVerti[0] < paper.limY[0] || margVerti[1] < paper.limY[1];
    // A page with no width or height sets noTextArea and forces the matching alert, so
    // paperInfo::marginAlert reports it.
    noTextArea = pageWidth <= 0 || usable <= 0;
    if (pageWidth <= 0) paper.alertOutsideH = true;
    if (usable <= 0) paper.alertOutsideV = true;
    if (paper.alertOutsideH) trace::put(QStringLiteral("OUPS! alertOutside Horizontal!"));
    if (paper.alertOutsideV) trace::put(QStringLiteral("OUPS! alertOutside Vertical!"));
}

bool layoutInfo::sameAs(const layoutInfo &o) const {
    // whichSheetsToPrint and noTextArea take no part in the comparison.
    return rectoVerso == o.rectoVerso && margHoriz == o.margHoriz && margVerti == o.margVerti &&
           pagesBySheet == o.pagesBySheet && fontScale == o.fontScale && pageWidth == o.pageWidth &&
           pageHeight == o.pageHeight && margBetween == o.margBetween && editingRes == o.editingRes &&
           paperPageWidth == o.paperPageWidth && paperPageHeight == o.paperPageHeight &&
           withCover == o.withCover && withBack == o.withBack;
}

QString pLayoutInfo::serializeDUMP() {
    return QStringLiteral("layout res=%1 pages/sheet=%2 rv=%3 cover=%4 back=%5 width=%6 height=%7")
        .arg(editingRes)
        .arg(pagesBySheet)
        .arg(rectoVerso)
        .arg(withCover)
        .arg(withBack)
        .arg(pageWidth)
        .arg(pageHeight[0]);
}

namespace {
constexpr double largestResolution = 9600, largestFontScale = 10, largestLengthInches = 100;
} // namespace

// Everything is read into a temporary, so this object changes only once every value has passed.
// The read order must match serializeWRITE.
bool pLayoutInfo::serializeREAD(ddDepot &, qint32, ddStreamReader *stream) {
    if (!stream) return false;
    pLayoutInfo v;
    v.editingRes = stream->readDouble();
    v.fontScale = stream->readDouble();
    v.margBetween = stream->readDouble();
    v.margHoriz[0] = stream->readDouble();
    v.margHoriz[1] = stream->readDouble();
    v.margVerti[0] = stream->readDouble();
    v.margVerti[1] = stream->readDouble();
    for (double &h : v.pageHeight)
        h = stream->readDouble();
    v.pageWidth = stream->readDouble();
    v.paperPageWidth = stream->readDouble();
    v.paperPageHeight = stream->readDouble();
    v.pagesBySheet = stream->readByte();
    v.rectoVerso = stream->readBool();
    v.withBack = stream->readBool();
    v.withCover = stream->readBool();
    if (!stream->ok()) return false;
    // Settings no booklet ever had are damage: the resolution of a screen or printer, a type scale
    // above 0 and at most ten, and lengths from 0 to a hundred inches; anything else (not a number,
    // infinite, negative, far past any paper) is refused rather than laid out.
    if (!(v.editingRes > 0 && v.editingRes <= largestResolution)) return false;
    if (!(v.fontScale > 0 && v.fontScale <= largestFontScale)) return false;
    // The length limit follows the resolution just read; at 96 it is 9600 pixels.
    const double longest = largestLengthInches * v.editingRes;
    for (double length : {v.margBetween, v.margHoriz[0], v.margHoriz[1], v.margVerti[0], v.margVerti[1], v.pageWidth,
                          v.paperPageWidth, v.paperPageHeight, v.pageHeight[0], v.pageHeight[1], v.pageHeight[2],
                          v.pageHeight[3], v.pageHeight[4]})
        if (!(length >= 0 && length <= longest)) return false;
    v.pagesBySheet = std::clamp(v.pagesBySheet, 1, 2);
    // The assignment copies every layoutInfo field. whichSheetsToPrint and noTextArea are not
    // stored, so they take v's defaults (0 and false).
    layoutInfo::becomes(v);
    return true;
}

bool pLayoutInfo::serializeWRITE(ddDepot &, ddStreamWriter &stream) {
    for (double d : {editingRes, fontScale, margBetween, margHoriz[0], margHoriz[1], margVerti[0], margVerti[1]})
        stream.writeDouble(d);
    for (double h : pageHeight)
        stream.writeDouble(h);
    stream.writeDouble(pageWidth);
    stream.writeDouble(paperPageWidth);
    stream.writeDouble(paperPageHeight);
    // Pages per sheet is written as one byte, clamped the same way serializeREAD clamps it.
    stream.writeByte(quint8(std::clamp(pagesBySheet, 1, 2)));
    stream.writeBool(rectoVerso);
    stream.writeBool(withBack);
    stream.writeBool(withCover);
    return true;
}

namespace booklet {
bool registerValueClasses() { return ddFactory::registerClass<pLayoutInfo>(pLayoutInfo::typeCode, "pLayoutInfo"); }
} // namespace booklet
