// buttonTest.cpp — the press protocol shared by buttons, and sprites that forward their events.
#include "canvas/btnFantom.h"
#include "canvas/uiButton.h"
#include "canvasFixture.h"

#include <gtest/gtest.h>

namespace {

// Paints another sprite's hit area, as the owners of buttons and fantoms do.
struct hitPainter : uiSprite {
    hitPainter(uiSpritePtr t, int x, int y, int w, int h) : target(std::move(t)), x(x), y(y), w(w), h(h) {}
    uiSpritePtr target;
    int x, y, w, h;
    void draw(uiEvent &, bGraphics &, bGraphics *finder) override {
        // A target without an identity yet has nothing to paint, so its area stays white in the
        // finder and cannot be hit.
        if (!finder || !target->CLKID) return;
        finder->setForeColor(target->CLKID->c);
        finder->fillRect(x, y, w, h);
    }
};

struct counter : ActionnABLE {
    int acted = 0;
    void action(uiEvent &, uiSprite *, const QVariant &) override { ++acted; }
};

struct ButtonCase {
    const char *name;
    bool toggles, inactive;
    // mOverDuringDrags holds one digit per drag, e.g. "01" for out then back in; it stays empty
    // when the press was refused, since no digit is then recorded.
    std::vector<QPoint> drags; // after a press at (20, 20)
    QPoint release;
    QString mOverDuringDrags; // mOver after each drag
    int acted, state;
};

const ButtonCase buttonCases[] = {
    {"release over", false, false, {}, {22, 22}, "", 1, 0},
    {"out and back in", false, false, {{100, 80}, {25, 25}}, {25, 25}, "01", 1, 0},
    {"released outside", false, false, {{100, 80}}, {100, 80}, "0", 0, 0},
    {"toggles", true, false, {}, {20, 20}, "", 1, 1},
    {"toggles only over itself", true, false, {{100, 80}}, {100, 80}, "0", 0, 0},
    {"inactive refuses", true, true, {{25, 25}}, {20, 20}, "", 0, 0},
};

TEST(ButtonPress, ActsOnAReleaseOverItselfAndFollowsThePointerWhilePressed) {
    for (const auto &c : buttonCases) {
        canvasFixture f;
        auto resp = std::make_shared<counter>();
        auto btn = std::make_shared<uiButton>();
        // active() gives the button its identity, which hitPainter needs to paint the 20 × 20 area
        // around the press point.
        btn->active();
        btn->resp = resp;
        btn->canBeToggled = c.toggles;
        btn->inactif = c.inactive;
        f.content->add(std::make_shared<hitPainter>(btn, 10, 10, 20, 20));
        f.redraw();
        // The platform's button flag is set before MouseDown and cleared before MouseUp, in the
        // order the fixture's click uses.
        f.canvas->platform.mouseDown = true;
        const bool taken = f.canvas->MouseDown(20, 20);
        EXPECT_EQ(taken, !c.inactive) << c.name;
        EXPECT_EQ(btn->pressed, !c.inactive) << c.name;
        QString mOvers;
        for (const QPoint &p : c.drags) {
            f.canvas->MouseDrag(p.x(), p.y());
            if (taken) mOvers += QString::number(btn->mOver);
        }
        f.canvas->platform.mouseDown = false;
        f.canvas->MouseUp(c.release.x(), c.release.y());
        EXPECT_EQ(mOvers, c.mOverDuringDrags) << c.name;
        EXPECT_EQ(resp->acted, c.acted) << c.name;
        EXPECT_EQ(btn->state, c.state) << c.name;
        EXPECT_FALSE(btn->pressed) << c.name;
    }
}

TEST(FantomSprites, ForwardTheirEventsUnlessInactiveOrTheirTargetIsGone) {
    canvasFixture f;
    // The target has no area and is not in the content, so only the fantom can be hit and the
    // release counts as away from the target.
    auto target = std::make_shared<fakeSprite>("target", f.log, 0, 0, 0, 0);
    auto fantom = std::make_shared<btnFantom>(target, 7);
    f.content->add(std::make_shared<hitPainter>(fantom, 10, 10, 20, 20));
    f.redraw();
    f.canvas->platform.mouseDown = true;
    EXPECT_TRUE(f.canvas->MouseDown(15, 15));
    f.canvas->MouseDrag(18, 18);
    f.beat(); // a still drag from the heartbeat is not passed on
    f.canvas->platform.mouseDown = false;
    f.canvas->MouseUp(18, 18);
    EXPECT_EQ(f.take(), QStringList({"target down 0", "target drag 18,18", "target up away"}));

    fantom->inactif = true;
    // The click comes 1000 ms later so it is not taken for a second click of the earlier press.
    f.click(15, 15, 1000);
    EXPECT_TRUE(f.take().isEmpty());

    fantom->inactif = false;
    // Dropping the test's own pointer to the target is enough for the press to find no taker.
    target.reset();
    f.canvas->platform.mouseDown = true;
    EXPECT_FALSE(f.canvas->MouseDown(15, 15)); // nobody to take the press
}

} // namespace
