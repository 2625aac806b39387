// uiFieldWithMenu.cpp — fields with a popup menu of entries.
#include "text/editor/uiFieldWithMenu.h"
#include "base/trace.h"
#include "canvas/uiEvent.h"
#include <algorithm>

uiFieldWithMenu::uiFieldWithMenu(std::shared_ptr<textPresenter> presenter, const bPoint &position, int align,
                                 std::weak_ptr<ActionnABLE> b, std::shared_ptr<fieldMenuOpener> opener)
    : uiField(std::move(presenter), position, align, std::move(b)), menuOpener(std::move(opener)) {}

// The arrow is the rightmost btnWidth of the box, whose size is the larger of the laid-out size
// and minDim; with topX = 0, w = 100 and btnWidth = 16 it covers x from 84 to 100.
bool uiFieldWithMenu::overArrow(double x, double y) const {
    const double w = std::max(topW, minDim.x), h = std::max(topH, minDim.y);
    return y >= topY && y <= topY + h && x <= topX + w && x >= topX + w - btnWidth;
}

bool uiFieldWithMenu::popupShow(uiEvent &event, double x, double y) {
    if (!menuOpener || entries.empty()) return false;
    // The callback keeps only a weak reference, so a field destroyed while its menu is open is not
    // kept alive and the choice is dropped.
    std::weak_ptr<uiSprite> self = weak_from_this();
    return menuOpener->openMenu(event, x, y, entries, [self](uiEvent &e, int index) {
        if (auto s = std::dynamic_pointer_cast<uiFieldWithMenu>(self.lock())) s->popupSelect(e, index);
    });
}

void uiFieldWithMenu::popupSelect(uiEvent &event, int index) {
    // An index of -1 or out of range, or a field without text, changes nothing.
    if (index < 0 || index >= int(entries.size()) || !src) return; // nothing chosen
    const fieldMenuEntry entry = entries[size_t(index)];
    const int len = src->length();
    // Checked only when a maximum is set; an entry that is too long beeps and leaves the field
    // unchanged.
    if (fieldMaximumLength >= 1 && int(entry.text.size()) > fieldMaximumLength) {
        trace::put("uiFieldWithMenu: entry longer than the field: " + entry.text);
        beep();
        return;
    }
    cancelClose();
    // Characters 1 to len are replaced by the entry's text (a plain typing edit when the field is
    // empty), and 1 plus the text's length is passed as the final position; for "abc" and "hello"
    // that is range 1 to 3 and position 6.
    edit(
        event, len > 0 ? editKind::replacing : editKind::typing, 1, len,
        [&] { src->paste(1, len, entry.text, nullptr); }, 1 + int(entry.text.size()));
    cancelClose();
    lastText = entry.text;
    // The owner receives the entry's key, not its text.
    if (auto b = boss.lock()) b->action(event, this, entry.key);
}

bool uiFieldWithMenu::mouseDown(uiEvent &event) {
    if (!src) return false;
    double x = event.mousex, y = event.mousey;
    if (const auto &ctx = src->ctx()) {
        // The event is in canvas units; scroll and zoom are undone to compare with the box. With
        // sx = 10, z = 2 and mousex = 50, x becomes 20.
        x = (x - ctx->sx) / ctx->z;
        y = (y - ctx->sy) / ctx->z;
    }
    // A field that only offers its menu opens it on a click anywhere, not only on the arrow.
    if (dontEdit || overArrow(x, y)) {
        const double w = std::max(topW, minDim.x), h = std::max(topH, minDim.y);
        // The menu opens 4 units left of where the arrow starts and 10 below the box.
        popupShow(event, topX + w - btnWidth - 4, topY + h + 10);
        return true;
    }
    return uiField::mouseDown(event);
}

bool uiFieldWithMenu::keyDown(uiEvent &event, const QString &key) {
    if (dontEdit && !key.isEmpty()) {
        const int code = key.at(0).unicode();
        // Backspace (8), delete (127), 12 and every printable character are refused; other control
        // keys still reach uiField.
        if (code == 8 || code == 127 || code == 12 || code > 31) return false; // nothing is typed here
    }
    return uiField::keyDown(event, key);
}
