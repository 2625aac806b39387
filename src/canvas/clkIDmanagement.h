// clkIDmanagement.h — identity colours: every sprite that can be hit paints its hit area into the
// finder picture in a colour of its own, and this registry turns a finder pixel back into the
// sprite. A sprite leaves the registry when it is destroyed, so a stale pixel finds nothing.
#pragma once
#include <QColor>
#include <memory>

class uiSprite;

namespace clkIDmanagement {
// A colour never handed out before (steps of 11 from (0, 0, 11)); never white.
QColor clkidUnique();
// A later registration of the same colour replaces the earlier one.
void clkidRegister(const QColor &colour, uiSprite *sprite);
// Only removes the entry when it still names this sprite.
void clkidUnregister(const QColor &colour, const uiSprite *sprite);
// The live sprite registered for the colour, or none.
std::shared_ptr<uiSprite> clkid2obj(quint32 rgb);
std::shared_ptr<uiSprite> clkid2obj(const QColor &colour);
bool isFinderColour(quint32 rgb); // white or a registered identity
} // namespace clkIDmanagement
