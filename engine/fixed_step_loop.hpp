#pragma once
// Runs a game at a fixed 60 ticks a second whatever the display's rate. The
// host calls `refresh` on every display refresh with a millisecond timestamp
// from a monotonic clock while `raf` is set; `draw` runs once per refresh.

#include <cstdint>
#include <functional>

namespace marzipod {

struct FixedStepLoop {
    std::function<void()> step;
    std::function<void()> draw;
    double hz = 60;
    int maxCatchUp = 5;  // most ticks run for one refresh; a larger backlog is dropped
    bool raf = false;    // a refresh is requested
    double last = 0;     // timestamp of the previous refresh
    double acc = 0;      // ms not yet simulated
    bool running = false;

    FixedStepLoop(std::function<void()> step, std::function<void()> draw, double hz = 60, int maxCatchUp = 5);

    void start(double now);      // a fresh time base; nothing when already running
    void stop();                 // also from inside `step`
    void refresh(double timestamp);
};

}  // namespace marzipod
