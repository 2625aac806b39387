// globLiDB.cpp — the card views' shared styles, placement and template helpers.
#include "workspace/cards/globLiDB.h"

#include "base/appIdentity.h"
#include "geometry/mathAndGraphics.h"
#include "textedit/uiTextEditor.h"
#include "workspace/cards/LiDBcolorPalette.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace globLiDB {
namespace {
// Set by the two stages so that ensureInit never runs either of them a second time.
bool charsDone = false, stylesDone = false;
} // namespace

fieldStyles &styles() {
    // Built on the first call and kept for the whole run; every view shares this one set of
    // styles.
    static fieldStyles s;
    return s;
}

void setColour(someParams &style, const QColor &c) {
    // QColor::rgb gives 0xAARRGGBB, and the mask keeps only the red, green and blue bytes: opaque
    // pure red, 0xFFFF0000, is stored as 0xFF0000.
    style.set(QStringLiteral("color"), uint(c.rgb() & 0xFFFFFF));
}

void initGlobCharsAndLiDB() {
    charsDone = true;
    // Asking for each palette once fills LiDBcolorPalette's cache, so later lookups find them
    // already made.
    for (const char *key : {"zon1", "zon3", "zon4", "zon6"})
        LiDBcolorPalette::of(QLatin1String(key));
}

void initGlobWkspStyles() {
    stylesDone = true;
    QString labelFont = globWksp::theFontSystem;
    // Verdana is taken only when a GUI application exists, since QFontDatabase needs one, and only
    // when the family is installed; otherwise labels keep the system font.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
        QFontDatabase::families().contains(QStringLiteral("Verdana")))
        labelFont = QStringLiteral("Verdana");
    fieldStyles &s = styles();
    s.styLabel = someParams();
    s.styLabel.set(QStringLiteral("align"), 1);
    s.styLabel.set(QStringLiteral("size"), 11);
    s.styLabel.set(QStringLiteral("font"), labelFont);
    // Made from styLabel after its align, size and font are set, then turned bold.
    s.styLabelLocked = s.styLabel;
    s.styLabelLocked.set(QStringLiteral("bold"), true);
    s.styTitle = someParams();
    s.styTitle.set(QStringLiteral("align"), 1);
    s.styTitle.set(QStringLiteral("font"), globWksp::theFontWriting);
    s.styTitle.set(QStringLiteral("size"), 36);
    s.styTitle.set(QStringLiteral("italic"), true);
    s.styTitle.set(QStringLiteral("bold"), false);
    s.styOthers = someParams();
    s.styOthers.set(QStringLiteral("align"), 1);
    s.styOthers.set(QStringLiteral("font"), globWksp::theFontWriting);
    s.styOthers.set(QStringLiteral("size"), 14);
    // Locked and target values start from the value style, and the target label starts from the
    // bold locked label before getting its own colour.
    s.styLocked = s.styOthers;
    s.styTarget = s.styOthers;
    s.styTargetLabel = s.styLabelLocked;
    setColour(s.styTargetLabel, mathAndGraphics::HSB(15, 100, 60));
}

void ensureInit() {
    // Each stage runs only while its flag is still false, palettes first and then styles.
    if (!charsDone) initGlobCharsAndLiDB();
    if (!stylesDone) initGlobWkspStyles();
}

double placeEditor(uiEditor &editor, double x, double y, double w, double minH) {
    editor.topX = x;
    editor.topY = y;
    editor.minDim.x = w;
    editor.minDim.y = minH;
    if (auto *text = dynamic_cast<uiTextEditor *>(&editor)) {
        // A text editor is rewrapped only when its width changed or wrapping was off; its locators
        // are then recomputed for the new layout.
        if (text->src && (text->src->width() != w || !text->src->wrap())) text->src->setWrapAndWidth(w, true);
        text->recalcLocators();
    }
    // The answer is never below minH: a laid-out height of 40 with minH 100 answers 100. Editors
    // that are not text editors keep whatever topH they already had.
    return std::max(editor.topH, minH);
}

namespace {
// The minimum height rides on the value editor's minimum: copies of the field keep it.
uiEditor *valueOf(const zunField &field) { return const_cast<zunField &>(field).valueEditor().get(); }
} // namespace

double minHeightOf(const zunField &field) {
    // Picture fields keep their own minimum; other fields use the value editor's minimum, or 0
    // when there is no value editor.
    if (const auto *img = dynamic_cast<const zunFldImage *>(&field)) return img->minHeight;
    const uiEditor *ed = valueOf(field);
    return ed ? ed->minDim.y : 0;
}

// Mirrors minHeightOf: a field that is neither a picture nor has a value editor is left unchanged.
void setMinHeight(zunField &field, double h) {
    if (auto *img = dynamic_cast<zunFldImage *>(&field))
        img->minHeight = h;
    else if (uiEditor *ed = valueOf(field))
        ed->minDim.y = h;
}

zunFldTextPtr addText(zunRecord &card, const QString &key, const someParams &labelStyle,
                      const someParams &valueStyle, double minH, bool locked, const QString &value) {
    auto f = std::make_shared<zunFldText>();
    f->prepareNew(key, labelStyle, value, valueStyle, zunField::startWidth, locked);
    setMinHeight(*f, minH);
    card.addField(f);
    return f;
}

zunFldImagePtr addImage(zunRecord &card, const QString &key, const someParams &labelStyle, bool locked) {
    auto f = std::make_shared<zunFldImage>();
    // Picture fields start with an empty image, and no minimum height is set here.
    f->prepareNew(key, labelStyle, QImage(), zunField::startWidth, locked);
    card.addField(f);
    return f;
}

QString exportValue(QString v) {
    // "\r\n" and a lone "\r" become "\n" first, so each line end gets exactly one tab: "a\r\nb"
    // ends as "a\n\tb" rather than with an extra empty line.
    v.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    v.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    v.replace(QLatin1Char('\n'), QLatin1String("\n\t"));
    return v;
}

} // namespace globLiDB
