// btnRemoteRef.cpp — reference buttons.
#include "canvas/btnRemoteRef.h"

btnRemoteRef::btnRemoteRef(std::weak_ptr<uiSprite> r, double d)
    : btnLiCircle(std::move(r), 1, d == 0 ? defaultDiametre : d, "t", 0, -2) {
    isRound = true;
}

void btnRemoteRef::action(uiEvent &event, uiSprite *, const QVariant &) {
    // Without a place, nothing happens, even when there is a responder.
    if (!labas) return;
    if (auto r = resp.lock())
        r->action(event, this, QVariant::fromValue(labas));
    else
        labas->jumpNow(event);
}
