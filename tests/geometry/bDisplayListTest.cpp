// bDisplayListTest.cpp — frames recorded as drawing calls: what differs between two frames, and a
// frame painted only where it differs coming out pixel for pixel as the whole frame.
#include "geometry/bDisplayList.h"
#include "geometry/bPainterSurface.h"
#include "geometry/bPicture.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Every scene, damage rectangle and full-frame region below is sized by these.
constexpr int W = 240, H = 160;

// A picture of the program's kind (opaque, 24 bits), its surface, and a recorder over it.
struct frames {
    // Members are built in declaration order: the surface comes from the buffer and the recorder
    // wraps the surface, so this order must stay.
    bPicturePtr buffer = bPicture::create(W, H, 24);
    std::shared_ptr<bPainterSurface> surface = std::dynamic_pointer_cast<bPainterSurface>(buffer->surface());
    bRecordingSurface recorder{surface};

    // Each recording restarts the same recorder, runs the drawing calls against it and takes the
    // finished list.
    bDisplayList record(const std::function<void(bSurface &)> &draw) {
        recorder.begin();
        draw(recorder);
        return recorder.take();
    }
};

// A scene: a background, a box, a line of text and a circle over the text.
void scene(bSurface &s, const QString &words, int boxX) {
    // The background fills the whole surface, so any change in the frame shows up over a drawn
    // pixel.
    s.setForeColor(0xF0F0E0);
    s.fillRect(0, 0, W, H);
    s.setForeColor(0x3366CC);
    s.fillRect(boxX, 20, 30, 20);
    s.setForeColor(0x000000);
    s.setTextSize(14);
    s.drawString(words, 20, 100, 0);
    s.setForeColor(0xCC3333);
    s.setPenSize(2, 2);
    s.drawOval(60, 80, 40, 40);
}

// Replays the whole frame onto a copy, leaving the start image untouched. The block ends the
// surface's life before the image is returned.
QImage wholeFrame(const QImage &start, const bDisplayList &frame) {
    QImage image = start.copy();
    {
        bPainterSurface s(&image, nullptr, false);
        frame.replay(s);
    }
    return image;
}

// True when nothing of r lies outside the region.
bool covers(const QRegion &region, const QRect &r) { return (QRegion(r) - region).isEmpty(); }

} // namespace

// Two identical recordings must report no damage.
TEST(DisplayList, TheSameFrameAgainChangesNothing) {
    frames f;
    const bDisplayList first = f.record([](bSurface &s) { scene(s, "Once upon a time", 150); });
    const bDisplayList second = f.record([](bSurface &s) { scene(s, "Once upon a time", 150); });
    EXPECT_TRUE(second.damageSince(first).isEmpty());
}

// Compared with an empty list, a frame is damaged over the whole W×H surface.
TEST(DisplayList, AFirstFrameOrANewSizeIsChangedEverywhere) {
    frames f;
    const bDisplayList frame = f.record([](bSurface &s) { scene(s, "Once", 150); });
    EXPECT_EQ(frame.damageSince(bDisplayList()), QRegion(0, 0, W, H));
}

// Each change, and where the damage must reach (the old and the new place) and must not.
struct changeCase {
    // mustCover and alsoCover are the places the damage must reach; mustNotCover must lie wholly
    // outside it.
    const char *name;
    QString wordsBefore, wordsAfter;
    int boxBefore, boxAfter;
    QRect mustCover, alsoCover, mustNotCover;
};

// Typing a letter must damage the text's start and a strip near its baseline but not the box.
// Moving the box from x 150 to 190 must damage both places but not the bottom 20 rows.
const changeCase changes[] = {
    {"a letter typed", "Once upon a tim", "Once upon a time", 150, 150, QRect(20, 90, 10, 10),
     QRect(20, 95, 100, 5), QRect(150, 20, 30, 20)},
    {"a box moved", "Once", "Once", 150, 190, QRect(150, 20, 30, 20), QRect(190, 20, 30, 20),
     QRect(0, 140, W, 20)},
};

TEST(DisplayList, TheDamageCoversWhatChangedAndLeavesTheRest) {
    for (const changeCase &c : changes) {
        frames f;
        const bDisplayList before = f.record([&](bSurface &s) { scene(s, c.wordsBefore, c.boxBefore); });
        const bDisplayList after = f.record([&](bSurface &s) { scene(s, c.wordsAfter, c.boxAfter); });
        const QRegion damage = after.damageSince(before);
        EXPECT_TRUE(covers(damage, c.mustCover)) << c.name;
        EXPECT_TRUE(covers(damage, c.alsoCover)) << c.name;
        EXPECT_FALSE(damage.intersects(c.mustNotCover)) << c.name;
    }
}

// The before frame is painted fully and settled. The expected image is the after frame replayed
// whole over those pixels, taken before the partial replay changes the buffer. Replaying only
// inside the damage must give the same image.
TEST(DisplayList, APartialFrameIsPixelForPixelTheWholeFrame) {
    for (const changeCase &c : changes) {
        frames f;
        const bDisplayList before = f.record([&](bSurface &s) { scene(s, c.wordsBefore, c.boxBefore); });
        before.replay(*f.surface);
        f.surface->settle();
        const bDisplayList after = f.record([&](bSurface &s) { scene(s, c.wordsAfter, c.boxAfter); });
        const QImage expected = wholeFrame(f.buffer->image(), after);
        after.replay(*f.surface, after.damageSince(before));
        f.surface->settle();
        EXPECT_EQ(f.buffer->image(), expected) << c.name;
    }
}

// Red covers x 10..50 and blue x 30..70. Swapping their order recolours only the overlap
// (30,10,20,40), though every call's rectangle is the same.
TEST(DisplayList, TwoOverlappingCallsDrawnInTheOtherOrderAreChanged) {
    frames f;
    auto two = [](bool redFirst) {
        return [redFirst](bSurface &s) {
            s.setForeColor(0xFFFFFF);
            s.fillRect(0, 0, W, H);
            for (const bool red : {redFirst, !redFirst}) {
                s.setForeColor(red ? 0xFF0000 : 0x0000FF);
                s.fillRect(red ? 10 : 30, 10, 40, 40);
            }
        };
    };
    const bDisplayList before = f.record(two(true));
    const bDisplayList after = f.record(two(false));
    EXPECT_TRUE(covers(after.damageSince(before), QRect(30, 10, 20, 40)));
}

// Rewriting the icon with the same pixels must cause no damage; painting an 8×8 corner green must
// damage the icon's place at (100,50).
TEST(DisplayList, APictureIsChangedWhenItsPixelsChangeNotWhenOnlyRedrawn) {
    frames f;
    bPicturePtr icon = bPicture::create(16, 16, 24);
    auto drawIcon = [&](bSurface &s) {
        s.setForeColor(0xFFFFFF);
        s.fillRect(0, 0, W, H);
        s.drawPicture(*icon, 100, 50, 16, 16, 0, 0, 16, 16);
    };
    const bDisplayList first = f.record(drawIcon);
    icon->imageForWriting().fill(Qt::white); // the same pixels, written again
    const bDisplayList second = f.record(drawIcon);
    EXPECT_TRUE(second.damageSince(first).isEmpty());
    icon->surface()->setForeColor(0x00AA00);
    icon->surface()->fillRect(0, 0, 8, 8);
    const bDisplayList third = f.record(drawIcon);
    EXPECT_TRUE(covers(third.damageSince(second), QRect(100, 50, 16, 16)));
    // The list keeps the picture as it was drawn: the frame replays the same after a later change.
    const QImage drawn = wholeFrame(f.buffer->image(), third);
    // Blackening the icon after recording must not change what the third list replays.
    icon->imageForWriting().fill(Qt::black);
    EXPECT_EQ(wholeFrame(f.buffer->image(), third), drawn);
}

// The caret's colour, left current when the tool bar's icons are drawn, changes none of them.
TEST(DisplayList, APictureDrawnWhileAnotherColourIsCurrentIsTheSamePicture) {
    // Only the current colour before drawPicture differs between the two frames, and the picture's
    // damage must not depend on it.
    frames f;
    bPicturePtr icon = bPicture::create(16, 16, 24);
    auto drawIconAfter = [&](quint32 current) {
        return [&icon, current](bSurface &s) {
            s.setForeColor(0xFFFFFF);
            s.fillRect(0, 0, W, H);
            s.setForeColor(current);
            s.drawPicture(*icon, 100, 50, 16, 16, 0, 0, 16, 16);
        };
    };
    const bDisplayList withCaret = f.record(drawIconAfter(0x2244BB));
    const bDisplayList without = f.record(drawIconAfter(0x000000));
    EXPECT_TRUE(without.damageSince(withCaret).isEmpty());
}

// The first fill lies wholly above and left of the surface, and the text is 200 below its bottom.
// Only the 5×5 fill is kept.
TEST(DisplayList, CallsOffTheSurfaceAreNotKept) {
    frames f;
    const bDisplayList frame = f.record([](bSurface &s) {
        s.fillRect(-100, -100, 50, 50);
        s.drawString("far below", 10, H + 200, 0);
        s.fillRect(10, 10, 5, 5);
    });
    EXPECT_EQ(frame.calls.size(), 1u);
}

// Drawing code given as a painter callback cannot be compared, so every frame damages the whole
// surface. Its red square covers (8,8) once replayed.
TEST(DisplayList, DrawingCodeOfItsOwnIsDrawnEveryFrame) {
    frames f;
    auto painted = [](bSurface &s) { s.paintWith([](QPainter &p) { p.fillRect(5, 5, 10, 10, Qt::red); }); };
    const bDisplayList first = f.record(painted);
    const bDisplayList second = f.record(painted);
    EXPECT_EQ(second.damageSince(first), QRegion(0, 0, W, H));
    second.replay(*f.surface);
    f.surface->settle();
    EXPECT_EQ(f.buffer->image().pixel(8, 8), qRgb(255, 0, 0));
}
