// appLibraryPacker.cpp — rendering SVG sources into the picture library.
#include "store/appLibraryPacker.h"

#include "geometry/bPicture.h"
#include "store/ddFile.h"
#include "store/pBitmap.h"
#include "store/pPoint.h"
#include "store/zunFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace appLibraryPacker {
namespace {

// Only the first start element, the root, is looked at; "3, 5" gives (3, 5), while a missing
// attribute splits into one empty part and gives no hot spot.
std::optional<QPoint> readHotSpot(const QString &svgPath) {
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringList parts = xml.attributes().value("data-hotspot").toString().split(',');
        if (parts.size() != 2) return std::nullopt;
        bool okX = false, okY = false;
        const int x = parts[0].trimmed().toInt(&okX), y = parts[1].trimmed().toInt(&okY);
        return okX && okY ? std::optional<QPoint>(QPoint(x, y)) : std::nullopt;
    }
    return std::nullopt;
}

bool fail(QString *why, const QString &text) {
    if (why) *why = text;
    return false;
}

} // namespace

bool render(const QString &svgPath, Rendered &out, QString *why) {
    QSvgRenderer renderer(svgPath);
    const QSize size = renderer.defaultSize();
    // The picture is rendered at the size the SVG declares; an unparsable file or an empty size is
    // refused.
    if (!renderer.isValid() || size.isEmpty()) return fail(why, "not a valid SVG picture: " + svgPath);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A null image means the pixels could not be allocated.
    if (image.isNull()) return fail(why, "picture too large: " + svgPath);
    // A new QImage holds undefined pixels, so it is cleared to transparent before painting.
    image.fill(Qt::transparent);
    {
        // The painter is closed at the end of this block, before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The name drops only the last suffix: "arrow.cursor.svg" is stored as "arrow.cursor".
    out.name = QFileInfo(svgPath).completeBaseName();
    out.hasMask = bPicture(image).hasTransparency();
    out.picture = image;
    out.hotSpot = readHotSpot(svgPath);
    return true;
}

// Stops at the first failure and writes nothing then; names are compared case-folded, as the
// library's lookups fold them, so "Arrow" and "arrow" clash.
bool pack(const QStringList &svgPaths, const QString &outPath, QString *why) {
    auto dd = std::make_shared<ddDepot>();
    const ddIDPtr pictures = dd->asID("BMP");
    const ddIDPtr hotSpots = dd->asID("HOTSPOT");
    QSet<QString> seen;
    for (const QString &path : svgPaths) {
        Rendered r;
        if (!render(path, r, why)) return false;
        if (seen.contains(r.name.toCaseFolded())) return fail(why, "two pictures are named " + r.name);
        seen.insert(r.name.toCaseFolded());
        const ddIDPtr name = dd->asIDsystem(r.name);
        if (!name) return fail(why, "picture name not usable: " + r.name);
        auto bmp = std::make_shared<pBitmap>();
        bmp->setPicture(r.picture, r.hasMask);
        if (dd->directAdd(pictures, name, bmp) == ddDepot::refused)
            return fail(why, "store refused " + r.name);
        if (r.hotSpot &&
            dd->directAdd(hotSpots, name, std::make_shared<pPoint>(r.hotSpot->x(), r.hotSpot->y())) ==
                ddDepot::refused)
            return fail(why, "store refused the hot spot of " + r.name);
    }
    // The file is written only once every picture and hot spot was added.
    ddFile file(dd);
    file.linkDirect(outPath, zunFile::prefFileType, zunFile::prefExtension);
    const ddWriteReport written = file.write();
    if (!written.isWritten())
        return fail(why, "cannot write " + outPath + " (" + written.errorString() + ")");
    return true;
}

} // namespace appLibraryPacker
