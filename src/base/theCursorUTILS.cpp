// theCursorUTILS.cpp — the cursors: library pictures first, then platform shapes, then pictures
// drawn here for the cursors that have no platform shape.
#include "base/theCursorUTILS.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "base/trace.h"

namespace theCursorUTILS {
namespace {

// A function-local static, so the source exists before any caller reaches it; it stays empty until
// setPictureSource installs one, and while empty every cursor takes its fallback.
PictureSource &pictureSource() {
    static PictureSource source;
    return source;
}

// Empty unless a test installs a clock through setClock; nowMicroseconds reads it first.
std::function<double()> &clock() {
    static std::function<double()> c;
    return c;
}

// Without an installed clock, the timer starts on the first call, so readings count from that
// moment; nanoseconds / 1000 gives microseconds.
double nowMicroseconds() {
    if (clock()) return clock()();
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return double(timer.nsecsElapsed()) / 1000.0;
}

// Pictures drawn here: 32 × 32, black outlines on white so they read on any background.
QPixmap blank() {
    // The transparent fill leaves only the drawn strokes visible around the cursor.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    return picture;
}

void outline(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
}

// The hot spot (12, 12) is the lens centre. The minus stroke is always drawn, and plus adds the
// vertical stroke that turns it into a plus.
QCursor magnifier(bool plus) {
    QPixmap picture = blank();
    QPainter p(&picture);
    outline(p);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    if (plus) p.drawLine(QPointF(12, 8), QPointF(12, 16));
    p.end();
    return QCursor(picture, 12, 12);
}

// The hot spot (1, 1) is the tip of the black triangle in the top-left corner. The loop rules
// three lines, at y 10, 15 and 20.
QCursor notePad() {
    QPixmap picture = blank();
    QPainter p(&picture);
    outline(p);
    p.setBrush(QColor(255, 240, 150));
    p.drawRect(QRectF(8, 4, 18, 22));
    for (int y = 10; y <= 20; y += 5)
        p.drawLine(QPointF(11, y), QPointF(23, y));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(1, 1), QPointF(7, 3), QPointF(3, 7)}));
    p.end();
    return QCursor(picture, 1, 1);
}

// The hot spot (5, 15) is the tag's left point. picking adds a small plus sign below the tag.
QCursor elasticker(bool picking) {
    QPixmap picture = blank();
    QPainter p(&picture);
    outline(p);
    p.setBrush(QColor(255, 200, 120));
    QPainterPath tag;
    tag.moveTo(10, 8);
    tag.lineTo(28, 8);
    tag.lineTo(28, 22);
    tag.lineTo(10, 22);
    tag.lineTo(5, 15);
    tag.closeSubpath();
    p.drawPath(tag);
    p.drawEllipse(QPointF(11, 15), 1.5, 1.5);
    if (picking) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(18, 26), QPointF(18, 31));
        p.drawLine(QPointF(15, 28), QPointF(21, 28));
    }
    p.end();
    return QCursor(picture, 5, 15);
}

// A circle with a crosshair through it; the hot spot is its centre.
QCursor centre() {
    QPixmap picture = blank();
    QPainter p(&picture);
    outline(p);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 8, 8);
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    p.drawLine(QPointF(2, 16), QPointF(30, 16));
    p.end();
    return QCursor(picture, 16, 16);
}

// Frame n (1 … 4) of the busy cursor: a watch face whose hand has turned a quarter more.
QCursor watch(int frame) {
    QPixmap picture = blank();
    QPainter p(&picture);
    outline(p);
    p.drawEllipse(QPointF(16, 16), 12, 12);
    const double angle = qDegreesToRadians(90.0 * (frame - 1));
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(16, 16), QPointF(16 + 9 * std::sin(angle), 16 - 9 * std::cos(angle)));
    p.end();
    return QCursor(picture, 16, 16);
}

// property points at one of the header's inline cursors. stem is the name asked of the picture
// source. fallback builds the cursor when no picture comes back.
struct CursorRow {
    std::optional<QCursor> *property;
    const char *stem;
    std::function<QCursor()> fallback;
};

std::vector<CursorRow> rows() {
    // shape returns a factory, so a platform cursor is only built when its row needs the fallback.
    auto shape = [](Qt::CursorShape s) { return [s] { return QCursor(s); }; };
    return {
        {&cursFleche, "PrivcursFlechMac", shape(Qt::ArrowCursor)},
        {&cursDoigt, "PrivcursDoigt", shape(Qt::PointingHandCursor)},
        {&cursTexte, "PrivcursTexte", shape(Qt::IBeamCursor)},
        {&cursGrid, "PrivcursGrid", shape(Qt::CrossCursor)},
        {&curs4arrows, "Privcurs4arrows", shape(Qt::SizeAllCursor)},
        {&cursCenter, "PrivcursCenter", centre},
        {&cursPrends, "PrivcursPrends", shape(Qt::OpenHandCursor)},
        {&cursPris, "PrivcursPris", shape(Qt::ClosedHandCursor)},
        {&cursZoomIn, "PrivcursZoomin", [] { return magnifier(true); }},
        {&cursZoomOut, "PrivcursZoomout", [] { return magnifier(false); }},
        {&cursMain, "PrivcursMain", shape(Qt::OpenHandCursor)},
        {&cursTraine, "PrivcursTraine", shape(Qt::ClosedHandCursor)},
        {&cursPick, "PrivcursPick", [] { return elasticker(true); }},
        {&cursNote, "privcursNote", notePad},
        {&cursElasti, "privcursElasti", [] { return elasticker(false); }},
        {&cursChrono1, "PrivcursChrono1", [] { return watch(1); }},
        {&cursChrono2, "PrivcursChrono2", [] { return watch(2); }},
        {&cursChrono3, "PrivcursChrono3", [] { return watch(3); }},
        {&cursChrono4, "PrivcursChrono4", [] { return watch(4); }},
    };
}

} // namespace

// Takes effect at the next cursLinkToBuggyRessource; cursors already filled keep their pictures.
void setPictureSource(PictureSource source) { pictureSource() = std::move(source); }

// rows() is rebuilt on each call, so calling again refills every cursor from the current source. A
// picture counts only when it is present and not null; otherwise its stem is recorded and the
// fallback is used.
QStringList cursLinkToBuggyRessource() {
    QStringList withoutPicture;
    for (const CursorRow &row : rows()) {
        std::optional<CursorPicture> picture;
        if (pictureSource()) picture = pictureSource()(row.stem);
        if (picture && !picture->picture.isNull()) {
            *row.property = QCursor(picture->picture, picture->hotSpot.x(), picture->hotSpot.y());
        } else {
            withoutPicture << row.stem;
            *row.property = row.fallback();
        }
    }
    if (!cursDoigt) trace::put("ERROR? cursLinkToBuggyResource....");
    return withoutPicture;
}

QCursor cursChrono() {
    const double now = nowMicroseconds();
    if (chronoDelay < now) {
        // Worked cycle: 0 or 4 becomes 1, 1 becomes 2, 3 becomes 4. The next frame may show only
        // once the clock passes now + 250.
        waitCycle = (waitCycle % 4) + 1;
        chronoDelay = now + 250;
    }
    const std::optional<QCursor> *frames[] = {&cursChrono1, &cursChrono2, &cursChrono3, &cursChrono4};
    // The clamp keeps the index within 0 … 3 even when waitCycle is still 0 or was set outside 1 …
    // 4.
    const std::optional<QCursor> &frame = *frames[std::clamp(waitCycle, 1, 4) - 1];
    // Before the frames are filled, the platform's wait cursor stands in.
    return frame ? *frame : QCursor(Qt::WaitCursor);
}

// Moving the function in lets an empty one clear the installed clock.
void setClock(std::function<double()> microseconds) { clock() = std::move(microseconds); }

} // namespace theCursorUTILS
