// wkspTarget.cpp — the focus point banner, the jumps to the project sheet's fields, and the
// workspace's shared colours and title style.
#include "base/appIdentity.h"
#include "base/theCursorUTILS.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/uiCanvas.h"
#include "docframe/docTexts.h"
#include "geometry/bGContext.h"
#include "geometry/bGraphics.h"
#include "geometry/bPicture.h"
#include "geometry/mathAndGraphics.h"
#include "workspace/globWkspViews.h"
#include "workspace/wkspDocument.h"
#include "workspace/wkspTargetSprite.h"
#include "workspace/wkspView.h"

#include <cmath>

namespace globWksp {

// The workspace's shared palette: tableColour is the background every wkspView starts with,
// darkTableColour colours the section titles, and drawSelectionHalo uses the two stronger
// selection tones together.
QColor tableColour() { return mathAndGraphics::HSB(40, 15, 94); }
QColor darkTableColour() { return mathAndGraphics::HSB(42, 18, 88); }
QColor selectionColour() { return mathAndGraphics::HSB(55, 50, 100); }
QColor selectionDarkColour() { return mathAndGraphics::HSB(50, 90, 100); }
QColor selectionLightColour() { return mathAndGraphics::HSB(60, 20, 100); }

// The type is set before stringWidth so the title is measured in the style it is drawn in. Half
// the width is taken off x to centre it: a 120-pixel title at x = 0 starts at -60, with y passed
// on unchanged.
void drawSectionTitle(bGraphics &g, const QString &name, double x, double y) {
    g.textSettings(theFontWriting, titleSize, false, true, false);
    g.setForeColor(darkTableColour());
    g.drawString(name, x - g.stringWidth(name) / 2, y);
}

// The halo sits one pixel outside the box on every side: a 10 by 10 box at (5, 5) is haloed as 12
// by 12 at (4, 4).
void drawSelectionHalo(bGraphics &g, double x, double y, double w, double h) {
    g.drawHalo(x - 1, y - 1, w + 2, h + 2, 1, selectionColour(), selectionDarkColour());
}

// Draws nothing when the event belongs to no workspace document.
void ifTheTargetExistsDrawIt(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (const auto doc = wkspDocument::of(event)) doc->drawTarget(event, g, finder);
}

// Returns without a word when there is no document, no project sheet, or no field of that name. A
// sheet never drawn runs its first-draw preparation before it is activated and its editor opened.
void goToProjectField(uiEvent &event, const QString &fieldName, int card) {
    const auto doc = wkspDocument::of(event);
    const auto sheet = doc ? doc->titleView() : nullptr;
    if (!sheet || !sheet->hasField(fieldName)) return;
    if (!sheet->hasBeenDrawnOnce) sheet->beforeFirstDraw(event);
    const bVContext place(sheet->pID(), -999); // its page kept
    doc->viewActivate(event, &place);
    sheet->openFieldEditor(event, fieldName, card);
}

// The focus point is the project sheet's "tplMire" field, on card 0.
void goToTargetField(uiEvent &event) { goToProjectField(event, QStringLiteral("tplMire"), 0); }

} // namespace globWksp

// The field is held weakly and searched again only once the held one has expired. The search is
// also skipped while the sheet was never stored and its view is not built yet.
void wkspDocument::findTargetField() {
    if (!theTargetField_.expired() || (sheetNeverStored_ && !viewIsBuilt(titleIndex))) return;
    const auto sheet = titleView();
    if (!sheet) return;
    theTargetField_ = sheet->findSourceOfTarget();
}

namespace {
// The banner's type, set on g; its line height.
double bannerText(bGraphics &g) {
    // Shared by measuring and drawing, so the band height reserved matches the band drawn.
    g.textSettings(globWksp::theFontWriting, 13, true, false, false);
    return g.textHeight();
}
} // namespace

// The banner's share of each view's top inset: 0 with no field or empty text, else the line height
// rounded up plus 3 (15.2 gives 16 + 3 = 19). A static 4 by 4 scratch picture serves for
// measuring, so no window graphics are needed.
int wkspDocument::targetBandHeight() {
    findTargetField();
    const auto field = theTargetField_.lock();
    if (!field || field->fieldText().isEmpty()) return 0;
    static const bPicturePtr scratch = bPicture::create(4, 4, 24);
    static bGraphics measuring(scratch ? scratch->surface() : nullptr, std::make_shared<bGContext>());
    return int(std::ceil(bannerText(measuring))) + 3; // the band, then its frame's bottom line
}

// Line breaks become two spaces so the value stays on one line; "\r\n" goes first, or it would
// turn into four spaces. The cleaned text is stored even when empty.
void wkspDocument::drawTarget(uiEvent &, bGraphics &g, bGraphics *finder) {
    const auto field = theTargetField_.lock();
    QString text = field ? field->fieldText() : QString();
    text.replace(QLatin1String("\r\n"), QLatin1String("  "));
    text.replace(QLatin1Char('\r'), QLatin1String("  "));
    text.replace(QLatin1Char('\n'), QLatin1String("  "));
    theTargetFieldValue_ = text;
    if (text.isEmpty()) return;
    const int top = globWksp::topPanelHeight, w = g.width();
    const QString label = docTexts::text("dsMire");
    const double h = bannerText(g);
    const double labelWidth = g.stringWidth(label), valueWidth = g.stringWidth(theTargetFieldValue_);
    const double ascent = g.textAscent();
    g.setForeColor(mathAndGraphics::HSB(44, 32, 100));
    g.fillRect(0, top, w, h + 2);
    g.setForeColor(QColor(0x222222));
    g.setPen(1);
    // The frame runs two pixels past each side of the window, so only its top and bottom lines
    // show, the top one just above the band.
    g.drawRect(-2, top - 1, w + 4, h + 3);
    // Label and value are centred as one: with w = 800, a 60-wide label and a 140-wide value, the
    // label starts at 300 and the value at 360.
    const double x = (w - valueWidth - labelWidth) / 2;
    g.setForeColor(mathAndGraphics::HSB(44, 50, 65));
    g.drawString(label, x, top + ascent);
    g.setForeColor(mathAndGraphics::HSB(10, 100, 85));
    g.drawString(theTargetFieldValue_, x + labelWidth, top + ascent);
    // In the finder picture the band is filled with the target sprite's colour, so that area
    // stands for the sprite.
    if (finder && targetSprite_ && targetSprite_->CLKID) {
        finder->setForeColor(targetSprite_->CLKID->c);
        finder->fillRect(0, top, w, h + 2);
    }
}

void wkspTargetSprite::mouseEnter(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(theCursorUTILS::cursDoigt);
}

void wkspTargetSprite::mouseLeave(uiEvent &event) {
    if (const auto canvas = event.canvas()) canvas->cursor(std::nullopt);
}

bool wkspTargetSprite::mouseDown(uiEvent &) { return true; }

// The jump happens only when the press is released over this sprite; leaving it before letting go
// cancels it.
void wkspTargetSprite::mouseUp(uiEvent &, uiEvent &over) {
    if (over.isOver(this)) globWksp::goToTargetField(over);
}
