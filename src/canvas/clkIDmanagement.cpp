// clkIDmanagement.cpp — the identity-colour registry.
#include "canvas/clkIDmanagement.h"

#include "canvas/uiSprite.h"

#include <unordered_map>

namespace clkIDmanagement {
namespace {
// White ends the sequence and is never handed out.
constexpr quint32 lastColour = 0xFFFFFF;
quint32 idNextUnique = 0;
// cycle stays between 0 and 10 and offsets each new pass.
quint32 cycle = 0; // after 1.5 million identities the sequence starts again one step further

std::unordered_map<quint32, uiSprite *> &idALL() {
    // A function-local static, so the map exists on first use, whatever order the statics are
    // initialised in.
    static std::unordered_map<quint32, uiSprite *> all;
    return all;
}
} // namespace

QColor clkidUnique() {
    for (;;) {
        idNextUnique += 11;
        // At the end of a pass the start moves on by one. For example, cycle 0 becomes 1, and the
        // next try is 1 + 11 = 12, so the new pass does not repeat the old values.
        if (idNextUnique >= lastColour) {
            cycle = (cycle + 1) % 11;
            idNextUnique = cycle;
            continue;
        }
        // Zero is skipped, and so is any colour a live sprite still holds, so two live sprites
        // never share one.
        if (idNextUnique == 0 || idALL().count(idNextUnique)) continue; // black and live identities stay out
        return QColor(QRgb(idNextUnique));
    }
}

void clkidRegister(const QColor &colour, uiSprite *sprite) {
    // Alpha is masked off, so the same RGB with any alpha maps to one entry.
    const quint32 rgb = colour.rgb() & 0xFFFFFF;
    // A null sprite is ignored, and so is white; isFinderColour already counts white.
    if (!sprite || rgb == 0xFFFFFF) return;
    idALL()[rgb] = sprite;
}

void clkidUnregister(const QColor &colour, const uiSprite *sprite) {
    auto it = idALL().find(colour.rgb() & 0xFFFFFF);
    // The entry may already belong to a sprite that registered the colour later; that sprite keeps
    // it.
    if (it != idALL().end() && it->second == sprite) idALL().erase(it);
}

std::shared_ptr<uiSprite> clkid2obj(quint32 rgb) {
    auto it = idALL().find(rgb & 0xFFFFFF);
    if (it == idALL().end()) return nullptr;
    // The lock fails while no shared_ptr owns the sprite, so the caller gets null rather than a
    // dying sprite.
    return it->second->weak_from_this().lock(); // none while the sprite is being destroyed
}

// rgb() carries alpha; the other overload masks it off.
std::shared_ptr<uiSprite> clkid2obj(const QColor &colour) { return clkid2obj(quint32(colour.rgb())); }

bool isFinderColour(quint32 rgb) {
    rgb &= 0xFFFFFF;
    // White counts even though it is never registered.
    return rgb == 0xFFFFFF || idALL().count(rgb) > 0;
}

} // namespace clkIDmanagement
