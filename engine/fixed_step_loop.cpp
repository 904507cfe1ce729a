#include "fixed_step_loop.hpp"

#include <utility>

namespace marzipod {

FixedStepLoop::FixedStepLoop(std::function<void()> stepFn, std::function<void()> drawFn, double rate,
                             int catchUp)
    : step(std::move(stepFn)), draw(std::move(drawFn)), hz(rate), maxCatchUp(catchUp) {}

void FixedStepLoop::start(double now) {
    if (running) return;
    running = true;
    last = now;
    acc = 0;
    raf = true;
}

void FixedStepLoop::stop() {
    running = false;
    raf = false;
}

void FixedStepLoop::refresh(double timestamp) {
    raf = false;
    if (!running) return;
    acc += timestamp - last;
    last = timestamp;
    const double stepMs = 1000.0 / hz;
    int steps = 0;
    while (acc >= stepMs && steps < maxCatchUp) {
        if (step) step();
        acc -= stepMs;
        ++steps;
    }
    // After a long stall the game slows down rather than racing to catch up.
    if (steps == maxCatchUp) acc = 0;
    if (draw) draw();
    if (running) raf = true;
}

}  // namespace marzipod
