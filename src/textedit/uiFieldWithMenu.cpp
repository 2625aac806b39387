// uiFieldWithMenu.cpp — fields with a popup menu of entries.
#include "textedit/uiFieldWithMenu.h"
#include "base/trace.h"
#include "canvas/menuAnchor.h"
#include "canvas/menuPopupText.h"
#include "canvas/uiEvent.h"
#include "geometry/bGraphics.h"
#include "store/appLibrary.h"
#include <algorithm>

// The button's responder cannot be this object yet, since weak_from_this is empty during
// construction; placeMenuBtn fills it in later. Without the arrow icon, drawArrow draws a triangle
// instead.
uiFieldWithMenu::uiFieldWithMenu(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                                 std::weak_ptr<ActionnABLE> b)
    : uiField(std::move(presenter), position, align, std::move(b)),
      menuBtn(std::make_shared<btnPopMenu>(std::weak_ptr<uiSprite>(), std::make_shared<menuAnchor>())) {
    menu().addStart(nullptr, false);
    if (auto arrow = zun::getAppBmp("ico arrowdown")) popArrow = arrow->pic;
}

bool uiFieldWithMenu::hasEntries() const { return !menu().items->spList.empty(); }

// A strip btnWidth wide at the right end, at full height. The width and height are never less than
// minDim. Example: topX 10, topW 100, minDim.x 120 and btnWidth 16 give x = 10 + 120 − 16 = 114.
bRect uiFieldWithMenu::arrowZone() const {
    const double w = std::max(topW, minDim.x), h = std::max(topH, minDim.y);
    return bRect(topX + w - btnWidth, topY, btnWidth, h);
}

bool uiFieldWithMenu::overArrow(double x, double y) const {
    bRect zone = arrowZone();
    return zone.contains(x, y);
}

// The button sits under the zone's left edge, in screen coordinates from the context's zoom and
// scroll.
void uiFieldWithMenu::placeMenuBtn() {
    if (menuBtn->resp.expired()) menuBtn->resp = weak_from_this();
    const bRect zone = arrowZone();
    double x = zone.x(), y = zone.y() + zone.h();
    if (const auto &ctx = src ? src->ctx() : nullptr) {
        x = x * ctx->z + ctx->sx;
        y = y * ctx->z + ctx->sy;
    }
    menuBtn->moveTo(x, y);
}

// This field is set as the menu's responder on every show, so the choice comes back to
// popupSelect.
bool uiFieldWithMenu::popupShow(uiEvent &event, double x, double y) {
    if (!hasEntries()) return false;
    menu().myResp = std::dynamic_pointer_cast<menuPopupTriggable>(weak_from_this().lock());
    return menu().popupShow(event, x, y);
}

// The chosen text replaces the whole content as one edit. It is a typing edit when the field was
// empty, and the caret ends at 1 + length. An entry longer than a set maximum only beeps.
void uiFieldWithMenu::popupSelect(uiEvent &event, menuPopup *, menuPopupable *item) {
    const auto *entry = dynamic_cast<const menuPopupText *>(item);
    if (!entry || !src) return; // nothing chosen
    const QString chosen = entry->myText, key = entry->myKey;
    const int len = src->length();
    if (fieldMaximumLength >= 1 && int(chosen.size()) > fieldMaximumLength) {
        trace::put("uiFieldWithMenu: entry longer than the field: " + chosen);
        beep();
        return;
    }
    cancelClose();
    edit(
        event, len > 0 ? editKind::replacing : editKind::typing, 1, len,
        [&] { src->paste(1, len, chosen, nullptr); }, 1 + int(chosen.size()));
    cancelClose();
    lastText = chosen;
    // The owner learns of the choice through the entry's key, not its text.
    if (auto b = boss.lock()) b->action(event, this, key);
}

// Each corner is cut by its cornerLook entry: 0 top-left, 1 top-right, 2 bottom-right, 3
// bottom-left. A missing or negative entry gives a square corner.
void uiFieldWithMenu::drawArrow(bGraphics &g, const bRect &zone) const {
    const double x = zone.x(), y = zone.y(), w = zone.w(), h = zone.h();
    auto cut = [this](size_t i) { return i < cornerLook.size() ? std::max(0.0, cornerLook[i]) : 0.0; };
    const std::vector<double> frame{0,
                                    x,
                                    y + cut(0),
                                    x + cut(0),
                                    y,
                                    x + w - cut(1),
                                    y,
                                    x + w,
                                    y + cut(1),
                                    x + w,
                                    y + h - cut(2),
                                    x + w - cut(2),
                                    y + h,
                                    x + cut(3),
                                    y + h,
                                    x,
                                    y + h - cut(3)};
    g.setForeColor(QColor(0xE4E8EE));
    g.fillPolygon(frame);
    g.setForeColor(QColor(0x8890A0));
    g.drawPolygon(frame);
    if (popArrow) {
        g.drawPicture(popArrow, int(x + (w - popArrow->width()) / 2), int(y + (h - popArrow->height()) / 2));
        return;
    }
    // A downward triangle with half at least 2. For a 16 × 20 zone, half is 4: the base runs from
    // cx − 4 to cx + 4 at cy − 2 and the tip is at cy + 2.
    const double half = std::max(2.0, std::min(w, h) / 4), cx = x + w / 2, cy = y + h / 2;
    g.setForeColor(QColor(0x404040));
    g.fillPolygon({0, cx - half, cy - half / 2, cx + half, cy - half / 2, cx, cy + half / 2});
}

// On the finder, the area is filled with the menu button's click colour so presses there are seen
// as the button's. The arrow is not drawn when printing.
void uiFieldWithMenu::draw(uiEvent &event, bGraphics &g, bGraphics *finder) {
    uiField::draw(event, g, finder);
    placeMenuBtn();
    const bRect zone = arrowZone();
    if (!g.forPrinting) drawArrow(g, zone);
    if (!finder || !hasEntries()) return;
    finder->setForeColor(menuBtn->CLKID->c);
    finder->fillRect(dontEdit ? getBounds() : zone); // a field that cannot be edited is all menu
}

// The press is brought back into field coordinates, the inverse of placeMenuBtn's conversion.
bool uiFieldWithMenu::mouseDown(uiEvent &event) {
    if (!src) return false;
    double x = event.mousex, y = event.mousey;
    if (const auto &ctx = src->ctx()) {
        x = (x - ctx->sx) / ctx->z;
        y = (y - ctx->sy) / ctx->z;
    }
    // A field that cannot be edited opens the menu from any press, provided it has entries.
    if (hasEntries() && (dontEdit || overArrow(x, y))) {
        placeMenuBtn();
        return menuBtn->mouseDown(event);
    }
    // A read-only field with no entries ignores the press.
    if (dontEdit) return false;
    return uiField::mouseDown(event);
}

// A read-only field refuses typed characters, Backspace, Delete and PageDown. Other keys, such as
// Tab and Escape, still reach uiField.
bool uiFieldWithMenu::keyDown(uiEvent &event, const QString &key) {
    if (dontEdit && !key.isEmpty()) {
        const uiKey code = keyOf(key);
        if (code == uiKey::Backspace || code == uiKey::Delete || code == uiKey::PageDown ||
            isTyped(key.front()))
            return false; // nothing is typed here
    }
    return uiField::keyDown(event, key);
}
