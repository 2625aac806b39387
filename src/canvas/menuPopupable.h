// menuPopupable.h — what a popup menu asks of each of its entries (text lines and separators).
#pragma once
#include <QColor>
#include <QString>
#include <memory>

#include "geometry/bPoint.h"
#include "geometry/bRect.h"

class bGraphics;
class menuPopup;
class uiEvent;

class menuPopupable {
public:
    virtual ~menuPopupable() = default;
    // Where the entry lies within the menu's item area.
    virtual bRect getBounds() const = 0;
    // Draws the entry with the item area at area and its hit row into finder.
    virtual void deltaDraw(uiEvent &event, bGraphics &g, bGraphics *finder, const bRect &area,
                           const bPoint &margins, const QColor &selectColour, bool selected) = 0;
    // The menu about to show the entry: it receives the entry's events from now on.
    virtual void answersTo(const std::shared_ptr<menuPopup> &popup) = 0;
    virtual bool isDeactivated() const = 0;
    virtual bool byKeydown(const QString &key) const = 0;
};
