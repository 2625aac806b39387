// btnBoldItalicUnderline.cpp — the bold, italic and underline button.
#include "workspace/btnBoldItalicUnderline.h"

#include "canvas/uiCanvas.h"
#include "canvas/uiEditor.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "docframe/zun.h"
#include "geometry/bGraphics.h"
#include "text/someParams.h"
#include "textedit/uiTextEditor.h"

#include <cmath>

namespace {
// The picture's letters are the interface language's.
QString pictureName() {
    // Interface language 1 gets "ico GRITSO"; every other language gets "ico BOITUN".
    return docTexts::interfaceLanguage() == 1 ? QStringLiteral("ico GRITSO") : QStringLiteral("ico BOITUN");
}
} // namespace

// There is no action target and the button does not toggle. mark is the picture drawn over each
// part whose style is on.
btnBoldItalicUnderline::btnBoldItalicUnderline(std::shared_ptr<rollOverDisplay> rollover)
    : btnTool(std::weak_ptr<ActionnABLE>(), QStringLiteral("tool"), pictureName(), false, false, std::nullopt,
              std::move(rollover), docTexts::text(QStringLiteral("ro textstyle"))),
      mark(std::make_shared<uiBitmap>(QStringLiteral("cur ZOOMSCALE"))) {}

// floor(dx / 13) is clamped to 0..2: dx 20 gives 1 (italic), dx -3 gives 0 and dx 45 gives 2.
int btnBoldItalicUnderline::partAt(double dx) { return std::clamp(int(std::floor(dx / partWidth)), 0, 2); }

QString btnBoldItalicUnderline::styleOfPart(int part) {
    static const QString styles[3] = {QStringLiteral("bold"), QStringLiteral("italic"),
                                      QStringLiteral("underline")};
    // Parts out of range are clamped, so -1 reads as bold and 5 as underline.
    return styles[std::clamp(part, 0, 2)];
}

// Needs the focused editor to be a uiTextEditor with a src, otherwise the answer is -1. When
// nothing is selected, a pending style that holds the key takes precedence over the text's style.
// A key missing from the common style means the selection mixes values, which gives 2.
int btnBoldItalicUnderline::styleState(uiEvent &event, const QString &key) {
    const auto canvas = event.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor()) : nullptr;
    if (!editor || !editor->src) return -1;
    someParams common;
    editor->src->wholeStyle(editor->selStart(), editor->selLength(), common);
    if (!editor->hasSelection() && editor->ephemereStyle && editor->ephemereStyle->has(key))
        return editor->ephemereStyle->value(key).toBool() ? 1 : 0; // what typing will take
    if (!common.has(key)) return 2;
    return common.value(key).toBool() ? 1 : 0;
}

void btnBoldItalicUnderline::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    const auto canvas = event.canvas();
    // A bold state below 0 means no text editor, so the button greys out.
    setInactif(event, !canvas || canvas->theDialog() || styleState(event, "bold") < 0);
    btnTool::draw(event, g, finder);
    if (!icon[0]) return;
    // Recorded before the inactive return so that mouseDown measures from the picture's last drawn
    // position.
    pictureLeft = g.sx() + icon[0]->left();
    if (inactif) return;
    for (int part = 0; part < 3; ++part) {
        if (styleState(event, styleOfPart(part)) != 1) continue;
        // The mark is centred vertically and placed half its width into its part: for part 2 it
        // goes to left + 26 + width/2.
        mark->moveTo(icon[0]->left() + partWidth * part + mark->width() / 2,
                     icon[0]->top() + icon[0]->height() / 2);
        mark->draw(event, &g, nullptr, nullptr);
    }
}

bool btnBoldItalicUnderline::mouseDown(uiEvent &event) {
    if (inactif) return false;
    // The part is taken from the press because action runs later and reads clickedPart.
    clickedPart = partAt(event.mousex - pictureLeft);
    return btnTool::mouseDown(event);
}

// A state other than 1 (off, mixed or -1) turns the style on; only a state of 1 turns it off. The
// shared style query is created on first use and gets the same value before the editor applies the
// change.
void btnBoldItalicUnderline::action(uiEvent &event, uiSprite *, const QVariant &) {
    const auto canvas = event.canvas();
    const auto editor = canvas ? std::dynamic_pointer_cast<uiEditor>(canvas->theEditor()) : nullptr;
    if (!editor) return;
    const QString key = styleOfPart(clickedPart);
    const bool on = styleState(event, key) != 1;
    if (!zun::styleQuery) zun::createStyleQuery();
    someParams change;
    change.set(key, on);
    zun::styleQuery->set(key, on);
    editor->styleApply(event, change);
    mustRedraw(event, 1);
}
