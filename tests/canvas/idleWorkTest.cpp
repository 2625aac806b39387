// idleWorkTest.cpp — work done in the heartbeat's spare time: it runs after the frame while its
// time lasts, asks for a redraw when it says so, and goes with its owner.
#include "canvasFixture.h"
#include <gtest/gtest.h>

TEST(IdleWork, RunsInEachBeatWithinItsTimeAndGoesWithItsOwner) {
    canvasFixture f;
    auto owner = std::make_shared<int>(0);
    int steps = 0;
    f.canvas->addIdleWork(owner, [&](const std::function<bool()> &more) {
        while (more()) {
            ++steps;
            f.now += 1000; // each step takes a millisecond
        }
        return true;
    });
    f.canvas->addIdleWork(owner, [&](const std::function<bool()> &) { return ADD_FAILURE(), false; });
    f.beat();
    EXPECT_EQ(steps, int(uiCanvas::idleBudget / 1000));
    EXPECT_TRUE(f.canvas->redrawNeeded);
    owner.reset();
    f.beat();
    EXPECT_EQ(steps, int(uiCanvas::idleBudget / 1000));
}
