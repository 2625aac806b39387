// theCursorUTILS.h — the program's mouse cursors, filled once at start-up, and the busy cursor.
// Each cursor comes from the picture library's picture of its stem when the library can give
// one, else from the platform's cursor of that shape or, where none fits, a picture drawn here.
#pragma once
#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace theCursorUTILS {

inline std::optional<QCursor> cursFleche;  // arrow: the canvas's default
inline std::optional<QCursor> cursDoigt;   // pointing finger: buttons, pickers, scrollers
inline std::optional<QCursor> cursTexte;   // text tool and editor
inline std::optional<QCursor> cursGrid;    // creation tool, selection tool while dragging
inline std::optional<QCursor> curs4arrows; // centring tool, bitmap editor on entry
inline std::optional<QCursor> cursCenter;  // centring tool
inline std::optional<QCursor> cursPrends;  // pan tool, hand open
inline std::optional<QCursor> cursPris;    // pan tool while pressed, hand closed
inline std::optional<QCursor> cursZoomIn;
inline std::optional<QCursor> cursZoomOut;
inline std::optional<QCursor> cursMain;    // over an idea card or a scroller
inline std::optional<QCursor> cursTraine;  // while dragging an idea card or a scroller
inline std::optional<QCursor> cursPick;    // over an elasticker in the side bar
inline std::optional<QCursor> cursNote;    // note tool
inline std::optional<QCursor> cursElasti;  // elasticker tools
inline std::optional<QCursor> cursChrono1; // the four frames of the busy cursor
inline std::optional<QCursor> cursChrono2;
inline std::optional<QCursor> cursChrono3;
inline std::optional<QCursor> cursChrono4;

inline int waitCycle = 0;        // busy cursor frame last shown, 1 … 4
inline double chronoDelay = 0.0; // microseconds after which the next frame may show

// A cursor picture of the picture library, with its hot spot.
struct CursorPicture {
    QPixmap picture;
    QPoint hotSpot;
};
// The picture library installs this to hand out cursor pictures by stem ("PrivcursDoigt").
using PictureSource = std::function<std::optional<CursorPicture>(const QString &stem)>;
void setPictureSource(PictureSource source);

// Start-up stage 4: fills every cursor. Traces "ERROR? cursLinkToBuggyResource...." when the
// pointing finger is missing afterwards. Answers the stems that had no picture of their own
// (they use a platform shape or a picture drawn here).
QStringList cursLinkToBuggyRessource();

// The busy cursor frame to show now: frames run 1, 2, 3, 4, 1 … and advance at most once per
// 250 microseconds of the clock.
QCursor cursChrono();
// The microsecond clock the busy cursor reads; tests drive it. An empty function restores the
// program's clock.
void setClock(std::function<double()> microseconds);

} // namespace theCursorUTILS
