// zunFldChoice.cpp — the check box: drawing the box and tick, toggling on a click.
#include "docframe/zunFldChoice.h"

#include "base/globWksp.h"
#include "canvas/uiEvent.h"
#include "canvas/undoStack.h"
#include "canvas/undos.h"
#include "geometry/bGraphics.h"

// Setting ISHOULDACTIVATE makes zunFldText::active call zunField::active, so the field itself
// takes clicks and not only its editors. The single-line and one-character limits keep the value
// to one character, which a click replaces whole.
zunFldChoice::zunFldChoice() {
    ISHOULDACTIVATE = true;
    myValue->singleLineOnly = true;
    myValue->fieldMaximumLength = 1;
}

// "x", which a click types to tick, passes this test. " ", which a click types to untick, fails
// it, so a tick and an untick always reverse each other.
bool zunFldChoice::isTicked(const QString &value) {
    return !value.isEmpty() && value != QStringLiteral("0") && value != QStringLiteral(" ") &&
           value != QStringLiteral("-");
}

std::shared_ptr<pClassID> zunFldChoice::myKind() {
    if (!kind) kind = std::make_shared<pClassID>(QStringLiteral("mFDC"));
    return kind;
}

void zunFldChoice::drawValue(uiEvent &, bGraphics &g, bGraphics *finder) {
    // The box is a square of side h, and w only sizes the finder's hit area. Example: topH 10 and
    // fontSize 14 give h 14, an outer square of 12 at (x+2, y+1) and an inner square of 8 at (x+4,
    // y+3).
    const double x = myValue->topX, y = myValue->topY, w = std::max(myValue->topW, myValue->minDim.x);
    const double h = std::max(myValue->topH, fontSize);
    g.setForeColor(palette.block);
    g.fillRect(x + 2, y + 1, h - 2, h - 2);
    g.setForeColor(palette.card);
    g.fillRect(x + 4, y + 3, h - 6, h - 6);
    // The whole field rectangle is painted in the click colour, so a click anywhere on it, not
    // only on the box, finds this field.
    if (finder && CLKID) {
        finder->setForeColor(CLKID->c);
        finder->fillRect(x, y, w, h);
    }
    checked = isTicked(value());
    if (!checked) return;
    g.setForeColor(palette.text);
    g.setPen(4);
    g.drawLine(x + 6, y + 6, x + h / 2 + 2, y + h - 6);
    // The second stroke ends at (x+h+1, y-1), a little above and to the right of the box, so the
    // tick overshoots its corner.
    g.drawLine(x + h / 2 + 2, y + h - 6, x + h + 1, y - 1);
    g.setPen(1);
}

void zunFldChoice::internalChange(uiEvent &event, const QVariant &value) {
    zunFldText::internalChange(event, value);
    // The whole value is selected again, so the next typed character replaces it instead of being
    // added after it.
    myValue->selectAll(event);
}

void zunFldChoice::mouseUp(uiEvent &click, uiEvent &) {
    // The current value decides the toggle, because checked is only updated when the field draws.
    const bool wasTicked = isTicked(value());
    myValue->cancelClose();
    myValue->selectAll(click);
    // Selecting all and typing replaces the single character. The cancelClose calls on either side
    // keep this typing apart from earlier and later typing in the undo history.
    myValue->typeText(click, wasTicked ? QStringLiteral(" ") : QStringLiteral("x"));
    myValue->cancelClose();
    if (!toggleLabelKey.isEmpty()) {
        const auto kept = myValue->history.lock();
        undoStack *h = kept ? kept.get() : undos::history(click);
        // Only the newest undo step is relabelled, and only when it belongs to this editor. The
        // history comes from the editor's weak link when it is still alive, and from the event
        // otherwise.
        if (h && h->now && h->now->responder().get() == static_cast<undoABLE *>(myValue.get()))
            h->now->undoDescription = globWksp::MU(toggleLabelKey);
    }
    recalcBounds();
    mustRedraw(click, 1);
}

// The copy is made through blank(), so it is a zunFldChoice, and its value is emptied, so a
// template always starts unticked.
std::shared_ptr<zunField> zunFldChoice::cloneTemplate() { return zunFldText::cloneTemplate(); }

void zunFldChoice::becomes(const zunObject &other) {
    zunFldText::becomes(other);
    // The toggle label is copied only from another choice field; from any other source the current
    // key is kept.
    if (const auto *c = dynamic_cast<const zunFldChoice *>(&other)) toggleLabelKey = c->toggleLabelKey;
}
