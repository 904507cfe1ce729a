#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/fixed_step_loop.hpp"

namespace marzipod {
namespace {

struct Counts {
    int steps = 0, draws = 0;
};

TEST(FixedStepLoop, RunsWholeTicksAndDrawsOncePerRefresh) {
    Counts counts;
    FixedStepLoop loop([&] { ++counts.steps; }, [&] { ++counts.draws; });
    loop.start(1000);
    EXPECT_TRUE(loop.raf);
    loop.refresh(1010);  // less than a tick: draws only
    EXPECT_EQ(counts.steps, 0);
    EXPECT_EQ(counts.draws, 1);
    loop.refresh(1000 + 1000.0 / 60 * 3 + 0.1);  // three ticks in all now
    EXPECT_EQ(counts.steps, 3);
    EXPECT_EQ(counts.draws, 2);
}

TEST(FixedStepLoop, DropsTheBacklogAfterAStall) {
    Counts counts;
    FixedStepLoop loop([&] { ++counts.steps; }, [&] { ++counts.draws; });
    loop.start(0);
    loop.refresh(1000);  // a one-second stall
    EXPECT_EQ(counts.steps, 5);
    EXPECT_EQ(loop.acc, 0);
    loop.refresh(1017);  // then real time again
    EXPECT_EQ(counts.steps, 6);
}

// A tick that takes longer than two frames ends the refresh: the page gets
// its turn (the player's Stop, the editor's keys) before the next tick.
TEST(FixedStepLoop, ASlowTickEndsTheRefreshAndDropsTheBacklog) {
    Counts counts;
    FixedStepLoop loop(
        [&] {
            ++counts.steps;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        },
        [&] { ++counts.draws; });
    loop.start(0);
    loop.refresh(1000.0 / 60 * 4 + 0.1);  // four ticks due
    EXPECT_EQ(counts.steps, 1);
    EXPECT_EQ(loop.acc, 0);
    EXPECT_EQ(counts.draws, 1);
}

TEST(FixedStepLoop, StoppingFromInsideAStepStillDrawsOnce) {
    Counts counts;
    FixedStepLoop* self = nullptr;
    FixedStepLoop loop([&] { ++counts.steps; self->stop(); }, [&] { ++counts.draws; });
    self = &loop;
    loop.start(0);
    loop.refresh(100);
    EXPECT_EQ(counts.draws, 1);
    EXPECT_FALSE(loop.raf);
    loop.refresh(200);
    EXPECT_EQ(counts.draws, 1);
    // Starting again takes a fresh time base: no catch-up for the pause.
    loop.start(10000);
    loop.refresh(10000 + 1000.0 / 60);
    EXPECT_EQ(counts.draws, 2);
}

}  // namespace
}  // namespace marzipod
