// wkspLayoutViewDraw.cpp — the page layout view on screen: the desk with its row of pages or
// sheets and the margin warnings, the bottom panel with the three work screens, the controls and
// what they do.
#include "booklet/wkspLayoutView.h"

#include "base/appIdentity.h"
#include "base/trace.h"
#include "booklet/layoutPanelPlan.h"
#include "canvas/btnJumbo.h"
#include "canvas/btnRadioCheck.h"
#include "canvas/btnText.h"
#include "canvas/btnTool.h"
#include "canvas/globWkspDisplays.h"
#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/docTexts.h"
#include "geometry/bGraphics.h"
#include "geometry/mathAndGraphics.h"
#include "store/appLibrary.h"
#include "text/textPresenter.h"
#include "text/textStyle.h"
#include "workspace/globWkspViews.h"

#include <algorithm>

namespace {
// Each page or sheet of the row takes its own width plus this gap; the bounds drop the gap that
// follows the last one.
constexpr double gap = 30;          // between the pages or sheets of the row
// Used for the height of the horizontal bar under the panel and for the width of the vertical bar
// at the right, which the totals line keeps clear of.
constexpr int scrollerHeight = 16;  // the view's scroll bars
constexpr int breathing = 8;        // at least this much between two parts of the panel
const QColor warningColour(0x993300);

// Gives null when the application has no bitmap by that name, so every caller checks the picture
// before drawing or measuring it.
bPicturePtr picture(const QString &name) {
    const auto bmp = zun::getAppBmp(name);
    return bmp ? bmp->pic : nullptr;
}

// A hit zone of the panel that reports to its owner (the screen arrows).
class zoneButton : public uiButton {
public:
    // A zone with no width draws nothing at all, so a step with no neighbour has no arrow and
    // leaves nothing in the finder.
    bRect zone;
    bPicturePtr arrow;
    // The arrow is centred in the zone, but the finder gets the whole zone in the button's
    // identity colour, so the area around the arrow counts as the button too.
    void draw(uiEvent &, bGraphics &g, bGraphics *finder) override {
        if (zone.w() <= 0) return;
        if (arrow)
            g.drawPicture(arrow, zone.x() + (zone.w() - arrow->width()) / 2, zone.y() + (zone.h() - arrow->height()) / 2);
        if (finder) {
            active();
            finder->setForeColor(QColor::fromRgb(QRgb(identity())));
            finder->fillRect(zone);
        }
    }
};
} // namespace

// ---- The arrangement strip ------------------------------------------------------------------

btnStylePanel::btnStylePanel(std::weak_ptr<ActionnABLE> owner) {
    resp = std::move(owner);
    // The bottom-text picture sets the button's size, and the top-text picture is drawn in the
    // same box; without it, width and height keep their defaults.
    pictures[0] = picture(QStringLiteral("ico 5pagesBot"));
    pictures[1] = picture(QStringLiteral("ico 5pagesTop"));
    if (pictures[0]) width = pictures[0]->width(), height = pictures[0]->height();
}

// Each arrangement is 40 pixels and the next starts 7 pixels later, so an offset in the 7-pixel
// gap goes to the right-hand one. For d = 100: 100 ≥ 40 gives 1 and leaves 53, 53 ≥ 40 gives 2 and
// leaves 6, so the result is 2. A negative d gives 0. For d = 300 the loop stops after five steps
// at 5, which min clamps to 4.
int btnStylePanel::locate(double d) {
    int value = 0;
    for (int i = 0; i < 5 && d >= 40; ++i, d -= 47)
        ++value;
    return std::min(value, 4);
}

void btnStylePanel::draw(uiEvent &, bGraphics &g, bGraphics *finder) {
    // loc is the strip's centre. The left edge is kept so that mouseUp can turn a click into an
    // offset for locate.
    stripX = loc.x - width / 2.0;
    const double top = loc.y - height / 2.0;
    if (const auto &pic = pictures[textTop ? 1 : 0]) g.drawPicture(pic, stripX, top);
    // The halo surrounds the chosen cell: 2 pixels in from its 47-pixel step, 38 wide. An inactive
    // strip shows no choice.
    if (!inactif) globWksp::drawSelectionHalo(g, stripX + 47 * value + 2, top, 38, height - 2);
    if (!finder || inactif) return;
    active();
    finder->setForeColor(QColor::fromRgb(QRgb(identity())));
    // Only the five 40-pixel cells go to the finder, not the gaps between them, and nothing goes
    // there while the strip is inactive.
    for (int i = 0; i < 5; ++i)
        finder->fillRect(stripX + 47 * i, top, 40, height);
}

// A release outside the strip, or on the arrangement already chosen, sends no action; otherwise
// the new index goes to the owner as the QVariant value that action hands to setPageStyle.
void btnStylePanel::mouseUp(uiEvent &, uiEvent &over) {
    pressed = false;
    if (inactif || !over.isOver(this)) return;
    const int chosen = locate(over.mousex - stripX);
    if (chosen == value) return;
    value = chosen;
    if (auto r = resp.lock()) r->action(over, this, value);
}

// ---- The page-number field ------------------------------------------------------------------

namespace {
// One empty paragraph in the 16-point system font, with a wrap width of 200, gives the field
// somewhere to type.
std::shared_ptr<textPresenter> numberText() {
    auto t = std::make_shared<textPresenter>();
    auto style = std::make_shared<textStyle>();
    style->set(globWksp::theFontSystem, 16, false, false, false, 0);
    t->defaultTextStyle = style;
    t->chopInParags(QString());
    t->setWrapAndWidth(200, false);
    return t;
}
} // namespace

noPageField::noPageField(std::weak_ptr<ActionnABLE> owner)
    : uiField(numberText(), bPoint(0, 0), 2, std::move(owner)) {
    // The field's minimum size matches the 35-pixel box that placeControls gives it, 22 high.
    fieldMaximumLength = 4;
    selectOnOpeningStyle = 1; // Tab or a click: the number selected, ready to be typed over
    minDim = bPoint(fieldWidth, 22);
    active();
}

// Keys below 32 (Return, Tab, Backspace) and keys with Command held go straight to the base field.
// Any other key, even a pasted string, must be all digits: "42" passes, "4a" beeps and is
// swallowed by returning true.
bool noPageField::keyDown(uiEvent &event, const QString &key) {
    if (key.isEmpty()) return false;
    const char16_t first = key.front().unicode();
    const bool printable = first >= 32 && first != 127;
    if (printable && !event.commandDown &&
        !std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        ui::beepError(); // a page number is made of digits only
        return true;
    }
    return uiField::keyDown(event, key);
}

// While another editor, or none, has the keyboard, the first click only hands the keyboard to this
// field, with the selection opening style set above. Only a click once it is already the editor
// reaches the base field.
bool noPageField::mouseDown(uiEvent &event) {
    const auto canvas = event.canvas();
    if (canvas && canvas->theEditor().get() != static_cast<focusABLE *>(this)) {
        canvas->activateEditor(event, std::dynamic_pointer_cast<focusABLE>(shared_from_this()));
        return true;
    }
    return uiField::mouseDown(event);
}

// Nothing is drawn until placeControls has given the box a width. The white box and blue frame
// show only while the field is being edited.
void noPageField::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    if (box.w() <= 0) return;
    if (inEdition) {
        g.setForeColor(Qt::white);
        g.fillRect(box);
        g.setPen(1);
        g.setForeColor(QColor(0x2244BB));
        g.drawRect(box);
    }
    // Right-aligned in its box, the text's top a little below the box's.
    const QString t = text();
    g.textSettings(globWksp::theFontSystem, 16, false, false, false);
    // The text's right edge sits 4 pixels inside the box, so topX is worked out again on each draw
    // from the width of the current text.
    const double w = t.isEmpty() ? 0 : g.stringWidth(t);
    topX = (box.x() + box.w()) - 4 - w;
    topY = box.y() + 2;
    // The base field draws without a finder; the box is filled in the finder below instead, and
    // only when CLKID is set.
    uiField::draw(event, g, nullptr);
    if (finder && CLKID) {
        finder->setForeColor(QColor::fromRgb(QRgb(identity())));
        finder->fillRect(box);
    }
}

// After the base field has handled the loss, a number that was typed but never confirmed is put
// back to the page number the view last showed.
void noPageField::focusLoosing(uiEvent &event) {
    uiField::focusLoosing(event);
    if (text() != shown) changeSrcData(event, shown);
}

// The page number is 1-based and the result is 0-based: "12" gives 11 and " 3 " gives 2. "0" gives
// −1, because clamping to 0..1000000 happens before the subtraction. Empty text, or text that is
// no number, gives none.
std::optional<int> noPageField::asked() const {
    bool ok = false;
    const long long n = text().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return int(std::clamp<long long>(n, 0, 1000000) - 1);
}

// ---- Controls -------------------------------------------------------------------------------

void wkspLayoutView::makeControls() {
    // Called from both draw and placeControls on each frame, so the controls are built only once,
    // on the first call, when shared_from_this() can be used.
    if (controlsMade) return;
    controlsMade = true;
    // Every control reports to the view through this weak pointer, so none of them owns the view.
    const std::weak_ptr<ActionnABLE> me = std::static_pointer_cast<ActionnABLE>(shared_from_this());
    const auto radio = [&](const QString &title) {
        return std::make_shared<btnRadioCheck>(me, title, QStringLiteral("little"), QStringLiteral("ico radio"), true);
    };
    const auto check = [&](const QString &title) {
        return std::make_shared<btnRadioCheck>(me, title, QStringLiteral("little"), QStringLiteral("ico checked"), false);
    };
    const auto tool = [&](const QString &icon) {
        return std::make_shared<btnTool>(me, QStringLiteral("tool"), icon, false, false);
    };
    // The two screen arrows are hit zones; drawPanels gives them their zones on each frame.
    auto prev = std::make_shared<zoneButton>(), next = std::make_shared<zoneButton>();
    prev->resp = me, next->resp = me;
    prev->arrow = picture(QStringLiteral("ico arrowleft"));
    next->arrow = picture(QStringLiteral("ico arrowright"));
    btnScreenPrev = prev, btnScreenNext = next;
    for (int i = 0; i < 3; ++i) {
        icoLayout[size_t(i)] = picture(QStringLiteral("ico layout%1").arg(i + 1));
        icoHereLayout[size_t(i)] = picture(QStringLiteral("here layout%1").arg(i + 1));
    }
    panelBackground = picture(QStringLiteral("fond marqrela"));
    s0_psetup = std::make_shared<btnJumbo>(me, docTexts::text(QStringLiteral("LAYBTNsetup")), QStringLiteral("ico PRINTSETUP"));
    // The two choices' captions are a digit placed before a text looked up from the document's
    // texts.
    s0_pgSheet = {radio("1" + docTexts::text(QStringLiteral("pg/sh"))), radio("2" + docTexts::text(QStringLiteral("pgs/sh")))};
    s0_landscape = std::make_shared<btnText>(me, docTexts::text(QStringLiteral("LAYsideways")), 0);
    s0_rectoverso = {radio(docTexts::text(QStringLiteral("LAYro"))), radio(docTexts::text(QStringLiteral("LAYrv")))};
    s1_goPrev = tool(QStringLiteral("ico goPrev"));
    s1_goNext = tool(QStringLiteral("ico goNext"));
    s1_txtTop = tool(QStringLiteral("ico txtTop"));
    s1_txtBot = tool(QStringLiteral("ico txtBot"));
    s1_pageStyle = std::make_shared<btnStylePanel>(me);
    s1_noPage = std::make_shared<noPageField>(me);
    s1_addImage = check(docTexts::text(QStringLiteral("LAYBTNima")));
    s2_withCover = check(docTexts::text(QStringLiteral("LAYcov")));
    s2_withBack = check(docTexts::text(QStringLiteral("LAYback")));
    s2_whichSheets = {radio(docTexts::text(QStringLiteral("LAYall"))), radio(docTexts::text(QStringLiteral("LAYro"))),
                      radio(docTexts::text(QStringLiteral("LAYvo")))};
    s2_print = std::make_shared<btnJumbo>(me, docTexts::text(QStringLiteral("LAYBTNprint")), QStringLiteral("ico PRINT2"));
}

// Until a printer setup exists, only the setup button works, and everything else beeps; this keeps
// the controls from acting on a layout that has no paper yet.
bool wkspLayoutView::readyForControls(uiEvent &, uiSprite *sender) {
    if (hasSetup() || sender == s0_psetup.get()) return true;
    ui::beepError();
    return false;
}

void wkspLayoutView::action(uiEvent &event, uiSprite *sender, const QVariant &value) {
    if (!sender) return;
    // A click on a page on the desk arrives as an action from the page itself and selects it by
    // its current number.
    if (const auto page = dynamic_cast<layoutPage *>(sender)) {
        if (readyForControls(event, sender)) selectPage(event, page->curNo);
        return;
    }
    // When a control is refused, the page-number field also gives up the keyboard, so the number
    // being typed is dropped.
    if (!readyForControls(event, sender)) {
        if (sender == s1_noPage.get()) dropEditor(event);
        redrawAll(event);
        return;
    }
    // The page is read before anything changes, so previous and next step by one from the page
    // selected at the time of the click. placeControls makes previous inactive at the first page.
    const int here = workPage();
    if (sender == btnScreenNext.get())
        setWorkScreen(event, workScreen + 1);
    else if (sender == btnScreenPrev.get())
        setWorkScreen(event, workScreen - 1);
    else if (sender == s0_psetup.get())
        printSetup(event);
    else if (sender == s0_pgSheet[0].get() || sender == s0_pgSheet[1].get())
        setPagesBySheets(event, sender == s0_pgSheet[0].get() ? 1 : 2);
    else if (sender == s0_landscape.get())
        turnPaperSideways(event);
    else if (sender == s0_rectoverso[0].get() || sender == s0_rectoverso[1].get())
        setRectoVerso(event, sender == s0_rectoverso[1].get());
    else if (sender == s1_goPrev.get())
        selectPage(event, here - 1);
    else if (sender == s1_goNext.get())
        selectPage(event, here + 1);
    else if (sender == s1_noPage.get()) {
        // Return, Enter or Tab in the page number: go to that page (kept within the pages).
        const auto n = s1_noPage->asked();
        // Empty text closes the field without a beep; text that is no number beeps. In both cases
        // the field then shows the selected page's number again.
        if (!n) {
            if (!s1_noPage->text().trimmed().isEmpty()) ui::beepError();
            dropEditor(event);
            updateNoPage(event); // the selected page's number again
        } else {
            trace::put(QStringLiteral("action : noPage = ") + QString::number(*n));
            selectPage(event, *n);
        }
    }
    else if (sender == s1_pageStyle.get())
        setPageStyle(event, value.toInt());
    else if (sender == s1_txtTop.get() || sender == s1_txtBot.get())
        setPageTextTop(event, sender == s1_txtTop.get());
    else if (sender == s1_addImage.get())
        setPageImage(event, s1_addImage->state == 1);
    else if (sender == s2_withCover.get())
        setWithCover(event, s2_withCover->state == 1);
    else if (sender == s2_withBack.get())
        setWithBack(event, s2_withBack->state == 1);
    else if (sender == s2_print.get())
        print(event);
    else
        for (int i = 0; i < 3; ++i)
            if (sender == s2_whichSheets[size_t(i)].get()) setWhichSheetsToPrint(event, i);
    // Every action that gets past the setup check ends in a full redraw, including one from a
    // sender that matched none of the controls.
    redrawAll(event);
}

// ---- Drawing --------------------------------------------------------------------------------

void wkspLayoutView::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    // The controls must exist before drawPanels places them. yBot is the top of the bottom band:
    // with ch = 800, a bottom panel of 40 and hBot = 102, it is 800 − 40 − 16 − 102 = 642.
    makeControls();
    const int cw = canvasWidth(&event), ch = canvasHeight(&event);
    yTop = globWksp::topPanelHeight + hTop;
    yBot = ch - globWksp::botPanelHeight - scrollerHeight - hBot; // above the horizontal scroll bar
    // finishedLoading is set below once the warning has been drawn, so after that, as soon as a
    // setup exists, the desk is drawn the normal way.
    if (hasSetup() && finishedLoading) {
        wkspView::draw(event, g, finder);
    } else {
        drawBackground(event, g, finder);
        if (!hasSetup()) {
            g.textSettings(globWksp::theFontSystem, 18, true, false, false);
            g.setForeColor(warningColour);
            g.drawString(docTexts::text(QStringLiteral("LAYoups1")), 100, 250);
            // In phase 1 the warning has a third line; in any other phase the second line ends the
            // message with a full stop.
            if (phase == 1) {
                g.drawString(docTexts::text(QStringLiteral("LAYoups2")), 100, 272);
                g.drawString(docTexts::text(QStringLiteral("LAYoups3")), 100, 294);
            } else {
                g.drawString(docTexts::text(QStringLiteral("LAYoups2")) + u'.', 100, 272);
            }
            finishedLoading = true;
        }
        // The focus point stays in sight while the booklet is computed or waits for its paper.
        if (!g.forPrinting) globWksp::ifTheTargetExistsDrawIt(event, g, finder);
    }
    (void)cw;
    // The panel is drawn after the desk so that it covers the bottom of the row.
    drawPanels(event, g, finder);
    ++framesDrawn;
}

// The two warning lines sit 64 and 32 pixels above the row's top, at its left edge. The second
// line differs between the paper screen and the other two.
void wkspLayoutView::drawDeskWarnings(bGraphics &g, double x, double y) {
    if (!marginAlert()) return;
    g.textSettings(globWksp::theFontSystem, 32, true, false, false);
    g.setForeColor(warningColour);
    g.drawString(docTexts::text(QStringLiteral("LAYoups4.0")), x, y - 64);
    g.drawString(docTexts::text(workScreen == 0 ? QStringLiteral("LAYoups4.1") : QStringLiteral("LAYoups4.3")), x,
                 y - 32);
}

namespace {
// A sheet of paper on the desk, coloured when the margins do not suit the printer.
void drawSheetPaper(bGraphics &g, const paperInfo &paper, bool alert, double x, double y) {
    using mathAndGraphics::HSB;
    // A sheet whose margins trigger the alert is tinted. Its printable area is drawn from the
    // paper's first left and top limits, and gets a 2-pixel frame when there is an alert; the pen
    // goes back to 1 afterwards.
    g.setForeColor(alert ? HSB(20, 30, 100) : HSB(40, 8, 92));
    g.fillRect(x, y, paper.paperWidth, paper.paperHeight);
    g.setPen(1);
    g.setForeColor(HSB(40, 30, 60));
    g.drawRect(x, y, paper.paperWidth, paper.paperHeight);
    const bRect printable(x + paper.limX[0], y + paper.limY[0], paper.printableWidth, paper.printableHeight);
    g.setForeColor(HSB(40, 4, 100));
    g.fillRect(printable);
    if (alert) {
        g.setPen(2);
        g.setForeColor(HSB(10, 100, 70));
        g.drawRect(printable);
        g.setPen(1);
    }
}
} // namespace

// The pages screen lays out single pages at page size; the other screens lay out sheets at paper
// size. The row is centred on the origin and raised by hBot − hTop, e.g. H = 800, hBot = 102 and
// hTop = 0 give top = −400 − 102 = −502.
void wkspLayoutView::drawVisible(uiEvent &event, bGraphics &g, bGraphics *finder) {
    (void)event;
    const bool pagesScreen = workScreen == 1;
    const double W = pagesScreen ? infoLayout->paperPageWidth : infoPaper.paperWidth;
    const double H = pagesScreen ? infoLayout->paperPageHeight : infoPaper.paperHeight;
    const double top = -H / 2 - (hBot - hTop);
    double x = -W / 2;
    // Text is drawn only in phase 1 and only with a formatted text. A fresh locator starts at that
    // text on each draw, so the textPointer member is never moved.
    const bool withText = phase == 1 && textFormated;
    textLocator pointer;
    pointer.src = textFormated;
    textPresenter *text = withText ? textFormated.get() : nullptr;
    textLocator *loc = withText ? &pointer : nullptr;
    const bool alert = marginAlert();
    double coversWidth = 0;

    if (pagesScreen) {
        drawDeskWarnings(g, x, top);
        // pagesCount() is the last index, hence <=. A missing page draws nothing but still takes
        // its slot in the row.
        for (int i = 0; i <= pagesCount(); ++i) {
            if (const auto p = pages(i)) p->drawPage(g, finder, text, loc, x, top, i, true);
            x += W + gap;
        }
    } else {
        // On the printing screen, the cover sheets go to the left of the story's sheets. With both
        // present, W = 600 and gap = 30, coversWidth = 1260: the back cover's sheet starts at x −
        // 1260 and the cover's at x − 630.
        if (workScreen == 2) {
            // The cover sheets to the left of the story's: the back cover's sheet, then the cover's.
            const int shown = int(coverSheet.present[0]) + int(coverSheet.present[1]);
            coversWidth = shown * (W + gap);
            double cx = x - coversWidth;
            for (int slot : {1, 0}) {
                if (!coverSheet.present[size_t(slot)]) continue;
                const layoutSheet &s = coverSheet.sheet[size_t(slot)];
                drawSheetPaper(g, infoPaper, alert, cx, top);
                // With two pages per sheet, the cover takes the right half and the back cover the
                // left; with one page per sheet, both are drawn at the sheet's left edge.
                const double half = infoLayout->pagesBySheet == 2 ? W / 2 : 0;
                if (s.page[0] > 0 && coverBack) coverBack->drawPage(g, finder, cx, top, false);
                if (s.page[1] > 0 && coverFront) coverFront->drawPage(g, finder, cx + half, top, false);
                cx += W + gap;
            }
            drawDeskWarnings(g, x - coversWidth, top);
        } else {
            drawDeskWarnings(g, x, top);
        }
        // Each sheet side has two page slots, at its left edge and at its middle; a slot whose
        // index gives no page draws nothing.
        for (const layoutSheet &side : sheets) {
            drawSheetPaper(g, infoPaper, alert, x, top);
            const double xs[2] = {x, x + W / 2};
            for (int k = 0; k < 2; ++k)
                if (const auto p = pages(side.page[size_t(k)]))
                    p->drawPage(g, finder, text, loc, xs[k], top, side.page[size_t(k)], false);
            x += W + gap;
        }
    }
    // The row with a quarter of a page around it.
    const double left = -W / 2 - W / 4 - coversWidth;
    bounds = bRect(left, top - H / 4, std::max(W, x - gap + W / 4 - left), 1.5 * H);
}

// Left empty because drawVisible sets the bounds from the row it has just laid out.
void wkspLayoutView::recalcBounds() {}

namespace {
// What a control covers on the panel: its frame or icon, and its caption.
double ownWidth(uiButton *b) {
    if (const auto *r = dynamic_cast<btnRadioCheck *>(b)) return r->width;
    if (const auto *j = dynamic_cast<btnJumbo *>(b)) return std::max(j->width, j->tMet.width);
    if (const auto *t = dynamic_cast<btnTool *>(b)) {
        int w = t->width;
        for (const auto &i : t->icon)
            if (i) w = std::max(w, i->width());
        return w;
    }
    return b ? b->width : noPageField::fieldWidth + 9;
}
double ownHeight(uiButton *b) {
    if (const auto *r = dynamic_cast<btnRadioCheck *>(b)) return r->height;
    if (const auto *t = dynamic_cast<btnTool *>(b)) {
        int h = t->height;
        for (const auto &i : t->icon)
            if (i) h = std::max(h, i->height());
        return h;
    }
    return b ? b->height : 24;
}
} // namespace

void wkspLayoutView::placeControls(uiEvent &event) {
    makeControls();
    const int cw = canvasWidth(&event);
    const double midY = yBot + 8 + 36;
    struct entry {
        uiButton *b; // none: the page number
        QString name;
        double gapAfter;
    };
    std::vector<entry> row;
    const int here = workPage();
    const auto page = selectedPage();
    // The page controls act only when exactly one page is selected (uBound 0).
    const bool one = page && selection->uBound() == 0;
    if (workScreen == 0) {
        s0_pgSheet[0]->state = infoLayout->pagesBySheet == 1;
        s0_pgSheet[1]->state = infoLayout->pagesBySheet == 2;
        s0_rectoverso[0]->state = !infoLayout->rectoVerso;
        s0_rectoverso[1]->state = infoLayout->rectoVerso;
        row = {{s0_psetup.get(), "setup", 14},
               {s0_pgSheet[0].get(), "one page", 20},
               {s0_pgSheet[1].get(), "two pages", 36},
               {s0_rectoverso[0].get(), "one side", 20},
               {s0_rectoverso[1].get(), "both sides", 0}};
        // The sideways button goes right after "two pages", which then gets the smaller gap.
        if (suggestsLandscape()) {
            row[2].gapAfter = 14;
            row.insert(row.begin() + 3, entry{s0_landscape.get(), "landscape", 36});
        }
    } else {
        row = {{s1_goPrev.get(), "previous page", 4}, {nullptr, "page number", 4}, {s1_goNext.get(), "next page", 18}};
        // With no page, here is below 0, so both arrows are inactive.
        s1_goPrev->inactif = here <= 0;
        s1_goNext->inactif = here < 0 || here >= pagesCount();
        if (workScreen == 1) {
            s1_pageStyle->inactif = !one;
            s1_pageStyle->value = one ? page->layStyle : 0;
            s1_pageStyle->textTop = one && page->textOnTop;
            // The button shown offers the other text position: text at the bottom when it is now
            // on top, and the reverse. Arrangements 0 and 4 have no text position to change.
            btnTool *position = one && page->textOnTop ? s1_txtBot.get() : s1_txtTop.get();
            position->inactif = !one || page->layStyle == 0 || page->layStyle == 4;
            s1_addImage->state = one && page->picture();
            s1_addImage->inactif = !one || page->layStyle == 0;
            row.push_back({s1_pageStyle.get(), "arrangements", 16});
            row.push_back({position, "text position", 16});
            row.push_back({s1_addImage.get(), "with picture", 0});
        } else {
            // One-sided printing has no backs to print, so that choice falls back to all sheets,
            // and the setting itself is changed here.
            if (!infoLayout->rectoVerso && infoLayout->whichSheetsToPrint == 2) infoLayout->whichSheetsToPrint = 0;
            s2_withCover->state = infoLayout->withCover;
            s2_withBack->state = infoLayout->withBack;
            row.push_back({s2_withCover.get(), "cover", 14});
            row.push_back({s2_withBack.get(), "back cover", 18});
            row.push_back({s2_print.get(), "print", 18});
            const char *names[3] = {"all sheets", "fronts", "backs"};
            for (int i = 0; i < 3; ++i) {
                s2_whichSheets[size_t(i)]->state = infoLayout->whichSheetsToPrint == i;
                // Fronts and backs can be chosen only for two-sided printing.
                s2_whichSheets[size_t(i)]->inactif = i > 0 && !infoLayout->rectoVerso;
                row.push_back({s2_whichSheets[size_t(i)].get(), names[i], i < 2 ? 14.0 : 0.0});
            }
        }
    }
    // The step pictures, whole: the previous one at the left edge, the next one at the right edge.
    layoutPanelPlan::input in;
    in.canvasWidth = cw;
    in.top = yBot;
    in.height = hBot;
    in.scrollerWidth = scrollerHeight;
    in.breathing = breathing;
    // There is a previous step only after screen 0, and a next step only before screen 2. The plan
    // leaves out any side that has no picture.
    if (workScreen > 0)
        if (const auto &pic = icoLayout[size_t(workScreen - 1)])
            in.previousStep = QSizeF(pic->width(), pic->height());
    if (workScreen < 2)
        if (const auto &pic = icoLayout[size_t(workScreen + 1)])
            in.nextStep = QSizeF(pic->width(), pic->height());
    if (const auto &step = icoHereLayout[size_t(workScreen)])
        in.currentStep = QSizeF(step->width(), step->height());
    for (const auto &e : row)
        in.row.push_back({ownWidth(e.b), e.gapAfter});
    // The totals are measured at 11 points in the system font, the same as drawPanels draws them,
    // so their reserved room fits.
    textMetrics totals;
    totals.set(panelNote(), globWksp::theFontSystem, 11, false, false);
    totals.recalc();
    in.totals = QSizeF(totals.width, totals.height);
    in.totalsAscent = totals.ascent;
    const layoutPanelPlan::plan plan = layoutPanelPlan::place(in);

    const auto toRect = [](const QRectF &r) { return bRect(r.x(), r.y(), r.width(), r.height()); };
    // A step left out by the plan gets an empty zone, so its arrow button draws nothing and leaves
    // nothing in the finder.
    prevZone = plan.previousStep.isEmpty() ? bRect() : toRect(plan.previousStep);
    nextZone = plan.nextStep.isEmpty() ? bRect() : toRect(plan.nextStep);
    hereX = plan.currentStep.x();
    hereW = plan.currentStep.width();
    hereH = plan.currentStep.height();
    rowLeft = plan.left.empty() ? 0 : plan.left.front();

    placed.clear();
    if (prevZone.w() > 0) placed.push_back({QStringLiteral("previous step"), prevZone});
    if (hereW > 0) placed.push_back({QStringLiteral("current step"), toRect(plan.currentStep)});
    for (size_t i = 0; i < row.size(); ++i) {
        const auto &e = row[i];
        const double x = plan.left[i], w = ownWidth(e.b), h = ownHeight(e.b);
        if (!e.b) {
            // The page-number box is right-aligned in its 44-pixel slot, 4 pixels in from the
            // right, and is 24 high, centred on the line.
            s1_noPage->box = bRect(x + w - 4 - noPageField::fieldWidth, midY - 12, noPageField::fieldWidth, 24);
            s1_xInfo = int(x + w - 6);
            placed.push_back({e.name, s1_noPage->box});
        } else if (auto *r = dynamic_cast<btnRadioCheck *>(e.b)) {
            // A radio or check button is placed by its own topX and topY offsets rather than by
            // its centre, and its recorded rectangle starts at its slot's left edge.
            r->moveTo(x + r->topX, midY);
            placed.push_back({e.name, bRect(x, midY - r->topY, w, h)});
        } else {
            e.b->moveTo(x + w / 2, midY);
            placed.push_back({e.name, bRect(x, midY - h / 2, w, h)});
        }
    }
    s1_yInfo = int(midY);
    if (nextZone.w() > 0) placed.push_back({QStringLiteral("next step"), nextZone});
    placed.push_back({QStringLiteral("totals"), toRect(plan.totals)});
    // On the pages and printing screens, the number field is refreshed so that it follows the
    // selection.
    if (workScreen > 0) updateNoPage(event);
}

// The hint appears only once at least two frames' worth of pages exist (16 with pagesPerFrame =
// 8), that is, when the last index reaches 15.
QString wkspLayoutView::panelNote() const {
    // Shown once the adding has lasted a few frames, so that a short story does not flash it.
    if (phase == 2 && addingPages && pagesCount() + 1 >= 2 * pagesPerFrame)
        return docTexts::text(QStringLiteral("LAYadding"));
    return information;
}

// yBot is worked out here too, so the parts are right even when they are asked for outside a draw.
std::vector<wkspLayoutView::panelPart> wkspLayoutView::panelParts(uiEvent &event) {
    const int ch = canvasHeight(&event);
    yBot = ch - globWksp::botPanelHeight - scrollerHeight - hBot;
    placeControls(event);
    return placed;
}

void wkspLayoutView::drawPanels(uiEvent &event, bGraphics &canvasG, bGraphics *canvasFinder) {
    const int cw = canvasWidth(&event);
    // The panel draws through panCtx; the finder gets a graphics of its own on the same context
    // only when the canvas has one.
    bGraphics g(canvasG, panCtx);
    std::unique_ptr<bGraphics> finderOwn = canvasFinder ? std::make_unique<bGraphics>(*canvasFinder, panCtx) : nullptr;
    bGraphics *finder = finderOwn.get();
    // The band.
    if (panelBackground) {
        // The background is tiled at its own width, stretched to the band's height; a width of at
        // least 1 keeps a zero-width picture from stalling the loop.
        for (double x = 0; x < cw; x += std::max(1, panelBackground->width()))
            g.drawPicture(panelBackground, x, yBot, panelBackground->width(), hBot);
    } else {
        g.setForeColor(mathAndGraphics::HSB(40, 10, 96));
        g.fillRect(0, yBot, cw, hBot);
    }
    g.setPen(1);
    g.setForeColor(Qt::black);
    // The frame runs 3 pixels past both canvas edges, so only its top edge shows as a line above
    // the band.
    g.drawRect(-3, yBot, cw + 6, hBot + 3);
    // The band is whitened in the finder before the controls put their own colours there.
    if (finder) {
        finder->setForeColor(Qt::white);
        finder->fillRect(0, yBot, cw, hBot);
    }
    // The steps: the current one large, the previous and the next small at the edges.
    placeControls(event);
    if (const auto &here = icoHereLayout[size_t(workScreen)]; here && hereW > 0)
        g.drawPicture(here, hereX, yBot + hBot - hereH, hereW, hereH);
    auto *prev = static_cast<zoneButton *>(btnScreenPrev.get());
    auto *next = static_cast<zoneButton *>(btnScreenNext.get());
    prev->zone = prevZone, next->zone = nextZone;
    // The neighbouring steps' pictures are drawn 2 pixels into their zones, without their bottom
    // 16 pixels.
    for (const auto &[zone, pic] : {std::pair{prevZone, workScreen > 0 ? icoLayout[size_t(workScreen - 1)] : nullptr},
                                    std::pair{nextZone, workScreen < 2 ? icoLayout[size_t(workScreen + 1)] : nullptr}})
        if (pic && zone.w() > 0)
            g.drawPicture(pic, zone.x() + 2, zone.y() + 2, pic->width(), pic->height() - 16, 0, 0, pic->width(),
                          pic->height() - 16);
    prev->draw(event, g, finder);
    next->draw(event, g, finder);

    // The screen's controls.
    const auto drawIt = [&](uiButton *b) {
        if (b) b->draw(event, g, finder);
    };
    if (workScreen == 0) {
        drawIt(s0_psetup.get());
        for (auto &b : s0_pgSheet)
            drawIt(b.get());
        for (auto &b : s0_rectoverso)
            drawIt(b.get());
        if (suggestsLandscape()) drawIt(s0_landscape.get());
    } else {
        drawIt(s1_goPrev.get());
        drawIt(s1_goNext.get());
        g.setForeColor(Qt::black);
        s1_noPage->draw(event, g, finder);
        if (workScreen == 1) {
            drawIt(s1_pageStyle.get());
            const auto page = selectedPage();
            // This must make the same choice as placeControls, so that the button drawn is the one
            // that was placed.
            drawIt(page && page->textOnTop && selection->uBound() == 0 ? s1_txtBot.get() : s1_txtTop.get());
            drawIt(s1_addImage.get());
        } else {
            drawIt(s2_withCover.get());
            drawIt(s2_withBack.get());
            drawIt(s2_print.get());
            for (auto &b : s2_whichSheets)
                drawIt(b.get());
        }
    }
    // The totals.
    g.textSettings(globWksp::theFontSystem, 11, false, false, false);
    g.setForeColor(QColor(0x222222));
    const QString note = panelNote();
    // The totals are right-aligned 8 pixels left of the vertical scroll bar, with their baseline 6
    // pixels above the band's bottom.
    g.drawString(note, cw - scrollerHeight - 8 - g.stringWidth(note), yBot + hBot - 6);
}
