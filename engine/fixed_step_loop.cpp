#include "fixed_step_loop.hpp"

#include <chrono>
#include <utility>

namespace marzipod {

namespace {

// A refresh stops running ticks once they have taken this long, so that a
// slow game leaves the page time between refreshes to answer the player and
// the editor (Stop, Escape, Save); the backlog is dropped and the game runs
// slower instead. Two display frames: an ordinary catch-up fits well inside.
constexpr double refreshBudgetMs = 33;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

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
    const double began = nowMs();
    while (acc >= stepMs && steps < maxCatchUp) {
        if (step) step();
        acc -= stepMs;
        ++steps;
        if (acc >= stepMs && nowMs() - began >= refreshBudgetMs) {
            acc = 0;
            break;
        }
    }
    // After a long stall the game slows down rather than racing to catch up.
    if (steps == maxCatchUp) acc = 0;
    if (draw) draw();
    if (running) raf = true;
}

}  // namespace marzipod
