// zunBitmapObjectPart.cpp — a picture editor bound to a picture stored in its owner's rows.
#include "docframe/zunBitmapObjectPart.h"

#include "base/trace.h"
#include "canvas/uiEvent.h"
#include "docframe/zunObject.h"

// Binds a picture editor to a picture kept in its owner's stored rows, so that edits change the
// stored value itself. linkStuff looks the value up by name and either adopts the stored picture
// or stores a new one seeded from the editor's current picture. It then records that picture in
// both stored and bitmap. storedPicture reports the binding only while those two still hold the
// same picture. clone copies the editor together with its history, and keyDown lets typed
// characters pass while the picture is in edition.
bool zunBitmapObjectPart::linkStuff(const QString &name, const bPoint &where) {
    loc = where;
    active();
    const auto owner = std::dynamic_pointer_cast<zunObject>(resp.lock());
    if (!owner || !owner->stuff() || !owner->pID()) {
        trace::put(QStringLiteral("zunBitmapObjectPart.linkStuff(") + name + QStringLiteral("): no stored owner"));
        recalcIntern();
        return false;
    }
    const ddValue value = owner->stuff()->at(name);
    pBitmapPtr picture = value.as<pBitmap>();
    // A value that is neither a picture nor empty is left untouched, and the editor stays unbound.
    if (!picture && !value.isNone()) {
        // Perhaps a picture of a later version, kept as its bytes: it is left as it is.
        trace::put(owner->myName() + QStringLiteral(" ") + name + QStringLiteral(" holds no picture"));
        recalcIntern();
        return false;
    }
    if (!picture) {
        picture = std::make_shared<pBitmap>();
        // The new stored picture starts as a copy of what the editor already shows, mask flag
        // included.
        if (bitmap && bitmap->pic) picture->setPicture(bitmap->image(), bitmap->hasMask);
        if (!owner->stuff()->setAt(name, picture)) {
            trace::put(owner->myName() + QStringLiteral(" refused the picture ") + name);
            recalcIntern();
            return false;
        }
    }
    stored = picture;
    bitmap = picture;
    mustRecalcCache = true;
    recalcIntern();
    return true;
}

pBitmapPtr zunBitmapObjectPart::storedPicture() const {
    auto p = stored.lock();
    // Answers none once bitmap holds a different picture than the bound one, or once the stored
    // picture is gone.
    return p && p == bitmap ? p : nullptr;
}

std::shared_ptr<uiBitmapEditor> zunBitmapObjectPart::clone() const {
    auto copy = std::make_shared<zunBitmapObjectPart>();
    copy->becomes(*this);
    copy->history = history;
    return copy;
}

bool zunBitmapObjectPart::keyDown(uiEvent &event, const QString &key) {
    // Returning false here skips the base editor's key handling entirely.
    if (inEdition && !key.isEmpty() && isTyped(key.front())) return false;
    return zunBitmapEditor::keyDown(event, key);
}
