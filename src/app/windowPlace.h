// windowPlace.h — where a document window opens. The place the pupil left the last window in is kept
// for each computer (a school's computers have screens of every size) in the preferences folder, and
// a window opens there when it still fits the screen; otherwise on most of the available screen,
// centred. Never beyond the screen, never under the window's minimum size.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace windowPlace {

struct Place {
    QRect frame; // the window's area without the platform's frame
    bool maximized = false;
    bool operator==(const Place &) const = default;
};

// The place for a window on a screen whose free area is available, given the place kept last (none
// the first time); a new window fills nine tenths of the screen and is maximised.
Place choose(const QRect &available, const std::optional<Place> &kept, const QSize &minimum);

// The place kept for this computer in folder; none when nothing readable is kept there.
std::optional<Place> kept(const QString &folder);
// Keeps place for this computer in folder (nothing kept when the folder cannot be written).
void remember(const QString &folder, const Place &place);

} // namespace windowPlace
