// appLibrary.cpp — loading the picture library and looking pictures up by name.
#include "store/appLibrary.h"

#include "base/prefs.h"
#include "base/trace.h"
#include "store/BinaryFile.h"
#include "store/ddDepot.h"
#include "store/pPoint.h"
#include "store/zunFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace zun {
namespace {

struct Library {
    bool tried = false; // a load was attempted (successfully or not)
    bool loaded = false;
    QString path;                        // the file it was read from
    QHash<QString, pBitmapPtr> pictures; // keyed by the case-folded name
    QHash<QString, QPoint> hotSpots;
    QStringList names;
};

Library &library() {
    static Library lib;
    return lib;
}

QString key(const QString &name) { return name.toCaseFolded(); }

QString defaultPath() {
    return QDir(prefs::programFolder()).filePath(appLibraryName + zunFile::prefExtension);
}

Library &ensured() {
    Library &lib = library();
    if (!lib.tried) loadAppLibrary(defaultPath());
    return lib;
}

} // namespace

bool loadAppLibrary(const QString &path, QString *why) {
    Library fresh;
    fresh.tried = true;
    fresh.path = path;
    library() = fresh;
    if (!QFileInfo(path).isFile()) {
        if (why) *why = "missing: " + path;
        trace::put("initAppLibrary: missing " + path);
        return false;
    }
    // Read from memory: a library that cannot be read is reported once, by initAppLibrary.
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        if (why) *why = "not readable: " + path;
        trace::put("initAppLibrary: not readable " + path);
        return false;
    }
    BinaryFile bytes;
    bytes.openBytes(source.readAll());
    const ddDepotPtr dd = std::make_shared<ddDepot>();
    // Each picture is decoded when first looked up: start-up shows only a few of them.
    const pBitmap::decodeWhenUsed later;
    const ddReadReport report = dd->fileReadBin(bytes);
    if (!report.isRead()) {
        if (why) *why = report.describe();
        trace::put("initAppLibrary: " + path + " " + report.describe());
        return false;
    }
    Library &lib = library();
    for (int row = 1; row <= dd->lastIndex(); ++row) {
        if (dd->isDead(row)) continue;
        const QString obj = dd->toNAME(dd->getO(row));
        const ddIDPtr prp = dd->getP(row);
        const QString name = prp ? prp->name() : QString(); // without the system mark
        if (name.isEmpty()) continue;
        const ddValue value = dd->getV(row);
        if (obj.compare("BMP", Qt::CaseInsensitive) == 0) {
            if (const auto bmp = value.as<pBitmap>()) {
                if (!lib.pictures.contains(key(name))) lib.names << name;
                lib.pictures.insert(key(name), bmp); // the newest row of a name wins
            }
        } else if (obj.compare("HOTSPOT", Qt::CaseInsensitive) == 0) {
            if (const auto p = value.as<pPoint>()) lib.hotSpots.insert(key(name), QPoint(p->xi(), p->yi()));
        }
    }
    lib.names.sort(Qt::CaseInsensitive);
    lib.loaded = true;
    trace::put("initAppLibrary: " + QString::number(lib.names.size()) + " pictures from " + path);
    return true;
}

bool initAppLibrary(QString *why) {
    // The splash has usually read it already.
    const Library &lib = library();
    if (lib.loaded && lib.path == defaultPath()) return true;
    return loadAppLibrary(defaultPath(), why);
}

void closeAppLibrary() { library() = Library(); }

bool hasAppLibrary() { return ensured().loaded; }

pBitmapPtr getAppBmp(const QString &name) {
    const pBitmapPtr bmp = ensured().pictures.value(key(name));
    if (bmp) bmp->decodeWhenDrawn(); // a sprite built for a view not shown yet decodes nothing
    return bmp;
}

QImage getAppBmpPicture(const QString &name) {
    const pBitmapPtr bmp = getAppBmp(name);
    return bmp ? bmp->image() : QImage();
}

std::optional<QPoint> getAppBmpHotSpot(const QString &name) {
    const Library &lib = ensured();
    const auto it = lib.hotSpots.constFind(key(name));
    if (it == lib.hotSpots.constEnd()) return std::nullopt;
    return *it;
}

QStringList appBmpNames() { return ensured().names; }

} // namespace zun
