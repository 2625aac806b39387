// readingComfort.cpp — the reading comfort kept in the preferences ("reading.comfort"). Whatever
// the file holds, the choices read are ones the menu can show, the look on screen is theirs, and
// writing them back gives the same choices.
#include "scratchPreferences.h"

#include "text/readingComfort.h"
#include "text/textLook.h"

namespace fuzzTargets {

QString readingComfort(const uint8_t *data, size_t size) {
    const QString folder = scratchPreferences();
    if (folder.isEmpty()) return {};
    if (!writeFile(QDir(folder).filePath(QStringLiteral("reading.comfort")), bytesOf(data, size))) return {};
    readingComfort::load();
    const readingComfort::choices c = readingComfort::current();
    const int tint = int(c.page);
    if (tint < 0 || tint > 3) return QStringLiteral("a page tint out of range: %1").arg(tint);
    if (!(readingComfort::fromText(readingComfort::toText(c)) == c))
        return QStringLiteral("the choices written back read otherwise: ") + QString::fromUtf8(readingComfort::toText(c));
    const textLook look = textLooks::onScreen();
    if (look.lineGap != (c.wideLines ? readingComfort::wideLineGap : 0.0))
        return QStringLiteral("a line gap of %1").arg(look.lineGap);
    if (!c.easyFont && !look.face.isEmpty()) return QStringLiteral("a face nobody chose: ") + look.face;
    textLooks::setOnScreen(textLook());
    return {};
}

} // namespace fuzzTargets
