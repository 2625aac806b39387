// bulleBoy.cpp — the help bubble.
#include "help/bulleBoy.h"

#include "canvas/ui.h"
#include "canvas/uiBitmap.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "base/DialogService.h"
#include "base/fileUtils.h"
#include "base/globWksp.h"
#include "base/prefs.h"
#include "base/trace.h"
#include "geometry/bGraphics.h"
#include "help/globBulle.h"
#include "help/helpSource.h"
#include "text/textLocator.h"

#include <QDir>
#include <QGuiApplication>
#include <QUrl>

namespace {
constexpr double buttonSize = 28;
// pointAt subtracts these from the target, so this spot of the picture lands on the point.
constexpr double tailX = 404, tailY = 416; // the tail's tip in the bubble's picture
} // namespace

bulleBoy::bulleBoy()
    : background(std::make_shared<uiBitmap>(QStringLiteral("fond bulle"))),
      backButton(std::make_shared<uiBitmap>(QStringLiteral("btn backbulle"))),
      indexButton(std::make_shared<uiBitmap>(QStringLiteral("btn indexbulle"))) {}

// Without the picture, a 432 × 420 size is assumed, matching the layout constants.
double bulleBoy::width() const { return background->hasPicture() ? background->width() : 432; }
double bulleBoy::height() const { return background->hasPicture() ? background->height() : 420; }

QString bulleBoy::accessibleName() const { return globWksp::MU(QStringLiteral("ro helperPage")); }

QString bulleBoy::accessibleText() const {
    QString t = page ? page->xtractData() : QString();
    // The page's '\r' line breaks are turned into '\n' for assistive technologies.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void bulleBoy::placeAt(double x, double y) {
    // Kept as whole pixels, because draw() passes left and top to int moveTo calls.
    left = std::round(x);
    top = std::round(y);
}

void bulleBoy::pointAt(double x, double y, int w, int h) {
    // On an 800 × 600 canvas the limits are 368 and 180. Aiming at (900, 700) gives (496, 284),
    // clamped to (368, 180). A canvas smaller than the bubble pins it at (0, 0).
    const double maxLeft = std::max(0.0, w - width());
    const double maxTop = std::max(0.0, h - height());
    placeAt(std::clamp(x - tailX, 0.0, maxLeft), std::clamp(y - tailY, 0.0, maxTop));
}

void bulleBoy::show(const QString &code) {
    current = code;
    // An unknown code leaves page null, and draw() then shows the no-page message.
    page = globBulle::pages().pageGet(code);
    if (!page) trace::put(QStringLiteral("bulleBoy.show: no page ") + code);
    // A newly shown page starts at its first paragraph. The highlighted link is dropped because it
    // belonged to the previous page.
    firstParag = 0;
    lit.reset();
}

void bulleBoy::goToPage(uiEvent &event, const QString &code) {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // A code that found no page is never recorded, so going back skips it. Revisiting a page
    // records it again.
    if (page) history << current; // only real pages are gone back to
    show(code);
    QGuiApplication::restoreOverrideCursor();
    mustRedraw(event, 1);
}

void bulleBoy::goToIndex(uiEvent &event) { goToPage(event, helpSource::indexCode); }

void bulleBoy::goToTop() { firstParag = 0; }

bool bulleBoy::goBack(uiEvent &event) {
    // An empty history beeps and changes nothing.
    if (history.isEmpty()) {
        ui::beepError();
        return false;
    }
    // show() rather than goToPage(), so the page left behind is not pushed back onto the history.
    show(history.takeLast());
    mustRedraw(event, 1);
    return true;
}

hyperStringPtr bulleBoy::loc2link(double x, double y) {
    // Only points inside the page column's rows and right of its left edge are passed on for a
    // link lookup.
    if (!page || x < pageX() || y < top + pageTop || y >= top + pageBottom) return nullptr;
    return page->Loc2Url(x, y);
}

void bulleBoy::close(uiEvent &event) {
    if (const auto canvas = event.canvas()) {
        // Resets the pointing-hand cursor that mouseMove may have set.
        canvas->cursor(std::nullopt);
        canvas->showDialog(nullptr);
        canvas->pleaseRedraw(1);
    }
}

bool bulleBoy::inside(double x, double y) const {
    // The bottom 34 rows of the bubble's height count as outside, so a click there closes it.
    return x >= left && x < left + width() && y >= top && y < top + height() - 34;
}

bool bulleBoy::onBack(double x, double y) const {
    // A 28-pixel square, 4 pixels into the page column and 3 below the band's top. With left and
    // top at 0, it covers x 20...48 and y 13...41.
    const double bx = left + pageLeft + 4;
    return x >= bx && x < bx + buttonSize && y >= top + bandTop + 3 && y < top + bandTop + 3 + buttonSize;
}

bool bulleBoy::onIndex(double x, double y) const {
    // This square sits 8 pixels right of the back button: x 56...84 when left is 0.
    const double bx = left + pageLeft + 4 + buttonSize + 8;
    return x >= bx && x < bx + buttonSize && y >= top + bandTop + 3 && y < top + bandTop + 3 + buttonSize;
}

void bulleBoy::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    active();
    const QColor id(identity());
    if (background->hasPicture()) {
        // A (0, 0) registration point makes moveTo place the top-left corner. The buttons below
        // use the default point and are moved to their centres.
        background->setRegPoint(bPoint(0, 0));
        background->moveTo(int(left), int(top));
        background->draw(event, &g, finder, &id);
    } else {
        g.setForeColor(QColor(0xFFFFFF));
        // Without the picture, the finder still gets the bubble's area in its identity colour, so
        // clicks on it reach the bubble.
        g.fillRect(left, top, width(), height() - 34, true);
        if (finder) {
            finder->setForeColor(id);
            finder->fillRect(left, top, width(), height() - 34);
        }
    }
    const double by = top + bandTop + 3 + buttonSize / 2;
    backButton->setRegPoint(std::nullopt);
    backButton->moveTo(int(left + pageLeft + 4 + buttonSize / 2), int(by));
    // The buttons are drawn without the finder; clicks on them are recognised by onBack and
    // onIndex geometry.
    backButton->draw(event, &g, nullptr, nullptr);
    indexButton->setRegPoint(std::nullopt);
    indexButton->moveTo(int(left + pageLeft + 4 + buttonSize * 1.5 + 8), int(by));
    indexButton->draw(event, &g, nullptr, nullptr);
    if (page) {
        // The page title in the band, so that the pupil always knows where the page is.
        g.textSettings(prefs::defaultFont, 12, true, false, false);
        g.setForeColor(QColor(0x34507A));
        const auto entry = helpSource::entry(current);
        // Falls back to the raw code when helpSource has no entry. Language 1 picks the second
        // title, and every other value picks the first.
        const QString title = entry ? entry->title[globBulle::pages().language == 1 ? 1 : 0] : current;
        g.drawStringCropped(title, left + pageLeft + 4 + buttonSize * 2 + 20, by + 5,
                            width() - pageLeft * 2 - buttonSize * 2 - 60, 20);
        // Only what is drawn now can be clicked.
        for (const auto &link : page->links())
            link->zone = bRect();
        textLocator from;
        from.pgiNo = firstParag;
        page->drawInto(&g, pageX(), top + pageTop, pageBottom - pageTop, from);
        // A zero-width zone means the link was not drawn this time (zones were just cleared), so
        // no underline is drawn.
        if (lit && lit->zone.w() > 0) {
            g.setForeColor(QColor(0xFFB300));
            g.setPen(2);
            g.drawLine(lit->zone.x(), lit->zone.y() + lit->zone.h(), lit->zone.x() + lit->zone.w(),
                       lit->zone.y() + lit->zone.h());
            g.setPen(1);
        }
        if (from.inactive) { // more below: a hint that the wheel scrolls
            g.setForeColor(QColor(0x8AA4C8));
            // A downward triangle 16 pixels wide and 7 high, centred just below the page column.
            g.fillPolygon({left + width() / 2 - 8, top + pageBottom + 2, left + width() / 2 + 8,
                           top + pageBottom + 2, left + width() / 2, top + pageBottom + 9});
        }
    } else {
        g.textSettings(prefs::defaultFont, 13, false, false, false);
        g.setForeColor(QColor(0xB00020));
        g.drawString(globWksp::MU(QStringLiteral("helpNoPage"), globBulle::pages().language), pageX(), top + pageTop + 16, pageBottom - pageTop);
    }
}

bool bulleBoy::mouseDown(uiEvent &event) {
    if (!inside(event.mousex, event.mousey)) {
        close(event);
        return false;
    }
    return true;
}

void bulleBoy::mouseUp(uiEvent &click, uiEvent &over) {
    const double x = over.mousex, y = over.mousey;
    // Both the press and the release must be on the back button, so dragging off it cancels the
    // action.
    if (onBack(x, y) && onBack(click.mousex, click.mousey)) {
        goBack(over);
        return;
    }
    if (onIndex(x, y) && onIndex(click.mousex, click.mousey)) {
        goToIndex(over);
        return;
    }
    const auto link = loc2link(x, y);
    // A link is followed only when the press and the release are over the same link.
    if (!link || link != loc2link(click.mousex, click.mousey)) return;
    // Destinations with the PDF prefix open the named document instead of a help page.
    if (link->dest.startsWith(helpSource::pdfPrefix)) {
        // Looked for as the Help menu looks for the user's guide; a missing one is named.
        fileUtils::openAcrobatPDF(link->dest.mid(helpSource::pdfPrefix.size()));
        return;
    }
    goToPage(over, link->dest);
}

void bulleBoy::mouseMove(uiEvent &event) {
    const auto link = loc2link(event.mousex, event.mousey);
    // The bubble is redrawn only when the highlighted link changes, not on every move.
    if (link != lit) {
        lit = link;
        mustRedraw(event, 1);
    }
    if (const auto canvas = event.canvas())
        canvas->cursor(link || onBack(event.mousex, event.mousey) || onIndex(event.mousex, event.mousey)
                           ? std::optional<QCursor>(QCursor(Qt::PointingHandCursor))
                           : std::nullopt);
}

bool bulleBoy::keyDown(uiEvent &event, const QString &key) {
    // Escape (27) closes the bubble and Backspace (8) goes back. Both keys are consumed, even when
    // the history is empty.
    if (key == QString(QChar(27))) {
        close(event);
        return true;
    }
    if (key == QString(QChar(8))) {
        goBack(event);
        return true;
    }
    return false;
}

bool bulleBoy::mouseWheel(uiEvent &event, int, int dy) {
    // The wheel is consumed even with no page on show.
    if (!page || dy == 0) return true;
    const int last = std::max(0, int(page->chops.size()) - 1);
    // Moves one paragraph per wheel event, however large dy is. With 5 paragraphs, scrolling down
    // from 4 stays at 4.
    firstParag = std::clamp(firstParag + (dy > 0 ? 1 : -1), 0, last);
    mustRedraw(event, 1);
    return true;
}
