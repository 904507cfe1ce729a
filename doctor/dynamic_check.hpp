#pragma once
// The checks that play the game: every level is played headless twice, for
// a minute of game time each, once with no input at all and once with a
// random player whose keys, pointer and clicks come from a seeded generator,
// so one game always gives the same findings. The runs go in slices of ticks
// so that an editor can play them between its other work; they play a copy
// of the game and never touch the one they were given.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "doctor/finding.hpp"
#include "model/project.hpp"

namespace marzipod {

struct DynamicOptions {
    std::int64_t seconds = 60;      // game time each level is played for, each run
    double seed = 1;                // the random player's and the game's generator
    // Milliseconds, to time each tick; none: speed is not measured (so the
    // findings depend on nothing but the game).
    std::function<double()> clock;
};

struct DynamicCheck;
struct DynamicCheckDeleter {
    void operator()(DynamicCheck* check) const;
};
using DynamicCheckPtr = std::unique_ptr<DynamicCheck, DynamicCheckDeleter>;

// Copies the game and gets its runs ready; nothing is played yet.
DynamicCheckPtr startDynamicCheck(const Project& project, DynamicOptions options = {});
// Plays up to `ticks` more ticks over the runs; true when all runs are done.
bool advanceDynamicCheck(DynamicCheck& check, std::int64_t ticks);
bool dynamicCheckDone(const DynamicCheck& check);
// How far it is, from 0 to 1.
double dynamicCheckProgress(const DynamicCheck& check);
// The findings of the runs done so far, level by level.
std::vector<Finding> dynamicFindings(const DynamicCheck& check);

// All of it at once.
std::vector<Finding> runDynamicCheck(const Project& project, DynamicOptions options = {});

// A monotonic clock in milliseconds, for DynamicOptions::clock.
double steadyMilliseconds();

}  // namespace marzipod
