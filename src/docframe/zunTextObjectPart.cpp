// zunTextObjectPart.cpp — a text editor bound to a text stored in its owner's rows.
#include "docframe/zunTextObjectPart.h"

#include "base/trace.h"
#include "canvas/uiEvent.h"
#include "docframe/zunField.h"
#include "docframe/zunObject.h"
#include "docframe/zunView.h"

#include <cmath>

namespace {
// The editor starts from an empty text formatted with params.
std::shared_ptr<pTextPresenter> emptyTextIn(const someParams &params) {
    auto text = std::make_shared<pTextPresenter>();
    text->becomesWith(QString(), &params);
    return text;
}

} // namespace

zunTextObjectPart::zunTextObjectPart(const someParams &params, const bPoint &loc,
                                     std::shared_ptr<undoStack> h)
    : zunTextEditor(emptyTextIn(params), loc, 0, std::move(h)) {
    toolSheep = true; // a press on the text goes to the view's current tool, which opens the editor
}

std::shared_ptr<pTextPresenter> zunTextObjectPart::storedText() const {
    auto text = stored.lock();
    // stored is weak and owned by the rows. The text is returned only while the editor still shows
    // that very text; after becomes, or if the rows drop it, the result is none.
    return text && text == src ? text : nullptr;
}

bool zunTextObjectPart::linkStuff(const QString &name, const bPoint &loc) {
    // The position is set even when binding then fails.
    topX = loc.x;
    topY = loc.y;
    active();
    const auto owner = std::dynamic_pointer_cast<zunObject>(resp.lock());
    if (!owner || !owner->stuff() || !owner->pID()) {
        trace::put(QStringLiteral("zunTextObjectPart.linkStuff(") + name +
                   QStringLiteral("): no stored owner"));
        return false;
    }
    const ddValue value = owner->stuff()->at(name);
    auto text = value.as<pTextPresenter>();
    // A value that is present but not a text is left untouched and the call fails, so the editor
    // keeps its own unstored text.
    if (!text && !value.isNone()) {
        // Perhaps a text of a later version, kept as its bytes: it is left as it is.
        trace::put(owner->myName() + QStringLiteral(" ") + name + QStringLiteral(" holds no text: ") +
                   (value.isObject() ? value.object()->serializeDUMP() : value.variant().toString()));
        return false;
    }
    if (!text) {
        // When the name is missing, a copy of the editor's current text goes into the rows, so
        // text typed before binding is kept. If the rows refuse it, nothing is bound.
        text = src ? pTextPresenter::copyOf(*src) : std::make_shared<pTextPresenter>();
        if (!owner->stuff()->setAt(name, text)) {
            trace::put(owner->myName() + QStringLiteral(" refused the text ") + name);
            return false;
        }
    } else if (src && !text->ctx() && src->ctx()) {
        // Only a stored text that has no context takes the editor's; one that has a context keeps
        // it.
        text->setCtx(src->ctx()); // measured at the zoom the editor was shown at
    }
    stored = text;
    // No input is being handled here, so the change runs with an event that has no canvas.
    uiEvent none(nullptr);
    changeSrc(none, text);
    return true;
}

const bGContext *zunTextObjectPart::mouseContext(uiEvent &event) const {
    // The context is searched in this order: the text's own, then the owner's view's, then the
    // base editor's.
    if (src && src->ctx()) return src->ctx().get();
    const auto owner = std::dynamic_pointer_cast<zunObject>(resp.lock());
    const auto view = owner ? owner->myView.lock() : nullptr;
    return view && view->ctx ? view->ctx.get() : zunTextEditor::mouseContext(event);
}

namespace {
std::shared_ptr<zunView> viewOf(const std::weak_ptr<uiSprite> &resp) {
    const auto owner = std::dynamic_pointer_cast<zunObject>(resp.lock());
    return owner ? owner->myView.lock() : nullptr;
}
} // namespace

double zunTextObjectPart::pageHeight(uiEvent &event) const {
    const auto view = viewOf(resp);
    // A zoom of zero or less falls back to the base, which also keeps the division safe. Otherwise
    // one page of pixels is turned into world units: 600 pixels at z 2 give 300.
    if (!view || !view->ctx || view->ctx->z <= 0) return zunTextEditor::pageHeight(event);
    return view->pagePixels(event, 1) / view->ctx->z;
}

bool zunTextObjectPart::keyDown(uiEvent &event, const QString &key) {
    const uiKey code = keyOf(key);
    const bool moving = code == uiKey::Home || code == uiKey::End || code == uiKey::PageUp ||
                        code == uiKey::PageDown || code == uiKey::Left || code == uiKey::Right ||
                        code == uiKey::Up || code == uiKey::Down;
    // The caret's world y before the key, so that page keys can scroll by how far it moved.
    const double before = topY + chBegin.y;
    if (!zunTextEditor::keyDown(event, key)) return false;
    const auto view = viewOf(resp);
    // Keys that only edit, and any key without a view or context, are handled without scrolling.
    if (!moving || !view || !view->ctx) return true;
    if (code == uiKey::PageUp || code == uiKey::PageDown) {
        // The caret's movement is turned into pixels: a move of 150 at z 2 gives dy 300, and the
        // view scrolls to sy − 300.
        const int dy = int(std::lround((topY + chBegin.y - before) * view->ctx->z));
        if (dy != 0) view->scrollTo(event, view->ctx->sx, view->ctx->sy - dy, false);
    }
    view->scrollForEditor(event, nullptr, this);
    view->mustRedraw(event, 1);
    return true;
}

QString zunTextObjectPart::accessibleName() const {
    // A field's non-empty label comes first, then the view's name; with neither, the name is
    // empty.
    if (const auto field = std::dynamic_pointer_cast<zunField>(resp.lock()); field && !field->label().isEmpty())
        return field->label();
    const auto view = viewOf(resp);
    return view ? view->nameOfView() : QString();
}

std::shared_ptr<zunTextObjectPart> zunTextObjectPart::clone() const {
    // The copy is placed at the same position from empty params; becomes then replaces its text.
    auto copy = std::make_shared<zunTextObjectPart>(someParams(), bPoint(topX, topY), history.lock());
    copy->becomes(*this);
    return copy;
}

void zunTextObjectPart::becomes(const zunTextObjectPart &other) {
    // Copying onto itself would swap the text for a copy and drop stored, so it does nothing.
    if (&other == this) return;
    uiEvent none(nullptr);
    // The text is copied, not shared, and stored is cleared, so the copy stays unbound until its
    // own linkStuff. Editing it never changes the original's rows.
    changeSrc(none, other.src ? pTextPresenter::copyOf(*other.src) : emptyTextIn(someParams()));
    stored.reset();
    topX = other.topX;
    topY = other.topY;
    topW = other.topW;
    topH = other.topH;
    topA = other.topA;
    resp = other.resp;
    minDim = other.minDim;
    // The copy starts closed, with the caret visible and its blink restarted; only blinkCycle is
    // carried over.
    blink = 0;
    blinkCycle = other.blinkCycle;
    blinkVisible = true;
    inEdition = false;
    singleLineOnly = other.singleLineOnly;
    styleRestrictions = other.styleRestrictions;
    align = other.align;
    showRegpoint = other.showRegpoint;
    selectOnOpeningStyle = other.selectOnOpeningStyle;
    showPassiveSelect = other.showPassiveSelect;
    colorCaret = other.colorCaret;
    colorSelection = other.colorSelection;
    colorSelectionPassive = other.colorSelectionPassive;
    fieldMaximumLength = other.fieldMaximumLength;
    fieldMaximumWidth = other.fieldMaximumWidth;
    dontPropagate = other.dontPropagate;
    history = other.history;
    // The pending one-off style is not carried into the copy.
    ephemereStyle.reset();
}
