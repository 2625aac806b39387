// appLibrary.h — the application's picture library: "appLib.vPref" beside the program, a store file
// whose object "BMP" holds one row per picture name with a pBitmap value. Cursor pictures also have
// a row of the same name under "HOTSPOT" holding their hot spot as a pPoint.
#pragma once
#include "store/pBitmap.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace zun {

inline const QString appLibraryName = QStringLiteral("appLib"); // + ".vPref"

// Start-up: loads the library beside the program, unless the splash has read it already. False
// when it is missing or unreadable (why gets the reason): the caller tells the user and quits.
bool initAppLibrary(QString *why = nullptr);
// Loads the library at path; why gets the reason on failure.
bool loadAppLibrary(const QString &path, QString *why = nullptr);
// Forgets the library (tests); the next lookup tries the program folder again.
void closeAppLibrary();
bool hasAppLibrary();

// The picture of that name (letter case ignored), or none. Lookups made before start-up reached
// the library (the splash, the cursors) load it from the program folder first, silently. The
// picture's pixels are decoded when it is first drawn; its size is known at once.
pBitmapPtr getAppBmp(const QString &name);
QImage getAppBmpPicture(const QString &name);
std::optional<QPoint> getAppBmpHotSpot(const QString &name);
// Every picture name, sorted.
QStringList appBmpNames();

} // namespace zun
