// readingComfort.cpp — the choices, their file in the preferences and the look they give.
#include "text/readingComfort.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "text/textLook.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QSaveFile>
#include <optional>

namespace readingComfort {
namespace {
// The one set of choices for the whole program, made on first use: current, set and load go
// through it, and paper reads its tint on every call.
choices &chosen() {
    static choices one;
    return one;
}

// An empty path means there is no preferences folder: set then keeps the choices only in memory,
// and load falls back to the plain look.
QString comfortFile() {
    const QString folder = prefs::myPreferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("reading.comfort"));
}

// Only the font and the line spacing reach the text look; the tint is not part of it and is read
// through paper instead.
void show(const choices &c) {
    textLook look;
    if (c.easyFont && easyFontInstalled()) look.face = easyFontFamily;
    if (c.wideLines) look.lineGap = wideLineGap;
    textLooks::setOnScreen(look);
}

// Indexed by int(tint), in the enum's order: toText writes these words and fromText matches them.
const char *const tintNames[] = {"white", "cream", "blue", "green"};
} // namespace

choices current() { return chosen(); }

// The choices take effect before they are written, so a failed write only leaves a trace and the
// screen still changes.
void set(const choices &c) {
    chosen() = c;
    show(c);
    const QString path = comfortFile();
    if (path.isEmpty()) return;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(toText(c)) < 0 || !f.commit())
        trace::put(QStringLiteral("reading comfort: cannot keep the choices in ") + path);
}

void load() {
    const QString path = comfortFile();
    QFile f(path);
    // At most 256 bytes are read; a missing or unreadable file gives the default choices.
    chosen() = !path.isEmpty() && f.open(QIODevice::ReadOnly) ? fromText(f.read(256)) : choices();
    show(chosen());
}

QByteArray toText(const choices &c) {
    QByteArray text;
    if (c.easyFont) text += "font\n";
    if (c.wideLines) text += "spacing\n";
    // For example, tint::blue writes the line "page blue".
    text += QByteArray("page ") + tintNames[int(c.page)] + '\n';
    return text;
}

choices fromText(const QByteArray &text) {
    choices c;
    // Lines are trimmed and unknown ones skipped; a later page line overrides an earlier one, and
    // a page word not in tintNames leaves the tint unchanged.
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "font")
            c.easyFont = true;
        else if (line == "spacing")
            c.wideLines = true;
        else if (line.startsWith("page "))
            for (int i = 0; i < 4; ++i)
                if (line.mid(5).trimmed() == tintNames[i]) c.page = tint(i);
    }
    return c;
}

// White, the default, keeps the page's own colour.
QColor paper(const QColor &plain) {
    switch (chosen().page) {
    case tint::cream:
        return QColor(0xFBF0D4);
    case tint::blue:
        return QColor(0xDDEBF7);
    case tint::green:
        return QColor(0xE1F1DC);
    case tint::white:
        break;
    }
    return plain;
}

bool easyFontInstalled() {
    // Asked only once per run, so a font installed later is not seen until restart.
    static const bool installed = QFontDatabase::hasFamily(easyFontFamily);
    return installed;
}

} // namespace readingComfort
