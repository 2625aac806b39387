// appLibraryPacker.h — builds the picture library from SVG sources: each file is rendered at its own
// size to a picture (with a mask when any pixel is not opaque) and stored under its base name in
// object "BMP"; a root attribute data-hotspot="x,y" (cursor pictures) is stored under "HOTSPOT".
#pragma once
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace appLibraryPacker {

struct Rendered {
    QString name;
    QImage picture;
    bool hasMask = false;
    std::optional<QPoint> hotSpot;
};

// Renders one SVG file; false (with the reason) when it is not a valid SVG picture.
bool render(const QString &svgPath, Rendered &out, QString *why = nullptr);
// Renders every file and writes the library to outPath through the store's writer. Fails, leaving
// any earlier file at outPath untouched, when a picture does not render, two files give the same
// name, or the file cannot be written.
bool pack(const QStringList &svgPaths, const QString &outPath, QString *why = nullptr);

} // namespace appLibraryPacker
